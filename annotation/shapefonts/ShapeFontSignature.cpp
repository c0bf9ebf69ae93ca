/*
 * Tells the font kinds apart by searching the first line for known texts. Files and images in
 * memory go through the same test, a file giving just its opening bytes, so both get the same
 * answer.
 */
#include "annotation/shapefonts/ShapeFontSignature.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kFirstLineLimit = 128;

std::string_view FirstLine(std::span<const std::uint8_t> bytes) {
  // The line ends at a newline, a NUL or the limit, whichever comes first. The view points into
  // the caller's bytes.
  const std::size_t limit = std::min(bytes.size(), kFirstLineLimit);
  std::size_t end = 0;
  while (end < limit && bytes[end] != '\n' && bytes[end] != '\0') ++end;
  return {reinterpret_cast<const char*>(bytes.data()), end};
}

ShxFileKind KindOfFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return ShxFileKind::kNone;
  std::vector<std::uint8_t> head(kFirstLineLimit);
  file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  // A file shorter than the buffer is cut to what was read; an empty one yields no kind.
  head.resize(static_cast<std::size_t>(file.gcount()));
  return ShxKindOfBytes(head);
}

}  // namespace

ShxFileKind ShxKindOfBytes(std::span<const std::uint8_t> bytes) {
  const std::string_view line = FirstLine(bytes);
  // The text may stand anywhere in the line, and both versions count as the same kind.
  if (line.find("AutoCAD-86 shapes 1.1") != std::string_view::npos ||
      line.find("AutoCAD-86 shapes 1.0") != std::string_view::npos)
    return ShxFileKind::kShapes;
  if (line.find("AutoCAD-86 unifont 1.0") != std::string_view::npos) return ShxFileKind::kUniFont;
  if (line.find("AutoCAD-86 bigfont 1.0") != std::string_view::npos) return ShxFileKind::kBigFont;
  return ShxFileKind::kNone;
}

int ShxIsShapeFile(const std::filesystem::path& path) { return KindOfFile(path) == ShxFileKind::kShapes; }
int ShxIsUniFont(const std::filesystem::path& path) { return KindOfFile(path) == ShxFileKind::kUniFont; }
int ShxIsBigFont(const std::filesystem::path& path) { return KindOfFile(path) == ShxFileKind::kBigFont; }
