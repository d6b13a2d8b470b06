// The pages of the settings dialog, each a column of controls named after the key they edit.
#include "dialogs/language_list.h"
#include "dialogs/resolver_patterns_list.h"
#include "dialogs/settings/page_grid.h"
#include "dialogs/settings/settings_dialog.h"
#include "params/enums.h"
#include "params/identity.h"
#include "utils/url_resolve/resolver_names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Side in pixels of the square "?" button on the streaming page.
constexpr int HELP_BUTTON_SIZE = 24;
constexpr int DECODER_GROUP_MAX_WIDTH = 250;
constexpr const char* TRANSLATIONS_URL = "https://tessamorph.org/translate";
constexpr const char* VLC_OPTIONS_URL = "https://wiki.videolan.org/VLC_command-line_help/";

// Both values go in with one arg() call, which replaces the two markers in a single pass. Chained
// calls would scan the inserted URL again and take a percent escape in it, such as "%20", for
// another marker. The values are not escaped, so they must already be valid inside rich text.
QString link(const QString& url, const QString& text) { return QStringLiteral("<a href=\"%1\">%2</a>").arg(url, text); }

}  // namespace

// Like the other page builders, this returns a page without a parent, so the caller has to give it
// an owner. The controls made here belong to the page and go with it.
QWidget* SettingsDialog::build_player_page() {
  auto* page = new QWidget;
  PageGrid grid(page);
  grid.check("playerPauseBackgroundVideos", tr("Pause background videos on single mode"));
  grid.check("playerPauseWhenMinimized", tr("Pause videos when minimized"));
  grid.check("playerInhibitScreensaver", tr("Disable screensaver while playing"));
  grid.check("playerOneInstance", tr("Allow only one instance"));
  grid.check("playerStayOnTop", tr("Stay on top"));
  grid.check("playerShowOverlayBorder", tr("Show overlay border for active video"));
  // This check box stands where other rows have their label text, so one row holds both the switch
  // and its number. It is made by hand rather than by grid.check(), so its object name has to be
  // set here too; the two timeout switches below work the same way.
  auto* recent = new QCheckBox(tr("Enable recent list, maximum size"), page);
  recent->setObjectName("playerRecentList");
  grid.spin("playerRecentListSize", recent, tr("(items)"));
  grid.spin("playerMaxOpenVideos", tr("Videos open at most"), tr("(videos)"));
  grid.header(tr("Timeouts"));
  grid.spin("timeoutVideoInit", tr("Video initialization timeout"), tr("(sec)"));
  auto* overlay = new QCheckBox(tr("Hide overlay after timeout"), page);
  overlay->setObjectName("timeoutOverlayFlag");
  grid.spin("timeoutOverlay", overlay, tr("(sec)"));
  auto* mouse = new QCheckBox(tr("Hide mouse after timeout"), page);
  mouse->setObjectName("timeoutMouseHideFlag");
  grid.spin("timeoutMouseHide", mouse, tr("(sec)"));
  grid.finish();
  return page;
}

// The language page and the streaming page are the two that pass 1 to wide() for a list, and the
// two that end without finish().
QWidget* SettingsDialog::build_language_page() {
  auto* page = new QWidget;
  PageGrid grid(page);
  auto* languages = new LanguageList(page);
  languages->setObjectName("listLanguages");
  grid.wide(languages, 1);
  // The named markers let a translation put the program name and the link in whatever order its
  // grammar needs. They are replaced after tr(), because the lookup needs the unchanged source
  // text. The address serves as its own link text.
  auto* invitation = new QLabel(
      tr("Your language is missing or its translation could be better? Help translate {APP}: {LINK}")
          .replace("{APP}", QString::fromLatin1(identity::APP_DISPLAY_NAME))
          .replace("{LINK}", link(QString::fromLatin1(TRANSLATIONS_URL), QString::fromLatin1(TRANSLATIONS_URL))),
      page);
  invitation->setObjectName("languageHelp");
  invitation->setWordWrap(true);
  invitation->setTextFormat(Qt::RichText);
  // Without this a click on the link would only emit linkActivated() and no browser would open.
  invitation->setOpenExternalLinks(true);
  grid.wide(invitation);
  return page;
}

