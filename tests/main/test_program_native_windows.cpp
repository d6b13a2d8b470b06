// The real program on the hardware back-end past the display's budget of native-window players:
// the cells beyond it play on the software back-end, the user is told once, and the X server
// keeps room for other programs.
#include "software_program.h"

#include <gtest/gtest.h>

namespace {

// Connections to this display's X server, counted at the server's socket.
int x_clients() {
  const QString display = qEnvironmentVariable("DISPLAY").section(':', 1).section('.', 0, 0);
  return shell("ss -x | grep -c 'X11-unix/X" + display + " '").toInt();
}

TEST_F(ProgramSoftware, CellsPastTheNativeWindowBudgetPlayOnTheSoftwareBackEnd) {
  run.write_settings(QByteArray(SETTINGS).replace("vlc_sw", "vlc_hw"));
  run.environment().insert("TESSAMORPH_NATIVE_WINDOW_PLAYERS", "2");
  const int clients_before = x_clients();
  ASSERT_NO_FATAL_FAILURE(start({clip(0), clip(1), clip(2), clip(3)}, 4));
  const QString box = poll("xdotool search --onlyvisible --name '^Warning' | head -1", is_not_empty);
  ASSERT_FALSE(box.isEmpty()) << "no note that some cells play on the software back-end";
  shell("xdotool key --window " + box + " Return");
  ASSERT_TRUE(poll("xdotool search --onlyvisible --name '^Warning'", is_empty).isEmpty());

  expect_cells_move(shots_a_second_apart(), 2, {0, 1, 2, 3});
  EXPECT_TRUE(run.log_text().contains("All 2 native-window players of this display are in use"));
  // The window and two native-window players with two clients each; four players would take nine.
  const int clients = x_clients() - clients_before;
  EXPECT_GE(clients, 3) << "the count saw neither the window nor a player";
  EXPECT_LE(clients, 5);
  close_and_check_nothing_remains();
}

}  // namespace
