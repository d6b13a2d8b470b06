#include "params/actions_table.h"

#include "params/enums.h"
#include "utils/qt_helpers.h"

#include <QKeySequence>

#include <vector>

namespace {

QString actions_tr(const char* text) { return translate("Actions", text); }

// A test of the active block and the same test over all blocks.
struct BlockTest {
  const char* active;
  const char* any;
};
constexpr BlockTest INITIALIZED{"is_active_initialized", "is_any_videos_initialized"};
constexpr BlockTest SEEKABLE{"is_active_seekable", "is_any_videos_seekable"};
constexpr BlockTest LOCAL_FILE{"is_active_local_file", "is_any_videos_local_file"};
constexpr BlockTest HAS_VIDEO{"is_active_has_video", "is_any_videos_have_video"};
constexpr BlockTest HAS_AUDIO{"is_active_has_audio", "is_any_videos_have_audio"};
constexpr BlockTest LIVE{"is_active_live", "is_any_videos_live"};

enum class Scope { Active, All };

CommandSpec shown_for(const std::vector<BlockTest>& tests, Scope scope) {
  std::vector<CommandSpec> specs;
  for (const BlockTest& test : tests) specs.emplace_back(scope == Scope::Active ? test.active : test.any);
  return specs.size() == 1 ? specs.front() : AND(specs);
}

// An operation on the active block that has a twin on all blocks.
struct BlockRow {
  BlockRow(QString name, QString title, QString key, QString icon, QString operation, QVariantList args,
           std::vector<BlockTest> tests, bool manual_seek = false)
      : name(std::move(name)), title(std::move(title)), key(std::move(key)), icon(std::move(icon)),
        operation(std::move(operation)), args(std::move(args)), tests(std::move(tests)), manual_seek(manual_seek) {}

  QString name;
  QString title;
  QString key;
  QString icon;
  QString operation;
  QVariantList args;
  std::vector<BlockTest> tests;
  bool manual_seek;
  // The block parameter and the value it holds while the action shows checked.
  QString checked_field;
  QVariant checked_value;
};

ActionTemplate on_active(const BlockRow& row) {
  ActionTemplate action;
  action.title = row.title;
  action.icon = row.icon;
  action.key = row.key;
  QVariantList args;
  if (row.manual_seek) args.append(QStringLiteral("manual_seek"));
  args << row.operation << row.args;
  action.func = CommandSpec(QStringLiteral("active"), args);
  action.show_if = shown_for(row.tests, Scope::Active);
  if (!row.checked_field.isEmpty())
    action.check_if = CommandSpec(QStringLiteral("is_active_param_set_to"), {row.checked_field, row.checked_value});
  return action;
}

ActionTemplate on_all(const BlockRow& row) {
  ActionTemplate action;
  action.title = row.title;
  action.icon = row.icon;
  action.key = all_videos_key(row.key);
  action.func = CommandSpec(QStringLiteral("all"), QVariantList{row.operation} + row.args);
  action.show_if = shown_for(row.tests, Scope::All);
  return action;
}

template <class E>
QVariantList enum_arg(E value) {
  return {QVariant::fromValue(value)};
}

std::vector<BlockRow> seek_rows() {
  std::vector<BlockRow> rows;
  for (int tens = 0; tens <= 9; ++tens) {
    const QString name = QStringLiteral("%1%").arg(tens * 10);
    rows.push_back({name, name, QString::number(tens), "empty", "seek_percent", {tens / 10.0}, {SEEKABLE}, true});
  }
  return rows;
}

std::vector<BlockRow> shift_rows() {
  const struct {
    int percent;
    const char* key;
    const char* icon;
  } percents[] = {{1, "Right", "seek-plus-1"}, {5, "]", "seek-plus-5"},  {10, "'", "seek-plus-10"},
                  {-1, "Left", "seek-minus-1"}, {-5, "[", "seek-minus-5"}, {-10, ";", "seek-minus-10"}};
  const char* seconds[] = {QT_TRANSLATE_NOOP("Actions", "+5s"),  QT_TRANSLATE_NOOP("Actions", "+15s"),
                           QT_TRANSLATE_NOOP("Actions", "+30s"), QT_TRANSLATE_NOOP("Actions", "-5s"),
                           QT_TRANSLATE_NOOP("Actions", "-15s"), QT_TRANSLATE_NOOP("Actions", "-30s")};
  std::vector<BlockRow> rows;
  for (const auto& p : percents) {
    const QString name = QStringLiteral("%1%2%").arg(p.percent > 0 ? "+" : "").arg(p.percent);
    rows.push_back({name, name, p.key, p.icon, "seek_shift_percent", {p.percent}, {SEEKABLE}, true});
  }
  for (int i = 0; i < 6; ++i) {
    const auto& p = percents[i];
    const qint64 shift_ms = (p.percent > 0 ? 1 : -1) * QString(seconds[i]).mid(1).chopped(1).toLongLong() * 1000;
    rows.push_back({seconds[i], actions_tr(seconds[i]), QStringLiteral("Ctrl+") + p.key, p.icon, "seek_shift_ms",
                    {shift_ms}, {SEEKABLE}, true});
  }
  return rows;
}

// Rows of one operation taking each member of an enumeration, checked while the block holds it.
template <class E>
std::vector<BlockRow> member_rows(const std::vector<std::pair<const char*, E>>& members, const QString& operation,
                                  const QString& field, const std::vector<BlockTest>& tests,
                                  const char* title_context = "Actions", const char* name_prefix = "",
                                  std::vector<const char*> icons = {}) {
  std::vector<BlockRow> rows;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto& [title, value] = members[i];
    BlockRow row{name_prefix + QString::fromUtf8(title), translate(title_context, title), {},
                 icons.empty() ? QStringLiteral("empty") : icons[i], operation, enum_arg(value), tests};
    row.checked_field = field;
    row.checked_value = QVariant::fromValue(value);
    rows.push_back(row);
  }
  return rows;
}

