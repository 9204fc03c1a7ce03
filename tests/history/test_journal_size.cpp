// The journal against files far larger than any journal and a full disk: a start judges
// such a file without reading it and sets it aside, the file never grows past the largest
// journal, and a full disk is named as the cause with what was written kept.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "errors/error.hpp"
#include "journal_places_fixture.hpp"
#include "private_mounts.hpp"
#include "record/journal.hpp"
#include "record/journal_folder.hpp"
#include "session_state.hpp"
#include "table/session.hpp"
#include "tests/common/file_fixture.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing_files::Names;
using testing_files::ReadBytes;
using testing_files::Snapshot;
using testing_files::Unprivileged;
using testing_files::WriteBytes;
using testing_places::JournalPlaces;
using testing_places::kPrecious;
using testing_session::HistoryTexts;

// ---- Files far larger than any journal

std::size_t PeakRssBytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

struct HugeCase {
  std::string name;
  bool journalHeader;  // the file starts as a journal does
  std::string says;
};

void PrintTo(const HugeCase& c, std::ostream* os) {
  *os << c.name;
}

class HugeJournal : public JournalPlaces, public testing::WithParamInterface<HugeCase> {};

TEST_P(HugeJournal, IsJudgedWithoutBeingReadAndSetAside) {
  Prepare();
  std::string head = GetParam().journalHeader ? ReadBytes(JournalPath()).substr(0, 12) : "";
  {
    const int fd = ::open(JournalPath().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    // 2 GB, almost all of it a hole.
    ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
    ::close(fd);
  }
  const std::size_t peakBefore = PeakRssBytes();
  std::string message;
  auto s = Start(&message);
  EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
  EXPECT_TRUE(s->Scored().Journalled());
  EXPECT_EQ(s->Scored().Store().TotalSpins(), 0);
  EXPECT_LT(PeakRssBytes() - peakBefore, std::size_t{16} << 20);
  ASSERT_EQ(Aside().size(), 1u);
  EXPECT_EQ(fs::file_size(Data() / Aside()[0]), std::uintmax_t{2} << 30) << "kept whole";
}

INSTANTIATE_TEST_SUITE_P(Sparse, HugeJournal,
                         testing::Values(HugeCase{"Zeros", false, "is not a Vornix journal"},
                                         HugeCase{"JournalHeader", true,
                                                  "is larger than any journal of Vornix"}),
                         [](const auto& info) { return info.param.name; });

// The writer never lets the file grow past the size the reader accepts, so a journal that
// cannot be compacted stops with a message instead of becoming a file the next start refuses.
TEST_F(JournalPlaces, TheFileNeverGrowsPastTheLargestJournal) {
  Journal::Start start = Journal::Open(Data().string(), true);
  ASSERT_TRUE(start.journal) << start.message;
  const std::string chunk(Journal::kBufferLimit, '\x07');
  bool ok = true;
  for (std::size_t written = 0; ok && written <= Journal::kMaxFileBytes; written += chunk.size()) {
    ok = start.journal->Add(chunk, true, 0);
  }
  EXPECT_FALSE(ok);
  EXPECT_NE(start.journal->FailureText().find("File too large"), std::string::npos)
      << start.journal->FailureText();
  EXPECT_LE(fs::file_size(JournalPath()), Journal::kMaxFileBytes);
}

// ---- A full disk

TEST_F(JournalPlaces, AFullDiskNamesItsCauseAndKeepsWhatWasWritten) {
  const fs::path tiny = dir_ / "tiny";
  if (auto why = mounts_.Tmpfs(tiny, 2 << 20)) GTEST_SKIP() << *why;
  const fs::path folder = tiny / "Vornix";
  Session s;
  s.SelectWheel(WheelKind::American);
  ASSERT_EQ(s.StartJournal(folder.string(), true).problem, "");
  s.EnterSpin(4);
  // Fill the rest of the disk to its last byte.
  {
    const int fd = ::open((tiny / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
  }
  std::string message;
  try {
    // Appends fill what is left of the file's last page, then one fails or the
    // compaction that follows finds no room for its new file.
    for (int i = 0; i < 200000 && message.empty(); ++i) {
      s.EnterSpin(static_cast<SpinValue>(i % 37));
      s.Undo();
    }
  } catch (const Error& e) {
    message = e.what();
  }
  EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
  EXPECT_NE(message.find("Autosave has stopped"), std::string::npos) << message;
  EXPECT_FALSE(s.Scored().Journalled());
  std::vector<std::string> names;
  for (const std::string& n : Names(folder)) {
    if (n != Journal::kFileName && n != Journal::kLockName) names.push_back(n);
  }
  EXPECT_TRUE(names.empty()) << "no half-written snapshot is left: " << names.front();
  // The file ends in the last change written whole: the spin 4, and perhaps one more
  // spin whose undo found no room.
  fs::remove(tiny / "filler");
  Session again;
  EXPECT_EQ(again.StartJournal(folder.string(), true).problem, "");
  const auto history = HistoryTexts(again);
  ASSERT_FALSE(history.empty());
  EXPECT_EQ(history.back(), "4");
  EXPECT_LE(history.size(), 2u);
}

TEST_F(JournalPlaces, AStartOnAFullDiskRestoresTheRecordAndNamesTheCause) {
  const fs::path tiny = dir_ / "tiny";
  if (auto why = mounts_.Tmpfs(tiny, 64 << 10)) GTEST_SKIP() << *why;
  const fs::path folder = tiny / "Vornix";
  {
    Session s;
    s.SelectWheel(WheelKind::American);
    ASSERT_EQ(s.StartJournal(folder.string(), true).problem, "");
    for (const SpinValue v : {7, 8}) s.EnterSpin(v);
  }
  {
    const int fd = ::open((tiny / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
  }
  Session s;
  s.SelectWheel(WheelKind::American);
  const std::string message = s.StartJournal(folder.string(), true).problem;
  EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
  EXPECT_FALSE(s.Scored().Journalled());
  EXPECT_EQ(HistoryTexts(s), (std::vector<std::string>{"8", "7"}));
}

}  // namespace
}  // namespace vornix
