#include "wheel/sectors.hpp"

#include <algorithm>
#include <vector>

namespace vornix {
namespace {

// First position of each sector; a sector ends where the next of its cut begins.
constexpr std::array<int, kSectorCount> kFirstPosition = {0, 19, 0, 13, 25, 0, 9, 19, 28};
constexpr std::array<bool, kSectorCount> kLastOfCut = {false, true,  false, false, true,
                                                       false, false, false, true};

}  // namespace

SectorRun SectorRunOf(int sector, int pocketCount) {
  const auto s = static_cast<std::size_t>(sector);
  const int last = kLastOfCut[s] ? pocketCount - 1 : kFirstPosition[s + 1] - 1;
  return {kFirstPosition[s], last};
}

std::string SectorListing(const WheelOrder& order, int first, int last) {
  std::vector<std::int16_t> values(order.entries().begin() + first,
                                   order.entries().begin() + last + 1);
  std::sort(values.begin(), values.end());
  std::string text;
  for (const std::int16_t v : values) {
    text += ' ';
    text += SpinText(v);
  }
  return text;
}

std::array<std::string, kSectorCount> SectorTexts(const WheelOrder& order, int pocketCount) {
  std::array<std::string, kSectorCount> texts;
  for (int s = 0; s < kSectorCount; ++s) {
    const SectorRun run = SectorRunOf(s, pocketCount);
    texts[static_cast<std::size_t>(s)] = SectorListing(order, run.first, run.last);
  }
  return texts;
}

}  // namespace vornix
