#pragma once

#include <QSize>
#include <QStringList>

#include <optional>

// The decoding threads of one software-decoded video. libVLC starts one frame thread per core
// (and one more) for every video, each holding pictures of its own, so a grid of small videos
// would keep hundreds of threads, and their pictures, for work that one thread does. One thread
// per PIXELS_PER_THREAD pixels a second of the picture, at most libVLC's own count.
namespace decoder_threads {

// Well within what one core decodes of H.264 (a 720p video at 25 fps takes two).
inline constexpr double PIXELS_PER_THREAD = 20e6;

// 0 (libVLC's own count) when the size or the rate is unknown.
int for_picture(QSize size, std::optional<double> fps, int cores);

// Whether the user's own libVLC options (as vlc_user_options gives them) set the count: it wins.
bool set_by_user(const QStringList& user_options);

}  // namespace decoder_threads
