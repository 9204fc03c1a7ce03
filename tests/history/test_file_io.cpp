// The file layer under Save, Open and the settings file: the I/O error texts, whole-file
// reads, and writes that replace a file only once all of it is written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <set>
#include <string>

#include "files/file_io.hpp"
#include "tests/common/file_fixture.hpp"

namespace vornix {
namespace {

using testing_files::Names;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

// A failure of the file layer: read, create or write, and the system's error number.
struct TextCase {
  Failure failure;
  std::string text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.text;
}

class IoErrorTexts : public testing::TestWithParam<TextCase> {};

TEST_P(IoErrorTexts, NameTheFailureAsThePlatformDoes) {
  EXPECT_EQ(FailureText(GetParam().failure), GetParam().text);
}

struct Stage {
  static constexpr FailureCode Read = FailureCode::ReadFailed;
  static constexpr FailureCode Create = FailureCode::CreateFailed;
  static constexpr FailureCode Write = FailureCode::WriteFailed;
};

INSTANTIATE_TEST_SUITE_P(
    Errors, IoErrorTexts,
    testing::Values(TextCase{{Stage::Read, {}, 0, {}, ENOENT}, "File not found"},
                    // A file that cannot be created for want of its folder.
                    TextCase{{Stage::Create, {}, 0, {}, ENOENT}, "Invalid filename"},
                    TextCase{{Stage::Create, {}, 0, {}, ENOTDIR}, "Invalid filename"},
                    TextCase{{Stage::Read, {}, 0, {}, ENOTDIR}, "Invalid filename"},
                    TextCase{{Stage::Read, {}, 0, {}, EMFILE}, "Too many open files"},
                    TextCase{{Stage::Create, {}, 0, {}, ENFILE}, "Too many open files"},
                    TextCase{{Stage::Read, {}, 0, {}, EACCES}, "File access denied"},
                    TextCase{{Stage::Create, {}, 0, {}, EPERM}, "File access denied"},
                    TextCase{{Stage::Create, {}, 0, {}, EROFS}, "File access denied"},
                    TextCase{{Stage::Create, {}, 0, {}, EISDIR}, "File access denied"},
                    // Any other error names its cause too.
                    TextCase{{Stage::Write, {}, 0, {}, ENOSPC},
                             "I/O error 28: No space left on device"},
                    TextCase{{Stage::Write, {}, 0, {}, EIO}, "I/O error 5: Input/output error"}));

class FileLayer : public testing_files::TempDirTest {};

TEST_F(FileLayer, ReadsAWholeFileWithEveryByte) {
  std::string bytes;
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7);
  WriteBytes(Path("all"), bytes);
  const auto read = ReadWholeFile(Path("all").string());
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, bytes);
}

TEST_F(FileLayer, AMissingFileIsNotFound) {
  const auto read = ReadWholeFile(Path("none").string());
  ASSERT_FALSE(read);
  EXPECT_EQ(FailureText(read.error()), "File not found");
  EXPECT_TRUE(CheckReadable(Path("none").string()));
}

TEST_F(FileLayer, WritesANewFileWithTheUsualRights) {
  EXPECT_FALSE(WriteFileAtomically(Path("new").string(), "abc"));
  EXPECT_EQ(ReadBytes(Path("new")), "abc");
  struct stat st {};
  ASSERT_EQ(::stat(Path("new").c_str(), &st), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"new"}));
}

TEST_F(FileLayer, NeverWritesThroughASymbolicLink) {
  WriteBytes(Path("target"), "old");
  std::filesystem::create_symlink(Path("target"), Path("link"));
  const auto failure = WriteFileAtomically(Path("link").string(), "new");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code, FailureCode::SymbolicLink);
  EXPECT_TRUE(std::filesystem::is_symlink(Path("link")));
  EXPECT_EQ(ReadBytes(Path("target")), "old");
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"link", "target"}));
}

// Replacing another user's file would hand its name to this user: it is left alone, even
// where this user may write the file and its folder.
TEST_F(FileLayer, NeverReplacesAnotherUsersFile) {
  WriteBytes(Path("theirs"), "theirs");
  ::chmod(Path("theirs").c_str(), 0666);
  // Made by root, written by another user.
  const bool root = ::geteuid() == 0;
  testing_files::Unprivileged user;
  if (!root || !user.Bound()) GTEST_SKIP() << "needs root to make another user's file";
  const auto failure = WriteFileAtomically(Path("theirs").string(), "mine");
  ASSERT_TRUE(failure);
  EXPECT_EQ(FailureText(*failure), "File access denied");
  EXPECT_EQ(ReadBytes(Path("theirs")), "theirs");
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"theirs"}));
}

TEST_F(FileLayer, AReplacedFileKeepsItsRights) {
  WriteBytes(Path("kept"), "old");
  ::chmod(Path("kept").c_str(), 0640);
  EXPECT_FALSE(WriteFileAtomically(Path("kept").string(), "new"));
  struct stat st {};
  ASSERT_EQ(::stat(Path("kept").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadBytes(Path("kept")), "new");
}

TEST_F(FileLayer, AFailedWriteLeavesNoTemporaryFile) {
  const auto failure = WriteFileAtomically(Path("no/such/file").string(), "x");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code, FailureCode::CreateFailed);
  EXPECT_TRUE(Names(dir_).empty());
}

TEST(FullFileName, NamesAFileByItsAbsolutePath) {
  const auto cwd = std::filesystem::current_path();
  EXPECT_EQ(FullFileName("x.vns"), (cwd / "x.vns").string());
  EXPECT_EQ(FullFileName("a/../b/./x.vns"), (cwd / "b/x.vns").string());
  EXPECT_EQ(FullFileName("/tmp/x.vns"), "/tmp/x.vns");
}

}  // namespace
}  // namespace vornix
