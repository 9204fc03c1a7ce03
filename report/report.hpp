#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vornix {

// The vornix-report command: replays a history file (FILE, or standard input for "-" or
// no FILE) into a fresh store and prints every statistic. `args` are the arguments after
// the program name. Returns the exit code: 0 done, 1 the input or the wheel string is bad
// (the message on `err`, nothing on `out`), 2 the arguments are wrong (usage on `err`).
int RunReport(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

// The usage text that --help prints.
std::string_view ReportUsage();

}  // namespace vornix
