/*
 * Parses a JSON text by recursive descent into a tree of JsonValue. Parse is the one way in: it
 * calls Value, which looks at the next non-blank character and hands over to String, Literal or
 * Number, or calls itself for the members of an object or array. They share the position pos_,
 * which only moves forward. Bad input ends in an exception, so there is no half-read result to
 * check for. The accessors of JsonValue throw as well when the kind is wrong.
 */
#pragma once

// A small strict JSON reader for the tests: it refuses trailing commas, bad escapes and
// trailing text, so a test that reads a report also checks that the report is JSON.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vornix::test {

// Holds a slot for each kind, and kind tells which one counts. The others keep their defaults, so
// reading a field directly on the wrong kind gives 0, false or an empty container, while the
// accessors below throw.
struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<JsonValue> array;
  std::vector<std::pair<std::string, JsonValue>> object;  // in document order

  // Searches from the front, so the first of two equal keys wins. An absent key throws, which the
  // tests also use to show that a key is not there.
  const JsonValue& operator[](std::string_view key) const {
    if (kind != Kind::Object) throw std::runtime_error("not an object");
    for (const auto& [k, v] : object) {
      if (k == key) return v;
    }
    throw std::runtime_error("no key " + std::string(key));
  }
  const JsonValue& operator[](std::size_t i) const {
    if (kind != Kind::Array) throw std::runtime_error("not an array");
    return array.at(i);
  }
  // Drops any fraction, so 2.9 gives 2. The value went through a double, which is exact for whole
  // numbers up to 2^53.
  long long Int() const {
    if (kind != Kind::Number) throw std::runtime_error("not a number");
    return static_cast<long long>(number);
  }
  const std::string& Str() const {
    if (kind != Kind::String) throw std::runtime_error("not a string");
    return string;
  }
};

class JsonReader {
 public:
  // Blanks may follow the value, anything else is an error. The text has to live just for this
  // call, as the result owns its strings.
  static JsonValue Parse(std::string_view text) {
    JsonReader reader(text);
    JsonValue value = reader.Value();
    reader.Blanks();
    if (reader.pos_ != text.size()) reader.Fail("text after the value");
    return value;
  }

 private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // Being noreturn, it lets callers go on without a return of their own after a failed check.
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("JSON: " + what + " at " + std::to_string(pos_));
  }
  void Blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' ||
                                   text_[pos_] == '\r' || text_[pos_] == '\t')) {
      ++pos_;
    }
  }
  // Leaves pos_ on the character it returns, so callers can step over it with a plain ++pos_. It
  // must not be used inside strings or numbers, where blanks count.
  char Peek() {
    Blanks();
    if (pos_ >= text_.size()) Fail("unexpected end");
    return text_[pos_];
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected ") + c);
    ++pos_;
  }
  // Moves on only after a match. It does not look at what follows the word: "nullx" matches here,
  // and the caller then fails on the x.
  bool Literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  JsonValue Value() {
    JsonValue v;
    const char c = Peek();
    if (c == '{') {
      v.kind = JsonValue::Kind::Object;
      ++pos_;
      // The empty object is handled ahead of the loop, because the loop insists on a key. That is
      // also what refuses a trailing comma: after the comma of {"a":1,} a quote is expected and a
      // brace found.
      if (Peek() == '}') {
        ++pos_;
        return v;
      }
      for (;;) {
        if (Peek() != '"') Fail("expected a key");
        std::string key = String();
        Expect(':');
        v.object.emplace_back(std::move(key), Value());
        if (Peek() == ',') {
          ++pos_;
          continue;
        }
        Expect('}');
        return v;
      }
    }
    if (c == '[') {
      v.kind = JsonValue::Kind::Array;
      ++pos_;
      // The same for arrays: in [1,] the bracket after the comma reaches Number, which fails with
      // "bad value".
      if (Peek() == ']') {
        ++pos_;
        return v;
      }
      for (;;) {
        v.array.push_back(Value());
        if (Peek() == ',') {
          ++pos_;
          continue;
        }
        Expect(']');
        return v;
      }
    }
    if (c == '"') {
      v.kind = JsonValue::Kind::String;
      v.string = String();
      return v;
    }
    // A new JsonValue is already Null, so nothing needs setting.
    if (Literal("null")) return v;
    if (Literal("true")) {
      v.kind = JsonValue::Kind::Bool;
      v.boolean = true;
      return v;
    }
    if (Literal("false")) {
      v.kind = JsonValue::Kind::Bool;
      return v;
    }
    return Number();
  }

  JsonValue Number() {
    const std::size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    // Counted from after the sign, so that -01 is caught as a leading zero just as 01 is, while 0
    // and -0.5 pass.
    const std::size_t digits = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    if (pos_ == digits) Fail("bad value");
    if (text_[digits] == '0' && pos_ - digits > 1) Fail("leading zero");
    // Demands at least one digit, which refuses "1." and "1e+".
    auto moreDigits = [&](const char* what) {
      const std::size_t first = pos_;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
      if (pos_ == first) Fail(what);
    };
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      moreDigits("no digit after the point");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      moreDigits("no digit in the exponent");
    }
    JsonValue v;
    v.kind = JsonValue::Kind::Number;
    // The shape has been checked above, so stod uses the whole slice. A number too large for a
    // double makes it throw out_of_range.
    v.number = std::stod(std::string(text_.substr(start, pos_ - start)));
    return v;
  }

  // Entered with pos_ on the opening quote, and leaves it just past the closing one.
  std::string String() {
    ++pos_;  // the opening quote
    std::string out;
    for (;;) {
      if (pos_ >= text_.size()) Fail("unterminated string");
      const char c = text_[pos_++];
      if (c == '"') return out;
      // Without the cast, bytes from 0x80 up would be negative where char is signed and be taken
      // for control characters. With it UTF-8 text passes unchanged.
      if (static_cast<unsigned char>(c) < 0x20) Fail("raw control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) Fail("unterminated escape");
      const char e = text_[pos_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          if (pos_ + 4 > text_.size()) Fail("short \\u escape");
          const unsigned code = std::stoul(std::string(text_.substr(pos_, 4)), nullptr, 16);
          pos_ += 4;
          if (code >= 0x80) Fail("only ASCII \\u escapes are expected here");
          out += static_cast<char>(code);
          break;
        }
        default:
          Fail("bad escape");
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace vornix::test
