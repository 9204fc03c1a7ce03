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
  std::string Slurp(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static std::string Exe() { return "'" + std::string(VORNIX_REPORT_EXE) + "'"; }

  // `arguments` and `input` are shell text.
  RunResult Exec(const std::string& arguments, const std::string& input = "< /dev/null") {
    return Shell(Exe() + " " + arguments + " " + input);
  }

  // Runs a shell command whose last program writes the files "out" and "err".
  RunResult Shell(const std::string& command) {
    const std::string line =
        command + " > '" + (dir_ / "out").string() + "' 2> '" + (dir_ / "err").string() + "'";
    const int status = std::system(line.c_str());
    RunResult r;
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
    EXPECT_EQ(r.out, RunCommand({"--format", format}, spins).out) << format;
  }
}

TEST_F(ReportExecutable, ReadsStandardInputAndExitsWithTheCodes) {
  const std::string good = Write("good.vns", "17\n");
  const std::string bad = Write("bad.vns", "17\nseventeen\n");

  const RunResult fromStdin = Exec("--format csv", "< '" + good + "'");
  EXPECT_EQ(fromStdin.code, 0);
  EXPECT_EQ(FindRow(CsvRows(fromStdin.out), "Ln17")->counts, (Counts{0, 0, 1}));

  const RunResult badLine = Exec("-", "< '" + bad + "'");
  EXPECT_EQ(badLine.code, 1);
  EXPECT_EQ(badLine.out, "");
  EXPECT_EQ(badLine.err, "-: line 2 is not a spin: 'seventeen'\n");

  const RunResult unknown = Exec("--colour");
  EXPECT_EQ(unknown.code, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err.rfind("vornix-report: unknown option '--colour'\n", 0), 0u);

  const RunResult help = Exec("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out, ReportUsage());
}

TEST_F(ReportExecutable, ReadsAPipeNamedAsTheFile) {
  const std::string good = Write("good.vns", "17\n");
  const RunResult r = Shell("cat '" + good + "' | " + Exe() + " --format csv /dev/stdin");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(FindRow(CsvRows(r.out), "Ln17")->counts, (Counts{0, 0, 1}));
}

}  // namespace
}  // namespace vornix::test
