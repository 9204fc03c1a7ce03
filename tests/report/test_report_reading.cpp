// How the report reads a regular file: from its end back to the oldest spins the table
// keeps, or with every spin counted in one pass for --all-spins. Each must give what the
// reading from the start gives for every byte it reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "files/file_io.hpp"
#include "files/history_input.hpp"
#include "files/history_tail.hpp"
#include "files/spin_counter.hpp"
#include "report_run.hpp"
#include "tests/common/escaped.hpp"
#include "tests/common/file_fixture.hpp"

namespace vornix::test {
namespace {

using testing_text::Escaped;

class ReportReading : public testing_files::TempDirTest {
 protected:
  std::string Write(const std::string& bytes, const std::string& name = "in.vns") {
    const std::string path = Path(name).string();
    testing_files::WriteBytes(path, bytes);
    return path;
  }
  FileDescriptor Open(const std::string& path) {
    return FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  }
  // The reading from the start, as the window's Open reads.
  HistoryContents FromStart(const std::string& path, std::size_t kept) {
    const FileDescriptor fd = Open(path);
    auto read = ReadHistoryFrom(fd.get(), kept);
    EXPECT_TRUE(std::holds_alternative<HistoryInput>(read));
    return std::get<HistoryInput>(std::move(read)).contents;
  }
};

// The oldest `kept` spins of a listing, newest first: what a replay of it takes.
// The spins of `contents`, oldest first, one byte each: what the counter keeps.
std::vector<std::uint8_t> OldestFirst(const HistoryContents& contents) {
  const std::vector<SpinValue> spins = contents.Spins();
  return {spins.rbegin(), spins.rend()};
}

std::vector<SpinValue> Oldest(const HistoryContents& contents, std::size_t kept) {
  std::vector<SpinValue> spins = contents.Spins();
  if (spins.size() > kept) spins.erase(spins.begin(), spins.end() - static_cast<long>(kept));
  return spins;
}

// Every line end, blank lines, "37" and "00", a last line with or without its line end.
const std::vector<std::string> kTexts = {
    "",
    "\n",
    "\r\n\r\n",
    "5",
    "5\r\n0\r\n00\r\n37\r\n",
    "1\n2\r3\r\n4",
    "1\n\r2\n\r",
    "\r\r\n\n\r36\r\n\r",
    "17\n\n\n\n9\n",
    "00\r\n12\r\n\r\n3\r\n34\r\n",
};

TEST_F(ReportReading, TheEndReadBackwardsGivesTheOldestSpinsOfTheReadingFromTheStart) {
  for (const std::string& text : kTexts) {
    for (const std::size_t kept :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, kReplayedSpins}) {
      const std::string path = Write(text);
      const FileDescriptor fd = Open(path);
      const auto tail = ReadHistoryTail(fd.get(), kept);
      ASSERT_TRUE(tail) << Escaped(text);
      const HistoryContents whole = FromStart(path, kept);
      EXPECT_EQ(Oldest(tail->input.contents, kept), Oldest(whole, kept)) << Escaped(text) << kept;
      if (whole.spinCount <= kept) {
        // All of it read: the same lines, nothing left unread.
        EXPECT_EQ(tail->input.contents.lines, whole.lines) << Escaped(text);
        EXPECT_EQ(tail->input.contents.spinCount, whole.spinCount);
        EXPECT_EQ(tail->unreadBytes, 0u) << Escaped(text);
      } else {
        EXPECT_EQ(tail->input.contents.spinCount, kept);
        EXPECT_GT(tail->unreadBytes, 0u) << Escaped(text);
      }
      EXPECT_EQ(::lseek(fd.get(), 0, SEEK_CUR), 0) << "the offset stays where it was";
    }
  }
}

TEST_F(ReportReading, TheUnreadBytesAreThoseBeforeTheLineOfTheOldestKeptSpin) {
  struct Case {
    std::string text;
    std::size_t kept;
    std::uint64_t unread;
  };
  const std::vector<Case> cases = {
      {"1\r\n2\r\n3\r\n", 2, 1},  // the line end after "1" is read
      {"12\r\n2\r\n3\r\n", 2, 2},
      {"1\r\n\r\n2\r\n3\r\n", 2, 1},  // and the blank line before the kept spins
      {"q\r\n2\r\n3\r\n", 2, 1},      // a bad line there is not read
      {"1\n2\r3", 2, 1},
      {"\r\n\n2\r\n3\r\n", 2, 0},  // only two spins: all of it is read
  };
  for (const Case& c : cases) {
    const FileDescriptor fd = Open(Write(c.text));
    const auto tail = ReadHistoryTail(fd.get(), c.kept);
    ASSERT_TRUE(tail) << Escaped(c.text);
    EXPECT_EQ(tail->unreadBytes, c.unread) << Escaped(c.text);
    EXPECT_EQ(tail->input.contents.Spins(), (std::vector<SpinValue>{2, 3})) << Escaped(c.text);
  }
}

TEST_F(ReportReading, WhatTheEndCannotTakeIsLeftToTheReadingFromTheStart) {
  // A bad line or a NUL among the bytes read, a line longer than any spin's.
  for (const std::string& text :
       std::vector<std::string>{"5\r\nq\r\n7\r\n", std::string("5\r\n7\0\r\n", 6),
                                std::string("5\r\n\0\0\0", 6), "5\r\n" + std::string(5000, '7'),
                                std::string("\xff\xfe"
                                            "5\0",
                                            4)}) {
    const FileDescriptor fd = Open(Write(text));
    EXPECT_FALSE(ReadHistoryTail(fd.get(), kReplayedSpins)) << Escaped(text);
    EXPECT_FALSE(CountHistorySpins(fd.get(), kAllSpinsLimit)) << Escaped(text);
  }
  // Not a regular file.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const FileDescriptor readEnd(fds[0]), writeEnd(fds[1]);
  EXPECT_FALSE(ReadHistoryTail(readEnd.get(), kReplayedSpins));
  EXPECT_FALSE(CountHistorySpins(readEnd.get(), kAllSpinsLimit));
}

// Files of random lines large enough that lines and CR LF pairs fall across the blocks.
const std::vector<std::string> kEveryEnd = {"\r\n", "\n", "\r", "\r\n", "\r\n"};

std::string RandomFile(unsigned seed, std::size_t lines,
                       const std::vector<std::string>& kEnds = kEveryEnd) {
  std::mt19937 random(seed);
  std::string text;
  for (std::size_t i = 0; i < lines; ++i) {
    const unsigned pick = random() % 40;
    if (pick < 38) text += SpinText(static_cast<int>(pick));
    if (pick == 38) text += "37";
    text += kEnds[random() % kEnds.size()];
  }
  return text;
}

TEST_F(ReportReading, LongFilesReadFromTheEndOrCountedGiveTheSpinsOfTheReadingFromTheStart) {
  // Every kind of line end mixed, and files of one kind (read many lines at a time where
  // there is no lone CR).
  const std::vector<std::vector<std::string>> ends = {kEveryEnd, {"\r\n"}, {"\n"}, {"\r\n", "\n"}};
  for (unsigned seed = 1; seed <= 4; ++seed) {
    // Shifted by a few bytes so that the block edges fall at other places in the lines.
    const std::string text = std::string(seed, '\n') + RandomFile(seed, 400000, ends[seed - 1]);
    const std::string path = Write(text);
    const FileDescriptor fd = Open(path);

    const auto tail = ReadHistoryTail(fd.get(), kReplayedSpins);
    ASSERT_TRUE(tail);
    const HistoryContents whole = FromStart(path, kReplayedSpins);
    EXPECT_EQ(Oldest(tail->input.contents, kReplayedSpins), Oldest(whole, kReplayedSpins));
    EXPECT_GT(tail->unreadBytes, 0u);
    EXPECT_LT(tail->unreadBytes, text.size());

    const auto counted = CountHistorySpins(fd.get(), kAllSpinsLimit);
    ASSERT_TRUE(counted);
    const HistoryContents all = FromStart(path, kAllSpinsLimit);
    EXPECT_EQ(counted->oldestFirst, OldestFirst(all));
    EXPECT_EQ(counted->input.contents.spinCount, all.spinCount);
    EXPECT_EQ(counted->input.contents.Spins(), Oldest(all, kReplayedSpins));
    EXPECT_EQ(::lseek(fd.get(), 0, SEEK_CUR), 0);
  }
}

TEST_F(ReportReading, TheCountIsTheSameWhereverTheFileIsCut) {
  // Ranges of a few bytes put a cut at every place in a line and between CR and LF.
  for (const std::string& text : kTexts) {
    const std::string path = Write(text);
    const FileDescriptor fd = Open(path);
    const std::vector<std::uint8_t> oldestFirst = OldestFirst(FromStart(path, kAllSpinsLimit));
    for (const std::int64_t range : {1, 2, 3, 5, 1 << 20}) {
      const auto counted = CountHistorySpins(fd.get(), kAllSpinsLimit, range);
      ASSERT_TRUE(counted) << Escaped(text) << range;
      EXPECT_EQ(counted->oldestFirst, oldestFirst) << Escaped(text) << range;
    }
  }
  const std::string text = RandomFile(9, 20000);
  const std::string path = Write(text);
  const FileDescriptor fd = Open(path);
  const std::vector<std::uint8_t> oldestFirst = OldestFirst(FromStart(path, kAllSpinsLimit));
  for (const std::int64_t range : {7, 1000, 4096}) {
    const auto counted = CountHistorySpins(fd.get(), kAllSpinsLimit, range);
    ASSERT_TRUE(counted) << range;
    EXPECT_EQ(counted->oldestFirst, oldestFirst) << range;
  }
  // A bad line is found by whichever range holds it, among lines read one at a time or
  // many at once: too long, a leading zero, past 37, a NUL, a space.
  const std::string crlf = RandomFile(10, 20000, {"\r\n"});
  for (const std::string& bad :
       std::vector<std::string>{"123", "05", "38", std::string("7\0", 2), " 7", "7 "}) {
    for (const std::string& around : {text, crlf}) {
      const FileDescriptor fd = Open(Write(around + bad + "\r\n" + around, "bad.vns"));
      for (const std::int64_t range : {7, 1000, 1 << 20}) {
        EXPECT_FALSE(CountHistorySpins(fd.get(), kAllSpinsLimit, range)) << Escaped(bad) << range;
      }
    }
  }
}

TEST_F(ReportReading, BothStartWhereTheDescriptorStands) {
  const FileDescriptor fd = Open(Write("q\r\n5\r\n6\r\n"));
  ASSERT_EQ(::lseek(fd.get(), 3, SEEK_SET), 3);
  const auto tail = ReadHistoryTail(fd.get(), kReplayedSpins);
  ASSERT_TRUE(tail);
  EXPECT_EQ(tail->input.contents.Spins(), (std::vector<SpinValue>{5, 6}));
  EXPECT_EQ(tail->unreadBytes, 0u);
  const auto counted = CountHistorySpins(fd.get(), kAllSpinsLimit);
  ASSERT_TRUE(counted);
  EXPECT_EQ(counted->oldestFirst, (std::vector<std::uint8_t>{6, 5}));
  EXPECT_EQ(::lseek(fd.get(), 0, SEEK_CUR), 3);
}

TEST_F(ReportReading, PastWhatTheCounterKeepsItKeepsTheOldestAndCountsEveryOne) {
  // The oldest spins are the file's last lines: those kept fall in the last ranges, and
  // the range where they start keeps only its own last ones, wherever the cuts fall.
  const std::string text = RandomFile(11, 5000, {"\n", "\r\n"});
  const std::string path = Write(text);
  const FileDescriptor fd = Open(path);
  const HistoryContents all = FromStart(path, kAllSpinsLimit);
  const std::vector<std::uint8_t> oldestFirst = OldestFirst(all);
  ASSERT_GT(oldestFirst.size(), 3000u);
  for (const std::size_t kept : {std::size_t{0}, std::size_t{1}, std::size_t{2999},
                                 oldestFirst.size() - 1, oldestFirst.size()}) {
    for (const std::int64_t range : {3, 1000, 1 << 20}) {
      const auto counted = CountHistorySpins(fd.get(), kept, range);
      ASSERT_TRUE(counted) << kept << ' ' << range;
      EXPECT_EQ(counted->oldestFirst,
                std::vector<std::uint8_t>(oldestFirst.begin(), oldestFirst.begin() + kept))
          << kept << ' ' << range;
      EXPECT_EQ(counted->input.contents.spinCount, all.spinCount) << kept << ' ' << range;
    }
  }
}

// ---------------------------------------------------------------------------------------
// The command on a named file, against the same bytes on standard input (read from the
// start, as before)

std::string Spins(int count, int first = 0) {
  std::string text;
  for (int i = 0; i < count; ++i) text += SpinText((first + i * 7) % 38) + "\r\n";
  return text;
}

TEST_F(ReportReading, ANamedFilePastTheLimitGivesTheFiguresOfStandardInputAndSaysWhatItLeftUnread) {
  const std::string older = Spins(32767, 3);
  const std::string text = Spins(7233) + older;
  const std::string path = Write(text);
  for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
           {"--format", "json"}, {"--format", "csv"}, {"--stats"}}) {
    std::vector<std::string> args = options;
    const RunResult piped = RunCommand(args, text);
    args.push_back(path);
    const RunResult named = RunCommand(args, "");
    ASSERT_EQ(named.code, 0) << named.err;
    EXPECT_EQ(named.out, piped.out);
    const std::string notice =
        path + ": the table keeps the oldest 32767 spins, the file's last " + "lines: the first " +
        std::to_string(text.size() - older.size() - 2) + " bytes, before them, were not read\n";
    EXPECT_EQ(named.err.substr(0, notice.size()), notice);
  }
}

