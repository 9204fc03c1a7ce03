#pragma once

#include <QLocale>
#include <QString>

namespace vornix::ui {

// The languages the window's words are translated into, besides English.
inline constexpr const char* kTranslatedLanguages[] = {"de", "fr", "es", "it", "pt"};

// Puts the window's words, and Qt's own in its standard dialogs, into a language: the
// one `code` names ("de", "fr_CH", "pt-BR"), or with an empty code the first of the
// desktop's languages that the program speaks (QLocale::system(): LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG). English, or a language it does not speak, leaves the
// English words. A code also sets the locale that decimal figures are written in;
// without one they follow the desktop's. Called again, it replaces what the last call
// installed. Returns the language chosen ("de"), or "en".
QString ApplyLanguage(const QString& code);

// Whether the last ApplyLanguage installed a translation, and a number that changes with
// every call, for what keeps translated words.
bool WordsTranslated();
int LanguageGeneration();

// The translation file's language for a list of preferred languages, as
// QLocale::uiLanguages() gives them: "en" when English comes before any language that
// has a translation, or none has one.
QString ChooseLanguage(const QStringList& preferred);

// A figure text as the analysis writes it ("53.1%", "p = 0.0031", "2.5 to 7.75") with
// every decimal number in the default locale's form ("53,1%" in German). Whole numbers
// are left as they are, without group separators, as the table shows counts.
QString LocaleFigures(const QString& text);

}  // namespace vornix::ui