QWidget* SettingsDialog::build_playlist_page() {
  auto* page = new QWidget;
  PageGrid grid(page);
  grid.check("playlistSaveWindow", tr("Save window position and size"));
  grid.check("playlistSavePosition", tr("Save videos playback position"));
  grid.check("playlistSaveState", tr("Save videos playing / paused status"));
  grid.check("playlistTrackChanges", tr("Warn about unsaved changes"));
  grid.check("playlistDisableClickPause", tr("Disable pause with left mouse click"));
  grid.check("playlistDisableWheelSeek", tr("Disable seek with mouse wheel"));
  grid.combo("playlistSeekSyncMode", tr("Seek sync mode"));
  grid.check("playlistPlayInStepHold", tr("Play in step: a loading cell holds the others"));
  grid.combo("playlistAudioFollows", tr("Audio follows"));
  grid.header(tr("Grid"));
  grid.combo("gridMode", tr("Grid mode"));
  QSpinBox* size = grid.spin("gridSize", tr("Grid size"));
  // QSpinBox shows this text instead of the number when the value equals its minimum; value()
  // still returns the number. The text is looked up under the context "Grid Size", not the class
  // context tr() uses, so a catalogue must hold it there.
  size->setSpecialValueText(QCoreApplication::translate("Grid Size", "Auto"));
  grid.check("gridFit", tr("Fit grid cells"));
  grid.check("gridShuffleOnLoad", tr("Shuffle on load"));
  grid.finish();
  return page;
}

QWidget* SettingsDialog::build_video_page() {
  auto* page = new QWidget;
  PageGrid grid(page);
  grid.combo("videoAspect", tr("Aspect mode"));
  grid.combo("videoTransform", tr("Transform"));
  grid.combo("repeatMode", tr("Repeat mode"));
  grid.combo("videoAudioMode", tr("Audio mode"));
  grid.check("videoRandomLoop", tr("Start at random position"));
  grid.check("videoPaused", tr("Paused"));
  grid.check("videoMuted", tr("Muted"));
  grid.header(tr("Streaming Videos"));
  grid.combo("streamQuality", tr("Stream quality"));
  QSpinBox* reload = grid.spin("streamAutoReloadTimer", tr("Auto reload time"), tr("(min)"));
  // As with the grid size, the word replaces only the display of the lowest value, and it has a
  // translation context of its own.
  reload->setSpecialValueText(QCoreApplication::translate("Auto Reload Timer", "Disabled"));
  grid.finish();
  return page;
}

