/*
 * Builds the flat list of named actions from hand-written rows. Each row states its guards, tests
 * and arguments as plain data; action_of turns one side of a row into an ActionTemplate, using
 * func_of for the command to run, shown_if for visibility and test_of for check marks and toggles.
 * actions_table walks the active rows twice, first for the actions themselves and then for their
 * twins on all blocks, and then adds the rows for all blocks and for the window. Nothing is
 * cached: a new call makes the rows again, with titles in the language loaded at that moment.
 */
#include "params/actions_table.h"

#include "params/block_guard.h"
#include "params/enums.h"
#include "utils/qt_helpers.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <optional>
#include <vector>

namespace {

using G = BlockGuard;

// Where an action runs, and where the menus test its guards.
enum class Scope {
  // A command of the window; no guards.
  Window,
  // A block operation on the active block.
  Active,
  // A block operation on every block, or the row's command for all blocks.
  All,
  // On the active block, and its twin on all blocks (listed after the whole group on the active block).
  Both,
  // As Both, the active side as the user's own seek, which the other blocks may follow.
  BothSeek,
};
using S = Scope;

// A test. On a block row: the block parameter and the value it holds (is_active_param_set_to); on a
// window row: the test command and its argument. The value defaults to the row's first argument.
struct Check {
  // NOLINTNEXTLINE: rows write a check as its name
  Check(QString name = {}, QVariant value = {}) : name(std::move(name)), value(std::move(value)) {}

  // Empty means the row has no check; action_of looks at this before it builds a test.
  QString name;
  // Left invalid when omitted, which differs from false: {"is_paused", false} is a valid value and
  // is compared as written.
  QVariant value;
};

// The other title and icon of an action, shown while the test holds.
struct Toggle {
  // An empty title means no toggle, whatever the other two fields hold.
  QString title;
  QString icon;
  // Resolved by test_of in the same way as the row's own check, so an omitted value falls back to
  // the row's first argument here too.
  Check when;
};

// One action, written in this order with the rarely needed fields last. The table's name is the id,
// with " [ALL]" for the side on all blocks.
struct Row {
  // The defaults let a plain window command stop after its operation, as Minimize does. An empty
  // brace pair in the place of an optional command means no command, so a row can skip over show
  // and enable to reach value or menu. Fields are positional: a new one belongs at the end, or the
  // existing rows shift their meaning.
  Row(QString id, QString title, QString key, QString icon, QString operation, QVariantList args = {},
      std::vector<BlockGuard> guards = {}, Scope scope = Scope::Window, Check check = {}, Toggle toggle = {},
      std::optional<CommandSpec> show = {}, std::optional<CommandSpec> enable = {},
      std::optional<CommandSpec> value = {}, QString menu = {}, QString all_command = {})
      : id(std::move(id)), title(std::move(title)), key(std::move(key)), icon(std::move(icon)),
        operation(std::move(operation)), args(std::move(args)), guards(std::move(guards)), scope(scope),
        check(std::move(check)), toggle(std::move(toggle)), show(std::move(show)), enable(std::move(enable)),
        value(std::move(value)), menu(std::move(menu)), all_command(std::move(all_command)) {}

  // Untranslated, so the name in the table stays the same in any language. The same id may stand
  // in the active list and in the list for all blocks, as Reload does, because the suffix keeps
  // the names apart; an id that is already twinned must not be repeated with scope All.
  QString id;
  // Already translated when the row is made, and shared by both sides of a twinned row.
  QString title;
  // Portable key text; the twin on all blocks takes all_videos_key of it.
  QString key;
  QString icon;
  // The block operation, or the command of a window row; none for a submenu.
  QString operation;
  // Passed on after the operation's name. The first one doubles as the value of a check that names
  // none.
  QVariantList args;
  // These must hold together for the action to be shown; shown_if picks the test for the active
  // block or for any block.
  std::vector<BlockGuard> guards;
  // Decides how many actions come of the row: two for Both and BothSeek, one otherwise.
  Scope scope;
  // Used on the window and active sides; the side on all blocks drops it.
  Check check;
  Toggle toggle;
  // Shown only while this holds too.
  std::optional<CommandSpec> show;
  // Copied to the action as it is, on either side, and not joined with the guards: a row that
  // fails show is hidden, while this one governs the enabled state.
  std::optional<CommandSpec> enable;
  // Replaces "%v" in the title.
  std::optional<CommandSpec> value;
  // The command that yields the submenu's entries.
  QString menu;
  // The command the side on all blocks runs instead of the operation (one dialog or one decision for all).
  QString all_command;
};

// A scoped enum does not convert to QVariant by itself. Wrapping the member keeps its enum type,
// so the operation and the check receive the same typed value.
template <class E>
QVariant value_of(E member) {
  return QVariant::fromValue(member);
}

// Copies the rows, which lets callers pass a braced list. The two vectors must be different
// objects, since inserting a vector's own range into itself is undefined.
void append(std::vector<Row>& rows, const std::vector<Row>& more) { rows.insert(rows.end(), more.begin(), more.end()); }

// The rows of the table; titles are translated in the context "Actions" unless a row names another.
class Actions {
  // Provides a static tr without QObject. The functions that make rows are members of this class
  // so that tr inside them uses this context.
  Q_DECLARE_TR_FUNCTIONS(Actions)

