#include "ui/language.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QVariant>
#include <memory>
#include <vector>

namespace vornix::ui {
namespace {

QString TranslationFile(const QString& language) {
  return QStringLiteral(":/i18n/vornix_%1.qm").arg(language);
}

// What the last ApplyLanguage installed; QCoreApplication does not own its translators.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

// Whether the window's words are translated, and how many times the language was
// applied, are kept on the application object rather than in variables of this file:
// the statistics window's module, loaded beside the program, has a copy of this file of
// its own, and must see the language the program applied.
constexpr const char* kTranslatedProperty = "vornixWordsTranslated";
constexpr const char* kGenerationProperty = "vornixLanguageGeneration";

QVariant LanguageState(const char* name) {
  const QCoreApplication* app = QCoreApplication::instance();
  return app ? app->property(name) : QVariant();
}

void SetLanguageState(bool translated, int generation) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  app->setProperty(kTranslatedProperty, translated);
  app->setProperty(kGenerationProperty, generation);
}

void Install(std::unique_ptr<QTranslator> translator) {
  QCoreApplication::installTranslator(translator.get());
  Installed().push_back(std::move(translator));
}

// Qt's own words for its dialogs and buttons. Debian ships Portuguese only as pt_BR.
void InstallQtWords(const QLocale& locale) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
      (locale.language() == QLocale::Portuguese &&
       qt->load(QStringLiteral("qtbase_pt_BR"), folder))) {
    Install(std::move(qt));
  }
}

}  // namespace

QString ChooseLanguage(const QStringList& preferred) {
  for (QString tag : preferred) {
    tag.replace('-', '_');
    const QLocale locale(tag);
    // "C" and "POSIX" mean the program's own words; a code QLocale does not know is skipped.
    if (locale.language() == QLocale::English || tag == "C" || tag.startsWith("C.") ||
        tag == "POSIX") {
      return "en";
    }
    const QString language = tag.section('_', 0, 0).toLower();
    if (QFile::exists(TranslationFile(language))) return language;
  }
  return "en";
}

bool WordsTranslated() {
  return LanguageState(kTranslatedProperty).toBool();
}

int LanguageGeneration() {
  return LanguageState(kGenerationProperty).toInt();
}

QString ApplyLanguage(const QString& code) {
  for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
  Installed().clear();
  const int generation = LanguageGeneration() + 1;
  SetLanguageState(false, generation);

  QLocale locale = QLocale::system();
  if (!code.isEmpty()) {
    locale = QLocale(QString(code).replace('-', '_'));
    QLocale::setDefault(locale);
  }
  const QString language =
      ChooseLanguage(code.isEmpty() ? locale.uiLanguages() : QStringList{code});
  if (language == "en") return language;

  auto words = std::make_unique<QTranslator>();
  if (!words->load(TranslationFile(language))) return "en";
  Install(std::move(words));
  SetLanguageState(true, generation);
  InstallQtWords(code.isEmpty() ? QLocale(language) : locale);
  return language;
}

QString LocaleFigures(const QString& text) {
  static const QRegularExpression kDecimal(QStringLiteral("\\d+\\.(\\d+)"));
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  if (locale.decimalPoint() == QStringLiteral(".")) return text;
  QString result;
  qsizetype from = 0;
  for (auto it = kDecimal.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    result += text.mid(from, match.capturedStart() - from);
    result += locale.toString(match.captured().toDouble(), 'f',
                              static_cast<int>(match.capturedLength(1)));
    from = match.capturedEnd();
  }
  result += text.mid(from);
  return result;
}

}  // namespace vornix::ui
