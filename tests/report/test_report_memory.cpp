// The report's heap at its peak, counted by this program's own operator new: a file of
// any size costs at most one byte a spin kept, and the spins kept are bounded.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "files/file_io.hpp"
#include "files/history_file.hpp"
#include "report_run.hpp"
#include "tests/common/file_fixture.hpp"

namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void* Counted(void* p) {
  if (p == nullptr) throw std::bad_alloc();
  const std::size_t now = live += malloc_usable_size(p);
  for (std::size_t was = peak; now > was && !peak.compare_exchange_weak(was, now);) {
  }
  return p;
}
void Uncounted(void* p) noexcept {
  if (p == nullptr) return;
  live -= malloc_usable_size(p);
  std::free(p);
}
void* Aligned(std::size_t size, std::align_val_t align) {
  void* p = nullptr;
  if (::posix_memalign(&p, std::max(sizeof(void*), static_cast<std::size_t>(align)),
                       std::max<std::size_t>(size, 1)) != 0) {
    p = nullptr;
  }
  return Counted(p);
}

}  // namespace

void* operator new(std::size_t size) {
  return Counted(std::malloc(std::max<std::size_t>(size, 1)));
}
void* operator new[](std::size_t size) {
  return Counted(std::malloc(std::max<std::size_t>(size, 1)));
}
void* operator new(std::size_t size, std::align_val_t align) {
  return Aligned(size, align);
}
// The nothrow forms too (std::stable_sort's buffer takes one), or their memory would come
// from the library's new and go back through the free() below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  void* p = std::malloc(std::max<std::size_t>(size, 1));
  if (p == nullptr) return nullptr;
  return Counted(p);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  void* p = std::malloc(std::max<std::size_t>(size, 1));
  if (p == nullptr) return nullptr;
  return Counted(p);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return Aligned(size, align);
}
void operator delete(void* p) noexcept {
  Uncounted(p);
}
void operator delete[](void* p) noexcept {
  Uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Uncounted(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  Uncounted(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  Uncounted(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  Uncounted(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  Uncounted(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  Uncounted(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  Uncounted(p);
}

namespace vornix::test {
namespace {

class ReportMemory : public testing_files::TempDirTest {
 protected:
  // A file of `lines` one-digit lines, the shortest a spin takes: the most spins a byte.
  // After them, `after` (a NUL and what follows: the text ends there).
  std::string ShortLines(const std::string& name, std::size_t lines, const std::string& after) {
    const std::string path = Path(name).string();
    std::string block;
    for (int i = 0; i < 4096; ++i) block += std::to_string(i % 10) + "\n";
    const FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    EXPECT_TRUE(fd);
    for (std::size_t left = lines; left > 0;) {
      const std::size_t now = std::min<std::size_t>(left, 4096);
      EXPECT_EQ(::write(fd.get(), block.data(), 2 * now), static_cast<ssize_t>(2 * now));
      left -= now;
    }
    EXPECT_EQ(::write(fd.get(), after.data(), after.size()), static_cast<ssize_t>(after.size()));
    return path;
  }
};

// What --all-spins may hold at its peak: the spins kept, one byte each (32 MiB at the
// limit), the counting threads' blocks (8 MiB) and the table's few. The rest of the
// process (code, libraries, stacks) takes well under 16 MiB, so the report stays under
// 64 MiB.
constexpr std::size_t kMostHeap = std::size_t{48} << 20;

TEST_F(ReportMemory, AllSpinsPastItsLimitHoldsOneByteASpinKept) {
  const std::size_t past = 5000;
  const std::string plain = ShortLines("many.vns", kAllSpinsLimit + past, "");
  // A text that ends at a NUL is read from the start for where it ends: its lines must not
  // be kept beside the spins.
  const std::string nul = ShortLines("nul.vns", kAllSpinsLimit + past, std::string("\0junk", 5));
  const std::vector<std::pair<std::string, const char*>> cases = {
      {plain, "json"}, {plain, "text"}, {nul, "json"}};
  for (const auto& [path, format] : cases) {
    const std::size_t before = live;
    peak.store(before);
    const RunResult run = RunCommand({"--stats", "--all-spins", "--format", format, path});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find(std::to_string(past) + " newest spins past the --all-spins limit of " +
                           std::to_string(kAllSpinsLimit) + " were left out of the figures"),
              std::string::npos)
        << run.err;
    RecordProperty("peak_heap_bytes_" + std::filesystem::path(path).stem().string() + "_" + format,
                   std::to_string(peak - before));
    EXPECT_GT(peak - before, kAllSpinsLimit) << path << ' ' << format;  // every spin kept was held
    EXPECT_LT(peak - before, kMostHeap) << path << ' ' << format;
  }
}

// Standard input is read line by line, the oldest lines kept: past the limit each new
// line must not move all those kept.
TEST_F(ReportMemory, AllSpinsOnStandardInputPastItsLimitKeepsTheOldest) {
  const std::size_t past = 5000;
  std::string text;
  text.reserve(2 * (kAllSpinsLimit + past) + 3);
  for (std::size_t i = 0; i < kAllSpinsLimit + past; ++i) text += i < past ? "5\n" : "7\n";
  text += "00\n";
  const RunResult run = RunCommand({"--stats", "--all-spins", "--format", "csv"}, text);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.err.find(std::to_string(past + 1) + " newest spins past the --all-spins limit"),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace vornix::test
