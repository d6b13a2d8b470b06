/*
 * Builds the main window and joins its managers together. The constructor makes the managers,
 * registers those that filter events, connects their signals, and only then initialises them.
 * After that, control runs through the connections: command-line arguments, dropped files, dialogs
 * and settings come in as signals of one manager and end in slots of others. A new link between
 * two managers belongs in the table here, at a place that suits the other slots of the same
 * signal.
 */
#include "player/player.h"

#include "params/constants.h"
#include "params/identity.h"
#include "player/first_window_geometry.h"
#include "player/managers/actions_manager.h"
#include "player/managers/active_block_manager.h"
#include "player/managers/add_videos_manager.h"
#include "player/managers/dialogs_manager.h"
#include "player/managers/drag_n_drop_manager.h"
#include "player/managers/grid_manager.h"
#include "player/managers/instance_listener_manager.h"
#include "player/managers/log_manager.h"
#include "player/managers/menu_manager.h"
#include "player/managers/mouse_hide_manager.h"
#include "player/managers/mpris_manager.h"
#include "player/managers/playlist_manager.h"
#include "player/managers/recent_list_manager.h"
#include "player/managers/screensaver_manager.h"
#include "player/managers/settings_manager.h"
#include "player/managers/single_mode_manager.h"
#include "player/managers/snapshots_manager.h"
#include "player/managers/stream_proxy_manager.h"
#include "player/managers/video_blocks_manager.h"
#include "player/managers/video_driver_manager.h"
#include "player/managers/window_state_manager.h"

