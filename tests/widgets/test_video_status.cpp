/*
 * Checks a status display that has loading bars or an icon above and a text box with a percent
 * fill below. Each test builds its own VideoStatus and gives it a fixed size through the shared
 * helpers, on which the expected numbers depend. Layout and text are then read from the child
 * widgets, while fill, blending and icons are judged by the pixels of a grabbed image. Those pixel
 * checks need the light theme of the fixture, because they look for dark icons and bars.
 */
#include "widget_test_helpers.h"

#include "widgets/loading_bars.h"
#include "widgets/status_icon.h"
#include "widgets/status_info.h"
#include "widgets/video_status.h"

#include <QImage>

#include <algorithm>

namespace {

// A single character, not three full stops; the line checks compare the last character with it.
const QChar ELLIPSIS(0x2026);

class VideoStatusTest : public LightThemeTest {};

// Display height, whether the box shows, and its height limits when it does.
struct BoxCase {
  int display_height;
  bool shown;
  int min_height;
  int max_height;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one of LightThemeTest.
class VideoStatusBox : public LightThemeTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(VideoStatusBox, ShowsTheTextBoxOnlyFrom150PixelsHigh) {
  const BoxCase& c = GetParam();
  VideoStatus status(nullptr, "processing", "Initializing");
  show_at(status, {400, c.display_height});
  StatusInfo* info = status.status_info();
  ASSERT_EQ(info->isVisible(), c.shown);
  // For a hidden box the limits are not looked at, so the zeros in those cases carry no meaning.
  if (!c.shown) return;
  EXPECT_EQ(info->minimumHeight(), c.min_height);
  EXPECT_EQ(info->maximumHeight(), c.max_height);
  EXPECT_GE(info->height(), c.min_height);
  EXPECT_LE(info->height(), c.max_height);
  EXPECT_EQ(info->text(), "Initializing");
  EXPECT_EQ(info->toolTip(), "Initializing");
}

// The limits agree with a tenth and 15 percent of the display height, rounded down and capped at
// 40 and 60. For 333 that is 33.3 and 49.95, thus 33 and 49; for 1000 both caps apply. 149 and 150
// stand on either side of the threshold.
INSTANTIATE_TEST_SUITE_P(Heights, VideoStatusBox,
                         ::testing::Values(BoxCase{100, false, 0, 0}, BoxCase{149, false, 0, 0},
                                           BoxCase{150, true, 15, 22}, BoxCase{333, true, 33, 49},
                                           BoxCase{400, true, 40, 60}, BoxCase{1000, true, 40, 60}));

TEST_F(VideoStatusTest, TextBoxFollowsResizesAcross150Pixels) {
  VideoStatus status(nullptr, "processing", "Loading");
  show_at(status, {400, 300});
  EXPECT_TRUE(status.status_info()->isVisible());
  resize_to(status, {400, 149});
  EXPECT_FALSE(status.status_info()->isVisible());
  resize_to(status, {400, 150});
  EXPECT_TRUE(status.status_info()->isVisible());
  // 22 belongs to a height of 150. A limit left over from the first size, 300, would be 45, so
  // this shows that it is worked out anew on a resize.
  EXPECT_EQ(status.status_info()->maximumHeight(), 22);
}

TEST_F(VideoStatusTest, EmptyTextHidesTheBoxWhateverTheHeight) {
  for (int height : {149, 150, 600}) {
    VideoStatus status;
    show_at(status, {400, height});
    EXPECT_FALSE(status.status_info()->isVisible()) << height;
    status.set_status_text("Loading");
    // With a text the height decides again: hidden at 149, shown at 150 and 600.
    EXPECT_EQ(status.status_info()->isVisible(), height >= 150) << height;
    status.set_status_text("");
    settle();
    EXPECT_FALSE(status.status_info()->isVisible()) << height;
    // Starting from 149 this resize goes to 159 and crosses the threshold, which must not bring an
    // empty box back.
    resize_to(status, {500, height + 10});
    EXPECT_FALSE(status.status_info()->isVisible()) << height;
  }
}

TEST_F(VideoStatusTest, LayoutLeavesTenPercentMarginsAndCentresTheBoxInFourSixths) {
  VideoStatus status(nullptr, "processing", "Loading");
  show_at(status, {600, 500});
  const QRect box = status.status_info()->geometry();
  const QRect bars = status.loading_bars()->geometry();
  // Ten percent of 600 by 500 leaves 60 at the sides and 50 at top and bottom, so the bars are 600
  // - 2 * 60 = 480 wide.
  EXPECT_EQ(bars.top(), 50);
  EXPECT_EQ(bars.left(), 60);
  EXPECT_EQ(bars.width(), 480);
  // QRect::bottom() is the last row inside the rectangle, one less than top plus height. Hence the
  // extra 1 here and in the gap below: 500 - 50 - 1 = 449.
  EXPECT_EQ(box.bottom(), 500 - 50 - 1);
  EXPECT_EQ(box.top() - bars.bottom() - 1, 20);
  // Four sixths of the inner 480 are 320. The remaining 160 are split evenly, so the box starts at
  // 60 + 80 = 140.
  EXPECT_EQ(box.width(), 320);
  EXPECT_EQ(box.left(), 140);
}

TEST_F(VideoStatusTest, LongMessageInAWideBoxTakesThreeLinesEndingElided) {
  const QString message =
      QString("Unable to open the media: the server answered with an unexpected status. ").repeated(8);
  VideoStatus status(nullptr, "error", message);
  show_at(status, {1200, 400});
  StatusInfo* info = status.status_info();
  // No single-line trial reads better than the smallest font, so the box takes its maximum height.
  EXPECT_EQ(info->height(), info->maximumHeight());
  // The smallest font is reached before anything is cut; the ellipsis is the last resort.
  EXPECT_EQ(info->font_size(), 10);
  const QStringList lines = info->lines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[2].endsWith(ELLIPSIS)) << lines[2].toStdString();
  EXPECT_FALSE(lines[0].endsWith(ELLIPSIS));
  EXPECT_FALSE(lines[1].endsWith(ELLIPSIS));
  // The lines keep the spaces at which they were broken, so joining them without a separator gives
  // back the start of the message.
  EXPECT_TRUE(message.startsWith(lines[0] + lines[1]));
  // The tooltip keeps the full text that the box had to shorten.
  EXPECT_EQ(info->toolTip(), message);
}

TEST_F(VideoStatusTest, BoxKeepsItsMinimumHeightWhenTheTextReadsAsWellThere) {
  VideoStatus status(nullptr, "processing", "Initializing");
  show_at(status, {1200, 400});
  StatusInfo* info = status.status_info();
  // The short text already has its font of 16 at the minimum height of 40, so growing to 60 would
  // gain nothing.
  EXPECT_EQ(info->height(), info->minimumHeight());
  EXPECT_EQ(info->font_size(), 16);
  EXPECT_EQ(info->lines(), QStringList{"Initializing"});
}

TEST_F(VideoStatusTest, BoxTakesItsMaximumHeightWhenTwoLinesAllowALargerFont) {
  const QString message = "Resolving URL via the web extractor, then waiting for the first segments";
  VideoStatus status(nullptr, "processing", message);
  show_at(status, {900, 400});
  StatusInfo* info = status.status_info();
  EXPECT_EQ(info->height(), info->maximumHeight());
  EXPECT_EQ(info->font_size(), 16);
  const QStringList lines = info->lines();
  ASSERT_EQ(lines.size(), 2);
  // Joined with nothing in between, the two lines give the whole message: no character is lost at
  // the break and nothing is elided.
  EXPECT_EQ(lines.join(""), message);
  QFont font = info->font();
  font.setPixelSize(info->font_size());
  // Guards the premise of the test: at the chosen font size the message must be wider than the
  // room in the box, or two lines would not have been needed. At 900 wide the box has 480, which
  // leaves 460.
  EXPECT_GT(QFontMetrics(font).horizontalAdvance(message), info->width() - 20) << "one line would have done";
}

// Colours along a row just inside the box's top edge, clear of the text and the round corners.
QVector<QRgb> box_row(VideoStatus& status) {
  const QImage image = status.grab().toImage();
  const QRect box = status.status_info()->geometry();
  QVector<QRgb> row;
  // The first entry lies 10 pixels inside the left edge, so entry i is at x = 10 + i of the box.
  // The fill test relies on this offset.
  for (int x = box.left() + 10; x <= box.right() - 10; ++x) row.append(image.pixel(x, box.top() + 2));
  return row;
}

TEST_F(VideoStatusTest, PercentFillsTheBoxFromTheLeftClamped) {
  VideoStatus status(nullptr, "processing", "Loading");
  show_at(status, {600, 400});
  // The two colours are sampled at 0 and 100 percent and not written down, because the box is
  // blended with whatever lies beneath it.
  status.set_percent(0);
  const QRgb empty = box_row(status).first();
  status.set_percent(100);
  const QRgb full = box_row(status).first();
  // If both colours were the same, every comparison in the loop below would pass.
  ASSERT_NE(empty, full);

  const QRect box = status.status_info()->geometry();
  // 150 and -5 lie outside the range and must act as 100 and 0. The values fall, so the fill also
  // has to shrink and leave nothing behind.
  for (int percent : {150, 100, 40, 0, -5}) {
    status.set_percent(percent);
    EXPECT_EQ(status.percent(), std::clamp(percent, 0, 100));
    // At a width of 600 the box has 320 pixels, so 40 percent ends at 320 * 40 / 100 = 128: x 127
    // is still filled, x 128 is not.
    const int fill_end = box.width() * status.percent() / 100;
    const QVector<QRgb> row = box_row(status);
    for (int i = 0; i < row.size(); ++i) {
      const int x = 10 + i;  // relative to the box
      ASSERT_EQ(row[i], x < fill_end ? full : empty) << "percent " << percent << " at x " << x;
    }
  }
}

// Drawn by hand at half opacity as a whole: the black box shows halfway to the background, and a
// new text shows at once although nothing beneath changed.
TEST_F(VideoStatusTest, TheBoxBlendsHalfWithWhatLiesBeneathAndShowsEveryNewText) {
  VideoStatus status(nullptr, "processing", "Loading");
  show_at(status, {600, 400});
  const QImage before = status.grab().toImage();
  // A point in the outer margin, which neither the bars nor the box reach.
  const QRgb background = before.pixel(2, 2);
  const QRgb box = box_row(status).first();
  // Black at half opacity leaves half of each colour channel beneath: 240 would show as 120. The
  // tolerance of 3 absorbs rounding.
  for (const auto& [beneath, shown] :
       {std::pair{qRed(background), qRed(box)}, {qGreen(background), qGreen(box)}, {qBlue(background), qBlue(box)}})
    EXPECT_NEAR(shown, beneath / 2, 3);
  status.set_status_text("Buffering 90% done");
  EXPECT_NE(status.grab().toImage(), before);
}

// The loops include bottom() and right(), which are the last row and column inside the area. One
// pixel with a grey value below 64 is enough.
bool has_dark_pixels(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 64) return true;
  return false;
}

