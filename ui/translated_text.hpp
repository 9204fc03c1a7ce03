#pragma once

#include <QString>
#include <string_view>

namespace vornix::ui {

// The words that the layers below the window write in English (messages, captions of
// the Edit menu, the tooltips' lines, the statistics' verdicts), in the window's
// language. Each is looked up in one table of English patterns ("Cannot open file %1"),
// context "Messages", whose translations put the pattern's parts where the language
// wants them; a part that is itself a phrase of the table ("spin 17" in "Undo spin 17")
// is translated too. A text of several lines is translated line by line; a line the
// table does not know stays English. Decimal figures follow the locale only where the
// caller asks for it (LocaleFigures), never in a file.
QString TranslatedText(const QString& english);

// The same for UTF-8 bytes, as the analysis writes them.
QString TranslatedUtf8(std::string_view utf8);

// The English patterns of the table, for the tests.
QStringList TranslatedTextPatterns();

}  // namespace vornix::ui
