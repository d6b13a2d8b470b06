/*
 * Describes the context menu as plain data: nested MenuItem lists of action names, separators and
 * submenu keys, with no widgets or commands involved. Small helpers turn name lists into items,
 * operator+ strings lists and single items together, and three section functions return the
 * finished trees. Submenu keys stay untranslated in the trees, and submenu_look maps each to its
 * title and icon when asked. A submenu added to a section therefore also needs a row in that
 * lookup table.
 */
#include "params/menu_tree.h"

#include "utils/qt_helpers.h"

#include <QHash>

namespace {

using Items = QVector<MenuItem>;

MenuItem separator() { return {MenuItem::Kind::Separator, {}, {}}; }
// The key goes into the name field untranslated, since submenu_look later finds the title and icon
// by that same text.
MenuItem sub(const QString& key, Items items) { return {MenuItem::Kind::Submenu, key, std::move(items)}; }

// The text "---" becomes a separator and any other text an action, so {"Play", "---", "Pause"}
// gives three items: action, separator, action.
Items actions(std::initializer_list<const char*> names) {
  Items items;
  for (const char* name : names)
    items.append(QLatin1String(name) == QLatin1String("---") ? separator()
                                                             : MenuItem{MenuItem::Kind::Action, name, {}});
  return items;
}

// QVector's own operator+ joins two lists; this overload takes a single item on the right, so that
// a submenu can stand between two lists in one expression. The left side is a copy, and the
// caller's list stays as it was.
Items operator+(Items a, const MenuItem& b) {
  a.append(b);
  return a;
}

// Entries of the "[ALL]" submenu name the twins of the actions on the active video.
Items on_all_videos(Items items) {
  for (MenuItem& item : items) {
    // Only actions get the suffix: "Zoom In" becomes "Zoom In [ALL]", while the submenu key "Zoom"
    // stays bare, because submenu_look has rows for bare keys only.
    if (item.kind == MenuItem::Kind::Action) item.name += QStringLiteral(" [ALL]");
    // Actions and separators have no children, so the recursion ends at them with an empty list.
    item.items = on_all_videos(item.items);
  }
  return items;
}

Items audio_modes() {
  return actions({"Audio Mode - Original", "Audio Mode - Stereo", "Audio Mode - Reverse Stereo", "Audio Mode - Left",
                  "Audio Mode - Right", "Audio Mode - Dolby Surround", "Audio Mode - Headphones", "Audio Mode - Mono"});
}

// Shared by the active-video and all-videos sections. A name added here appears in both, bare in
// the first and with " [ALL]" in the second, so it has to stand for an action in either form. The
// same holds for audio_modes, jump_to, loop and speed.
Items video_submenus() {
  return {sub("Zoom", actions({"Zoom In", "Zoom Out", "Zoom Reset"})),
          sub("Aspect", actions({"Aspect Fit", "Aspect Stretch", "Aspect None"})),
          sub("Transform", actions({"Rotate 90", "Rotate 180", "Rotate 270", "Flip Horizontally", "Flip Vertically",
                                    "Transpose", "Anti-transpose", "No Transform"}))};
}

MenuItem jump_to() {
  return sub("Jump (to)",
             Items{sub("Percent", actions({"0%", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%"}))} +
                 actions({"Timecode", "Random", "---", "Next frame", "Previous frame", "---", "+1%", "+5%", "+10%",
                          "-1%", "-5%", "-10%", "---", "+5s", "+15s", "+30s", "-5s", "-15s", "-30s"}));
}

MenuItem loop() {
  return sub("Loop", actions({"Random Loop", "---", "Set Loop Start", "Set Loop End", "Loop Reset", "---",
                              "Repeat Single File", "Repeat Directory", "Repeat Directory (Shuffle)"}));
}

MenuItem speed() { return sub("Speed", actions({"Faster", "Slower", "Normal"})); }

Items numbered(const QString& name) {
  Items items;
  // Slot 0 comes last, as on a keyboard's number row: the entries run from "(1)" to "(9)" and end
  // with "(0)".
  for (int slot : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0})
    items.append({MenuItem::Kind::Action, QStringLiteral("%1 (%2)").arg(name).arg(slot), {}});
  return items;
}

}  // namespace

SubmenuLook submenu_look(const QString& key) {
  // The static table holds untranslated literals, which QT_TRANSLATE_NOOP only marks for the
  // translation tools. Translating at each call keeps the titles from being frozen in the language
  // of the first call. Key and title may differ: "Seek Others" is shown as "Sync Others".
  static const QHash<QString, std::pair<const char*, const char*>> looks = {
      {"Jump (to)", {QT_TRANSLATE_NOOP("Actions", "Jump (to)"), "jump-to"}},
      {"Loop", {QT_TRANSLATE_NOOP("Actions", "Loop"), "loop"}},
      {"Speed", {QT_TRANSLATE_NOOP("Actions", "Speed"), "speed"}},
      {"Zoom", {QT_TRANSLATE_NOOP("Actions", "Zoom"), "zoom"}},
      {"Aspect", {QT_TRANSLATE_NOOP("Actions", "Aspect"), "aspect"}},
      {"Transform", {QT_TRANSLATE_NOOP("Actions", "Transform"), "rotate"}},
      {"[ALL]", {QT_TRANSLATE_NOOP("Actions", "[ALL]"), "all"}},
      {"Grid", {QT_TRANSLATE_NOOP("Actions", "Grid"), "grid"}},
      {"Seek Sync", {QT_TRANSLATE_NOOP("Actions", "Seek Sync"), "seek-sync"}},
      {"Seek Others", {QT_TRANSLATE_NOOP("Actions", "Sync Others"), "seek-sync"}},
      {"Play In Step", {QT_TRANSLATE_NOOP("Actions", "Play In Step"), "seek-sync"}},
      {"Audio follows", {QT_TRANSLATE_NOOP("Actions", "Audio follows"), "audio"}},
      {"Percent", {QT_TRANSLATE_NOOP("Actions", "Percent"), "seek-sync-percent"}},
      {"Playlist Settings", {QT_TRANSLATE_NOOP("Actions", "Playlist Settings"), "playlist-settings"}},
      {"Snapshots", {QT_TRANSLATE_NOOP("Actions", "Snapshots"), "snapshots"}},
      {"Save Snapshot", {QT_TRANSLATE_NOOP("Actions", "Save Snapshot"), ""}},
      {"Delete Snapshot", {QT_TRANSLATE_NOOP("Actions", "Delete Snapshot"), ""}},
      {"Tracks", {QT_TRANSLATE_NOOP("Actions", "Tracks"), "track"}},
      {"Audio Mode", {QT_TRANSLATE_NOOP("Actions", "Audio Mode"), "stereo-mode"}},
      {"Add", {QT_TRANSLATE_NOOP("Actions", "Add"), "add"}},
      {"Playback", {QT_TRANSLATE_NOOP("Actions", "Playback"), "playback"}},
      {"Audio", {QT_TRANSLATE_NOOP("Actions", "Audio"), "audio"}},
      {"Video", {QT_TRANSLATE_NOOP("Actions", "Video"), "video"}},
  };
  // A key with no row gives a pair of null pointers instead of an error, so nothing here reports a
  // forgotten row.
  const auto look = looks.value(key);
  return {translate("Actions", look.first), QString::fromLatin1(look.second)};
}

QVector<MenuItem> video_active_section() {
  // The "%v" in an entry such as "Auto Reload: %v" is part of the action's name at this stage; no
  // value is filled in here.
  return actions({"Play / Pause", "---", "Single Mode ON / OFF", "Previous Video", "Next Video", "---"}) +
         sub("Audio", Items{MenuItem{MenuItem::Kind::Action, "Audio Track", {}}, sub("Audio Mode", audio_modes())} +
                          actions({"---", "Audio Volume - Increase", "Audio Volume - Decrease",
                                   "Audio Volume - Mute / Unmute"})) +
         sub("Video", Items{MenuItem{MenuItem::Kind::Action, "Video Track", {}},
                            MenuItem{MenuItem::Kind::Action, "Subtitle Track", {}}} +
                          video_submenus()) +
         sub("Playback",
             actions({"Play Previous File", "Play Next File", "---"}) +
                 Items{jump_to(), sub("Seek Others", actions({"Seek Others (Percent)", "Seek Others (Timecode)"})),
                       sub("Play In Step", actions({"Offset +1 Frame", "Offset -1 Frame", "Offset +100 ms",
                                                    "Offset -100 ms", "Set Offset", "---", "Sound From Here"})),
                       loop(), speed()}) +
         actions({"Stream Quality", "Rename", "Reload", "Auto Reload: %v", "Close"});
}

QVector<MenuItem> video_all_section() {
  // Only this list passes through on_all_videos, at every depth: "50%" inside Jump (to) and
  // Percent becomes "50% [ALL]". The submenus placed beside it below keep their bare action names.
  const Items all = on_all_videos(
      actions({"Play / Pause", "Play", "Pause", "---"}) +
      sub("Audio", Items{sub("Audio Mode", audio_modes())} +
                       actions({"---", "Audio Volume - Increase", "Audio Volume - Decrease", "Audio Volume - Mute",
                                "Audio Volume - Unmute"})) +
      sub("Video", video_submenus()) +
      sub("Playback", actions({"Play Previous File", "Play Next File", "---"}) + Items{jump_to(), loop(), speed()}) +
      actions({"---", "Reload", "Auto Reload"}));
  // Within Snapshots, the ten load entries lie directly beside two nested submenus of ten save and
  // ten delete entries, which makes twelve items at that level.
  return Items{
      sub("[ALL]", all),
      sub("Seek Sync", actions({"Seek Sync (Disabled)", "Seek Sync (Percent)", "Seek Sync (Timecode)",
                                "Seek Sync (Play In Step)", "---", "Align here"})),
      sub("Audio follows", actions({"Audio Follows (All)", "Audio Follows (Pointer)", "Audio Follows (Chosen)"})),
      sub("Grid", actions({"Shuffle Grid", "Shuffle Grid On Load", "---", "Rows First", "Columns First", "---",
                           "Fit Cells", "Size: %v"})),
      sub("Snapshots",
          Items{sub("Save Snapshot", numbered("Save Snapshot")), sub("Delete Snapshot", numbered("Delete Snapshot"))} +
              numbered("Load Snapshot")),
      sub("Playlist Settings", actions({"Disable Click Pause", "Disable Wheel Seek"}))};
}

QVector<MenuItem> program_section() {
  // The lone submenu is wrapped in Items because the left operand of + must be a list.
  return Items{sub("Add", actions({"Add - Files", "Add - URL(s)", "Add - Clipboard", "Add - Recent Videos"}))} +
         actions({"Open Playlist", "Open Playlist (Recent)", "Save Playlist", "Close Playlist", "---", "Settings",
                  "About", "---", "Fullscreen", "Minimize", "Quit"});
}
