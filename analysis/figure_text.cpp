#include "analysis/figure_text.hpp"

#include <cmath>
#include <cstdio>

namespace vornix {
namespace {

std::string Printed(const char* format, int decimals, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, decimals, value);
  return buffer;
}

// Two significant digits of a value in (0, 10), without an exponent.
std::string TwoDigits(double value) {
  const int decimals = 1 - static_cast<int>(std::floor(std::log10(value)));
  return Printed("%.*f", decimals < 1 ? 1 : decimals, value);
}

}  // namespace

std::string DecimalText(double value, int decimals) {
  std::string text = Printed("%.*f", decimals, value);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

std::string PercentText(double chance) {
  if (!(chance > 0)) return "0%";
  if (chance >= 1) return "100%";
  const double percent = chance * 100;
  if (percent > 99.9) return "> 99.9%";
  if (percent >= 10) return Printed("%.*f", 1, percent) + "%";
  if (percent < 0.0001) return "< 0.0001%";
  return TwoDigits(percent) + "%";
}

std::string PValueText(double p) {
  if (p < 0.0001) return "< 0.0001";
  if (p >= 1) return "1";
  // Two significant digits would round 0.996 up to "1": near 1 the text keeps four decimals,
  // and says "> 0.9999" for what is closer still.
  if (p > 0.9999) return "> 0.9999";
  if (p >= 0.995) return DecimalText(p, 4);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2g", p);
  return buffer;
}

std::string PValueClause(double p) {
  const std::string text = PValueText(p);
  return text.front() == '<' || text.front() == '>' ? "p " + text : "p = " + text;
}

}  // namespace vornix