std::vector<BlockRow> plain_rows(const std::vector<std::vector<const char*>>& rows_text, const std::vector<BlockTest>& tests) {
  std::vector<BlockRow> rows;
  for (const auto& text : rows_text) rows.push_back({text[0], actions_tr(text[0]), text[1], text[2], text[3], {}, tests});
  return rows;
}

ActionTemplate action(const QString& title, const QString& icon, const QString& key, std::optional<CommandSpec> func) {
  ActionTemplate a;
  a.title = title;
  a.icon = icon;
  a.key = key;
  a.func = std::move(func);
  return a;
}

ActionTemplate with_show(ActionTemplate a, CommandSpec show_if) {
  a.show_if = std::move(show_if);
  return a;
}

ActionTemplate with_check(ActionTemplate a, CommandSpec check_if) {
  a.check_if = std::move(check_if);
  return a;
}

ActionTemplate toggled(ActionTemplate a, const QString& title, const QString& icon, CommandSpec toggle) {
  a.toggled_title = title;
  a.toggled_icon = icon;
  a.toggle = std::move(toggle);
  return a;
}

ActionTemplate submenu(const QString& title, const QString& icon, const char* generator, CommandSpec show_if) {
  ActionTemplate a = action(title, icon, {}, std::nullopt);
  a.menu_generator = CommandSpec(generator);
  a.show_if = std::move(show_if);
  return a;
}

class TableBuilder {
 public:
  void add(const QString& name, ActionTemplate a) { table_.append({name, std::move(a)}); }
  // The row on the active block now, its twin on all blocks later.
  void add_twinned(const std::vector<BlockRow>& rows) {
    for (const BlockRow& row : rows) {
      add(row.name, on_active(row));
      twins_.append({row.name + QStringLiteral(" [ALL]"), on_all(row)});
    }
  }
  void add_twin(const QString& name, ActionTemplate twin) { twins_.append({name + QStringLiteral(" [ALL]"), twin}); }
  // The twins follow the whole group of actions on the active video.
  void flush_twins() {
    table_ += twins_;
    twins_.clear();
  }
  const QVector<NamedActionTemplate>& table() const { return table_; }
  void add_all(const QString& name, ActionTemplate a) { add(name + QStringLiteral(" [ALL]"), std::move(a)); }

