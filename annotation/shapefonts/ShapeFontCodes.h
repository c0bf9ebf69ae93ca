#pragma once

// A text's bytes (in the system code page) as the glyph codes of a font:
// with a big font, a byte in an escape range and its follower make one
// two-byte code when the font holds a glyph for it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "annotation/shapefonts/ShapeFont.h"

std::vector<std::uint16_t> ShxCharToCode(const ShxFont& font, std::string_view text);
