// The compiled-in resources: icon themes, flags, application icons, fonts and translations.
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QSettings>
#include <QSvgRenderer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// Q_INIT_RESOURCE has to be expanded outside any namespace.
static void init_tessamorph_resources() { Q_INIT_RESOURCE(tessamorph); }

namespace {

// Names without suffix, used both as file names and as theme lookup names. The themes' directories
// are compared with this list exactly, so adding or removing an icon means changing it here too.
// Its order is free, as the comparison sorts both sides.
const QStringList kIconNames = {"about",
                                "add",
                                "add-clipboard",
                                "add-files",
                                "add-recent",
                                "add-url",
                                "all",
                                "aspect",
                                "aspect-fit",
                                "aspect-none",
                                "aspect-stretch",
                                "audio",
                                "audio-only",
                                "checkmark",
                                "close",
                                "close-playlist",
                                "empty",
                                "error",
                                "fullscreen",
                                "grid",
                                "grid-columns-first",
                                "grid-fit",
                                "grid-rows-first",
                                "grid-size",
                                "information",
                                "jump-to",
                                "loop",
                                "loop-dir",
                                "loop-dir-shuffle",
                                "loop-end",
                                "loop-random",
                                "loop-reset",
                                "loop-single",
                                "loop-start",
                                "minimize",
                                "network-error",
                                "next-frame",
                                "next-video",
                                "next-video-file",
                                "open-playlist",
                                "pause",
                                "play",
                                "play-pause",
                                "playback",
                                "playlist-settings",
                                "previous-frame",
                                "previous-video",
                                "previous-video-file",
                                "processing",
                                "question",
                                "quit",
                                "reload",
                                "rename",
                                "rotate",
                                "save-playlist",
                                "seek-minus-1",
                                "seek-minus-5",
                                "seek-minus-10",
                                "seek-plus-1",
                                "seek-plus-5",
                                "seek-plus-10",
                                "seek-sync",
                                "seek-sync-percent",
                                "seek-sync-time",
                                "settings",
                                "single-mode-off",
                                "single-mode-on",
                                "snapshots",
                                "speed",
                                "speed-faster",
                                "speed-reset",
                                "speed-slower",
                                "stereo-mode",
                                "stream-quality",
                                "track",
                                "video",
                                "volume-decrease",
                                "volume-increase",
                                "volume-mute",
                                "volume-unmute",
                                "warning",
                                "zoom",
                                "zoom-in",
                                "zoom-out",
                                "zoom-reset"};

// The placeholder that keeps menu texts aligned draws nothing.
const QString kBlankIcon = QStringLiteral("empty");

// Used for the flag files and for the compiled translations alike. en_US has a flag but no
// catalogue, so the translation tests treat it apart.
const QStringList kFlagCodes = {"ar_SA", "de_DE", "en_US", "es_ES", "fr_FR", "hu_HU", "it_IT",
                                "ja_JP", "ko_KR", "nl_NL", "pl_PL", "pt_BR", "ru_RU", "zh_CN"};

// Both the directory names below :/icons and the names given to QIcon::setThemeName().
// expect_theme_ink() wants black ink for "light" and white ink for the other one.
const QStringList kThemes = {"light", "dark"};

// A missing file is recorded as a non-fatal failure and gives an empty array, so the calling test
// runs on but is already marked as failed.
QByteArray read_resource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "missing resource " << path.toStdString();
    return {};
  }
  return file.readAll();
}

QString icon_path(const QString& theme, const QString& name) {
  return QStringLiteral(":/icons/%1/scalable/%2.svg").arg(theme, name);
}

// Scales the drawing to the whole image. The fill is needed because a new QImage holds
// uninitialised memory, and pixels the drawing leaves alone must count as transparent. The final
// conversion undoes the premultiplied alpha: white at alpha 128 is stored as 128,128,128 while
// painting and would otherwise be read as grey.
QImage render_svg(const QString& path, const QSize& size) {
  QSvgRenderer renderer(path);
  EXPECT_TRUE(renderer.isValid()) << path.toStdString();
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

// What the opaque pixels of a drawing look like.
struct Ink {
  int pixels = 0;
  // Both colour flags start true and are just ever cleared, so an image without ink reports both.
  // They mean something only together with a check of the pixel count.
  bool all_black = true;
  bool all_white = true;
};

Ink ink_of(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  Ink ink;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb px = argb.pixel(x, y);
      // Pixels less than half opaque, such as the soft edges of antialiased shapes, say little
      // about the colour and are left out.
      if (qAlpha(px) < 128) continue;
      ++ink.pixels;
      // Comparing the extreme channels covers all three at once. Pure red has a darkest channel of
      // 0 and a brightest of 255, so it clears both flags and passes as neither black nor white.
      const int darkest = qMin(qRed(px), qMin(qGreen(px), qBlue(px)));
      const int brightest = qMax(qRed(px), qMax(qGreen(px), qBlue(px)));
      ink.all_black = ink.all_black && brightest <= 60;
      ink.all_white = ink.all_white && darkest >= 195;
    }
  }
  return ink;
}

