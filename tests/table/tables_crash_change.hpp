#pragma once

// One change line of the tables' crash test, applied to a set of tables: a change of one
// table's record ("T 2 S 17", as the journal crash test's lines), or of the set: "A 1"
// adds a table on a wheel, "Z 2" closes one, "Y" reopens the newest closed, "M 0 2"
// moves, "F 1" brings one to the front, "N 1 3" renames one to a name of the list. The
// child picks and applies each line it announces, and the parent applies the same lines
// to its mirror.

#include <cstdio>
#include <random>
#include <string>

#include "table/table_set.hpp"
#include "tests/history/crash_change.hpp"

namespace vornix::testing_crash {

inline const char* const kTableNames[] = {"Left", "Right wheel",
                                          "Ro\xC3\xA4"
                                          "d 3",
                                          "A\\B", ""};

inline std::string PickTablesChange(const TableSet& tables, std::mt19937& rng) {
  auto pick = [&](std::size_t n) { return static_cast<int>(rng() % n); };
  const std::size_t size = tables.size();
  char line[80];
  const int op = pick(100);
  if (size < 3 || (op < 3 && size < 5)) {
    std::snprintf(line, sizeof line, "A %d", pick(2));
  } else if (op < 6) {
    std::snprintf(line, sizeof line, "Z %d", pick(size));
  } else if (op < 9) {
    std::snprintf(line, sizeof line, "Y");
  } else if (op < 12) {
    std::snprintf(line, sizeof line, "M %d %d", pick(size), pick(size));
  } else if (op < 15) {
    std::snprintf(line, sizeof line, "F %d", pick(size));
  } else if (op < 18) {
    std::snprintf(line, sizeof line, "N %d %d", pick(size), pick(std::size(kTableNames)));
  } else {
    const int t = pick(size);
    const int change = pick(100);
    const auto listed = tables.At(static_cast<std::size_t>(t)).Scored().History().size();
    if (change < 60) {
      std::snprintf(line, sizeof line, "T %d S %d", t, pick(38));
    } else if (change < 66 && listed > 0) {
      std::snprintf(line, sizeof line, "T %d X %d", t, pick(listed));
    } else if (change < 72 && listed > 0) {
      std::snprintf(line, sizeof line, "T %d C %d %d", t, pick(listed), pick(37));
    } else if (change < 82) {
      std::snprintf(line, sizeof line, "T %d U", t);
    } else if (change < 88) {
      std::snprintf(line, sizeof line, "T %d D", t);
    } else if (change < 91) {
      std::snprintf(line, sizeof line, "T %d L", t);
    } else if (change < 93) {
      std::snprintf(line, sizeof line, "T %d O", t);
    } else if (tables.InfoAt(static_cast<std::size_t>(t)).id != 0) {
      // The first table's wheel is the settings file's, which the child never writes.
      std::snprintf(line, sizeof line, "T %d W %d", t, pick(2));
    } else {
      std::snprintf(line, sizeof line, "T %d S %d", t, pick(38));
    }
  }
  return line;
}

// False for a line that names no change.
inline bool ApplyTablesChange(TableSet& tables, const std::string& line,
                              const std::string& historyFile) {
  int a = 0;
  int b = 0;
  int used = 0;
  const auto kind = [](int k) { return k == 0 ? WheelKind::American : WheelKind::European; };
  switch (line.empty() ? '\0' : line[0]) {
    case 'T': {
      if (std::sscanf(line.c_str() + 2, "%d %n", &a, &used) != 1) return false;
      const auto i = static_cast<std::size_t>(a);
      const std::string change = line.substr(2 + static_cast<std::size_t>(used));
      if (!ApplyChange(tables.At(i), change, historyFile)) return false;
      if (change[0] == 'W') tables.WheelChanged(i);
      return true;
    }
    case 'A':
      std::sscanf(line.c_str() + 2, "%d", &a);
      tables.Add("", kind(a));
      return true;
    case 'Z':
      std::sscanf(line.c_str() + 2, "%d", &a);
      tables.Close(static_cast<std::size_t>(a));
      return true;
    case 'Y':
      tables.ReopenClosed();
      return true;
    case 'M':
      std::sscanf(line.c_str() + 2, "%d %d", &a, &b);
      tables.Move(static_cast<std::size_t>(a), static_cast<std::size_t>(b));
      return true;
    case 'F':
      std::sscanf(line.c_str() + 2, "%d", &a);
      tables.SetFront(static_cast<std::size_t>(a));
      return true;
    case 'N':
      std::sscanf(line.c_str() + 2, "%d %d", &a, &b);
      tables.Rename(static_cast<std::size_t>(a), kTableNames[b]);
      return true;
    default:
      return false;
  }
}

}  // namespace vornix::testing_crash
