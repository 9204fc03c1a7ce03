#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wheel/spin_value.hpp"

namespace vornix {

// A list of spins as people copy it from a casino's display board, a web page or a
// spreadsheet: numbers separated by commas, semicolons, spaces, tabs or line ends, "00" for
// double zero. Nothing here enters a spin: the list is shown first, and entered only when
// the player accepts it.

// A piece of the text that names no spin, with where it stands, for the preview.
struct UnreadToken {
  std::size_t index = 0;   // counted from 1 among all pieces of the text
  std::size_t line = 0;    // counted from 1
  std::size_t column = 0;  // counted from 1, in bytes
  std::string text;        // safe to show: cut and escaped as a bad file line is

  friend bool operator==(const UnreadToken&, const UnreadToken&) = default;
};

struct SpinList {
  // The spins in the order the text has them, up to kSpinListKept.
  std::vector<SpinValue> spins;
  // The pieces that name no spin: the first kUnreadKept of them, and how many there are.
  std::vector<UnreadToken> unread;
  std::size_t unreadCount = 0;
  // Spins past kSpinListKept: counted, not kept.
  std::size_t spinsNotKept = 0;

  bool empty() const { return spins.empty() && unreadCount == 0 && spinsNotKept == 0; }

  // One piece of the source: its spin, kept or counted, or the piece as unread at `place`
  // (whose text is the piece's, cut and escaped here).
  void Take(std::string_view piece, UnreadToken place);
};

// Far more spins than a record holds (32767), so a list past it is still shown whole in
// count; the values beyond are not kept, which bounds memory for any clipboard.
inline constexpr std::size_t kSpinListKept = std::size_t{1} << 20;
inline constexpr std::size_t kUnreadKept = 100;

// The separators: ',', ';', ' ', '\t', CR, LF, and the no-break space (U+00A0, which web
// pages put between numbers). A UTF-8 byte-order mark at the start is skipped. A piece names
// a spin when it is "0".."36" or "00", as the history list writes them; "37" and leading
// zeros ("05") name nothing here, since no wheel shows them.
SpinList ParseSpinList(std::string_view text);

// The spin one piece names, by the rules above.
std::optional<SpinValue> SpinListValue(std::string_view piece);

// Which end of the list is the newest spin.
enum class SpinListOrder {
  NewestFirst,  // as a spin file and the history list have it
  OldestFirst,  // as spins are written down one after the other
};

// The list's spins oldest first: the order in which they enter the record.
std::vector<SpinValue> OldestFirst(const std::vector<SpinValue>& spins, SpinListOrder order);

// The place (in `spins`' own order, from 0) of the first spin that `holds` refuses: a
// number that the wheel in force does not have refuses the whole list.
template <typename Holds>
std::optional<std::size_t> FirstRefused(const std::vector<SpinValue>& spins, Holds&& holds) {
  for (std::size_t i = 0; i < spins.size(); ++i) {
    if (!holds(spins[i])) return i;
  }
  return std::nullopt;
}

}  // namespace vornix
