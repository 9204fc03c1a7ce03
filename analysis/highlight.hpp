#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vornix {

// Options > Highlight unusual misses: a label is "unusual" while the chance of its
// current miss is below the chosen level.
enum class HighlightLevel { Off, FivePercent, OnePercent, TenthPercent };

inline constexpr std::array<HighlightLevel, 4> kHighlightLevels = {
    HighlightLevel::Off, HighlightLevel::FivePercent, HighlightLevel::OnePercent,
    HighlightLevel::TenthPercent};

// 0.05, 0.01, 0.001; nothing for Off.
std::optional<double> HighlightThreshold(HighlightLevel level);

// "Off", "5%", "1%", "0.1%": the menu's words and the stored preference.
std::string_view HighlightLevelName(HighlightLevel level);
std::optional<HighlightLevel> HighlightLevelFromName(std::string_view name);

// Whether a chance of the current miss (ChanceOfMiss) is unusual at the level. A bet that
// cannot win (no chance) never is.
bool IsUnusualMiss(std::optional<double> chanceOfMiss, HighlightLevel level);

// The least Miss at which a bet of chance p is unusual at the level, so that a refresh
// compares integers: Miss >= UnusualMissFrom(p, level) exactly when
// IsUnusualMiss(ChanceOfMiss(p, Miss), level). Nothing when it never is (Off, p = 0, or
// beyond the spin limit).
std::optional<int> UnusualMissFrom(double p, HighlightLevel level);

}  // namespace vornix
