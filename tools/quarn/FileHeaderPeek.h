#pragma once

// A look at the head of a native file without reading the drawing: the
// version, whether the header form holds a compressed body and how long the
// preview is. A bare file (below 3.6, or without the tag) has no header
// fields; a .qnw of that form is compressed as a whole.

#include <cstdint>
#include <filesystem>
#include <optional>

struct KxFileHeader {
  std::int32_t major = 0;
  std::int32_t minor = 0;
  bool headerForm = false;  // version 3.6+ and the tag "QaurnelFormat"
  std::uint32_t previewBytes = 0;
  bool compressed = false;
};

// None when the file cannot be read or is too short for what it announces.
std::optional<KxFileHeader> KxPeekFileHeader(const std::filesystem::path& path);