QWidget* SettingsDialog::build_streaming_page() {
  auto* page = new QWidget;
  PageGrid grid(page);
  // The resolver's name is filled in after translation, so the catalogue entry stays the same
  // whatever resolver_display_name() returns.
  grid.check(
      "streamingHLSVIALiveExtractor",
      tr("Use {0} for HLS streams when possible").replace("{0}", resolver_display_name(URLResolver::LIVE_EXTRACTOR)));
  grid.combo("streamingResolverPriority", tr("Priority URL resolver"));
  grid.header(tr("Resolver priority patterns"));
  auto* patterns = new ResolverPatternsList(page);
  patterns->setObjectName("streamingResolverPriorityPatterns");
  grid.wide(patterns, 1);

  // The label and its button are wrapped in one widget because wide() is given a single widget for
  // a row. The layout's margins are zeroed so the wrapper adds no indent or extra height of its
  // own.
  auto* help_row = new QWidget(page);
  auto* help_layout = new QHBoxLayout(help_row);
  help_layout->setContentsMargins(0, 0, 0, 0);
  help_layout->addWidget(PageGrid::bold_label(tr("Wildcard syntax"), help_row));
  auto* help_button = new QPushButton(QStringLiteral("?"), help_row);
  help_button->setObjectName("streamingWildcardHelpButton");
  help_button->setFixedSize(HELP_BUTTON_SIZE, HELP_BUTTON_SIZE);
  help_layout->addWidget(help_button);
  // The stretch takes the spare width, which keeps the button right beside the label instead of
  // spreading the two across the row.
  help_layout->addStretch(1);
  grid.wide(help_row);

  auto* help = new QLabel(tr("<b>*</b> matches zero or more characters, <b>?</b> matches exactly one character.<br>"
                             "Host wildcards only: <b>*.</b>domain matches the domain and its subdomains, "
                             "<b>**.</b>domain matches its subdomains only."),
                          page);
  help->setObjectName("streamingWildcardHelp");
  help->setWordWrap(true);
  help->setTextFormat(Qt::RichText);
  grid.wide(help);
  // The button can be clicked only while its page is on screen, so isVisible() then tells the
  // label's own state and each click flips it. Passing the label as context ends the connection
  // when the label is destroyed, so the captured pointer is not used after that.
  connect(help_button, &QPushButton::clicked, help, [help] { help->setVisible(!help->isVisible()); });
  return page;
}

// The size and the number of files have plain text labels, and the limit switch has a row of its
// own above them, unlike the recent list on the player page, whose switch is the label of its
// number.
QWidget* SettingsDialog::build_logging_page() {
  auto* page = new QWidget;
  PageGrid grid(page);
  grid.check("logLimit", tr("Limit log file size"));
  grid.spin("logLimitSize", tr("Log file size"), tr("MB"));
  grid.spin("logLimitBackups", tr("Log files to keep"));
  grid.header(tr("Logging levels"));
  grid.combo("logLevel", tr("Log level"));
  grid.combo("logLevelVLC", tr("Log level (VLC)"));
  grid.finish();
  return page;
}

QWidget* SettingsDialog::build_advanced_page() {
  auto* page = new QWidget;
  PageGrid grid(page);
  // The grid places the group as one wide item, while a form layout inside arranges the two
  // controls. They are not made through the grid, so their object names are set by hand.
  auto* decoder = new QGroupBox(tr("Video Decoder"), page);
  decoder->setObjectName("videoDecoderGroup");
  decoder->setMaximumWidth(DECODER_GROUP_MAX_WIDTH);
  auto* form = new QFormLayout(decoder);
  // Longer translations of the label go above the box rather than squeezing it out of the narrow group.
  form->setRowWrapPolicy(QFormLayout::WrapLongRows);
  auto* driver = new QComboBox(decoder);
  driver->setObjectName("playerVideoDriver");
  // A row added without a label spans both columns; the group's title says what the box chooses.
  form->addRow(driver);
  auto* players = new QSpinBox(decoder);
  players->setObjectName("playerVideoDriverPlayers");
  form->addRow(tr("Videos per process"), players);
  grid.wide(decoder);

  // The brackets and the link markup stay outside tr(), so translators see just the two phrases
  // "VLC Options" and "reference".
  auto* options_label = PageGrid::bold_label(
      tr("VLC Options") + QStringLiteral(" [%1]").arg(link(QString::fromLatin1(VLC_OPTIONS_URL), tr("reference"))),
      page);
  options_label->setTextFormat(Qt::RichText);
  options_label->setOpenExternalLinks(true);
  grid.wide(options_label);
  auto* options = new QLineEdit(page);
  options->setObjectName("miscVLCOptions");
  grid.wide(options);

  // The header is given a name so that it can be found again after this method returns, as no
  // member keeps a pointer to it.
  grid.header(tr("Experimental"))->setObjectName("experimentalHeader");
  grid.check("miscOpaqueHWOverlay", tr("Opaque overlay (fix black screen)"));
  grid.check("miscFakeOverlayInvisibility", tr("Fake overlay invisibility (fix overlay on top of other windows)"));
  grid.finish();
  return page;
}
