#pragma once

// Writing a picture as a PNG file, for looking at what a surface drew.

#include <span>
#include <string>

#include "platform/gdi/GdiTypes.h"

// pixels are width * height colours, top row first. False when the file
// cannot be written or the sizes do not match.
bool KxWritePng(const std::string& path, LONG width, LONG height, std::span<const COLORREF> pixels);
