#pragma once

// The three shape-font file layouts read from a byte image. Every count,
// length and offset the file gives is checked against the image before it
// is used; a file that breaks one is refused as a whole.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "annotation/shapefonts/ShapeFont.h"

struct ShxFontFile {
  // Slots the file asks for; a big font's description numbered 0 counts one
  // more than it fills.
  std::int32_t slots = 0;
  double above = 0.0;
  double below = 0.0;
  std::vector<ShxEscapeRange> escapeRanges;
  std::vector<ShxGlyph> glyphs;
};

// Unifont and big-font definitions go through a working buffer of this size
// in the files' own readers; a longer definition is refused.
inline constexpr std::size_t kShxDefinitionLimit = 2016;

std::optional<ShxFontFile> ShxReadShapeFile(std::span<const std::uint8_t> image);
std::optional<ShxFontFile> ShxReadUniFont(std::span<const std::uint8_t> image);
std::optional<ShxFontFile> ShxReadBigFont(std::span<const std::uint8_t> image);