// Checks that a drawing is in the colour of its theme; only the blank placeholder has no ink.
void expect_theme_ink(const QImage& image, const QString& theme, const QString& name) {
  SCOPED_TRACE((theme + "/" + name).toStdString());
  const Ink ink = ink_of(image);
  if (name == kBlankIcon) {
    EXPECT_EQ(ink.pixels, 0);
    return;
  }
  // The minimum grows with the image: 38 pixels at 48x48 and 17 at 32x32. Without it a drawing
  // that renders as nothing would pass the colour check below.
  EXPECT_GE(ink.pixels, image.width() * image.height() / 60);
  EXPECT_TRUE(theme == "light" ? ink.all_black : ink.all_white);
}

struct XmlToken {
  QXmlStreamReader::TokenType type;
  QString name;
  QXmlStreamAttributes attributes;
  QString text;
};

// Flattens a document into a list so that two files can be compared index by index. Whitespace and
// comments are tokens too, so files that differ in indentation alone do not match. Malformed input
// ends the loop and is reported by the check after it.
QVector<XmlToken> xml_tokens(const QByteArray& xml) {
  QVector<XmlToken> tokens;
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) {
    reader.readNext();
    // Name and text are copied into strings because what the reader returns is valid just until
    // the next readNext().
    tokens.append({reader.tokenType(), reader.name().toString(), reader.attributes(), reader.text().toString()});
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return tokens;
}

QXmlStreamAttributes without(QXmlStreamAttributes attributes, const QString& name) {
  // Works on its own copy of the attributes, from the back, so that a removal does not shift the
  // entries still to be visited.
  for (int i = attributes.size() - 1; i >= 0; --i)
    if (attributes[i].name() == name) attributes.remove(i);
  return attributes;
}

// The icon theme name is global to the process, so it is saved before a test and put back
// afterwards; otherwise the theme chosen by one test would leak into the next.
class ResourcesTest : public ::testing::Test {
 protected:
  // Resources linked from a static library are not registered unless something refers to them, so
  // this runs once before the first test of the suite.
  static void SetUpTestSuite() { init_tessamorph_resources(); }
  void SetUp() override { theme_before_ = QIcon::themeName(); }
  void TearDown() override { QIcon::setThemeName(theme_before_); }

 private:
  QString theme_before_;
};

// --- icon themes ---

TEST_F(ResourcesTest, ThemeDescriptionsDifferOnlyByName) {
  for (const QString& theme : kThemes) {
    SCOPED_TRACE(theme.toStdString());
    const QString path = QStringLiteral(":/icons/%1/index.theme").arg(theme);
    ASSERT_TRUE(QFile::exists(path));
    // An index.theme file has INI syntax, so QSettings can read it; the part of a key before the
    // slash is the section, as in [Icon Theme].
    QSettings description(path, QSettings::IniFormat);
    EXPECT_EQ(description.value("Icon Theme/Name").toString(), theme);
    EXPECT_EQ(description.value("Icon Theme/Directories").toString(), "scalable");
    EXPECT_EQ(description.value("scalable/Size").toInt(), 32);
    EXPECT_EQ(description.value("scalable/MinSize").toInt(), 16);
    EXPECT_EQ(description.value("scalable/MaxSize").toInt(), 128);
    EXPECT_EQ(description.value("scalable/Type").toString(), "Scalable");
  }
  QByteArray light = read_resource(":/icons/light/index.theme");
  // replace() changes the light text in place, after which the two files must agree byte for byte.
  EXPECT_EQ(light.replace("Name=light", "Name=dark"), read_resource(":/icons/dark/index.theme"));
}

