/*
 * Writes a record's spins as CSV text. The record's wheel orders are turned into names once, in
 * their own order, and each spin's row then finds its name by the index the spin carries.
 */
#include "files/spin_export.hpp"

#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

#include "files/csv.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

namespace {

// The name of each of the record's wheel orders, made once an export.
std::vector<std::string> WheelNames(const Record& record) {
  const auto preset = [](std::string_view text) { return ParseWheelString(text).value(); };
  static const WheelOrder american = preset(kAmericanWheelString);
  static const WheelOrder european = preset(kEuropeanWheelString);
  std::vector<std::string> names;
  for (const InternedOrder& o : record.Orders()) {
    // Orders are matched by content, so a custom order equal to a preset gets the preset's name as
    // well.
    if (o.pockets == 38 && o.order == american) {
      names.emplace_back("american");
    } else if (o.pockets == 37 && o.order == european) {
      names.emplace_back("european");
    } else {
      std::string text;
      for (int p = 0; p < o.pockets && p < WheelOrder::kSize; ++p) {
        if (p > 0) text += ',';
        text += SpinText(o.order[p]);
      }
      names.push_back(std::move(text));
    }
  }
  return names;
}

}  // namespace

std::string EntryTimeText(EntryTime time) {
  if (time <= kNoTime) return {};
  // The time is in milliseconds: 1500 gives second 1 here and the remainder 500 below, written as
  // "1970-01-01T00:00:01.500Z".
  const std::time_t seconds = static_cast<std::time_t>(time / 1000);
  std::tm utc{};
  if (gmtime_r(&seconds, &utc) == nullptr) return {};
  char text[96];  // room for any int the fields could hold
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(time % 1000));
  return text;
}

std::string SpinsCsv(const Record& record) {
  const std::vector<std::string> wheels = WheelNames(record);
  std::string out;
  // Only an estimate to spare regrowth: ten spins without times reserve 32 + 10 * 16 = 192 bytes,
  // and longer rows, such as those with a spelled-out wheel, still fit as the string grows.
  out.reserve(32 + record.size() * (record.Times().empty() ? 16 : 40));
  AppendCsvRecord(out, {"order", "number", "wheel", "entered"});
  const std::vector<RecordedSpin>& spins = record.Spins();
  for (std::size_t i = 0; i < spins.size(); ++i) {
    AppendCsvRecord(out, {std::to_string(i + 1), SpinText(spins[i].value), wheels[spins[i].order],
                          EntryTimeText(record.TimeOf(i))});
  }
  return out;
}

}  // namespace vornix
