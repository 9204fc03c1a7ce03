#pragma once

// Shared by the programs of the journal in hostile places: a session that keeps its
// journal in a folder "data" of a fresh folder, a file outside it that nothing may touch,
// and readers of what lies outside the folder and what was set aside in it.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "private_mounts.hpp"
#include "record/journal.hpp"
#include "table/session.hpp"
#include "tests/common/file_fixture.hpp"

namespace vornix::testing_places {

namespace fs = std::filesystem;
using testing_files::Names;
using testing_files::Snapshot;
using testing_files::WriteBytes;

inline constexpr const char* kPrecious = "precious\n";

class JournalPlaces : public testing_files::TempDirTest {
 public:
  using TempDirTest::Path;
  fs::path Data() const { return dir_ / "data"; }
  fs::path JournalPath() const { return Data() / Journal::kFileName; }
  fs::path LockPath() const { return Data() / Journal::kLockName; }

  // `notice`, when given, takes the start's note for the notice line.
  std::unique_ptr<Session> Start(std::string* message, std::string* notice = nullptr) {
    auto s = std::make_unique<Session>();
    s->SelectWheel(WheelKind::American);
    JournalStarted started = s->StartJournal(Data().string(), true);
    *message = std::move(started.problem);
    if (notice) *notice = std::move(started.notice);
    return s;
  }

  // A journal of the spins 1, 2, 3, closed as at Exit, and a file outside the folder
  // that nothing may touch.
  void Prepare() {
    WriteBytes(dir_ / "victim", kPrecious);
    std::string message;
    auto s = Start(&message);
    ASSERT_EQ(message, "");
    for (const SpinValue v : {1, 2, 3}) s->EnterSpin(v);
  }

  // Everything outside the journal's folder.
  std::map<std::string, std::string> Outside() const {
    auto all = Snapshot(dir_);
    std::erase_if(all, [](const auto& e) { return e.first.rfind("data", 0) == 0; });
    return all;
  }

  std::vector<std::string> Aside() const {
    std::vector<std::string> names;
    for (const std::string& n : Names(Data())) {
      if (n.find(".damaged-") != std::string::npos) names.push_back(n);
    }
    return names;
  }

  testing_mounts::Mounts mounts_;
};

}  // namespace vornix::testing_places
