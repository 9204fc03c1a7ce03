/*
 * Translates English text from the lower layers by matching each line against a table of patterns
 * and filling the matched parts into the pattern's translation. The table is compiled into
 * anchored regular expressions on first use. TranslatedText splits a text into lines, CachedLine
 * answers repeated ones, and TranslatedLine searches the table and calls itself for parts that are
 * phrases too. The search takes the first match, so the order of the patterns matters. The line
 * cache is shared static state that lasts until the language changes or it grows too large.
 */
#include "ui/translated_text.hpp"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "ui/language.hpp"

namespace vornix::ui {
namespace {

// One entry of the table. Bit n-1 of phraseParts stands for place %n, so 1 marks %1, 2 marks %2, 4
// marks %3, and 0b1111 marks %1 to %4. An entry with neither setting can match a whole line, and
// its parts are copied untranslated.
struct Pattern {
  // Serves twice: as the source of the regular expression and as the key of the translation
  // lookup. A change of even one character loses both the match with the lower layer's text and
  // the existing translations.
  const char* english;
  // The parts (%1 = bit 0) that are phrases of the table themselves.
  unsigned phraseParts = 0;
  // A phrase only ever found inside another text: "%1 spins" must not take a whole line.
  bool partOnly = false;
};

// Every English text or pattern that reaches the user from below the window, as the
// lower layers write it. A text they change, or a new one, must be changed or added here
// (and the translations updated), or it shows in English.
constexpr Pattern kPatterns[] = {
    // Commands (history/session)
    {QT_TRANSLATE_NOOP("Messages", "Delay must be from 0 to 4294967 seconds")},
    {QT_TRANSLATE_NOOP("Messages", "Stream write error: %1")},
    {QT_TRANSLATE_NOOP("Messages",
                       "Cannot create file %1: it is a symbolic link, and Vornix does not write "
                       "through links")},
    {QT_TRANSLATE_NOOP("Messages", "Cannot create file %1")},
    {QT_TRANSLATE_NOOP(
        "Messages", "Cannot open file %1: the file looks like UTF-16 text: save it as plain text")},
    {QT_TRANSLATE_NOOP("Messages", "Cannot open file %1: the file holds no text, only NUL bytes")},
    {QT_TRANSLATE_NOOP("Messages", "Cannot open file %1")},
    {QT_TRANSLATE_NOOP("Messages", "'%1' is not a regular file")},
    {QT_TRANSLATE_NOOP("Messages", "'%1' is not a regular file: the settings were not saved")},
    {QT_TRANSLATE_NOOP("Messages", "%1 is larger than 1 MiB: it is no settings file")},
    {QT_TRANSLATE_NOOP("Messages", "%1 is larger than %2 bytes")},
    {QT_TRANSLATE_NOOP(
        "Messages",
        "%1 in %2 is a symbolic link, and Vornix does not write through links: the settings "
        "were not saved and the link is left as it is")},
    {QT_TRANSLATE_NOOP("Messages", "Line %1 of %2 is not a spin: '%3'")},
    {QT_TRANSLATE_NOOP("Messages", "'%1' is not a spin: type 0 to 36, or 00")},
    {QT_TRANSLATE_NOOP("Messages", "The wheel of that spin has no %1")},
    {QT_TRANSLATE_NOOP("Messages", "File I/O error.")},
    // File errors (history/file_io)
    {QT_TRANSLATE_NOOP("Messages", "File not found")},
    {QT_TRANSLATE_NOOP("Messages", "Invalid filename")},
    {QT_TRANSLATE_NOOP("Messages", "Too many open files")},
    {QT_TRANSLATE_NOOP("Messages", "File access denied")},
    {QT_TRANSLATE_NOOP("Messages", "I/O error %1: %2")},
    // Wheel strings (wheel/wheel_order)
    {QT_TRANSLATE_NOOP("Messages", "A wheel string holds at most 38 pockets")},
    {QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value")},
    {QT_TRANSLATE_NOOP("Messages", "'%1' is not a pocket: use 0 to 37, or 00 for double zero")},
    // The record's journal (history/journal*)
    {QT_TRANSLATE_NOOP("Messages", "%1 This copy of Vornix runs without autosave."), 1},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record is not kept: HOME is not set, so there is no folder for it.")},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record is not kept: HOME (%1) is not an absolute path, so there is no "
                       "folder for it.")},
    {QT_TRANSLATE_NOOP(
        "Messages",
        "The record is not kept: HOME is the root folder /, and nothing is written there.")},
    {QT_TRANSLATE_NOOP("Messages", "The record cannot be kept in %1: it is not an absolute path.")},
    {QT_TRANSLATE_NOOP("Messages", "The record cannot be kept in %1: it is not a folder.")},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record cannot be kept in %1: the folder belongs to another user.")},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record cannot be kept in %1: others may write in the folder. Make it "
                       "private (chmod 700) to keep the record there.")},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record cannot be kept in %1: the lock file %2 cannot be made: %3.")},
    {QT_TRANSLATE_NOOP("Messages", "The record cannot be kept in %1: %2.")},
    {QT_TRANSLATE_NOOP("Messages",
                       "A lock file in %1 that no running copy of Vornix held was replaced.")},
    {QT_TRANSLATE_NOOP("Messages", "Another copy of Vornix keeps its record in %1.")},
    {QT_TRANSLATE_NOOP("Messages", "The last record in %1 cannot be moved aside: %2.")},
    {QT_TRANSLATE_NOOP("Messages", "The record in %1 cannot be read: %2.")},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record's journal %1 cannot be written: %2. Autosave has stopped.")},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record's journal %1 cannot be compacted: %2. Autosave has stopped.")},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record's journal %1 is not a Vornix journal and cannot be moved aside, "
                       "so it is left as it is. %2"),
     2},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record's journal %1 was written by a newer version of Vornix and "
                       "cannot be moved aside, so it is left as it is. %2"),
     2},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record's journal %1 ends in a change that was not completely written "
                       "and cannot be moved aside, so it is left as it is. %2"),
     2},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record's journal %1 is damaged and cannot be moved aside, so it is "
                       "left as it is. %2"),
     2},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record's journal %1 is a symbolic link, not a journal and cannot be "
                       "moved aside, so it is left as it is. %2"),
     2},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record's journal %1 is not a regular file and cannot be moved aside, "
                       "so it is left as it is. %2"),
     2},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record's journal %1 is larger than any journal of Vornix and cannot be "
                       "moved aside, so it is left as it is. %2"),
     2},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record's journal %1 is not a Vornix journal. It was kept as %2. %3"),
     4},
    {QT_TRANSLATE_NOOP(
         "Messages",
         "The record's journal %1 was written by a newer version of Vornix. It was kept as %2. %3"),
     4},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record's journal %1 ends in a change that was not completely written. "
                       "It was kept as %2. %3"),
     4},
    {QT_TRANSLATE_NOOP("Messages", "The record's journal %1 is damaged. It was kept as %2. %3"), 4},
    {QT_TRANSLATE_NOOP(
         "Messages",
         "The record's journal %1 is a symbolic link, not a journal. It was kept as %2. %3"),
     4},
    {QT_TRANSLATE_NOOP("Messages",
                       "The record's journal %1 is not a regular file. It was kept as %2. %3"),
     4},
    {QT_TRANSLATE_NOOP(
         "Messages",
         "The record's journal %1 is larger than any journal of Vornix. It was kept as %2. %3"),
     4},
    {QT_TRANSLATE_NOOP("Messages",
                       "%1 The folder %2 cannot be written (%3), so the record is not kept there."),
     1, true},
    {QT_TRANSLATE_NOOP("Messages",
                       "The folder %1 cannot be written (%2), so the record is not kept there."),
     0, true},
    {QT_TRANSLATE_NOOP("Messages", "The record was restored from %1."), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "The record starts empty."), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "Its sound part was restored: %1."), 1, true},
    {QT_TRANSLATE_NOOP("Messages", "1 spin"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "%1 spins"), 0, true},
    // The tables' index (table/table_set, table/table_index)
    {QT_TRANSLATE_NOOP("Messages",
                       "The list of tables %1 is damaged (%2). It was kept as %3, and the other "
                       "tables are listed as closed tables."),
     2},
    {QT_TRANSLATE_NOOP("Messages",
                       "The list of tables %1 is damaged (%2) and cannot be moved aside. Only "
                       "the first table was opened."),
     2},
    {QT_TRANSLATE_NOOP("Messages", "The list of tables %1 cannot be written: %2."), 0},
    {QT_TRANSLATE_NOOP("Messages", "line %1: %2"), 2, true},
    {QT_TRANSLATE_NOOP("Messages", "it cannot be read: %1"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "it is not a list of tables of Vornix"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "it was written by a newer version of Vornix"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "it is too large"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "it is empty"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "its last line is cut short"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "the next table's number is missing"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "the table in front is missing"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "it is not a table"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "an open table follows a closed one"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "the table's number is not a number"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "the table's number is listed twice"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "the table's number is not below the next one"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "the wheel is unknown"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "the first table has a wheel of its own"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "the table has no wheel"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "a text is badly written"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "a custom wheel is too long"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "the name is not one line of text"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "too many tables"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "too many closed tables"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "the first table is closed"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "the first table is missing"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "the table in front is not open"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "it is a symbolic link"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "it is not a regular file"), 0, true},
    // The Edit menu's captions (record/record.cpp)
    {QT_TRANSLATE_NOOP("Messages", "Undo")},
    {QT_TRANSLATE_NOOP("Messages", "Redo")},
    {QT_TRANSLATE_NOOP("Messages", "Undo %1"), 1},
    {QT_TRANSLATE_NOOP("Messages", "Redo %1"), 1},
    {QT_TRANSLATE_NOOP("Messages", "spin %1"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "removal of spin %1"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "correction of %1 to %2"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "spin"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "removal"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "correction"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "Clear all"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "Open"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "New Simulation"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "Paste"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "change"), 0, true},
    // The bets in words and the tooltips' lines (analysis/bet_words)
    {QT_TRANSLATE_NOOP("Messages", "Number %1")},
    {QT_TRANSLATE_NOOP("Messages", "Split 0 / 00")},
    {QT_TRANSLATE_NOOP("Messages", "Five numbers 0-00-1-2-3")},
    {QT_TRANSLATE_NOOP("Messages", "Split %1")},
    {QT_TRANSLATE_NOOP("Messages", "Corner %1")},
    {QT_TRANSLATE_NOOP("Messages", "Street %1")},
    {QT_TRANSLATE_NOOP("Messages", "Six line %1")},
    {QT_TRANSLATE_NOOP("Messages", "Bottom row (2 to 1)")},
    {QT_TRANSLATE_NOOP("Messages", "Middle row (2 to 1)")},
    {QT_TRANSLATE_NOOP("Messages", "Top row (2 to 1)")},
    {QT_TRANSLATE_NOOP("Messages", "1st dozen")},
    {QT_TRANSLATE_NOOP("Messages", "2nd dozen")},
    {QT_TRANSLATE_NOOP("Messages", "3rd dozen")},
    {QT_TRANSLATE_NOOP("Messages", "Red")},
    {QT_TRANSLATE_NOOP("Messages", "Black")},
    {QT_TRANSLATE_NOOP("Messages", "Odd")},
    {QT_TRANSLATE_NOOP("Messages", "Even")},
    {QT_TRANSLATE_NOOP("Messages", "Low (1-18)")},
    {QT_TRANSLATE_NOOP("Messages", "High (19-36)")},
    {QT_TRANSLATE_NOOP("Messages", "Sector %1 of %2:%3")},
    {QT_TRANSLATE_NOOP("Messages", "Sector %1 of %2")},
    {QT_TRANSLATE_NOOP("Messages", "Wins on: no number of this wheel")},
    {QT_TRANSLATE_NOOP("Messages", "Wins on: %1")},
    {QT_TRANSLATE_NOOP("Messages", "Numbers: %1")},
    {QT_TRANSLATE_NOOP("Messages", "Miss %1, Max. Miss %2, Count %3")},
    {QT_TRANSLATE_NOOP("Messages", "This bet cannot win on the wheel in force.")},
    {QT_TRANSLATE_NOOP("Messages", "Expected gap between wins: %1 spins")},
    {QT_TRANSLATE_NOOP("Messages", "Count %1 against %2 expected (95% band %3 to %4)")},
    {QT_TRANSLATE_NOOP("Messages", "Chance of the current miss: %1")},
    {QT_TRANSLATE_NOOP("Messages", "Chance of the longest miss: %1")},
    {QT_TRANSLATE_NOOP("Messages",
                       "Unusual: below the %1 level. Each spin is independent: a long miss does "
                       "not make a win more likely.")},
    // The bias test and the named bets (analysis/bias_test, analysis/number_bets)
    {QT_TRANSLATE_NOOP("Messages", "No bias test on this wheel")},
    {QT_TRANSLATE_NOOP("Messages", "Too few spins for the bias test: %1 spins, %2 needed")},
    {QT_TRANSLATE_NOOP("Messages", "No sign of bias (%1)"), 0b1},
    {QT_TRANSLATE_NOOP("Messages",
                       "Possible bias (%1): furthest from its expectation is %2, "
                       "which %3; %4"),
     0b1111},
    // A verdict's p-value below the rule of 5: "p = 0.41 by Monte Carlo"
    {QT_TRANSLATE_NOOP("Messages", "%1 by Monte Carlo"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "never came, %1 expected"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "came once, %1 expected"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "came %1 times, %2 expected"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "on its own %1 after correction for %2 numbers"), 0, true},
    {QT_TRANSLATE_NOOP("Messages", "on its own %1 after correction for %2 sectors"), 0, true},
    {QT_TRANSLATE_NOOP("Messages",
                       "on its own not significant after correction for %1 numbers (%2)"),
     0, true},
    {QT_TRANSLATE_NOOP("Messages",
                       "on its own not significant after correction for %1 sectors (%2)"),
     0, true},
    {QT_TRANSLATE_NOOP("Messages", "sector %1 of %2")},
    {QT_TRANSLATE_NOOP("Messages", "Neighbours of %1")},
    // The statistics window's names of its tests, kept in English in its files
    {QT_TRANSLATE_NOOP("Messages", "Numbers")},
    {QT_TRANSLATE_NOOP("Messages", "%1 sectors")},
};

