// Prints the frame number each cell of a screenshot of a columns × rows grid shows, one line,
// cells in reading order, "-" for a cell that shows none: the bar code of the bar-coded clips
// (frame_code_source in scripts/media-gen.sh). Usage: tessamorph_frame_code SHOT.png COLUMNS ROWS
#include "common/frame_code.h"

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SHOT.png COLUMNS ROWS\n", argv[0]);
    return 2;
  }
  const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  const int columns = QString(argv[2]).toInt(), rows = QString(argv[3]).toInt();
  if (shot.isNull() || columns <= 0 || rows <= 0) {
    std::fprintf(stderr, "no picture or no grid\n");
    return 2;
  }
  QString line;
  for (const auto& frame : frame_code::read_grid(shot, columns, rows))
    line += (frame ? QString::number(*frame) : QStringLiteral("-")) + QLatin1Char(' ');
  std::printf("%s\n", line.trimmed().toLocal8Bit().constData());
  return 0;
}