TEST_F(ReportReading, ANamedFileUpToTheLimitIsReportedAsBefore) {
  for (const std::string& text :
       std::vector<std::string>{Spins(32767), Spins(100), "\r\n" + Spins(20),
                                std::string("5\r\n\0junk", 9), "5\r\nq\r\n6\r\n"}) {
    const std::string path = Write(text);
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
             {"--format", "json"}, {"--stats", "--format", "csv"}, {"--stats", "--all-spins"}}) {
      std::vector<std::string> args = options;
      const RunResult piped = RunCommand(args, text);
      args.push_back(path);
      const RunResult named = RunCommand(args, "");
      EXPECT_EQ(named.code, piped.code) << Escaped(text.substr(0, 20));
      EXPECT_EQ(named.out, piped.out) << Escaped(text.substr(0, 20));
      // The same notes, under the file's name.
      std::string err = piped.err;
      for (std::size_t at; (at = err.find("-: ")) != std::string::npos;) {
        err.replace(at, 1, path);
      }
      EXPECT_EQ(named.err, err) << Escaped(text.substr(0, 20));
    }
  }
}

TEST_F(ReportReading, ABadLineAmongTheLinesReadIsRefusedAsBefore) {
  // Past the limit, but the bad line is among the oldest 32767 spins' lines.
  const std::string text = Spins(20100) + "x\r\n" + Spins(32000);
  const std::string path = Write(text);
  const RunResult named = RunCommand({path});
  EXPECT_EQ(named.code, 1);
  EXPECT_EQ(named.out, "");
  EXPECT_EQ(named.err, path + ": line 20101 is not a spin: 'x'\n");
}

TEST_F(ReportReading, AllSpinsCountsEveryLineOfANamedFileAsStandardInputDoes) {
  const std::string text = Spins(40000) + "\r\n\n" + Spins(3000, 5);
  const std::string path = Write(text);
  const RunResult piped = RunCommand({"--stats", "--all-spins", "--format", "json"}, text);
  const RunResult named = RunCommand({"--stats", "--all-spins", "--format", "json", path}, "");
  ASSERT_EQ(named.code, 0) << named.err;
  EXPECT_EQ(named.out, piped.out);
}

}  // namespace
}  // namespace vornix::test
