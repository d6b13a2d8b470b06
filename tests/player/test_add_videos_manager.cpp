/*
 * Exercises the ways of adding videos: the clipboard, the URL dialog and the file dialog. Each
 * test starts a command as the menu would, answers any dialog from a callback, and then looks at
 * the signals the manager emitted and at the blocks in the grid. The rule checked for text input
 * is that valid entries are added and bad ones dropped quietly, with an error only when nothing
 * usable is left. The fixture cuts the link from errors to the message box, and the last test runs
 * without that fixture to cover the link.
 */
#include "common/modal_helper.h"
#include "dialogs/add_urls_dialog.h"
#include "player/managers/add_videos_manager.h"
#include "player/managers/dialogs_manager.h"
#include "player_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Not resolved through the extractors, so nothing leaves the machine.
const QString VALID_URL = QStringLiteral("rtsp://127.0.0.1/live");

struct AddVideosTest : PlayerFixture {
  // Declared before the two spies, which take this pointer in their own initialisers.
  AddVideosManager* manager = player->manager<AddVideosManager>();
  QSignalSpy added{manager, &AddVideosManager::videos_added};
  QSignalSpy errors{manager, &AddVideosManager::error};

  // The null slot removes every connection from the error signal to the DialogsManager. The spy is
  // a separate receiver and keeps recording.
  AddVideosTest() {
    // Errors are checked on the signal; one test below answers the real box.
    QObject::disconnect(manager, &AddVideosManager::error, player->manager<DialogsManager>(), nullptr);
  }
  // The clipboard belongs to the whole application, so text left in it would reach later tests.
  ~AddVideosTest() override { QApplication::clipboard()->clear(); }

  // Joins the videos of all recorded emissions in order, so a test need not care how they were
  // split between signals.
  QStringList added_uris() const {
    QStringList uris;
    for (const QList<QVariant>& emission : added)
      for (const Video& video : emission.at(0).value<QList<Video>>()) uris.append(video.uri.text());
    return uris;
  }
  // An empty string stands for no error, which lets the case table use {} for rows that should
  // stay silent.
  QString last_error() const { return errors.isEmpty() ? QString() : errors.last().at(0).toString(); }
  // The command blocks in the dialog until the callback accepts it. The callback first clicks the
  // switch button and then fills the multi-line editor, so several lines can be entered at once.
  void add_urls(const QString& text) {
    when_modal<QAddURLsDialog>(
        [text](QAddURLsDialog* dialog) {
          QTest::mouseClick(dialog->switch_button(), Qt::LeftButton);
          dialog->text_edit()->setPlainText(text);
          dialog->accept();
        },
        [this] { command("add_urls"); });
  }
};

TEST_F(AddVideosTest, ClipboardAddsItsValidEntriesOrReportsThatNoneIs) {
  const QString clip = file("clip.mp4");
  const QString notes = file("notes.txt");
  // The first row mixes two good and two bad lines: both good ones are added in their order and no
  // error follows. In the second row is_clipboard_full is true although adding then fails, so that
  // query is looser than the validation. The last two rows are not full, and adding from them does
  // nothing and reports nothing.
  const struct {
    QString text;
    bool full;
    QStringList added;
    QString error;
  } cases[] = {
      {VALID_URL + "\nfoo://junk\n" + notes + "\n" + clip, true, {VALID_URL, clip}, {}},
      {"foo://junk\n" + notes, true, {}, "No valid URLs or files found!"},
      {"plain words, no address", false, {}, {}},
      {{}, false, {}, {}},
  };
  for (const auto& c : cases) {
    // The {} in the last row is a null QString and means a cleared clipboard, not one that holds
    // empty text.
    if (c.text.isNull()) QApplication::clipboard()->clear();
    else QApplication::clipboard()->setText(c.text);
    added.clear();
    errors.clear();
    EXPECT_EQ(command("is_clipboard_full").toBool(), c.full) << c.text.toStdString();
    command("add_from_clipboard");
    EXPECT_EQ(added_uris(), c.added) << c.text.toStdString();
    EXPECT_EQ(last_error(), c.error) << c.text.toStdString();
  }
  // The added videos reached the grid.
  EXPECT_EQ(blocks().size(), 2);
}