TEST_F(ResourcesTest, BothThemesHoldExactlyTheNamedIcons) {
  QStringList expected;
  // The suffix is added before sorting because it changes the order: "add-clipboard.svg" sorts
  // before "add.svg", although "add" alone sorts before "add-clipboard".
  for (const QString& name : kIconNames) expected << name + ".svg";
  expected.sort();
  for (const QString& theme : kThemes) {
    SCOPED_TRACE(theme.toStdString());
    QStringList found = QDir(QStringLiteral(":/icons/%1/scalable").arg(theme)).entryList(QDir::Files);
    found.sort();
    EXPECT_EQ(found, expected);
    for (const QString& name : kIconNames) {
      QSvgRenderer renderer(icon_path(theme, name));
      EXPECT_TRUE(renderer.isValid()) << name.toStdString();
      // A common view box keeps the icons at the same scale when they are rendered to the same
      // size.
      EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 24, 24)) << name.toStdString();
    }
  }
}

// Walks both files token by token. The root element may differ by the fill attribute alone and the
// rest must be identical, so a change to a light icon has to be made in its dark twin as well.
TEST_F(ResourcesTest, DarkIconIsTheLightDrawingWithWhiteRootFill) {
  for (const QString& name : kIconNames) {
    SCOPED_TRACE(name.toStdString());
    const QVector<XmlToken> light = xml_tokens(read_resource(icon_path("light", name)));
    const QVector<XmlToken> dark = xml_tokens(read_resource(icon_path("dark", name)));
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(light.size(), dark.size());
    bool root_seen = false;
    for (int i = 0; i < light.size(); ++i) {
      ASSERT_EQ(light[i].type, dark[i].type);
      EXPECT_EQ(light[i].name, dark[i].name);
      EXPECT_EQ(light[i].text, dark[i].text);
      // The first start element is the root. It is not token 0, since the reader reports the start
      // of the document before it.
      if (light[i].type == QXmlStreamReader::StartElement && !root_seen) {
        root_seen = true;
        EXPECT_EQ(light[i].name, "svg");
        EXPECT_FALSE(light[i].attributes.hasAttribute("fill"));
        EXPECT_EQ(dark[i].attributes.value("fill"), QLatin1String("#ffffff"));
        // Attributes compare as a list, so the remaining ones must also stand in the same order in
        // both files.
        EXPECT_EQ(without(dark[i].attributes, "fill"), light[i].attributes);
      } else {
        EXPECT_EQ(light[i].attributes, dark[i].attributes);
      }
    }
    EXPECT_TRUE(root_seen);
  }
}

// Every shape must take its colour from the inherited fill, or the dark theme breaks.
TEST_F(ResourcesTest, IconsAreDrawnInTheirThemeColour) {
  for (const QString& theme : kThemes)
    for (const QString& name : kIconNames)
      expect_theme_ink(render_svg(icon_path(theme, name), QSize(48, 48)), theme, name);
}

TEST_F(ResourcesTest, ThemeLookupFindsEveryIconOfTheChosenTheme) {
  for (const QString& theme : kThemes) {
    QIcon::setThemeName(theme);
    for (const QString& name : kIconNames) {
      const QIcon icon = QIcon::fromTheme(name);
      ASSERT_FALSE(icon.isNull()) << theme.toStdString() << "/" << name.toStdString();
      expect_theme_ink(icon.pixmap(QSize(32, 32)).toImage(), theme, name);
    }
  }
}

// Shows that the lookup has no catch-all fallback, without which a non-null icon in the test above
// would prove little.
TEST_F(ResourcesTest, UnknownIconNameGivesNullIcon) {
  for (const QString& theme : kThemes) {
    QIcon::setThemeName(theme);
    EXPECT_TRUE(QIcon::fromTheme("no-such-tessamorph-icon").isNull()) << theme.toStdString();
  }
}

// --- flags and application icons ---

TEST_F(ResourcesTest, FlagsFillAFourByThreeArea) {
  for (const QString& code : kFlagCodes) {
    SCOPED_TRACE(code.toStdString());
    const QString path = QStringLiteral(":/icons/flag_%1.svg").arg(code);
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    // Cross-multiplied to avoid integer division: 640x480 gives 1920 on both sides, while 641x480
    // gives 1923 against 1920.
    EXPECT_EQ(renderer.defaultSize().width() * 3, renderer.defaultSize().height() * 4);
    const QImage image = render_svg(path, QSize(48, 36));
    // Counts pixels that are not fully opaque. The 48x36 image has the 4:3 shape of the flag, so a
    // gap or a soft edge at the border shows up here.
    int transparent = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) transparent += qAlpha(image.pixel(x, y)) < 255;
    EXPECT_EQ(transparent, 0);
  }
}