// A Pattern made ready for matching. Capture group i + 1 of match holds the text of place
// partOrder[i]; this pairing holds because the expression has no other capturing groups.
struct Compiled {
  const char* english;
  unsigned phraseParts;
  bool partOnly;
  QRegularExpression match;
  std::vector<int> partOrder;  // the pattern's %N in the order they appear
};

// Compiles the patterns on the first call and hands out the same table from then on. The entries
// keep the order of kPatterns, on which TranslatedLine depends.
const std::vector<Compiled>& Table() {
  static const std::vector<Compiled> table = [] {
    // A place is a percent sign and one digit from 1 to 9. The sign in "95% band" has no digit
    // after it and stays plain text, while "%10" would be read as %1 followed by a zero.
    static const QRegularExpression kPart(QStringLiteral("%([1-9])"));
    std::vector<Compiled> compiled;
    for (const Pattern& pattern : kPatterns) {
      const QString english = QString::fromUtf8(pattern.english);
      // The anchors at both ends make a pattern match a line as a whole, so "Undo" does not match
      // "Undo spin 17".
      QString expression = QStringLiteral("^");
      std::vector<int> order;
      // The end of the last place handled. The text from here to the next place is literal.
      qsizetype from = 0;
      for (auto it = kPart.globalMatch(english); it.hasNext();) {
        const QRegularExpressionMatch part = it.next();
        // The literal text is escaped because the patterns hold characters that mean something in
        // an expression, such as the brackets in "Low (1-18)" and the full stops of the sentences.
        expression += QRegularExpression::escape(english.mid(from, part.capturedStart() - from));
        // A part that is a phrase may be a sentence; any other (a file name, a system's
        // error) holds no sentence break, so that a sentence worded anew after it leaves
        // the whole line in English rather than half of it.
        const int n = part.captured(1).toInt();
        // With phraseParts 4 and n = 3, 1u << 2 is 4, so %3 gets the open group. The other group
        // checks before each character that no full stop and space begin there: a name such as
        // "spins.txt" passes, "a. b" does not. Both groups may also match nothing.
        expression += (pattern.phraseParts & (1u << (n - 1))) ? QStringLiteral("(.*)")
                                                              : QStringLiteral("((?:(?!\\. ).)*)");
        order.push_back(n);
        from = part.capturedEnd();
      }
      // The literal text after the last place. In a pattern without places, from is still 0, so
      // the whole text is escaped here and only an identical line matches.
      expression += QRegularExpression::escape(english.mid(from)) + QStringLiteral("$");
      compiled.push_back(
          {pattern.english, pattern.phraseParts, pattern.partOnly,
           QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption),
           std::move(order)});
    }
    return compiled;
  }();
  return table;
}