 public:
  // Holds a few Window rows too, such as Next Video, which keep their place in the order among the
  // block actions. Twins are made from this list alone.
  static std::vector<Row> on_active_rows();
  // Rows of scope All. A Both row placed here would yield its active side only, because
  // actions_table does not look for twins in this list.
  static std::vector<Row> on_all_rows();
  // Rows of scope Window, whose operation is run as a command by itself rather than through a
  // block.
  static std::vector<Row> window_rows();

 private:
  static std::vector<Row> jump_rows();
  static std::vector<Row> snapshot_rows();
};

// The rows below are a table laid out by hand, one action a row, past the formatter.
// clang-format off
std::vector<Row> Actions::on_active_rows() {
  // The Play / Pause toggle reads is_paused on the active block: while it is false the entry shows
  // Pause. Single Mode is a window row with no arguments, so its toggle calls is_single_mode with
  // none. Previous and Next Video use that same command as their show test and disappear outside
  // single mode.
  std::vector<Row> rows = {
      {"Play / Pause", tr("Play"), "Ctrl+Space", "play", "play_pause", {}, {G::Initialized}, S::Active, {},
       {tr("Pause"), "pause", {"is_paused", false}}},
      {"Single Mode ON / OFF", tr("Enter Single Mode"), {}, "single-mode-on", "toggle_single_video", {}, {}, S::Window,
       {}, {tr("Leave Single Mode"), "single-mode-off", {"is_single_mode"}}, "is_more_than_one_video"},
      {"Previous Video", tr("Previous Video"), "B", "previous-video", "previous_single_video", {}, {}, S::Window, {},
       {}, "is_single_mode"},
      {"Next Video", tr("Next Video"), "N", "next-video", "next_single_video", {}, {}, S::Window, {}, {},
       "is_single_mode"},
      {"Play Previous File", tr("Play Previous File"), "PgUp", "previous-video-file", "previous_video", {},
       {G::LocalFile}, S::Both},
      {"Play Next File", tr("Play Next File"), "PgDown", "next-video-file", "next_video", {}, {G::LocalFile}, S::Both},
  };
  // Spliced in at this point because the order of rows is the order of the table: the jumps follow
  // the file actions and precede Timecode.
  append(rows, jump_rows());
  // Shifts in milliseconds are written as qint64 so the variant holds a 64-bit integer, where the
  // percent shifts hold an int. Rows that set a mode name only the parameter in their check:
  // Repeat Directory passes VideoRepeat::DIR and is checked while repeat_mode holds DIR. Random
  // Loop has no argument, so it spells out true. Rows without an operation, such as Video Track,
  // open a submenu through their menu command.
  append(rows, {
      {"Timecode", tr("Timecode"), "T", "seek-sync-time", "seek_timecode", {}, {G::Seekable}, S::Both, {}, {}, {}, {},
       {}, {}, "all_seek_timecode"},
      {"Random", tr("Random"), "R", "loop-random", "seek_random", {}, {G::Seekable}, S::BothSeek},
      {"Next frame", tr("Next frame"), "S", "next-frame", "next_frame", {}, {G::WithVideoTracks, G::Seekable},
       S::BothSeek},
      {"Previous frame", tr("Previous frame"), "D", "previous-frame", "previous_frame", {},
       {G::WithVideoTracks, G::Seekable}, S::BothSeek},
      {"+1%", "+1%", "Right", "seek-plus-1", "seek_shift_percent", {1}, {G::Seekable}, S::BothSeek},
      {"+5%", "+5%", "]", "seek-plus-5", "seek_shift_percent", {5}, {G::Seekable}, S::BothSeek},
      {"+10%", "+10%", "'", "seek-plus-10", "seek_shift_percent", {10}, {G::Seekable}, S::BothSeek},
      {"-1%", "-1%", "Left", "seek-minus-1", "seek_shift_percent", {-1}, {G::Seekable}, S::BothSeek},
      {"-5%", "-5%", "[", "seek-minus-5", "seek_shift_percent", {-5}, {G::Seekable}, S::BothSeek},
      {"-10%", "-10%", ";", "seek-minus-10", "seek_shift_percent", {-10}, {G::Seekable}, S::BothSeek},
      {"+5s", tr("+5s"), "Ctrl+Right", "seek-plus-1", "seek_shift_ms", {qint64{5000}}, {G::Seekable}, S::BothSeek},
      {"+15s", tr("+15s"), "Ctrl+]", "seek-plus-5", "seek_shift_ms", {qint64{15000}}, {G::Seekable}, S::BothSeek},
      {"+30s", tr("+30s"), "Ctrl+'", "seek-plus-10", "seek_shift_ms", {qint64{30000}}, {G::Seekable}, S::BothSeek},
      {"-5s", tr("-5s"), "Ctrl+Left", "seek-minus-1", "seek_shift_ms", {qint64{-5000}}, {G::Seekable}, S::BothSeek},
      {"-15s", tr("-15s"), "Ctrl+[", "seek-minus-5", "seek_shift_ms", {qint64{-15000}}, {G::Seekable}, S::BothSeek},
      {"-30s", tr("-30s"), "Ctrl+;", "seek-minus-10", "seek_shift_ms", {qint64{-30000}}, {G::Seekable}, S::BothSeek},
      {"Random Loop", tr("Random Loop"), {}, "loop-random", "toggle_loop_random", {}, {G::Seekable}, S::Both,
       {"is_start_random", true}},
      {"Set Loop Start", tr("Set Loop Start"), ",", "loop-start", "set_loop_start", {}, {G::Seekable}, S::Both},
      {"Set Loop End", tr("Set Loop End"), ".", "loop-end", "set_loop_end", {}, {G::Seekable}, S::Both},
      {"Loop Reset", tr("Loop Reset"), "/", "loop-reset", "reset_loop", {}, {G::Seekable}, S::Both},
      {"Repeat Single File", tr("Repeat Single File"), {}, "loop-single", "set_repeat_mode",
       {value_of(VideoRepeat::SINGLE_FILE)}, {G::LocalFile}, S::Both, {"repeat_mode"}},
      {"Repeat Directory", tr("Repeat Directory"), {}, "loop-dir", "set_repeat_mode", {value_of(VideoRepeat::DIR)},
       {G::LocalFile}, S::Both, {"repeat_mode"}},
      {"Repeat Directory (Shuffle)", tr("Repeat Directory (Shuffle)"), {}, "loop-dir-shuffle", "set_repeat_mode",
       {value_of(VideoRepeat::DIR_SHUFFLE)}, {G::LocalFile}, S::Both, {"repeat_mode"}},
      {"Faster", tr("Faster"), "C", "speed-faster", "rate_increase", {}, {G::Seekable}, S::Both},
      {"Slower", tr("Slower"), "X", "speed-slower", "rate_decrease", {}, {G::Seekable}, S::Both},
      {"Normal", tr("Normal"), "Z", "speed-reset", "rate_reset", {}, {G::Seekable}, S::Both},
      {"Zoom In", tr("Zoom In"), "+", "zoom-in", "scale_increase", {}, {G::WithVideoTracks}, S::Both},
      {"Zoom Out", tr("Zoom Out"), "-", "zoom-out", "scale_decrease", {}, {G::WithVideoTracks}, S::Both},
      {"Zoom Reset", tr("Zoom Reset"), "*", "zoom-reset", "scale_reset", {}, {G::WithVideoTracks}, S::Both},
      {"Aspect Fit", tr("Aspect Fit"), {}, "aspect-fit", "set_aspect", {value_of(VideoAspect::FIT)},
       {G::WithVideoTracks}, S::Both, {"aspect_mode"}},
      {"Aspect Stretch", tr("Aspect Stretch"), {}, "aspect-stretch", "set_aspect", {value_of(VideoAspect::STRETCH)},
       {G::WithVideoTracks}, S::Both, {"aspect_mode"}},
      {"Aspect None", tr("Aspect None"), {}, "aspect-none", "set_aspect", {value_of(VideoAspect::NONE)},
       {G::WithVideoTracks}, S::Both, {"aspect_mode"}},
      {"Rotate 90", tr("Rotate 90"), {}, "empty", "set_transform", {value_of(VideoTransform::ROTATE_90)},
       {G::WithVideoTracks}, S::Both, {"transform"}},
      {"Rotate 180", tr("Rotate 180"), {}, "empty", "set_transform", {value_of(VideoTransform::ROTATE_180)},
       {G::WithVideoTracks}, S::Both, {"transform"}},
      {"Rotate 270", tr("Rotate 270"), {}, "empty", "set_transform", {value_of(VideoTransform::ROTATE_270)},
       {G::WithVideoTracks}, S::Both, {"transform"}},
      {"Flip Horizontally", tr("Flip Horizontally"), {}, "empty", "set_transform", {value_of(VideoTransform::HFLIP)},
       {G::WithVideoTracks}, S::Both, {"transform"}},
      {"Flip Vertically", tr("Flip Vertically"), {}, "empty", "set_transform", {value_of(VideoTransform::VFLIP)},
       {G::WithVideoTracks}, S::Both, {"transform"}},
      {"Transpose", tr("Transpose"), {}, "empty", "set_transform", {value_of(VideoTransform::TRANSPOSE)},
       {G::WithVideoTracks}, S::Both, {"transform"}},
      {"Anti-transpose", tr("Anti-transpose"), {}, "empty", "set_transform",
       {value_of(VideoTransform::ANTITRANSPOSE)}, {G::WithVideoTracks}, S::Both, {"transform"}},
      {"No Transform", tr("No Transform"), {}, "empty", "set_transform", {value_of(VideoTransform::NONE)},
       {G::WithVideoTracks}, S::Both, {"transform"}},
      {"Seek Others (Percent)", tr("Sync By Percent"), {}, "seek-sync-percent", "sync_others_percent", {},
       {G::Seekable}, S::Active},
      {"Seek Others (Timecode)", tr("Sync By Timecode"), {}, "seek-sync-time", "sync_others_time", {}, {G::Seekable},
       S::Active},
      {"Stream Quality", tr("Stream Quality"), {}, "stream-quality", {}, {}, {}, S::Active, {}, {},
       "is_active_multistream", {}, {}, "menu_generator_stream_quality"},
      {"Video Track", tr("Video Track"), {}, "track", {}, {}, {G::Initialized}, S::Active, {}, {}, {}, {}, {},
       "menu_generator_video_track"},
      {"Audio Track", tr("Audio Track"), {}, "track", {}, {}, {G::Initialized}, S::Active, {}, {}, {}, {}, {},
       "menu_generator_audio_track"},
      {"Subtitle Track", tr("Subtitle Track"), {}, "track", {}, {}, {}, S::Active, {}, {}, "is_active_has_subtitles",
       {}, {}, "menu_generator_subtitle_track"},
      {"Audio Mode - Original", translate("Audio Mode", "Original"), {}, "empty", "set_audio_channel_mode",
       {value_of(AudioChannelMode::UNSET)}, {G::WithAudioTracks}, S::Both, {"audio_channel_mode"}},
      {"Audio Mode - Stereo", translate("Audio Mode", "Stereo"), {}, "empty", "set_audio_channel_mode",
       {value_of(AudioChannelMode::STEREO)}, {G::WithAudioTracks}, S::Both, {"audio_channel_mode"}},
      {"Audio Mode - Reverse Stereo", translate("Audio Mode", "Reverse Stereo"), {}, "empty", "set_audio_channel_mode",
       {value_of(AudioChannelMode::RSTEREO)}, {G::WithAudioTracks}, S::Both, {"audio_channel_mode"}},
      {"Audio Mode - Left", translate("Audio Mode", "Left"), {}, "empty", "set_audio_channel_mode",
       {value_of(AudioChannelMode::LEFT)}, {G::WithAudioTracks}, S::Both, {"audio_channel_mode"}},
      {"Audio Mode - Right", translate("Audio Mode", "Right"), {}, "empty", "set_audio_channel_mode",
       {value_of(AudioChannelMode::RIGHT)}, {G::WithAudioTracks}, S::Both, {"audio_channel_mode"}},
      {"Audio Mode - Dolby Surround", translate("Audio Mode", "Dolby Surround"), {}, "empty", "set_audio_channel_mode",
       {value_of(AudioChannelMode::DOLBYS)}, {G::WithAudioTracks}, S::Both, {"audio_channel_mode"}},
      {"Audio Mode - Headphones", translate("Audio Mode", "Headphones"), {}, "empty", "set_audio_channel_mode",
       {value_of(AudioChannelMode::HEADPHONES)}, {G::WithAudioTracks}, S::Both, {"audio_channel_mode"}},
      {"Audio Mode - Mono", translate("Audio Mode", "Mono"), {}, "empty", "set_audio_channel_mode",
       {value_of(AudioChannelMode::MONO)}, {G::WithAudioTracks}, S::Both, {"audio_channel_mode"}},
      {"Audio Volume - Increase", translate("Audio Volume", "Increase Volume"), {}, "volume-increase",
       "volume_increase", {}, {G::WithAudioTracks}, S::Both},
      {"Audio Volume - Decrease", translate("Audio Volume", "Decrease Volume"), {}, "volume-decrease",
       "volume_decrease", {}, {G::WithAudioTracks}, S::Both},
      {"Audio Volume - Mute / Unmute", translate("Audio Volume", "Mute"), {}, "volume-mute", "mute_unmute", {},
       {G::WithAudioTracks}, S::Active, {}, {translate("Audio Volume", "Unmute"), "volume-unmute", {"is_muted", true}}},
      {"Rename", tr("Rename"), "F4", "rename", "rename", {}, {G::Initialized}, S::Active},
      {"Reload", tr("Reload"), "F5", "reload", "reload", {}, {}, S::Active},
      {"Auto Reload: %v", tr("Auto Reload") + QStringLiteral(": %v"), {}, "reload", "auto_reload_timer", {},
       {G::Live}, S::Active, {}, {}, {}, {}, CommandSpec("active", {"get_auto_reload_timer"})},
      {"Close", tr("Close"), "Ctrl+F4", "close", "close", {}, {}, S::Active},
  });
  return rows;
}

// The ten jumps to a tenth of the length, on the digit keys.
std::vector<Row> Actions::jump_rows() {
  std::vector<Row> rows;
  // Runs from 0 to 9, one row for each digit key; there is no jump to 100%.
  for (int tenth = 0; tenth <= 9; ++tenth) {
    // Only %1 is a placeholder and the last percent sign stays as text, so 3 gives "30%". The same
    // string serves as id and title, as it needs no translation.
    const QString title = QStringLiteral("%1%").arg(tenth * 10);
    // Dividing by 10.0 keeps the fraction: 3 gives 0.3, where integer division would give 0. The
    // key "3" becomes "Alt+3" on the twin.
    rows.emplace_back(title, title, QString::number(tenth), "empty", "seek_percent", QVariantList{tenth / 10.0},
                      std::vector<BlockGuard>{G::Seekable}, S::BothSeek);
  }
  return rows;
}

// Most of these rows leave the operation empty and name an all_command, which takes no arguments.
// The two volume rows go through the operation instead and become all("set_muted", true) and
// all("set_muted", false). They are two rows, not one with a toggle, because a toggle is dropped
// on this side.
std::vector<Row> Actions::on_all_rows() {
  return {
      {"Play / Pause", tr("Play / Pause"), "Space", "play-pause", {}, {}, {G::Initialized}, S::All, {}, {}, {}, {}, {},
       {}, "all_play_pause"},
      {"Play", tr("Play"), {}, "play", {}, {}, {G::Initialized}, S::All, {}, {}, {}, {}, {}, {}, "all_play"},
      {"Pause", tr("Pause"), {}, "pause", {}, {}, {G::Initialized}, S::All, {}, {}, {}, {}, {}, {}, "all_pause"},
      {"Audio Volume - Mute", translate("Audio Volume", "Mute"), {}, "volume-mute", "set_muted", {true},
       {G::WithAudioTracks}, S::All},
      {"Audio Volume - Unmute", translate("Audio Volume", "Unmute"), {}, "volume-unmute", "set_muted", {false},
       {G::WithAudioTracks}, S::All},
      {"Reload", tr("Reload"), "Shift+F5", "reload", {}, {}, {}, S::All, {}, {}, {}, {}, {}, {}, "reload_all"},
      {"Auto Reload", tr("Auto Reload"), {}, "reload", {}, {}, {G::Live}, S::All, {}, {}, {}, {}, {}, {},
       "all_set_auto_reload_timer"},
  };
}

// A mode row repeats its argument as the value of its check: set_grid_mode with AUTO_ROWS is
// checked while is_grid_mode_set_to answers true for AUTO_ROWS. A row without arguments, such as
// Fit Cells, calls its check with none.
std::vector<Row> Actions::window_rows() {
  // The offset and align actions are shown only while is_play_in_step holds, and Sound From Here
  // only while the audio mode is CHOSEN. Their Alt keys use arrows and letters, which leaves Alt
  // with a digit to the twins of the percent jumps.
  std::vector<Row> rows = {
      {"Seek Sync (Disabled)", tr("Disabled"), {}, "empty", "set_seek_sync_mode", {value_of(SeekSyncMode::DISABLED)},
       {}, S::Window, {"is_seek_sync_mode_set_to"}},
      {"Seek Sync (Percent)", tr("Sync By Percent"), {}, "seek-sync-percent", "set_seek_sync_mode",
       {value_of(SeekSyncMode::PERCENT)}, {}, S::Window, {"is_seek_sync_mode_set_to"}},
      {"Seek Sync (Timecode)", tr("Sync By Timecode"), {}, "seek-sync-time", "set_seek_sync_mode",
       {value_of(SeekSyncMode::TIMECODE)}, {}, S::Window, {"is_seek_sync_mode_set_to"}},
      {"Seek Sync (Play In Step)", tr("Play In Step"), {}, "seek-sync", "set_seek_sync_mode",
       {value_of(SeekSyncMode::PLAY_IN_STEP)}, {}, S::Window, {"is_seek_sync_mode_set_to"}},
      // Playing in step: the offset of the cell under the pointer, and every cell's picture as time zero.
      {"Offset +1 Frame", tr("Offset +1 Frame"), "Alt+Right", "next-frame", "shift_sync_offset_frames", {1}, {},
       S::Window, {}, {}, CommandSpec("is_play_in_step")},
      {"Offset -1 Frame", tr("Offset -1 Frame"), "Alt+Left", "previous-frame", "shift_sync_offset_frames", {-1}, {},
       S::Window, {}, {}, CommandSpec("is_play_in_step")},
      {"Offset +100 ms", tr("Offset +100 ms"), "Alt+Up", "seek-plus-1", "shift_sync_offset", {100}, {}, S::Window, {},
       {}, CommandSpec("is_play_in_step")},
      {"Offset -100 ms", tr("Offset -100 ms"), "Alt+Down", "seek-minus-1", "shift_sync_offset", {-100}, {},
       S::Window, {}, {}, CommandSpec("is_play_in_step")},
      {"Set Offset", tr("Set Offset"), "Alt+O", "seek-sync-time", "ask_sync_offset", {}, {}, S::Window, {}, {},
       CommandSpec("is_play_in_step")},
      {"Align here", tr("Align here"), "Alt+A", "seek-sync", "align_here", {}, {}, S::Window, {}, {},
       CommandSpec("is_play_in_step")},
      // Where the sound comes from.
      {"Audio Follows (All)", tr("All Cells"), {}, "audio", "set_audio_follows", {value_of(AudioFocusMode::ALL)}, {},
       S::Window, {"is_audio_follows_set_to"}},
      {"Audio Follows (Pointer)", tr("Cell Under Pointer"), {}, "audio", "set_audio_follows",
       {value_of(AudioFocusMode::POINTER)}, {}, S::Window, {"is_audio_follows_set_to"}},
      {"Audio Follows (Chosen)", tr("Single Or Chosen Cell"), {}, "audio", "set_audio_follows",
       {value_of(AudioFocusMode::CHOSEN)}, {}, S::Window, {"is_audio_follows_set_to"}},
      {"Sound From Here", tr("Sound From Here"), "Alt+H", "volume-unmute", "choose_audio_cell", {}, {}, S::Window, {},
       {}, CommandSpec("is_audio_follows_set_to", {value_of(AudioFocusMode::CHOSEN)})},
      {"Shuffle Grid", tr("Shuffle"), "Alt+R", "loop-random", "shuffle_video_blocks"},
      {"Shuffle Grid On Load", tr("Shuffle On Load"), {}, "loop-random", "toggle_shuffle_on_load", {}, {}, S::Window,
       {"is_shuffle_on_load"}},
      {"Rows First", tr("Rows First"), {}, "grid-rows-first", "set_grid_mode", {value_of(GridMode::AUTO_ROWS)}, {},
       S::Window, {"is_grid_mode_set_to"}},
      {"Columns First", tr("Columns First"), {}, "grid-columns-first", "set_grid_mode", {value_of(GridMode::AUTO_COLS)},
       {}, S::Window, {"is_grid_mode_set_to"}},
      {"Fit Cells", tr("Fit Cells"), {}, "grid-fit", "switch_is_grid_fit", {}, {}, S::Window, {"is_grid_fit"}},
      {"Size: %v", tr("Size: %v"), {}, "grid-size", "ask_grid_size", {}, {}, S::Window, {}, {}, {}, {},
       "get_grid_size"},
  };
  // Places the thirty snapshot rows after the grid rows and before the mouse options.
  append(rows, snapshot_rows());
  // The recent lists use both tests: show hides the entry when the list is switched off, enable
  // depends on there being something in it. Quit runs the window's own close, while the Close row
  // of the active list reaches a block's close through the active command.
  append(rows, {
      {"Disable Click Pause", tr("Disable Click Pause"), {}, "empty", "toggle_disable_click_pause", {}, {}, S::Window,
       {"is_disable_click_pause"}},
      {"Disable Wheel Seek", tr("Disable Wheel Seek"), {}, "empty", "toggle_disable_wheel_seek", {}, {}, S::Window,
       {"is_disable_wheel_seek"}},
      {"Fullscreen", tr("Fullscreen"), "F", "fullscreen", "fullscreen", {}, {}, S::Window, {"is_fullscreen"}},
      {"Minimize", tr("Minimize"), "Esc", "minimize", "minimize"},
      {"Add - Files", tr("Add Files"), "Ctrl+A", "add-files", "add_videos"},
      {"Add - URL(s)", tr("Add URL(s)"), "Ctrl+U", "add-url", "add_urls"},
      {"Add - Clipboard", tr("From Clipboard"), "Ctrl+V", "add-clipboard", "add_from_clipboard", {}, {}, S::Window, {},
       {}, {}, "is_clipboard_full"},
      {"Add - Recent Videos", tr("Recent"), {}, "add-recent", {}, {}, {}, S::Window, {}, {}, "is_recent_list_enabled",
       "is_any_recent_videos", {}, "menu_generator_recent_videos"},
      {"Open Playlist", tr("Open Playlist"), "Ctrl+O", "open-playlist", "open_playlist"},
      {"Open Playlist (Recent)", tr("Recent Playlists"), {}, "add-recent", {}, {}, {}, S::Window, {}, {},
       "is_recent_list_enabled", "is_any_recent_playlists", {}, "menu_generator_recent_playlists"},
      {"Save Playlist", tr("Save Playlist"), "Ctrl+S", "save-playlist", "save_playlist", {}, {}, S::Window, {}, {}, {},
       "is_videos"},
      {"Close Playlist", tr("Close Playlist"), "Ctrl+Shift+Q", "close-playlist", "close_playlist", {}, {}, S::Window,
       {}, {}, {}, "is_videos"},
      {"Settings", tr("Settings"), "F6", "settings", "settings"},
      {"About", tr("About"), "F1", "about", "about"},
      {"Quit", tr("Quit"), "Q", "quit", "close"},
      {"Next Active", QStringLiteral("Next Active"), "Tab", {}, "next_active"},
      {"Previous Active", QStringLiteral("Previous Active"), "Shift+Tab", {}, "previous_active"},
  });
  return rows;
}

// clang-format on

// Saving on Ctrl+Alt and a digit, loading on Ctrl and a digit, for each of the ten slots.
std::vector<Row> Actions::snapshot_rows() {
  // The titles are only marked for translation here; tr looks them up in the loop, which also
  // leaves the untranslated text available for the id.
  const struct {
    const char* title;
    // Null for a kind without a shortcut.
    const char* key_prefix;
    const char* command;
    // True where the action makes sense only for a filled slot; saving is offered for an empty one
    // as well.
    bool needs_snapshot;
  } kinds[] = {{QT_TR_NOOP("Save Snapshot"), "Ctrl+Alt+", "save_snapshot", false},
               {QT_TR_NOOP("Delete Snapshot"), nullptr, "delete_snapshot", true},
               {QT_TR_NOOP("Load Snapshot"), "Ctrl+", "load_snapshot", true}};
  std::vector<Row> rows;
  // The outer loop runs over kinds, so the ten slots of one kind stay together in the table.
  for (const auto& kind : kinds)
    for (int slot = 0; slot <= 9; ++slot) {
      // Added after translation, so one translated title serves ten slots.
      const QString suffix = QStringLiteral(" (%1)").arg(slot);
      // Slot 3 gives "Ctrl+Alt+3" for saving and "Ctrl+3" for loading. Deleting must get an empty
      // key, since a bare digit would clash with the percent jumps.
      const QString key = kind.key_prefix ? kind.key_prefix + QString::number(slot) : QString();
      std::optional<CommandSpec> show;
      // The test carries the slot number, so each entry appears according to its own slot.
      if (kind.needs_snapshot) show = CommandSpec("is_snapshot_exists", {slot});
      // The id takes the source text and the title the translated one. Types are spelled out
      // because emplace_back cannot forward bare braces.
      rows.emplace_back(kind.title + suffix, tr(kind.title) + suffix, key, QString(), kind.command, QVariantList{slot},
                        std::vector<BlockGuard>{}, S::Window, Check(), Toggle(), show);
    }
  return rows;
}

// Which of a row's possible actions is being built. A twinned row is built once as Active and once
// as All; Window means the command runs without a block in between.
enum class Side { Window, Active, All };

// A check's command: on a block, whether a parameter holds the value.
CommandSpec test_of(const Check& check, const Row& row, Side side) {
  // Validity is tested, not truth, so an explicit false is kept. With no value and no arguments,
  // value(0) returns an invalid variant instead of failing.
  const QVariant value = check.value.isValid() ? check.value : row.args.value(0);
  // Repeat Directory becomes is_active_param_set_to("repeat_mode", DIR). The value is passed on
  // even when invalid, so a block row without arguments has to state one in its check.
  if (side == Side::Active) return CommandSpec(QStringLiteral("is_active_param_set_to"), {check.name, value});
  // An invalid value is left out altogether, so is_fullscreen is called with no argument. The All
  // side does not get here, as action_of returns before asking for a test.
  return CommandSpec(check.name, value.isValid() ? QVariantList{value} : QVariantList{});
}

// Collects one test for each guard plus the row's own show test, and requires them together. For
// Next frame on the active block that is is_active_has_video and is_active_seekable.
std::optional<CommandSpec> shown_if(const Row& row, Side side) {
  std::vector<CommandSpec> tests;
  for (const BlockGuard guard : row.guards) {
    // A guard missing from BLOCK_GUARD_TESTS yields null names, so rows may use only the guards
    // listed there; Streamable is not one of them.
    const BlockGuardTests names = block_guard_tests(guard);
    // On the All side each guard asks whether any block passes, so one suitable block is enough
    // for that test.
    tests.emplace_back(side == Side::All ? names.on_any : names.on_active);
  }
  // Added on either side without change, even when the command asks about the active block.
  if (row.show) tests.push_back(*row.show);
  // No test at all is reported as an absent condition, not as an empty AND.
  if (tests.empty()) return std::nullopt;
  return tests.size() == 1 ? tests.front() : AND(tests);
}

// Chooses between four forms: the row's command for all blocks, no command, a plain window
// command, or an operation wrapped in active or all.
std::optional<CommandSpec> func_of(const Row& row, Side side) {
  // Must come before the test for an empty operation: rows such as Play for all blocks have only
  // this command and would otherwise end up with nothing to run.
  if (side == Side::All && !row.all_command.isEmpty()) return CommandSpec(row.all_command);
  // A submenu entry does nothing by itself; action_of gives it a menu generator.
  if (row.operation.isEmpty()) return std::nullopt;
  if (side == Side::Window) return CommandSpec(row.operation, row.args);
  QVariantList args;
  // The marker goes ahead of the operation's name, so the jump to 30% becomes
  // active("manual_seek", "seek_percent", 0.3). The twin goes without it, as all("seek_percent",
  // 0.3).
  if (side == Side::Active && row.scope == Scope::BothSeek) args.append(QStringLiteral("manual_seek"));
  // Streaming a list into a list joins the elements, so the arguments follow the name one by one
  // and are not nested as a single list.
  args << row.operation << row.args;
  return CommandSpec(side == Side::Active ? QStringLiteral("active") : QStringLiteral("all"), args);
}

// The action of one side of a row; the side on all blocks shows no check and no toggle.
ActionTemplate action_of(const Row& row, Side side, const QString& key) {
  ActionTemplate action;
  action.title = row.title;
  action.icon = row.icon;
  // Comes from the caller, not from the row, because a twin has a different shortcut from its
  // active side.
  action.key = key;
  action.func = func_of(row, side);
  action.show_if = shown_if(row, side);
  action.enable_if = row.enable;
  action.value_getter = row.value;
  if (!row.menu.isEmpty()) action.menu_generator = CommandSpec(row.menu);
  // Everything below depends on the state of one block or of the window, so it has to stay after
  // this return.
  if (side == Side::All) return action;
  if (!row.check.name.isEmpty()) action.check_if = test_of(row.check, row, side);
  // The title decides whether there is a toggle; its icon and test are copied only along with it.
  if (!row.toggle.title.isEmpty()) {
    action.toggled_title = row.toggle.title;
    action.toggled_icon = row.toggle.icon;
    action.toggle = test_of(row.toggle.when, row, side);
  }
  return action;
}

// Consulted in the second pass over the active rows; add ignores the distinction and makes just
// the active side.
bool is_twinned(const Row& row) { return row.scope == Scope::Both || row.scope == Scope::BothSeek; }

// The suffix is part of the name by which the action is known, so it must stay the same for twins
// and for rows of scope All.
QString on_all_name(const Row& row) { return row.id + QStringLiteral(" [ALL]"); }

// Appends exactly one action. A row of scope All keeps the key it was written with, for example
// "Space", and does not pass through all_videos_key.
void add(QVector<NamedActionTemplate>& table, const Row& row) {
  if (row.scope == Scope::All) table.append({on_all_name(row), action_of(row, Side::All, row.key)});
  else table.append({row.id, action_of(row, row.scope == Scope::Window ? Side::Window : Side::Active, row.key)});
}

}  // namespace