TEST_F(ResourcesTest, ScalableApplicationIconsRender) {
  for (const QString& path : QStringList{":/icons/main_ico_svg.svg", ":/icons/main_ico_big.svg"}) {
    SCOPED_TRACE(path.toStdString());
    // More than half of the area must be inked, that is over 31250 of 62500 pixels.
    EXPECT_GT(ink_of(render_svg(path, QSize(250, 250))).pixels, 250 * 250 / 2);
  }
}

TEST_F(ResourcesTest, LinuxApplicationIconIsA48PixelPng) {
  const QByteArray data = read_resource(":/icons/main_ico_48.png");
  // The first byte of the PNG signature is not ASCII; the hex escape ends before the P, which is
  // no hex digit.
  EXPECT_TRUE(data.startsWith("\x89PNG"));
  const QImage image = QImage::fromData(data, "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(48, 48));
  EXPECT_GT(ink_of(image).pixels, 48 * 48 / 2);
}

// An ICO file starts with three 16-bit numbers, followed by a directory of 16-byte entries that
// give the size and offset of each picture. The stream reads the directory in sequence while the
// pictures are cut out of the array by offset, so fetching one does not move the stream.
TEST_F(ResourcesTest, WindowsIconEmbedsValidPngsOfTheListedSizes) {
  const QByteArray ico = read_resource(":/icons/main_ico_win.ico");
  QDataStream in(ico);
  in.setByteOrder(QDataStream::LittleEndian);
  quint16 reserved = 1, type = 0, count = 0;
  in >> reserved >> type >> count;
  EXPECT_EQ(reserved, 0);
  // Type 1 marks an icon; a cursor file has the same layout with type 2.
  EXPECT_EQ(type, 1);
  ASSERT_GT(count, 0);
  bool has_48 = false;
  for (int i = 0; i < count; ++i) {
    quint8 width = 0, height = 0, palette = 0, zero = 0;
    quint16 planes = 0, bits = 0;
    quint32 size = 0, offset = 0;
    in >> width >> height >> palette >> zero >> planes >> bits >> size >> offset;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    // Added in 64 bits because a 32-bit sum could wrap: offset 4294967290 plus size 10 would
    // become 4 and pass the check.
    ASSERT_LE(qint64(offset) + size, ico.size()) << "entry " << i;
    // A single byte cannot hold 256, so the format writes that edge as 0.
    const int edge = width == 0 ? 256 : width;
    // Naming the format keeps Qt from accepting another one; entries stored as bitmaps, which ICO
    // also allows, fail here.
    const QImage image = QImage::fromData(ico.mid(int(offset), int(size)), "PNG");
    ASSERT_FALSE(image.isNull()) << "entry " << i;
    EXPECT_EQ(image.size(), QSize(edge, height == 0 ? 256 : height));
    has_48 = has_48 || edge == 48;
  }
  EXPECT_TRUE(has_48);
}

// An ICNS file is the word "icns" and a big-endian total length, followed by elements with a
// four-letter type, a length and the data. Both lengths include their own 8 header bytes.
TEST_F(ResourcesTest, MacIconHoldsPngElementsIncludingA128PixelOne) {
  const QByteArray icns = read_resource(":/icons/main_ico_mac.icns");
  ASSERT_TRUE(icns.startsWith("icns"));
  QDataStream in(icns.mid(4, 4));
  in.setByteOrder(QDataStream::BigEndian);
  quint32 total = 0;
  in >> total;
  EXPECT_EQ(total, quint32(icns.size()));

  // Element types accepted here, with their edge in pixels. An icon file with a further type fails
  // until that type is added.
  const QMap<QByteArray, int> png_edges = {{"ic07", 128}, {"ic08", 256}, {"ic09", 512}, {"ic10", 1024}};
  bool has_128 = false;
  int pos = 8;
  while (pos + 8 <= icns.size()) {
    const QByteArray type = icns.mid(pos, 4);
    // QDataStream is big-endian by default, which is what the element length needs.
    QDataStream length_in(icns.mid(pos + 4, 4));
    quint32 length = 0;
    length_in >> length;
    // A length below 8 would make the data size negative, and a length of 0 would keep the loop at
    // the same position for good.
    ASSERT_GE(length, 8u) << type.toStdString();
    ASSERT_LE(qint64(pos) + length, icns.size()) << type.toStdString();
    ASSERT_TRUE(png_edges.contains(type)) << "unexpected element " << type.toStdString();
    const QImage image = QImage::fromData(icns.mid(pos + 8, int(length) - 8), "PNG");
    ASSERT_FALSE(image.isNull()) << type.toStdString();
    EXPECT_EQ(image.size(), QSize(png_edges[type], png_edges[type])) << type.toStdString();
    has_128 = has_128 || type == "ic07";
    // The length covers header and data: an element of length 1000 at position 8 has 992 bytes of
    // picture from 16 on, and the next one starts at 1008.
    pos += int(length);
  }
  // One to seven stray bytes at the end stop the loop without being read, and are caught here.
  EXPECT_EQ(pos, icns.size());
  EXPECT_TRUE(has_128);
}

// --- fonts ---

TEST_F(ResourcesTest, HackFontsLoadWithTheirStyles) {
  struct FontCase {
    const char* file;
    bool bold;
    bool italic;
  };
  const FontCase cases[] = {{"Hack-Regular.ttf", false, false},
                            {"Hack-Bold.ttf", true, false},
                            {"Hack-Italic.ttf", false, true},
                            {"Hack-BoldItalic.ttf", true, true}};
  for (const FontCase& font : cases) {
    SCOPED_TRACE(font.file);
    const QString path = QStringLiteral(":/fonts/") + font.file;
    const int id = QFontDatabase::addApplicationFont(path);
    ASSERT_GE(id, 0);
    // The four files must share one family name, so that bold and italic are found as styles of
    // "Hack" and not as separate families.
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{"Hack"});
    // Loaded from the bytes of the file, so weight and style are those of this very font and not
    // of a match picked by the font database.
    const QRawFont raw(read_resource(path), 12);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.weight() >= QFont::Bold, font.bold);
    EXPECT_EQ(raw.style() != QFont::StyleNormal, font.italic);
  }
}