// Gives the translation by the first entry that fits the whole line, or the line unchanged. Depth
// is 0 for a line as it arrived and grows by one for each phrase inside a phrase. "Undo spin 17"
// matches "Undo %1" at depth 0; its part "spin 17" matches "spin %1" at depth 1, where "17" is no
// phrase and is copied. Text at a depth beyond 5 is returned as it is, which bounds the recursion.
QString TranslatedLine(const QString& line, int depth) {
  // The deepest line is a journal's: the autosave suffix, the journal left as it is, the
  // folder that cannot be written, the sound part restored and its count of spins.
  if (line.isEmpty() || depth > 5) return line;
  // The first match wins, so a pattern with a fixed ending must stand before the general one.
  // "Cannot create file %1" would also match the message about a symbolic link, with the path and
  // the reason together as its %1, if it came first in the table.
  for (const Compiled& entry : Table()) {
    // "Open" as a whole line is therefore left in English, while the same word as the part of
    // "Undo Open" is translated.
    if (entry.partOnly && depth == 0) continue;
    const QRegularExpressionMatch match = entry.match.match(line);
    if (!match.hasMatch()) continue;
    // The context must be the one named in the table's QT_TRANSLATE_NOOP marks, as Qt looks up by
    // context and source text. Where there is no translation, Qt returns the English pattern
    // itself, and its places are filled below just the same.
    QString text = QCoreApplication::translate("Messages", entry.english);
    // There is nothing to fill in, so the translation is already the full text.
    if (entry.partOrder.empty()) return text;
    // Indexed by the digit of the place, with slot 0 unused: two places need three slots. A
    // pattern must therefore number its places from 1 without a gap; a lone %3 would give two
    // slots and an index of 3.
    QStringList parts(static_cast<qsizetype>(entry.partOrder.size()) + 1);
    for (std::size_t i = 0; i < entry.partOrder.size(); ++i) {
      const int n = entry.partOrder[i];
      // Group 0 is the whole match, so the first place is in group 1.
      QString part = match.captured(static_cast<int>(i) + 1);
      // A phrase that the table does not know comes back unchanged, so the rest of the line is
      // still translated around it.
      if (entry.phraseParts & (1u << (n - 1))) part = TranslatedLine(part, depth + 1);
      parts[n] = part;
    }
    // One pass, so that a part holding "%2" is never taken for a place.
    QString result;
    // The translation decides where the parts go: it may put them in another order, repeat one or
    // leave one out. With the parts "7" and "list.txt", a translation that reads "%2: %1" gives
    // "list.txt: 7".
    for (qsizetype i = 0; i < text.size(); ++i) {
      // A percent sign counts as a place only if a digit from 1 up to the number of parts follows.
      // Anything else is copied as it stands, such as "95% " or a "%3" in the translation of a
      // pattern with two parts.
      if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
          text[i + 1].digitValue() < parts.size()) {
        result += parts[text[i + 1].digitValue()];
        // Steps over the digit; the loop's own step has only passed the percent sign.
        ++i;
      } else {
        result += text[i];
      }
    }
    return result;
  }
  // Reached when no entry fits. The English line is shown rather than an empty one.
  return line;
}