 private:
  QVector<NamedActionTemplate> table_;
  QVector<NamedActionTemplate> twins_;
};

void add_active_group(TableBuilder& t) {
  t.add("Play / Pause",
        toggled(with_show(action(translate("Actions", "Play"), "play", "Ctrl+Space", CommandSpec("active", {"play_pause"})),
                          "is_active_initialized"),
                translate("Actions", "Pause"), "pause", CommandSpec("is_active_param_set_to", {"is_paused", false})));
  t.add("Single Mode ON / OFF",
        toggled(with_show(action(translate("Actions", "Enter Single Mode"), "single-mode-on", {}, CommandSpec("toggle_single_video")),
                          "is_more_than_one_video"),
                translate("Actions", "Leave Single Mode"), "single-mode-off", "is_single_mode"));
  t.add("Previous Video", with_show(action(translate("Actions", "Previous Video"), "previous-video", "B", CommandSpec("previous_single_video")),
                                    "is_single_mode"));
  t.add("Next Video",
        with_show(action(translate("Actions", "Next Video"), "next-video", "N", CommandSpec("next_single_video")), "is_single_mode"));
  t.add_twinned(plain_rows({{QT_TRANSLATE_NOOP("Actions", "Play Previous File"), "PgUp", "previous-video-file", "previous_video"},
                            {QT_TRANSLATE_NOOP("Actions", "Play Next File"), "PgDown", "next-video-file", "next_video"}},
                           {LOCAL_FILE}));
  t.add_twinned(seek_rows());

  const BlockRow timecode{"Timecode", translate("Actions", "Timecode"), "T", "seek-sync-time", "seek_timecode", {}, {SEEKABLE}};
  t.add(timecode.name, on_active(timecode));
  ActionTemplate timecode_all = on_all(timecode);
  timecode_all.func = CommandSpec("all_seek_timecode");
  t.add_twin(timecode.name, timecode_all);

  std::vector<BlockRow> frames = plain_rows({{QT_TRANSLATE_NOOP("Actions", "Random"), "R", "loop-random", "seek_random"},
                                             {QT_TRANSLATE_NOOP("Actions", "Next frame"), "S", "next-frame", "next_frame"},
                                             {QT_TRANSLATE_NOOP("Actions", "Previous frame"), "D", "previous-frame", "previous_frame"}},
                                            {SEEKABLE});
  for (BlockRow& row : frames) {
    row.manual_seek = true;
    if (row.name != QLatin1String("Random")) row.tests = {HAS_VIDEO, SEEKABLE};
  }
  t.add_twinned(frames);
  t.add_twinned(shift_rows());

  BlockRow random_loop{"Random Loop", translate("Actions", "Random Loop"), {}, "loop-random", "toggle_loop_random", {}, {SEEKABLE}};
  random_loop.checked_field = "is_start_random";
  random_loop.checked_value = true;
  t.add_twinned({random_loop});
  t.add_twinned(plain_rows({{QT_TRANSLATE_NOOP("Actions", "Set Loop Start"), ",", "loop-start", "set_loop_start"},
                            {QT_TRANSLATE_NOOP("Actions", "Set Loop End"), ".", "loop-end", "set_loop_end"},
                            {QT_TRANSLATE_NOOP("Actions", "Loop Reset"), "/", "loop-reset", "reset_loop"}},
                           {SEEKABLE}));
  t.add_twinned(member_rows<VideoRepeat>({{QT_TRANSLATE_NOOP("Actions", "Repeat Single File"), VideoRepeat::SINGLE_FILE},
                                          {QT_TRANSLATE_NOOP("Actions", "Repeat Directory"), VideoRepeat::DIR},
                                          {QT_TRANSLATE_NOOP("Actions", "Repeat Directory (Shuffle)"), VideoRepeat::DIR_SHUFFLE}},
                                         "set_repeat_mode", "repeat_mode", {LOCAL_FILE}, "Actions", "",
                                         {"loop-single", "loop-dir", "loop-dir-shuffle"}));
  t.add_twinned(plain_rows({{QT_TRANSLATE_NOOP("Actions", "Faster"), "C", "speed-faster", "rate_increase"},
                            {QT_TRANSLATE_NOOP("Actions", "Slower"), "X", "speed-slower", "rate_decrease"},
                            {QT_TRANSLATE_NOOP("Actions", "Normal"), "Z", "speed-reset", "rate_reset"}},
                           {SEEKABLE}));
  t.add_twinned(plain_rows({{QT_TRANSLATE_NOOP("Actions", "Zoom In"), "+", "zoom-in", "scale_increase"},
                            {QT_TRANSLATE_NOOP("Actions", "Zoom Out"), "-", "zoom-out", "scale_decrease"},
                            {QT_TRANSLATE_NOOP("Actions", "Zoom Reset"), "*", "zoom-reset", "scale_reset"}},
                           {HAS_VIDEO}));
  t.add_twinned(member_rows<VideoAspect>({{QT_TRANSLATE_NOOP("Actions", "Aspect Fit"), VideoAspect::FIT},
                                          {QT_TRANSLATE_NOOP("Actions", "Aspect Stretch"), VideoAspect::STRETCH},
                                          {QT_TRANSLATE_NOOP("Actions", "Aspect None"), VideoAspect::NONE}},
                                         "set_aspect", "aspect_mode", {HAS_VIDEO}, "Actions", "",
                                         {"aspect-fit", "aspect-stretch", "aspect-none"}));
  t.add_twinned(member_rows<VideoTransform>({{QT_TRANSLATE_NOOP("Actions", "Rotate 90"), VideoTransform::ROTATE_90},
                                             {QT_TRANSLATE_NOOP("Actions", "Rotate 180"), VideoTransform::ROTATE_180},
                                             {QT_TRANSLATE_NOOP("Actions", "Rotate 270"), VideoTransform::ROTATE_270},
                                             {QT_TRANSLATE_NOOP("Actions", "Flip Horizontally"), VideoTransform::HFLIP},
                                             {QT_TRANSLATE_NOOP("Actions", "Flip Vertically"), VideoTransform::VFLIP},
                                             {QT_TRANSLATE_NOOP("Actions", "Transpose"), VideoTransform::TRANSPOSE},
                                             {QT_TRANSLATE_NOOP("Actions", "Anti-transpose"), VideoTransform::ANTITRANSPOSE},
                                             {QT_TRANSLATE_NOOP("Actions", "No Transform"), VideoTransform::NONE}},
                                            "set_transform", "transform", {HAS_VIDEO}));

  ActionTemplate sync_percent = action(translate("Actions", "Sync By Percent"), "seek-sync-percent", {}, CommandSpec("active", {"sync_others_percent"}));
  t.add("Seek Others (Percent)", with_show(sync_percent, "is_active_seekable"));
  ActionTemplate sync_time = action(translate("Actions", "Sync By Timecode"), "seek-sync-time", {}, CommandSpec("active", {"sync_others_time"}));
  t.add("Seek Others (Timecode)", with_show(sync_time, "is_active_seekable"));
  t.add("Stream Quality", submenu(translate("Actions", "Stream Quality"), "stream-quality", "menu_generator_stream_quality", "is_active_multistream"));
  t.add("Video Track", submenu(translate("Actions", "Video Track"), "track", "menu_generator_video_track", "is_active_initialized"));
  t.add("Audio Track", submenu(translate("Actions", "Audio Track"), "track", "menu_generator_audio_track", "is_active_initialized"));
  t.add("Subtitle Track", submenu(translate("Actions", "Subtitle Track"), "track", "menu_generator_subtitle_track",
                                  "is_active_has_subtitles"));

  t.add_twinned(member_rows<AudioChannelMode>({{QT_TRANSLATE_NOOP("Audio Mode", "Original"), AudioChannelMode::UNSET},
                                               {QT_TRANSLATE_NOOP("Audio Mode", "Stereo"), AudioChannelMode::STEREO},
                                               {QT_TRANSLATE_NOOP("Audio Mode", "Reverse Stereo"), AudioChannelMode::RSTEREO},
                                               {QT_TRANSLATE_NOOP("Audio Mode", "Left"), AudioChannelMode::LEFT},
                                               {QT_TRANSLATE_NOOP("Audio Mode", "Right"), AudioChannelMode::RIGHT},
                                               {QT_TRANSLATE_NOOP("Audio Mode", "Dolby Surround"), AudioChannelMode::DOLBYS},
                                               {QT_TRANSLATE_NOOP("Audio Mode", "Headphones"), AudioChannelMode::HEADPHONES},
                                               {QT_TRANSLATE_NOOP("Audio Mode", "Mono"), AudioChannelMode::MONO}},
                                              "set_audio_channel_mode", "audio_channel_mode", {HAS_AUDIO}, "Audio Mode",
                                              "Audio Mode - "));
  t.add_twinned({{"Audio Volume - Increase", translate("Audio Volume", "Increase Volume"), {}, "volume-increase",
                  "volume_increase", {}, {HAS_AUDIO}},
                 {"Audio Volume - Decrease", translate("Audio Volume", "Decrease Volume"), {}, "volume-decrease",
                  "volume_decrease", {}, {HAS_AUDIO}}});
  t.add("Audio Volume - Mute / Unmute",
        toggled(with_show(action(translate("Audio Volume", "Mute"), "volume-mute", {}, CommandSpec("active", {"mute_unmute"})),
                          "is_active_has_audio"),
                translate("Audio Volume", "Unmute"), "volume-unmute", CommandSpec("is_active_param_set_to", {"is_muted", true})));
  t.add("Rename", with_show(action(translate("Actions", "Rename"), "rename", "F4", CommandSpec("active", {"rename"})), "is_active_initialized"));
  t.add("Reload", action(translate("Actions", "Reload"), "reload", "F5", CommandSpec("active", {"reload"})));
  ActionTemplate auto_reload = with_show(
      action(translate("Actions", "Auto Reload") + QStringLiteral(": %v"), "reload", {}, CommandSpec("active", {"auto_reload_timer"})),
      "is_active_live");
  auto_reload.value_getter = CommandSpec("active", {"get_auto_reload_timer"});
  t.add("Auto Reload: %v", auto_reload);
  t.add("Close", action(translate("Actions", "Close"), "close", "Ctrl+F4", CommandSpec("active", {"close"})));
}

