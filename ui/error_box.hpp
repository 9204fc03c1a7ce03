#pragma once

#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace vornix::ui {

// The text as the general error box shows it: a "." is added when the last character
// sorts after ".".
QString GeneralErrorText(const QString& text);

// The general error box: the error icon, the application title as caption, one OK.
void ShowGeneralError(QWidget* parent, const QString& text);

// Delete's own box for its file errors: caption "Error", the text as it stands.
void ShowFileIoError(QWidget* parent, const QString& text);

// An error's text as the boxes show it. Messages name files in the file system's
// encoding (UTF-8) and may quote single-byte text (a field of a custom wheel string, a
// line of a file): text that is valid UTF-8 is read as such, anything else byte by byte.
QString ErrorText(const char* bytes);

}  // namespace vornix::ui
