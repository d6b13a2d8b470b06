#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The head of a software player's frame block, as both processes map it; the picture follows
// it at PICTURE_OFFSET, `width` × 4 bytes a row (QImage::Format_RGB32). Read and written only
// under the block's lock.
struct FrameHeaderSW {
  static constexpr std::size_t PICTURE_OFFSET = 64;

  // The block's own generation: a picture that outgrows the block moves to a new one.
  std::int32_t generation;
  // The picture, already scaled: its size and its place in the cell, in device pixels.
  std::int32_t width;
  std::int32_t height;
  std::int32_t x;
  std::int32_t y;
  // The cell it was made for.
  std::int32_t cell_width;
  std::int32_t cell_height;
  // Set by the interface once it copied the picture; until then the worker makes no new one.
  std::int32_t is_taken;

  // Whether a picture of that size fits a block of `block_size` bytes.
  static bool fits(std::int64_t width, std::int64_t height, std::size_t block_size) {
    return width >= 0 && height >= 0 && std::size_t(PICTURE_OFFSET) + std::size_t(width * height * 4) <= block_size;
  }
  // The name of a player's frame block of a generation; the first keeps the player's id.
  static QString block_name(const QString& player_id, int generation) {
    return generation == 0 ? player_id : player_id + QStringLiteral("-g%1").arg(generation);
  }
};

static_assert(sizeof(FrameHeaderSW) <= FrameHeaderSW::PICTURE_OFFSET, "the header overlaps the picture");
