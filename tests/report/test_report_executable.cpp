/*
 * Runs the built command through the shell, as a user would, and checks its exit code, standard
 * output and standard error. Input files go into the test's temporary folder, Shell sends both
 * output streams to files there, and the tests compare what it reads back once the command has
 * ended. The hostile inputs are a table of shell fragments whose "{dir}" marks are filled in just
 * before each run. The last test puts a second program through the same steps when VORNIX_EXE is
 * defined.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "report/report.hpp"
#include "report_run.hpp"
#include "tests/common/file_fixture.hpp"

namespace vornix::test {
namespace {

// The built command, run through the shell with its streams in files.
class ReportExecutable : public testing_files::TempDirTest {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = Path(name).string();
    testing_files::WriteBytes(path, bytes);
    return path;
  }
  // Binary, so that a CR LF in the output is compared as it was written. A file that cannot be
  // opened reads as an empty string.
  std::string Slurp(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // In single quotes, so that a space in the build path does not split it into two words.
  static std::string Exe() { return "'" + std::string(VORNIX_REPORT_EXE) + "'"; }

  // `arguments` and `input` are shell text.
  RunResult Exec(const std::string& arguments, const std::string& input = "< /dev/null") {
    // The default input is at its end from the start, so a command given no file finishes instead
    // of waiting on the test runner's own input.
    return Shell(Exe() + " " + arguments + " " + input);
  }

  // Runs a shell command whose last program writes the files "out" and "err".
  RunResult Shell(const std::string& command) {
    // Appended redirections bind to the last program of the text: in "cat f | exe" only what exe
    // writes to standard output is caught. `command` may begin with a cd, so dir_ has to be an
    // absolute path.
    const std::string line =
        command + " > '" + (dir_ / "out").string() + "' 2> '" + (dir_ / "err").string() + "'";
    const int status = std::system(line.c_str());
    RunResult r;
    // std::system gives a wait status, not an exit code. Anything but a normal exit, including the
    // -1 of a failed call, becomes -1, which no test expects.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp("out");
    r.err = Slurp("err");
    return r;
  }
};

TEST_F(ReportExecutable, PrintsWhatTheCommandPrints) {
  const std::string spins = "00\r\n0\r\n5\r\n";
  const std::string path = Write("spins.vns", spins);
  for (const std::string format : {"text", "csv", "json"}) {
    const RunResult r = Exec("--format " + format + " '" + path + "'");
    EXPECT_EQ(r.code, 0) << format;
    EXPECT_EQ(r.err, "") << format;
    // The same bytes given to RunCommand as its input are the reference, so the formats need not
    // be spelled out here.
    EXPECT_EQ(r.out, RunCommand({"--format", format}, spins).out) << format;
  }
}

TEST_F(ReportExecutable, ReadsStandardInputAndExitsWithTheCodes) {
  const std::string good = Write("good.vns", "17\n");
  const std::string bad = Write("bad.vns", "17\nseventeen\n");

  const RunResult fromStdin = Exec("--format csv", "< '" + good + "'");
  EXPECT_EQ(fromStdin.code, 0);
  EXPECT_EQ(FindRow(CsvRows(fromStdin.out), "Ln17")->counts, (Counts{0, 0, 1}));

  // "-" names standard input, and the message uses it where a file's name would stand. The run
  // above names no file and reads standard input too.
  const RunResult badLine = Exec("-", "< '" + bad + "'");
  EXPECT_EQ(badLine.code, 1);
  EXPECT_EQ(badLine.out, "");
  EXPECT_EQ(badLine.err, "-: line 2 is not a spin: 'seventeen'\n");

  const RunResult unknown = Exec("--colour");
  EXPECT_EQ(unknown.code, 2);
  EXPECT_EQ(unknown.out, "");
  // rfind from position 0 can match only at the start, so this checks the first line and leaves
  // open what follows it.
  EXPECT_EQ(unknown.err.rfind("vornix-report: unknown option '--colour'\n", 0), 0u);

  const RunResult help = Exec("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out, ReportUsage());
}

TEST_F(ReportExecutable, ReadsAPipeNamedAsTheFile) {
  const std::string good = Write("good.vns", "17\n");
  // The cat matters: with "< good.vns", /dev/stdin would lead to a regular file instead of a pipe.
  const RunResult r = Shell("cat '" + good + "' | " + Exe() + " --format csv /dev/stdin");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(FindRow(CsvRows(r.out), "Ln17")->counts, (Counts{0, 0, 1}));
}

// What the command does with hostile input, run as a user runs it: exit code, the
// first line of its report (or nothing), and exactly what it says on standard error.
struct HostileInputCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  std::string setUp;      // shell text run first in the test's folder
  // The test puts the quoted command in place of "{dir}" here, so each case chooses where in a
  // pipeline or subshell it runs.
  std::string arguments;  // shell text after the command; "{dir}" the test's folder
  int code;
  std::string firstLine;  // of standard output
  std::string err;        // "{dir}" the test's folder
};

void PrintTo(const HostileInputCase& c, std::ostream* os) {
  *os << c.name;
}

class ReportHostileInput : public ReportExecutable,
                           public testing::WithParamInterface<HostileInputCase> {};

// The search starts again from the front after each replacement, so `dir` must not itself contain
// "{dir}", or the loop would not end.
std::string WithDir(std::string text, const std::string& dir) {
  for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}")) {
    text.replace(at, 5, dir);
  }
  return text;
}

TEST_P(ReportHostileInput, GetsAClearMessageAndAnHonestExitCode) {
  const HostileInputCase& c = GetParam();
  const std::string dir = dir_.string();
  if (!c.setUp.empty()) {
    // This cd ends with its own shell, which is why the run below needs another. A set-up that
    // fails stops the test before the command runs.
    ASSERT_EQ(std::system(("cd '" + dir + "' && " + WithDir(c.setUp, dir)).c_str()), 0);
  }
  const RunResult r = Shell("cd '" + dir + "' && " + WithDir(c.arguments, Exe()));
  EXPECT_EQ(r.code, c.code);
  // Without a line end, find gives npos and substr takes the whole output, so no output compares
  // equal to "".
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.firstLine);
  EXPECT_EQ(r.err, WithDir(c.err, dir));
}

// In "5\r\n6\0junk" the NUL follows 4 bytes, and it and "junk" are the 5 ignored; 40000 spins less
// 32767 leaves 7233. The named pipe's writer runs in the background because opening a FIFO waits
// for the other end. `yes` never ends by itself, so the endless line must be refused before its
// end is seen. The parentheses keep the inner redirection in force: without them, the one Shell
// appends would replace it.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ReportHostileInput,
    testing::Values(
        HostileInputCase{"Utf16Le", "printf '5\\r\\n17\\r\\n00\\r\\n' | iconv -t UTF-16LE > in.vns",
                         "{dir} in.vns", 1, "",
                         "in.vns: the file looks like UTF-16 text: save it as plain text\n"},
        HostileInputCase{"Utf16BeOnStandardInput",
                         "printf '\\376\\377\\0\\065\\0\\r\\0\\n' > in.vns", "{dir} < in.vns", 1,
                         "", "-: the file looks like UTF-16 text: save it as plain text\n"},
        HostileInputCase{"NulInTheMiddle", "printf '5\\r\\n6\\0junk' > in.vns", "{dir} in.vns", 0,
                         "Total spins:  2",
                         "in.vns: the text ends at a NUL byte after 4 bytes: the 5 bytes from "
                         "there on were ignored\n"},
        HostileInputCase{"NulAfterOneByte", "printf '5\\0junk' > in.vns", "{dir} in.vns", 0,
                         "Total spins:  1",
                         "in.vns: the text ends at a NUL byte after 1 byte: the 5 bytes from "
                         "there on were ignored\n"},
        HostileInputCase{"SparseFile", "truncate -s 2G in.vns", "{dir} in.vns", 1, "",
                         "in.vns: the file holds no text, only NUL bytes\n"},
        HostileInputCase{"DevZeroNamed", "", "{dir} /dev/zero", 1, "",
                         "'/dev/zero' is not a regular file\n"},
        HostileInputCase{"DevZeroOnStandardInput", "", "{dir} < /dev/zero", 1, "",
                         "'-' is not a regular file\n"},
        HostileInputCase{"DevNullIsEmpty", "", "{dir} < /dev/null", 0, "Total spins:  0", ""},
        HostileInputCase{"Folder", "mkdir in.vns", "{dir} in.vns", 1, "",
                         "Cannot open file in.vns\n"},
        HostileInputCase{"NamedPipeWithAWriter", "mkfifo in.vns",
                         "(printf '17\\n' > in.vns &) ; {dir} in.vns", 0, "Total spins:  1", ""},
        HostileInputCase{"AHundredMillionBlankLines", "",
                         "head -c 100000000 /dev/zero | tr '\\0' '\\n' | {dir}", 0,
                         "Total spins:  0", ""},
        HostileInputCase{"SpinsPastTheLimit", "", "yes 1 | head -n 40000 | {dir}", 0,
                         "Total spins:  32767",
                         "-: 7233 newest spins past the limit of 32767 were left out\n"},
        HostileInputCase{
            "AnEndlessLine", "", "{ echo 5; yes 7 | tr -d '\\n'; } | {dir}", 1, "",
            "-: line 2 is not a spin: '7777777777777777777777777777777777777777...'\n"},
        HostileInputCase{"RawBytesEscaped", "printf '5\\n\\233[2J\\n' > in.vns", "{dir} in.vns", 1,
                         "", "in.vns: line 2 is not a spin: '\\x9b[2J'\n"},
        // Output that cannot be written says so.
        HostileInputCase{"HelpToAFullDisk", "", "( {dir} --help > /dev/full )", 1, "",
                         "Stream write error: No space left on device\n"},
        HostileInputCase{"VersionToAClosedStream", "", "( {dir} --version >&- )", 1, "",
                         "Stream write error: Bad file descriptor\n"},
        HostileInputCase{"ReportToAFullDisk", "", "( {dir} < /dev/null > /dev/full )", 1, "",
                         "Stream write error: No space left on device\n"}),
    [](const testing::TestParamInfo<HostileInputCase>& info) { return info.param.name; });

// The window's program says so too, before it starts Qt.
TEST_F(ReportExecutable, TheWindowsHelpAndVersionSayWhenTheyCannotBeWritten) {
#ifndef VORNIX_EXE
  // Skipped rather than passed, so the results show that nothing was run.
  GTEST_SKIP() << "the window's program is not built";
#else
  const std::string vornix = "'" + std::string(VORNIX_EXE) + "'";
  const RunResult help = Shell("( " + vornix + " --help > /dev/full )");
  EXPECT_EQ(help.code, 1);
  EXPECT_EQ(help.err, "vornix: cannot write to standard output: No space left on device\n");
  const RunResult version = Shell("( " + vornix + " --version >&- )");
  EXPECT_EQ(version.code, 1);
  EXPECT_EQ(version.err, "vornix: cannot write to standard output: Bad file descriptor\n");
#endif
}

}  // namespace
}  // namespace vornix::test
