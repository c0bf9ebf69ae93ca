#pragma once

// The kind of a shape-font file, told by its first line.

#include <cstdint>
#include <filesystem>
#include <span>

enum class ShxFileKind { kNone, kShapes, kUniFont, kBigFont };

// The kind whose signature the first line (at most 128 characters) carries.
ShxFileKind ShxKindOfBytes(std::span<const std::uint8_t> bytes);

// 1 when the file's first line carries the kind's signature; 0 otherwise and
// when the file cannot be opened.
int ShxIsShapeFile(const std::filesystem::path& path);
int ShxIsUniFont(const std::filesystem::path& path);
int ShxIsBigFont(const std::filesystem::path& path);
