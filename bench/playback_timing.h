#pragma once

// Timings shared by the benchmarks that bring a clip to its first picture: through a real player
// and driver, or with libVLC alone, both on one libVLC instance with dummy outputs.
#include <QString>

#include <benchmark/benchmark.h>

#include <array>
#include <optional>

class InstanceVLC;

QString clip_path();
// Null when libVLC cannot be used here.
InstanceVLC* shared_instance();
// Skips the benchmark when libVLC or the clip is missing.
bool ready(benchmark::State& state);

// Seconds from load_video to load_video_done through a real player and driver; absent when the
// load did not finish. Safe from several threads at once.
std::optional<double> player_load_seconds(const QString& uri);

enum { PLAYING = 0, BUFFERED = 1, VOUT = 2 };
// Seconds from opening the file or URL with libVLC alone to its playing state, full buffering and
// video output; absent when one never came.
std::optional<std::array<double, 3>> libvlc_alone_seconds(const QString& uri, bool is_url);
