/*
 * Turns the user's option text into libVLC options in two steps. A scan over the characters, with
 * the open quote as its state, cuts the text into words; a second loop then keeps the words that
 * start with a dash and joins a separate value to its option. Unbalanced text is logged but still
 * used.
 */
#include "vlc_player/vlc_user_options.h"

#include "utils/logging.h"

namespace {

bool is_blank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }

// The characters a backslash escapes inside double quotes.
bool escapable_in_double_quotes(QChar c) {
  return c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$') || c == QLatin1Char('`') ||
         c == QLatin1Char('\n');
}

}  // namespace

// A quote ends no word, it only changes how the next characters are read: a'b c'd is the single
// word "ab cd".
QStringList split_shell_words(const QString& text, bool* complete) {
  enum class Quote { NONE, SINGLE, DOUBLE };
  QStringList words;
  QString word;
  // A word may be empty ('' or ""), so its presence is tracked apart from its text.
  bool in_word = false;
  bool dangling_escape = false;
  Quote quote = Quote::NONE;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    switch (quote) {
      case Quote::SINGLE:
        if (c == QLatin1Char('\'')) quote = Quote::NONE;
        else word += c;
        break;
      case Quote::DOUBLE:
        if (c == QLatin1Char('"')) {
          quote = Quote::NONE;
        } else if (c == QLatin1Char('\\') && i + 1 < text.size() && escapable_in_double_quotes(text.at(i + 1))) {
          // An escaped line break continues the line.
          if (text.at(++i) != QLatin1Char('\n')) word += text.at(i);
        } else {
          // A backslash before any other character stays as text: "a\d" in double quotes keeps all
          // three characters.
          word += c;
        }
        break;
      case Quote::NONE:
        if (is_blank(c)) {
          if (in_word) words.append(word);
          word.clear();
          in_word = false;
        } else if (c == QLatin1Char('\'')) {
          quote = Quote::SINGLE;
          in_word = true;
        } else if (c == QLatin1Char('"')) {
          quote = Quote::DOUBLE;
          in_word = true;
        } else if (c == QLatin1Char('\\')) {
          if (i + 1 == text.size()) {
            // in_word is left as it was, so a lone backslash yields no word.
            dangling_escape = true;
          } else if (text.at(++i) != QLatin1Char('\n')) {
            // An escaped line break adds nothing and does not end the word either: ab, backslash,
            // line break, cd gives "abcd".
            word += text.at(i);
            in_word = true;
          }
        } else {
          word += c;
          in_word = true;
        }
        break;
    }
  }
  if (in_word) words.append(word);
  // Checked after the last word is stored, so the caller gets the words even when this is false.
  if (complete) *complete = quote == Quote::NONE && !dangling_escape;
  return words;
}

QStringList vlc_user_options(const QString& text) {
  bool complete = true;
  const QStringList words = split_shell_words(text, &complete);
  if (!complete)
    Logger(QStringLiteral("InstanceVLC")).warning(QStringLiteral("Unclosed quote in VLC options: %1").arg(text));
  QStringList options;
  for (int i = 0; i < words.size(); ++i) {
    const QString& word = words.at(i);
    if (!word.startsWith(QLatin1Char('-'))) continue;
    // A value that starts with a dash has to be written with "=": "--gain -3" gives the two
    // options "--gain" and "-3", while "--gain=-3" stays whole.
    if (!word.contains(QLatin1Char('=')) && i + 1 < words.size() && !words.at(i + 1).startsWith(QLatin1Char('-')))
      options.append(word + QLatin1Char('=') + words.at(++i));
    else options.append(word);
  }
  return options;
}
