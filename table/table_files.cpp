/*
 * Moves a session's spin history to and from a file, and deletes such a file. The calls beneath
 * report trouble in what they return, and the functions here turn it into a thrown Error.
 * ReadHistoryFile gives either a failure or the input, and the session is touched only for the
 * latter.
 */
#include "table/table_files.hpp"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <variant>

#include "errors/error.hpp"
#include "files/file_io.hpp"
#include "files/history_file.hpp"
#include "files/history_input.hpp"
#include "files/replay.hpp"
#include "table/session.hpp"

namespace vornix {

void SaveHistoryFile(const Session& session, const std::string& path) {
  const std::string bytes = FormatHistory(session.Scored().History().NewestFirst());
  if (Status failure = WriteChosenFile(path, bytes)) throw Error(std::move(*failure));
}

OpenLeftOut OpenHistoryFile(Session& session, const std::string& path) {
  using Kind = HistoryInputFailure::Kind;
  auto read = ReadHistoryFile(path);
  if (const auto* refused = std::get_if<HistoryInputFailure>(&read)) {
    // CannotOpen stays for Unreadable; the other kinds replace the code, and BadLine adds the
    // line's number and text.
    Failure failure{FailureCode::CannotOpen, FullFileName(path), 0, {}, refused->error};
    switch (refused->kind) {
      case Kind::NotRegular:
        failure.code = FailureCode::NotRegular;
        break;
      case Kind::Utf16:
        failure.code = FailureCode::OpenUtf16;
        break;
      case Kind::OnlyNul:
        failure.code = FailureCode::OpenOnlyNul;
        break;
      case Kind::BadLine:
        failure.code = FailureCode::BadSpinLine;
        failure.line = refused->bad.number;
        failure.text = refused->bad.text;
        break;
      case Kind::Unreadable:
        break;
    }
    throw Error(std::move(failure));
  }
  HistoryInput& input = std::get<HistoryInput>(read);
  // Counted before the replay, since the next call gives the contents away.
  const std::size_t leftOut = SpinsLeftOut(input.contents);
  session.Replay(std::move(input.contents));
  return OpenLeftOut{input.ignoredBytes, leftOut};
}

void CheckDeletable(const std::string& path) {
  // CheckReadable's result tests true when the check failed.
  if (CheckReadable(path)) throw Error(Failure{FailureCode::FileIo, FullFileName(path)});
}

void DeleteHistoryFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || std::remove(path.c_str()) != 0) {
    throw Error(Failure{FailureCode::FileIo, FullFileName(path), 0, {}, errno});
  }
}

}  // namespace vornix
