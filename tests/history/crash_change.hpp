#pragma once

// One change line of the journal crash test ("S 17", "X 3", "C 3 12", "U", "D", "L", "O",
// "W 1"), applied to a session. The child applies each line it announces, and the parent
// applies the same lines to its mirror of the child, so both read them here.

#include <cstdio>
#include <string>

#include "table/session.hpp"
#include "table/table_files.hpp"

namespace vornix::testing_crash {

// The child and the parent's mirror enter their spins at the same time of entry, so that
// the restored times can be compared with the acknowledged ones.
inline std::int64_t EntryClock() {
  return 1'766'300'000'000;
}

// False for a line that names no change; the session is then left as it was.
inline bool ApplyChange(Session& s, const std::string& line, const std::string& historyFile) {
  int a = 0;
  int b = 0;
  switch (line.empty() ? '\0' : line[0]) {
    case 'S':
      std::sscanf(line.c_str() + 2, "%d", &a);
      s.EnterSpin(static_cast<SpinValue>(a));
      return true;
    case 'X':
      std::sscanf(line.c_str() + 2, "%d", &a);
      s.RemoveSpin(static_cast<std::size_t>(a));
      return true;
    case 'C':
      std::sscanf(line.c_str() + 2, "%d %d", &a, &b);
      s.CorrectSpin(static_cast<std::size_t>(a), std::to_string(b));
      return true;
    case 'U':
      s.Undo();
      return true;
    case 'D':
      s.Redo();
      return true;
    case 'L':
      s.ClearAll();
      return true;
    case 'O':
      OpenHistoryFile(s, historyFile);
      return true;
    case 'W':
      std::sscanf(line.c_str() + 2, "%d", &a);
      s.ClickWheel(a == 0 ? WheelKind::American : WheelKind::European);
      return true;
    default:
      return false;
  }
}

}  // namespace vornix::testing_crash