void add_all_group(TableBuilder& t) {
  t.add_all("Play / Pause", with_show(action(translate("Actions", "Play / Pause"), "play-pause", "Space", CommandSpec("all_play_pause")),
                                      "is_any_videos_initialized"));
  t.add_all("Play", with_show(action(translate("Actions", "Play"), "play", {}, CommandSpec("all_play")), "is_any_videos_initialized"));
  t.add_all("Pause", with_show(action(translate("Actions", "Pause"), "pause", {}, CommandSpec("all_pause")), "is_any_videos_initialized"));
  t.add_all("Audio Volume - Mute", with_show(action(translate("Audio Volume", "Mute"), "volume-mute", {},
                                                    CommandSpec("all", {"set_muted", true})),
                                             "is_any_videos_have_audio"));
  t.add_all("Audio Volume - Unmute", with_show(action(translate("Audio Volume", "Unmute"), "volume-unmute", {},
                                                      CommandSpec("all", {"set_muted", false})),
                                               "is_any_videos_have_audio"));
  t.add_all("Reload", action(translate("Actions", "Reload"), "reload", "Shift+F5", CommandSpec("reload_all")));
  t.add_all("Auto Reload",
            with_show(action(translate("Actions", "Auto Reload"), "reload", {}, CommandSpec("all_set_auto_reload_timer")), "is_any_videos_live"));
}

