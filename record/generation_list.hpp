#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vornix {

// A list that grows only at its end, with a generation that changes whenever it does
// anything else (cleared, replaced). A view that saw the list at some generation and
// size needs, while the generation holds, only the items added since; otherwise it
// starts over. Appending is O(1).
template <typename T>
class GenerationList {
 public:
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  // Item `i` in the order added.
  const T& operator[](std::size_t i) const { return items_[i]; }
  const std::vector<T>& Items() const { return items_; }

  void Push(T item) { items_.push_back(std::move(item)); }
  void Reserve(std::size_t n) { items_.reserve(n); }
  void Clear() {
    items_.clear();
    ++generation_;
  }
  void Assign(std::vector<T> items) {
    items_ = std::move(items);
    ++generation_;
  }

  std::uint64_t generation() const { return generation_; }

 private:
  std::vector<T> items_;
  std::uint64_t generation_ = 0;
};

}  // namespace vornix