Player::Player(QWidget* parent) : QWidget(parent), ManagersManager(this) {
  // Without tracking, Qt reports mouse moves over a widget only while a button is held down.
  setMouseTracking(true);
  // Qt sends drag and drop events only to widgets that accept drops.
  setAcceptDrops(true);
  setWindowTitle(QString::fromLatin1(identity::APP_DISPLAY_NAME));
  setGeometry(first_window_geometry(constants::PLAYER_INITIAL_SIZE));

  // Creation order is fixed: a manager may read context values of those made before it.
  auto* video_driver = add_manager<VideoDriverManager>(QStringLiteral("video_driver"));
  auto* window_state = add_manager<WindowStateManager>(QStringLiteral("window_state"));
  auto* video_blocks = add_manager<VideoBlocksManager>(QStringLiteral("video_blocks"));
  auto* grid = add_manager<GridManager>(QStringLiteral("grid"));
  auto* playlist = add_manager<PlaylistManager>(QStringLiteral("playlist"));
  auto* snapshots = add_manager<SnapshotsManager>(QStringLiteral("snapshots"));
  auto* screensaver = add_manager<ScreensaverManager>(QStringLiteral("screensaver"));
  auto* active_block = add_manager<ActiveBlockManager>(QStringLiteral("active_block"));
  auto* mouse_hide = add_manager<MouseHideManager>(QStringLiteral("mouse_hide"));
  auto* drag_n_drop = add_manager<DragNDropManager>(QStringLiteral("drag_n_drop"));
  auto* single_mode = add_manager<SingleModeManager>(QStringLiteral("single_mode"));
  auto* log = add_manager<LogManager>(QStringLiteral("log"));
  auto* stream_proxy = add_manager<StreamProxyManager>(QStringLiteral("stream_proxy"));
  auto* add_videos = add_manager<AddVideosManager>(QStringLiteral("add_videos"));
  auto* recent_list = add_manager<RecentListManager>(QStringLiteral("recent_list"));
  auto* dialogs = add_manager<DialogsManager>(QStringLiteral("dialogs"));
  auto* settings = add_manager<SettingsManager>(QStringLiteral("settings"));
  // The pointer is not kept because no connection below uses this manager.
  add_manager<ActionsManager>(QStringLiteral("actions"));
  auto* menu = add_manager<MenuManager>(QStringLiteral("menu"));
  auto* instance_listener = add_manager<InstanceListenerManager>(QStringLiteral("instance_listener"));
  auto* mpris = add_manager<MprisManager>(QStringLiteral("mpris"));

  append_global_event_filter(mouse_hide);
  // These five are handed over as one ordered list, apart from mouse_hide, which is registered as
  // a global filter above.
  set_event_filters({window_state, drag_n_drop, active_block, single_mode, menu});

  // The wiring table, owner by owner; Qt calls the slots of one signal in this order.
  connect(window_state, &WindowStateManager::pause_on_minimize, video_blocks, &VideoBlocksManager::cmd_all_pause);
  // The closing signal has a second slot further down, the instance listener's cleanup, which is
  // called after this one.
  connect(window_state, &WindowStateManager::closing, stream_proxy, &StreamProxyManager::cleanup);

  connect(grid, &GridManager::minimum_size_changed, window_state, &WindowStateManager::set_minimum_size);
  // First of the slots of video_count_changed. The cursor, the active block, single mode, the
  // snapshots and MPRIS are told after it, in the order of their lines, so moving one of those
  // lines changes what has already run when its slot is called.
  connect(video_blocks, &VideoBlocksManager::video_count_changed, grid, &GridManager::reload_video_grid);
  connect(video_blocks, &VideoBlocksManager::video_order_changed, grid, &GridManager::reload_video_grid);
  // Appended blocks have a slot of their own in the grid, while a new count or order goes through
  // reload_video_grid.
  connect(video_blocks, &VideoBlocksManager::video_blocks_appended, grid, &GridManager::place_appended_blocks);

  connect(video_blocks, &VideoBlocksManager::playings_videos_count_changed, screensaver,
          &ScreensaverManager::screensaver_check);
  connect(video_blocks, &VideoBlocksManager::video_count_changed, mouse_hide, &MouseHideManager::show_cursor);

  // Has to stay below the grid's connection to this signal: which block lies under the mouse
  // depends on the layout, so the grid is told first.
  connect(video_blocks, &VideoBlocksManager::video_count_changed, active_block,
          &ActiveBlockManager::update_active_under_mouse);

  connect(drag_n_drop, &DragNDropManager::videos_swapped, grid, &GridManager::reload_video_grid);
  // A drop reaches the blocks first, then the window, then the recent list. Files from the add
  // dialog take the same three steps in the same order.
  connect(drag_n_drop, &DragNDropManager::videos_dropped, video_blocks, &VideoBlocksManager::add_videos);
  connect(drag_n_drop, &DragNDropManager::videos_dropped, window_state, &WindowStateManager::activate_window);
  connect(drag_n_drop, &DragNDropManager::videos_dropped, recent_list, &RecentListManager::add_recent_videos);
  // The recent list is not told here; it hears of a playlist through playlist_file_loaded,
  // whichever way the load was started.
  connect(drag_n_drop, &DragNDropManager::playlist_dropped, playlist, &PlaylistManager::load_playlist_file);

  // The grid hears of the new mode before the blocks do.
  connect(single_mode, &SingleModeManager::mode_changed, grid, &GridManager::adapt_grid);
  connect(single_mode, &SingleModeManager::mode_changed, video_blocks, &VideoBlocksManager::single_mode_changed);
  connect(active_block, &ActiveBlockManager::active_block_changed, video_blocks,
          &VideoBlocksManager::active_block_changed);
  connect(video_blocks, &VideoBlocksManager::video_count_changed, single_mode, &SingleModeManager::set_video_count);

  // The driver's cleanup hangs on the blocks' own signal and not on the settings' reload request,
  // so it waits until the blocks emit reload_all_closed.
  connect(video_blocks, &VideoBlocksManager::reload_all_closed, video_driver, &VideoDriverManager::cleanup);

  connect(this, &Player::arguments_received, playlist, &PlaylistManager::process_arguments);
  connect(playlist, &PlaylistManager::playlist_file_loaded, recent_list, &RecentListManager::add_recent_playlist);
  // On closing a playlist, close_all is called before the window is asked to shrink in the next
  // connection.
  connect(playlist, &PlaylistManager::playlist_closed, video_blocks, &VideoBlocksManager::close_all);
  connect(playlist, &PlaylistManager::playlist_closed, window_state, &WindowStateManager::restore_to_minimum);
  // From here to videos_loaded, each part of a playlist has its own signal. The order of these
  // lines therefore says nothing about the order in which the parts arrive; that is set by the
  // order in which PlaylistManager emits them.
  connect(playlist, &PlaylistManager::window_state_loaded, window_state, &WindowStateManager::restore_window_state);
  connect(playlist, &PlaylistManager::grid_state_loaded, grid, &GridManager::set_grid_state);
  connect(playlist, &PlaylistManager::snapshots_loaded, snapshots, &SnapshotsManager::set_snapshots);
  connect(playlist, &PlaylistManager::seek_sync_mode_loaded, video_blocks, &VideoBlocksManager::set_seek_sync_mode);
  connect(playlist, &PlaylistManager::shuffle_on_load_loaded, video_blocks, &VideoBlocksManager::set_shuffle_on_load);
  connect(playlist, &PlaylistManager::disable_click_pause_loaded, video_blocks,
          &VideoBlocksManager::set_disable_click_pause);
  connect(playlist, &PlaylistManager::disable_wheel_seek_loaded, video_blocks,
          &VideoBlocksManager::set_disable_wheel_seek);
  connect(playlist, &PlaylistManager::videos_loaded, video_blocks, &VideoBlocksManager::add_videos);
  connect(playlist, &PlaylistManager::alert, window_state, &WindowStateManager::activate_window);
  connect(playlist, &PlaylistManager::error, dialogs, &DialogsManager::error);

  connect(snapshots, &SnapshotsManager::grid_state_loaded, grid, &GridManager::set_grid_state);
  // This runs at each change of the count, including one caused by loading a playlist. Snapshots
  // handed over by snapshots_loaded before such a change meet this call too, so the order of those
  // two signals matters.
  connect(video_blocks, &VideoBlocksManager::video_count_changed, snapshots, &SnapshotsManager::clear_snapshots);
  connect(snapshots, &SnapshotsManager::warning, dialogs, &DialogsManager::warning);
  // Queued: both are said in the middle of making blocks, and the box runs an event loop of its own.
  connect(video_driver, &VideoDriverManager::warning, dialogs, &DialogsManager::warning, Qt::QueuedConnection);
  // A queued call runs later from the event loop with copies of the arguments, so their types must
  // be known to Qt's meta-type system.
  connect(video_blocks, &VideoBlocksManager::warning, dialogs, &DialogsManager::warning, Qt::QueuedConnection);

  connect(add_videos, &AddVideosManager::videos_added, video_blocks, &VideoBlocksManager::add_videos);
  connect(add_videos, &AddVideosManager::videos_added, window_state, &WindowStateManager::activate_window);
  connect(add_videos, &AddVideosManager::videos_added, recent_list, &RecentListManager::add_recent_videos);
  // Connected without queueing, so on a single thread the dialog's slot runs inside the emit, and
  // the emitting code goes on only after it returns.
  connect(add_videos, &AddVideosManager::error, dialogs, &DialogsManager::error);

  // Videos opened from the recent list are not sent back to add_recent_videos, unlike dropped or
  // added ones.
  connect(recent_list, &RecentListManager::videos_added, video_blocks, &VideoBlocksManager::add_videos);
  connect(recent_list, &RecentListManager::videos_added, window_state, &WindowStateManager::activate_window);
  connect(recent_list, &RecentListManager::playlist_opened, playlist, &PlaylistManager::load_playlist_file);

  connect(settings, &SettingsManager::reload, video_blocks, &VideoBlocksManager::reload_videos);
  // Shares its slot with the count of playing videos, so the slot's parameters have to fit both
  // signals.
  connect(settings, &SettingsManager::set_screensaver, screensaver, &ScreensaverManager::screensaver_check);
  connect(settings, &SettingsManager::set_log_level, log, &LogManager::set_log_level);
  // The same level goes to the log manager first and then to the video driver; the VLC level below
  // goes to the driver alone.
  connect(settings, &SettingsManager::set_log_level, video_driver, &VideoDriverManager::set_log_level);
  connect(settings, &SettingsManager::set_log_level_vlc, video_driver, &VideoDriverManager::set_log_level_vlc);
  connect(settings, &SettingsManager::set_recent_list_enabled, recent_list, &RecentListManager::set_recent_list_state);
  connect(settings, &SettingsManager::set_audio_follows, video_blocks, &VideoBlocksManager::set_audio_follows);

  // Files passed on by the instance listener take the same path as this window's own arguments.
  connect(instance_listener, &InstanceListenerManager::files_opened, playlist, &PlaylistManager::process_arguments);
  connect(window_state, &WindowStateManager::closing, instance_listener, &InstanceListenerManager::cleanup);

  // Both signals are needed, as appended blocks are announced by a signal of their own. This is
  // the last slot of video_count_changed, so the grid and the active block have been told by then.
  connect(video_blocks, &VideoBlocksManager::video_count_changed, mpris, &MprisManager::follow_blocks);
  connect(video_blocks, &VideoBlocksManager::video_blocks_appended, mpris, &MprisManager::follow_blocks);
  connect(video_blocks, &VideoBlocksManager::playings_videos_count_changed, mpris, &MprisManager::refresh);
  connect(active_block, &ActiveBlockManager::active_block_changed, mpris, &MprisManager::refresh);
  connect(mpris, &MprisManager::raise_requested, window_state, &WindowStateManager::activate_window);

  // Must stay last: a signal emitted while a manager initialises finds its slots only if the table
  // above is complete.
  init_managers();
}

// Only emits. The work is done by PlaylistManager::process_arguments through the connection made
// in the constructor, so a call on a finished player reaches it.
void Player::process_arguments(const QStringList& arguments) { Q_EMIT arguments_received(arguments); }

// Qt calls this for objects the player is installed on as a filter. Returning true stops the event
// there, so the result of the managers' filters is passed on unchanged.
bool Player::eventFilter(QObject* watched, QEvent* event) { return global_filter_event(watched, event); }
