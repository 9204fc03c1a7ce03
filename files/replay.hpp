#pragma once

#include <vector>

#include "files/history_file.hpp"
#include "statistics/statistics_store.hpp"
#include "wheel/spin_value.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// The spins a replay of a history file enters, oldest first (the file's last line is its
// oldest spin), up to the spin limit: the newest lines past it are left out.
std::vector<SpinValue> ReplayedSpins(const HistoryContents& contents);

// How many of the file's spins a replay leaves out: those past the spin limit.
std::size_t SpinsLeftOut(const HistoryContents& contents);

// Replays a history file into `store` as the window's Open does, with no session and no
// file system: the store is cleared, then every spin of ReplayedSpins is scored on
// `order`. A session keeps its record besides; the report needs only the figures.
void ReplayInto(const HistoryContents& contents, const WheelOrder& order, StatisticsStore& store);

}  // namespace vornix
