#pragma once

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

// How text crosses between the layers below the window (std::string) and Qt (QString).
// One rule, three kinds of text:
//
// - The program's own strings, UTF-8 both ways: what it writes (labels, captions of the
//   Edit menu, messages, the spins' texts) and what the user types into its controls
//   (the Delay dialog's seconds, a corrected spin), so a text read back from the layers
//   below is the text that was given to them.
// - File names through QFile::encodeName and QFile::decodeName, the file system's own
//   encoding.
// - The bytes a file brought that the window shows and may hand back (a line of a spin
//   file being opened, a custom wheel string of VNX.INI, whose format keeps one byte per
//   character): one character per byte both ways, so every byte comes back unchanged.
namespace vornix::ui {

inline QString FromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string ToUtf8(const QString& text) {
  return text.toUtf8().toStdString();
}

inline QString FromFileName(std::string_view name) {
  return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}
inline std::string ToFileName(const QString& name) {
  return QFile::encodeName(name).toStdString();
}

inline QString FromFileBytes(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
inline std::string ToFileBytes(const QString& text) {
  return text.toLatin1().toStdString();
}

}  // namespace vornix::ui
