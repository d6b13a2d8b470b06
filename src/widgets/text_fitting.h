#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

// Fitting a status text into a small box: which lines to draw, and the largest font that lets
// the text be read without eliding.
namespace text_fitting {

constexpr int MIN_FONT_SIZE = 10;
constexpr int MAX_FONT_SIZE = 16;
constexpr int MAX_LINES = 3;

// Whole lines from the top while another line still fits below them, then the rest of the
// text elided at the right on the last line.
QStringList fit_lines(const QString& text, const QFont& font, const QSize& box, int max_lines = MAX_LINES);

// Lines the text takes at that width when nothing limits their number.
int count_lines(const QString& text, const QFont& font, int width);

// The font's lines are taller than the box, the text needs more than one line in single-line
// mode, or its fitted lines end elided.
bool is_too_big(const QString& text, const QFont& font, const QSize& box, bool single_line);

// The largest pixel size from MIN_FONT_SIZE to MAX_FONT_SIZE below the first that is too big;
// MIN_FONT_SIZE itself is never tested, it is what remains when nothing larger fits.
int largest_size(const QString& text, QFont font, const QSize& box, bool single_line);

}  // namespace text_fitting
