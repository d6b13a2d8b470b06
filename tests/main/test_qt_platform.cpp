// The platform the interface asks Qt for, by session and back-end.
#include "main/qt_platform.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// One set of environment variables and a back-end, with the answer expected for them. An empty
// `platform` means the choice is left to Qt.
struct PlatformCase {
  const char* name;
  QHash<QByteArray, QByteArray> environment;
  VideoDriver driver;
  std::optional<QByteArray> platform;
  bool is_without_x11;
};

class QtPlatform : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(QtPlatform, FollowsTheSessionAndTheBackEnd) {
  const PlatformCase& c = GetParam();
  // The lookup reads the case's own hash, so the variables of the machine running the test play no
  // part. A name missing from the hash comes back as an empty QByteArray.
  const QtPlatformChoice choice =
      choose_qt_platform([&](const char* name) { return c.environment.value(name); }, c.driver);
  EXPECT_EQ(choice.platform, c.platform);
  EXPECT_EQ(choice.is_without_x11, c.is_without_x11);
  // A reason comes exactly when a platform is chosen: both or neither.
  EXPECT_EQ(choice.reason.isEmpty(), !c.platform);
}

const QHash<QByteArray, QByteArray> X11{{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}};
const QHash<QByteArray, QByteArray> WAYLAND_WITH_XWAYLAND{{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":1"}};
const QHash<QByteArray, QByteArray> WAYLAND_ONLY{{"WAYLAND_DISPLAY", "wayland-1"}};
// Wayland shows here through the session type alone, without WAYLAND_DISPLAY.
const QHash<QByteArray, QByteArray> WAYLAND_SESSION{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}};
// Without QT_QPA_PLATFORM this is WAYLAND_WITH_XWAYLAND, for which the hardware back-end gets
// "xcb"; with it the expected answer is nothing.
const QHash<QByteArray, QByteArray> USER_CHOICE{
    {"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":1"}, {"QT_QPA_PLATFORM", "wayland"}};

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Sessions, QtPlatform,
    ::testing::Values(
        PlatformCase{"X11SessionKeepsQtsChoice", X11, VideoDriver::VLC_HW, std::nullopt, false},
        PlatformCase{"HardwareTakesXWayland", WAYLAND_WITH_XWAYLAND, VideoDriver::VLC_HW, "xcb", false},
        PlatformCase{"SingleProcessTakesXWayland", WAYLAND_SESSION, VideoDriver::VLC_HW_SP, "xcb", false},
        PlatformCase{"SoftwareRunsOnWayland", WAYLAND_WITH_XWAYLAND, VideoDriver::VLC_SW, "wayland;xcb", false},
        PlatformCase{"DummyRunsOnWayland", WAYLAND_ONLY, VideoDriver::DUMMY, "wayland;xcb", false},
        PlatformCase{"HardwareWithoutXWaylandSaysSo", WAYLAND_ONLY, VideoDriver::VLC_HW, "wayland;xcb", true},
        PlatformCase{"TheUsersPlatformIsKept", USER_CHOICE, VideoDriver::VLC_HW, std::nullopt, false}),
    [](const ::testing::TestParamInfo<PlatformCase>& info) { return std::string(info.param.name); });

}  // namespace
