#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace vornix {

// Every expected failure the program reports: a bad file, a bad wheel string, an I/O
// error, a bad settings file, a refused delay. The words the user reads are made from a
// Failure in one place, FailureText (errors/failure_text.cpp).
enum class FailureCode {
  // Of the file layer, before a caller says what the file was for.
  ReadFailed,    // `error`: opening or reading `path`
  CreateFailed,  // `error`: making `path` or its temporary file
  WriteFailed,   // `error`: writing or syncing it
  SymbolicLink,  // a link in `path`'s place: never written through
  NotRegular,    // a FIFO, socket or device at `path`
  TooLarge,      // `path` is larger than `limit` bytes
  // Open and Save of a spin file (`path` is the file's full name).
  CannotOpen,
  OpenUtf16,
  OpenOnlyNul,
  BadSpinLine,  // `line` and its `text`
  CannotCreate,
  SaveThroughLink,
  StreamWrite,  // `error`
  // Delete's own failure.
  FileIo,
  // The settings file (`path` is VNX.INI's, or its folder's for SettingsLink).
  SettingsIoRead,    // `error`
  SettingsIoCreate,  // `error`
  SettingsNotRegular,
  SettingsTooLarge,
  SettingsLink,
  SettingsNotRegularSave,
  // Wheel strings (`text` is the field).
  WheelTooManyPockets,
  WheelNotInteger,
  WheelNotPocket,
  // Commands.
  DelayOutOfRange,
  NotASpin,        // `text` as typed
  WheelLacksSpin,  // `text`: the spin
  // A message made whole elsewhere (the journal's), in `text`.
  Message,
};

struct Failure {
  FailureCode code;
  std::string path{};
  std::uint64_t line = 0;
  std::string text{};
  int error = 0;
  std::uint64_t limit = 0;
};

// A value or what kept it from being made. `E` is Failure unless a failure carries more
// (a wheel string's partial order).
template <typename T, typename E = Failure>
class [[nodiscard]] Result {
 public:
  Result(T value) : held_(std::in_place_index<0>, std::move(value)) {}      // NOLINT
  Result(E failure) : held_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT

  bool ok() const { return held_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(held_); }
  const T& value() const { return std::get<0>(held_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const E& error() const { return std::get<1>(held_); }
  E& error() { return std::get<1>(held_); }

 private:
  std::variant<T, E> held_;
};

// A step that gives nothing back: nothing when it went through, else its failure.
using Status = std::optional<Failure>;

}  // namespace vornix