// --- translations ---

TEST_F(ResourcesTest, EveryLanguageButEnglishHasALoadableCatalogue) {
  for (const QString& code : kFlagCodes) {
    SCOPED_TRACE(code.toStdString());
    const QString path = QStringLiteral(":/translations/%1.qm").arg(code);
    if (code == "en_US") {
      // English is the language of the source texts, so it needs no catalogue.
      EXPECT_FALSE(QFile::exists(path));
      continue;
    }
    QTranslator translator;
    ASSERT_TRUE(translator.load(path));
    // translate() gives an empty string for a text it does not know, so a non-empty result means
    // the catalogue holds it.
    for (const char* title : {"Error", "Warning"})
      EXPECT_FALSE(translator.translate("Dialog", title).isEmpty()) << title;
    const QString required = translator.translate("Error", "VLC player is required!");
    EXPECT_FALSE(required.isEmpty());
    // Catches an entry that merely repeats the English text.
    EXPECT_NE(required, "VLC player is required!");
    EXPECT_TRUE(required.contains("VLC"));
  }
}

TEST_F(ResourcesTest, GermanCatalogueTranslatesDialogTitles) {
  QTranslator translator;
  ASSERT_TRUE(translator.load(":/translations/de_DE.qm"));
  EXPECT_EQ(translator.translate("Dialog", "Error"), "Fehler");
  EXPECT_EQ(translator.translate("Dialog", "Warning"), "Warnung");
  EXPECT_TRUE(translator.translate("Dialog", "Not in the catalogue").isEmpty());
}

// Qt takes the layout direction from a special entry in the installed translators, so installing a
// catalogue is enough to switch it.
TEST_F(ResourcesTest, OnlyTheArabicCatalogueTurnsTheLayoutRightToLeft) {
  for (const QString& code : kFlagCodes) {
    if (code == "en_US") continue;
    SCOPED_TRACE(code.toStdString());
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/translations/%1.qm").arg(code)));
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(QGuiApplication::layoutDirection(), code == "ar_SA" ? Qt::RightToLeft : Qt::LeftToRight);
    // Removed before the translator goes out of scope; the check after it makes sure the next
    // language starts from left to right again.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  }
}

}  // namespace