template <class E>
void add_checked_members(TableBuilder& t, const std::vector<std::tuple<const char*, const char*, const char*, E>>& rows,
                         const char* setter, const char* test) {
  for (const auto& [name, title, icon, value] : rows)
    t.add(name, with_check(action(actions_tr(title), icon, {}, CommandSpec(setter, {QVariant::fromValue(value)})),
                           CommandSpec(test, {QVariant::fromValue(value)})));
}

void add_snapshot_actions(TableBuilder& t) {
  const struct {
    const char* name;
    const char* title;
    const char* key_prefix;
    const char* command;
    bool shown_if_exists;
  } kinds[] = {{"Save Snapshot", QT_TRANSLATE_NOOP("Actions", "Save Snapshot"), "Ctrl+Alt+", "save_snapshot", false},
               {"Delete Snapshot", QT_TRANSLATE_NOOP("Actions", "Delete Snapshot"), nullptr, "delete_snapshot", true},
               {"Load Snapshot", QT_TRANSLATE_NOOP("Actions", "Load Snapshot"), "Ctrl+", "load_snapshot", true}};
  for (const auto& kind : kinds)
    for (int slot = 0; slot <= 9; ++slot) {
      const QString suffix = QStringLiteral(" (%1)").arg(slot);
      ActionTemplate a = action(actions_tr(kind.title) + suffix, {},
                                kind.key_prefix ? kind.key_prefix + QString::number(slot) : QString(),
                                CommandSpec(kind.command, {slot}));
      if (kind.shown_if_exists) a.show_if = CommandSpec("is_snapshot_exists", {slot});
      t.add(kind.name + suffix, a);
    }
}

