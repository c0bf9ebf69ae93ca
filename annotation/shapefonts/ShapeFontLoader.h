#pragma once

// Loads a main shape font (plain shapes or unifont) and an optional big font
// into a ShxFont. A file that is refused leaves the font empty and the load
// reports failure; a big font that cannot be opened leaves the main font
// alone.

#include <cstdint>
#include <filesystem>
#include <span>

#include "annotation/shapefonts/ShapeFont.h"

// Shape-font files are small; a bigger one is refused unread.
inline constexpr std::uintmax_t kShxFileSizeLimit = 16u << 20;

// True when a font is loaded (or was already). An empty font path loads
// nothing and is no failure.
bool ShxLoadFont(ShxFont* font, const std::filesystem::path& fontPath, const std::filesystem::path& bigFontPath);

// The same from byte images; an empty big-font image means none.
bool ShxLoadFontImages(ShxFont* font, std::span<const std::uint8_t> main, std::span<const std::uint8_t> bigFont);
