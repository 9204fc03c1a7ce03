#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/generation_list.hpp"
#include "wheel/spin_value.hpp"

namespace vornix {

// The spins listed since the last Clear all. Kept oldest first so that a new spin is
// an O(1) append; read newest first, as the history list shows it.
class SpinHistory {
 public:
  std::size_t size() const { return spins_.size(); }
  bool empty() const { return spins_.empty(); }

  // Row `row` of the list: 0 is the newest spin.
  SpinValue At(std::size_t row) const { return spins_[spins_.size() - 1 - row]; }
  std::string Text(std::size_t row) const { return SpinText(At(row)); }

  void Push(SpinValue spin) { spins_.Push(spin); }
  void Reserve(std::size_t n) { spins_.Reserve(n); }
  void Clear() { spins_.Clear(); }
  // The spins newest first, as a history file lists them.
  std::vector<SpinValue> NewestFirst() const;

  // Changes with every Clear: a view whose generation matches has seen no clear since,
  // so only rows added at the top are new to it.
  std::uint64_t generation() const { return spins_.generation(); }

 private:
  GenerationList<SpinValue> spins_;  // oldest first
};

}  // namespace vornix