QString all_videos_key(const QString& key) {
  // An action without a shortcut has a twin without one; going on would combine Shift with an
  // empty sequence.
  if (key.isEmpty()) return {};
  // Shift with a digit types a symbol on common keyboard layouts, so digits take Alt. The length
  // test limits this to a bare digit: "5" becomes "Alt+5", while "F5" falls through to Shift.
  if (key.size() == 1 && key.at(0).isDigit()) return QStringLiteral("Alt+") + key;
  // Portable text is read the same way whatever the language of the system, which matches how the
  // rows write their keys.
  const QKeySequence sequence(key, QKeySequence::PortableText);
  // Only the first chord is used: "Ctrl+Right" becomes "Ctrl+Shift+Right". The modifier is set
  // with an OR, so a key that already contains Shift would come back unchanged and share its
  // shortcut with the twin; twinned rows must be written without Shift.
  return QKeySequence(sequence[0] | Qt::SHIFT).toString(QKeySequence::PortableText);
}

QVector<NamedActionTemplate> actions_table() {
  QVector<NamedActionTemplate> table;
  // Kept in a variable because it is walked twice, which also spares translating the titles again.
  const std::vector<Row> on_active = Actions::on_active_rows();
  for (const Row& row : on_active) add(table, row);
  // A separate pass, so that the twins follow the whole active group. Random on "R" yields "Random
  // [ALL]" on "Shift+R".
  for (const Row& row : on_active)
    if (is_twinned(row)) table.append({on_all_name(row), action_of(row, Side::All, all_videos_key(row.key))});
  // The returned vector lives until the loop ends, so the references to its rows stay valid.
  for (const Row& row : Actions::on_all_rows()) add(table, row);
  for (const Row& row : Actions::window_rows()) add(table, row);
  return table;
}