void add_program_group(TableBuilder& t) {
  add_checked_members<SeekSyncMode>(t,
                                    {{"Seek Sync (Disabled)", QT_TRANSLATE_NOOP("Actions", "Disabled"), "empty", SeekSyncMode::DISABLED},
                                     {"Seek Sync (Percent)", QT_TRANSLATE_NOOP("Actions", "Sync By Percent"), "seek-sync-percent",
                                      SeekSyncMode::PERCENT},
                                     {"Seek Sync (Timecode)", QT_TRANSLATE_NOOP("Actions", "Sync By Timecode"), "seek-sync-time",
                                      SeekSyncMode::TIMECODE}},
                                    "set_seek_sync_mode", "is_seek_sync_mode_set_to");
  t.add("Shuffle Grid", action(translate("Actions", "Shuffle"), "loop-random", "Alt+R", CommandSpec("shuffle_video_blocks")));
  t.add("Shuffle Grid On Load", with_check(action(translate("Actions", "Shuffle On Load"), "loop-random", {}, CommandSpec("toggle_shuffle_on_load")),
                                           "is_shuffle_on_load"));
  add_checked_members<GridMode>(t,
                                {{"Rows First", QT_TRANSLATE_NOOP("Actions", "Rows First"), "grid-rows-first", GridMode::AUTO_ROWS},
                                 {"Columns First", QT_TRANSLATE_NOOP("Actions", "Columns First"), "grid-columns-first",
                                  GridMode::AUTO_COLS}},
                                "set_grid_mode", "is_grid_mode_set_to");
  t.add("Fit Cells", with_check(action(translate("Actions", "Fit Cells"), "grid-fit", {}, CommandSpec("switch_is_grid_fit")), "is_grid_fit"));
  ActionTemplate size = action(translate("Actions", "Size: %v"), "grid-size", {}, CommandSpec("ask_grid_size"));
  size.value_getter = CommandSpec("get_grid_size");
  t.add("Size: %v", size);
  add_snapshot_actions(t);
  t.add("Disable Click Pause", with_check(action(translate("Actions", "Disable Click Pause"), "empty", {}, CommandSpec("toggle_disable_click_pause")),
                                          "is_disable_click_pause"));
  t.add("Disable Wheel Seek", with_check(action(translate("Actions", "Disable Wheel Seek"), "empty", {}, CommandSpec("toggle_disable_wheel_seek")),
                                         "is_disable_wheel_seek"));
  t.add("Fullscreen", with_check(action(translate("Actions", "Fullscreen"), "fullscreen", "F", CommandSpec("fullscreen")), "is_fullscreen"));
  t.add("Minimize", action(translate("Actions", "Minimize"), "minimize", "Esc", CommandSpec("minimize")));
  t.add("Add - Files", action(translate("Actions", "Add Files"), "add-files", "Ctrl+A", CommandSpec("add_videos")));
  t.add("Add - URL(s)", action(translate("Actions", "Add URL(s)"), "add-url", "Ctrl+U", CommandSpec("add_urls")));
  ActionTemplate clipboard = action(translate("Actions", "From Clipboard"), "add-clipboard", "Ctrl+V", CommandSpec("add_from_clipboard"));
  clipboard.enable_if = CommandSpec("is_clipboard_full");
  t.add("Add - Clipboard", clipboard);
  ActionTemplate recent_videos = submenu(translate("Actions", "Recent"), "add-recent", "menu_generator_recent_videos", "is_recent_list_enabled");
  recent_videos.enable_if = CommandSpec("is_any_recent_videos");
  t.add("Add - Recent Videos", recent_videos);
  t.add("Open Playlist", action(translate("Actions", "Open Playlist"), "open-playlist", "Ctrl+O", CommandSpec("open_playlist")));
  ActionTemplate recent_playlists =
      submenu(translate("Actions", "Recent Playlists"), "add-recent", "menu_generator_recent_playlists", "is_recent_list_enabled");
  recent_playlists.enable_if = CommandSpec("is_any_recent_playlists");
  t.add("Open Playlist (Recent)", recent_playlists);
  for (const auto& [name, key, icon, command] : {std::tuple{QT_TRANSLATE_NOOP("Actions", "Save Playlist"), "Ctrl+S", "save-playlist", "save_playlist"},
                                                 std::tuple{QT_TRANSLATE_NOOP("Actions", "Close Playlist"), "Ctrl+Shift+Q", "close-playlist", "close_playlist"}}) {
    ActionTemplate a = action(actions_tr(name), icon, key, CommandSpec(command));
    a.enable_if = CommandSpec("is_videos");
    t.add(name, a);
  }
  t.add("Settings", action(translate("Actions", "Settings"), "settings", "F6", CommandSpec("settings")));
  t.add("About", action(translate("Actions", "About"), "about", "F1", CommandSpec("about")));
  t.add("Quit", action(translate("Actions", "Quit"), "quit", "Q", CommandSpec("close")));
  t.add("Next Active", action(QStringLiteral("Next Active"), {}, "Tab", CommandSpec("next_active")));
  t.add("Previous Active", action(QStringLiteral("Previous Active"), {}, "Shift+Tab", CommandSpec("previous_active")));
}

}  // namespace

QString all_videos_key(const QString& key) {
  if (key.isEmpty()) return {};
  if (key.size() == 1 && key.at(0).isDigit()) return QStringLiteral("Alt+") + key;
  const QKeySequence sequence(key, QKeySequence::PortableText);
  return QKeySequence(sequence[0] | Qt::SHIFT).toString(QKeySequence::PortableText);
}

QVector<NamedActionTemplate> actions_table() {
  TableBuilder t;
  add_active_group(t);
  t.flush_twins();
  add_all_group(t);
  add_program_group(t);
  return t.table();
}
