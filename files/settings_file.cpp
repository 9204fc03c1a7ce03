/*
 * Loads and saves a small settings file whose lines have fixed meanings, inside a folder held open
 * by descriptor. A load splits the bytes into an array of lines and maps those to Settings; a save
 * runs the two steps backwards and hands the bytes to an atomic write. The folder's path serves
 * for messages and for finding a folder made again. Failures of the file layer get settings codes
 * of their own before they are returned.
 */
#include "files/settings_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "files/text_lines.hpp"

namespace vornix {

std::string SettingsPath(const std::string& folder) {
  return (std::filesystem::path(folder) / kSettingsFileName).string();
}

SettingsLines SplitSettingsLines(std::string_view bytes) {
  // The cut comes before the split, so line ends after Ctrl-Z don't count: "A", Ctrl-Z, "B", CR LF
  // gives "A" and ten empty lines.
  if (const auto eof = bytes.find('\x1a'); eof != std::string_view::npos) {
    bytes = bytes.substr(0, eof);
  }
  SettingsLines lines;
  ForEachTextLine(bytes, [&](std::size_t number, std::string_view text) {
    lines[number - 1].assign(text);
    return number < lines.size();
  });
  return lines;
}

std::string FormatSettingsLines(const SettingsLines& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

Settings SettingsOfLines(const SettingsLines& lines) {
  Settings settings;
  for (std::size_t i = 0; i < settings.familyShown.size(); ++i) {
    // The two tests lean opposite ways and match exactly. A missing or empty line leaves its
    // family shown, while below it selects no wheel; "false" hides nothing and "true" selects
    // nothing.
    settings.familyShown[i] = lines[settings_line::kShowNumbers + i] != "FALSE";
  }
  settings.customA = lines[settings_line::kCustomA];
  settings.customE = lines[settings_line::kCustomE];
  for (const WheelKind kind : kWheelKinds) {
    if (lines[WheelLine(kind)] == "TRUE") settings.wheelsSelected.push_back(kind);
  }
  return settings;
}

SettingsLines LinesOfSettings(const Settings& settings) {
  auto word = [](bool b) { return std::string(b ? "TRUE" : "FALSE"); };
  SettingsLines lines;
  for (std::size_t i = 0; i < settings.familyShown.size(); ++i) {
    lines[settings_line::kShowNumbers + i] = word(settings.familyShown[i]);
  }
  lines[settings_line::kCustomA] = settings.customA;
  lines[settings_line::kCustomE] = settings.customE;
  for (const WheelKind kind : kWheelKinds) {
    const auto& chosen = settings.wheelsSelected;
    // The order of wheelsSelected is lost here: kinds are written at their own lines, and a load
    // lists them in the order of kWheelKinds.
    lines[WheelLine(kind)] = word(std::find(chosen.begin(), chosen.end(), kind) != chosen.end());
  }
  return lines;
}

SettingsFolder SettingsFolder::Open(const std::string& path) {
  SettingsFolder folder;
  folder.path_ = path;
  if (path.empty()) return folder;
  Result<FileDescriptor> fd = OpenFolder(path);
  // The path stays set even when the open fails, so empty() goes by the descriptor, not by the
  // path.
  if (!fd) return folder;
  folder.fd_ = std::make_shared<const FileDescriptor>(std::move(*fd));
  return folder;
}

Result<std::optional<Settings>> LoadSettingsFile(const SettingsFolder& folder) {
  if (folder.empty()) return std::optional<Settings>();
  RemoveLeftoverTemporariesAt(folder.Descriptor());
  const std::string path = SettingsPath(folder.Path());
  struct stat st {};
  // Only ENOENT counts as having no file. After any other stat failure the read is still tried,
  // and its error is the one reported.
  if (::fstatat(folder.Descriptor(), kSettingsFileName, &st, 0) != 0 && errno == ENOENT) {
    return std::optional<Settings>();  // no file, or a link to nothing
  }
  Result<std::string> read =
      ReadWholeFileAt(folder.Descriptor(), kSettingsFileName, kSettingsFileLimit);
  if (!read) {
    Failure failure = std::move(read.error());
    failure.path = path;
    switch (failure.code) {
      case FailureCode::NotRegular:
        failure.code = FailureCode::SettingsNotRegular;
        break;
      case FailureCode::TooLarge:
        failure.code = FailureCode::SettingsTooLarge;
        break;
      default:
        failure.code = FailureCode::SettingsIoRead;
        break;
    }
    return failure;
  }
  return std::optional<Settings>(SettingsOfLines(SplitSettingsLines(*read)));
}

namespace {

// The folder to write into: the one held, or, when that one was removed, a folder the
// user made again under its name. That one counts only as a real folder of this user's:
// a link put in the folder's place is not followed.
FileDescriptor FolderToWrite(const SettingsFolder& folder) {
  struct stat st {};
  // A removed folder stays open through its descriptor, but its link count falls to zero. A
  // duplicate is returned so that the caller has its own descriptor and the shared one stays with
  // `folder`.
  if (::fstat(folder.Descriptor(), &st) == 0 && st.st_nlink > 0) {
    return FileDescriptor(::fcntl(folder.Descriptor(), F_DUPFD_CLOEXEC, 0));
  }
  FileDescriptor again(
      ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  if (again && ::fstat(again.get(), &st) == 0 && st.st_uid == ::geteuid()) return again;
  // Falls back to the removed folder, where no file can be created: the save fails instead of
  // landing in a folder that is a link or another user's.
  return FileDescriptor(::fcntl(folder.Descriptor(), F_DUPFD_CLOEXEC, 0));
}

}  // namespace

Status SaveSettingsFile(const SettingsFolder& folder, const Settings& settings) {
  if (folder.empty()) return Failure{FailureCode::SettingsIoCreate, {}, 0, {}, ENOENT};
  const FileDescriptor into = FolderToWrite(folder);
  if (!into) return Failure{FailureCode::SettingsIoCreate, folder.Path(), 0, {}, errno};
  Status failure = WriteFileAtomicallyAt(into.get(), kSettingsFileName,
                                         FormatSettingsLines(LinesOfSettings(settings)));
  // An empty Status means success; one that holds a Failure is renamed below.
  if (!failure) return failure;
  switch (failure->code) {
    case FailureCode::SymbolicLink:
      failure->code = FailureCode::SettingsLink;
      failure->path = folder.Path();
      break;
    case FailureCode::NotRegular:
      failure->code = FailureCode::SettingsNotRegularSave;
      failure->path = SettingsPath(folder.Path());
      break;
    default:
      failure->code = FailureCode::SettingsIoCreate;
      failure->path = SettingsPath(folder.Path());
      break;
  }
  return failure;
}

}  // namespace vornix