// The lines translated so far in this language: the Edit menu's captions are asked for at
// every render, a tooltip's lines each time it shows.
QString CachedLine(const QString& line) {
  // Shared by all callers and held without a lock, so the calls must come from one thread.
  static QHash<QString, QString> cache;
  static int generation = -1;
  // A new language makes every stored line stale. The size limit is needed because lines carry
  // changing numbers and file names, so new keys keep coming. The check runs before the insertion
  // below, so the cache holds at most 4097 lines before it is emptied as a whole.
  if (generation != LanguageGeneration() || cache.size() > 4096) {
    cache.clear();
    generation = LanguageGeneration();
  }
  // constFind does not detach the hash, and one lookup both tells whether the line is known and
  // yields its translation.
  const auto found = cache.constFind(line);
  if (found != cache.constEnd()) return *found;
  // Lines that match nothing are stored as themselves. They gain the most from it, since a miss
  // has tried every pattern. Parts are not cached: the recursion stays inside TranslatedLine, so
  // an entry here is always the result for depth 0, where the part-only patterns do not apply.
  return *cache.insert(line, TranslatedLine(line, 0));
}

}  // namespace

// Translates a text of one or more lines and keeps its line structure. A pattern sees one line at
// a time, so a message that the lower layers break over two lines needs a pattern for each.
QString TranslatedText(const QString& english) {
  // In English the words stay as the layers wrote them.
  if (!WordsTranslated()) return english;
  if (!english.contains('\n')) return CachedLine(english);
  // The split keeps empty lines, so blank lines and a line break at the end survive the join.
  // "a\n\nb" gives three lines, and the empty one in the middle comes back empty.
  QStringList lines = english.split('\n');
  for (QString& line : lines) line = CachedLine(line);
  return lines.join('\n');
}

QString TranslatedUtf8(std::string_view utf8) {
  // The length is passed along because a string_view need not end in a NUL byte.
  return TranslatedText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// Gives the patterns in table order with their places unfilled, those that serve only as parts
// included.
QStringList TranslatedTextPatterns() {
  QStringList patterns;
  for (const Pattern& pattern : kPatterns) patterns << QString::fromUtf8(pattern.english);
  return patterns;
}

}  // namespace vornix::ui
