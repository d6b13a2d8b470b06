/*
 * Lays text out with QTextLayout to choose the lines and the font size for a box. largest_size
 * tries pixel sizes upwards and asks is_too_big about each one; is_too_big in turn looks at the
 * lines fit_lines returns, so the size chosen and the lines drawn follow one rule. Nothing is kept
 * between calls.
 */
#include "widgets/text_fitting.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>

namespace text_fitting {

namespace {

const QChar ELLIPSIS(0x2026);

}  // namespace

QStringList fit_lines(const QString& text, const QFont& font, const QSize& box, int max_lines) {
  const QFontMetrics metrics(font);
  const int spacing = metrics.lineSpacing();
  const int width = std::max(box.width(), 0);
  QTextLayout layout(text, font);
  QStringList lines;
  int top = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // Asks for room for this line and one more. With a spacing of 15 and a height of 40, top 0
    // needs 30 and passes; top 15 needs 45 and fails, so the second line takes the elided rest.
    if (box.height() >= top + 2 * spacing && lines.size() < max_lines - 1) {
      lines.append(text.mid(line.textStart(), line.textLength()));
      top += spacing;
    } else {
      lines.append(metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
      break;
    }
  }
  layout.endLayout();
  return lines;
}

int count_lines(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  int count = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(width, 0));
    ++count;
  }
  layout.endLayout();
  return count;
}

bool is_too_big(const QString& text, const QFont& font, const QSize& box, bool single_line) {
  if (QFontMetrics(font).lineSpacing() > box.height()) return true;
  if (single_line && count_lines(text, font, box.width()) > 1) return true;
  const QStringList lines = fit_lines(text, font, box);
  return !lines.isEmpty() && lines.constLast().endsWith(ELLIPSIS);
}

int largest_size(const QString& text, QFont font, const QSize& box, bool single_line) {
  for (int size = MIN_FONT_SIZE + 1; size <= MAX_FONT_SIZE; ++size) {
    font.setPixelSize(size);
    if (is_too_big(text, font, box, single_line)) return size - 1;
  }
  return MAX_FONT_SIZE;
}

}  // namespace text_fitting
