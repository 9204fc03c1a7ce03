#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vornix {

// Text from a file or the command line, made safe to quote in a message on a terminal
// or in a box: cut after `limit` bytes (with "..." when more followed), control bytes
// (C0, DEL, C1) and bytes that are not UTF-8 written as \xNN. Printable UTF-8 text
// stays as it is.
inline std::string SafeText(std::string_view text, std::size_t limit = 40) {
  const std::string_view shown = text.substr(0, limit);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  auto escape = [&](unsigned char c) {
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 15];
  };
  for (std::size_t i = 0; i < shown.size();) {
    const auto c = static_cast<unsigned char>(shown[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += shown[i++];
      continue;
    }
    // A whole, shortest-form UTF-8 sequence of a character that is no control stays.
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (c >= 0xc2 && c <= 0xdf) {
      length = 2;
      code = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
      length = 3;
      code = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
      length = 4;
      code = c & 0x07;
    }
    bool whole = length > 0 && i + length <= shown.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(shown[i + k]);
      whole = (next & 0xc0) == 0x80;
      code = (code << 6) | (next & 0x3f);
    }
    const bool shortest =
        (length == 3 && code >= 0x800) || (length == 4 && code >= 0x10000) || length == 2;
    const bool character = code >= 0xa0 && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff);
    if (whole && shortest && character) {
      out.append(shown.substr(i, length));
      i += length;
    } else {
      escape(c);
      ++i;
    }
  }
  if (text.size() > limit) out += "...";
  return out;
}

}  // namespace vornix