TEST_F(AddVideosTest, UrlDialogAddsValidEntriesSilentlyAndReportsWhenNoneIs) {
  const QString clip = file("clip.mp4");
  add_urls(VALID_URL + "\nnot a url\n" + clip);
  EXPECT_EQ(added_uris(), (QStringList{VALID_URL, clip}));
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_EQ(blocks().size(), 2);

  added.clear();
  // The ftp address is well formed, but its scheme is not among the playable ones, so it counts as
  // invalid like the plain words.
  add_urls("not a url\nftp://example.com/x");
  EXPECT_TRUE(added.isEmpty());
  EXPECT_EQ(last_error(), "No valid URLs found!");

  errors.clear();
  // Cancelling is not an error: neither signal may fire.
  when_modal<QAddURLsDialog>([](QAddURLsDialog* dialog) { dialog->reject(); }, [this] { command("add_urls"); });
  EXPECT_TRUE(added.isEmpty());
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AddVideosTest, UrlDialogOffersThePlayableSchemes) {
  QString info;
  when_modal<QAddURLsDialog>(
      [&info](QAddURLsDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Add URL(s)");
        info = dialog->info_label()->text();
        dialog->reject();
      },
      [this] { command("add_urls"); });
  // The player's own schemes and the forms the installed live-stream extractor advertises.
  EXPECT_TRUE(
      info.startsWith("Supported URL schemas: dash, hls, hlsvariant, http, https, httpstream, mms, mmsh, "
                      "rtp, rtsp, udp<br>Supported sites: "))
      << info.toStdString();
}

TEST_F(AddVideosTest, FileDialogFiltersByKindAndAddsTheChosenFiles) {
  const QString clip = file("clip.mp4");
  QStringList filters;
  when_modal<QFileDialog>(
      [&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Add Files");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        filters = dialog->nameFilters();
        dialog->selectFile(clip);
        // QFileDialog::accept() is protected, so it is called by name through the meta-object
        // system.
        QMetaObject::invokeMethod(dialog, "accept");
      },
      [this] { command("add_videos"); });
  // Stops the test here if the count is wrong, because the lines below index the list.
  ASSERT_EQ(filters.size(), 3);
  EXPECT_TRUE(filters[0].startsWith("Media (*.3g2 *.3ga *.3gp ")) << filters[0].toStdString();
  EXPECT_TRUE(filters[1].startsWith("Video (*.3g2 *.3gp *.3gp2 *.3gpp *.amv ")) << filters[1].toStdString();
  EXPECT_TRUE(filters[2].startsWith("Audio (*.3ga *.669 *.a52 *.aac ")) << filters[2].toStdString();
  EXPECT_TRUE(filters[2].endsWith(" *.wv *.xa *.xm)")) << filters[2].toStdString();
  EXPECT_EQ(added_uris(), QStringList{clip});
  EXPECT_EQ(blocks().size(), 1);
}

// Uses PlayerFixture directly, since the constructor of AddVideosTest would disconnect the box
// this test waits for.
TEST_F(PlayerFixture, ClipboardErrorsReachTheErrorBox) {
  QApplication::clipboard()->setText("foo://junk");
  when_modal<QMessageBox>(
      [](QMessageBox* box) {
        EXPECT_EQ(box->text(), "No valid URLs or files found!");
        box->button(QMessageBox::Ok)->click();
      },
      [this] { command("add_from_clipboard"); });
  // This fixture lacks the destructor of AddVideosTest that empties the clipboard, so it is done
  // by hand.
  QApplication::clipboard()->clear();
}

}  // namespace
