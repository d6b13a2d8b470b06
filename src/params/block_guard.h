#pragma once

// What a block operation needs of its block, written once: the block refuses an operation whose
// guards fail (VideoBlock::can_run), and a menu shows an action only while its guards hold.
enum class BlockGuard { Initialized, Seekable, WithVideoTracks, WithAudioTracks, Live, LocalFile, Streamable };

// The commands that test a guard on the loaded active block and on any loaded block.
struct BlockGuardTests {
  BlockGuard guard;
  const char* on_active;
  const char* on_any;
};

// Every guard a menu asks about; Streamable is the block's own refusal only.
inline constexpr BlockGuardTests BLOCK_GUARD_TESTS[] = {
    {BlockGuard::Initialized, "is_active_initialized", "is_any_videos_initialized"},
    {BlockGuard::Seekable, "is_active_seekable", "is_any_videos_seekable"},
    {BlockGuard::WithVideoTracks, "is_active_has_video", "is_any_videos_have_video"},
    {BlockGuard::WithAudioTracks, "is_active_has_audio", "is_any_videos_have_audio"},
    {BlockGuard::Live, "is_active_live", "is_any_videos_live"},
    {BlockGuard::LocalFile, "is_active_local_file", "is_any_videos_local_file"},
};

// The tests of a guard that BLOCK_GUARD_TESTS lists; null names for any other.
constexpr BlockGuardTests block_guard_tests(BlockGuard guard) {
  for (const BlockGuardTests& row : BLOCK_GUARD_TESTS)
    if (row.guard == guard) return row;
  return {guard, nullptr, nullptr};
}