TEST_F(VideoStatusTest, IconNameSwitchesBetweenBarsAndThemedIcon) {
  VideoStatus status;
  show_at(status, {400, 400});
  EXPECT_EQ(status.icon(), "processing");
  EXPECT_TRUE(status.loading_bars()->isVisible());
  EXPECT_FALSE(status.status_icon()->isVisible());

  for (const char* name : {"error", "network-error", "audio-only"}) {
    status.set_icon(name);
    settle();
    EXPECT_EQ(status.icon(), name);
    EXPECT_FALSE(status.loading_bars()->isVisible()) << name;
    // Fatal, unlike the checks around it, because the pixels examined below are those of the
    // icon's area and mean nothing while it is hidden.
    ASSERT_TRUE(status.status_icon()->isVisible()) << name;
    EXPECT_FALSE(status.status_icon()->icon().isNull()) << name;
    const QRect area = status.status_icon()->geometry();
    // An icon that is not null may still paint nothing, so the pixels decide.
    EXPECT_TRUE(has_dark_pixels(status.grab().toImage(), area)) << name << " is not drawn";
  }

  status.set_icon("processing");
  settle();
  EXPECT_TRUE(status.loading_bars()->isVisible());
  EXPECT_FALSE(status.status_icon()->isVisible());
  EXPECT_TRUE(has_dark_pixels(status.grab().toImage(), status.loading_bars()->geometry()));
}

TEST_F(VideoStatusTest, UnknownIconNameDrawsNothing) {
  VideoStatus status(nullptr, "no-such-icon");
  show_at(status, {300, 300});
  // An unknown name still switches from the bars to the icon widget, which then stays blank.
  ASSERT_TRUE(status.status_icon()->isVisible());
  EXPECT_TRUE(status.status_icon()->icon().isNull());
  EXPECT_FALSE(has_dark_pixels(status.grab().toImage(), status.status_icon()->geometry()));
}

TEST_F(VideoStatusTest, IconFollowsTheIconTheme) {
  VideoStatus status(nullptr, "error");
  show_at(status, {300, 300});
  const QRect area = status.status_icon()->geometry();
  EXPECT_TRUE(has_dark_pixels(status.grab().toImage(), area));
  // The theme name applies to the whole application, and the icon must follow it without
  // set_icon() being called again. The area taken before remains valid because the size does not
  // change.
  QIcon::setThemeName("dark");
  status.update();
  EXPECT_FALSE(has_dark_pixels(status.grab().toImage(), area)) << "the dark theme draws white icons";
}

}  // namespace
