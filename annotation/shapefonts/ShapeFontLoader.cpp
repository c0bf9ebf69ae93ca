/*
 * Reads the files into memory, lets the signature choose the parser and moves the parsed glyphs
 * into one array, the main font's first. A non-empty array marks a finished load: a later call
 * returns at once, whatever it is given, until the font is freed. Both images are parsed before
 * the font is filled, so a refusal leaves it empty.
 */
#include "annotation/shapefonts/ShapeFontLoader.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "annotation/shapefonts/ShapeFontFile.h"
#include "annotation/shapefonts/ShapeFontSignature.h"

namespace {

std::optional<std::vector<std::uint8_t>> ReadImage(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > kShxFileSizeLimit) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> image(static_cast<std::size_t>(size));
  file.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
  // A short read refuses the file, as the rest of the image would be zeros that are not in it.
  if (static_cast<std::uintmax_t>(file.gcount()) != size) return std::nullopt;
  return image;
}

void Fill(ShxFont& font, ShxFontFile& file) {
  // Each parser counts at least one slot for every glyph it returns, so the index stays within the
  // array. Slots left over keep used at 0, which the look-up skips.
  for (ShxGlyph& glyph : file.glyphs) font.glyphs[static_cast<std::size_t>(font.glyphsFilled++)] = std::move(glyph);
  font.fileAbove = file.above;
  font.fileBelow = file.below;
}

}  // namespace

bool ShxLoadFontImages(ShxFont* font, std::span<const std::uint8_t> main, std::span<const std::uint8_t> bigFont) {
  if (font == nullptr) return false;
  if (!font->glyphs.empty()) return true;
  *font = ShxFont{};

  std::optional<ShxFontFile> mainFile;
  switch (ShxKindOfBytes(main)) {
    case ShxFileKind::kShapes:
      mainFile = ShxReadShapeFile(main);
      break;
    case ShxFileKind::kUniFont:
      mainFile = ShxReadUniFont(main);
      break;
    default:
      return false;
  }
  if (!mainFile || mainFile->slots < 1) return false;

  std::optional<ShxFontFile> bigFile;
  if (!bigFont.empty()) {
    // Bytes that were read but are no big font fail the whole load, unlike a file that could not
    // be read.
    if (ShxKindOfBytes(bigFont) != ShxFileKind::kBigFont) return false;
    bigFile = ShxReadBigFont(bigFont);
    if (!bigFile) return false;
    if (bigFile->slots < 1) bigFile.reset();
  }

  font->glyphCount = mainFile->slots + (bigFile ? bigFile->slots : 0);
  font->glyphs.resize(static_cast<std::size_t>(font->glyphCount));
  Fill(*font, *mainFile);
  // Truncated toward zero; the depth is never positive.
  font->aboveHeight = static_cast<std::int32_t>(font->fileAbove);
  font->belowHeight = static_cast<std::int32_t>(-std::abs(font->fileBelow));

  if (bigFile) {
    // Saved because the next Fill overwrites fileAbove. With 21 here and 42 in the big font, s is
    // 2 and the big glyphs get a scale of 0.5. A zero height on either side gives 1.
    const double mainAbove = font->fileAbove;
    const auto firstBig = static_cast<std::size_t>(font->glyphsFilled);
    Fill(*font, *bigFile);
    font->escapeRanges = std::move(bigFile->escapeRanges);
    double s = mainAbove != 0.0 ? font->fileAbove / mainAbove : 1.0;
    if (s == 0.0) s = 1.0;
    for (std::size_t i = firstBig; i < static_cast<std::size_t>(font->glyphsFilled); ++i)
      font->glyphs[i].scale = 1.0 / s;
  }
  font->loaded = 1;
  return true;
}

bool ShxLoadFont(ShxFont* font, const std::filesystem::path& fontPath, const std::filesystem::path& bigFontPath) {
  if (font == nullptr) return false;
  if (!font->glyphs.empty()) return true;
  *font = ShxFont{};
  if (fontPath.empty()) return true;
  const auto main = ReadImage(fontPath);
  if (!main) return false;
  std::vector<std::uint8_t> bigFont;
  if (!bigFontPath.empty()) {
    // A big font that cannot be read leaves the main font alone.
    if (auto image = ReadImage(bigFontPath)) bigFont = std::move(*image);
  }
  return ShxLoadFontImages(font, *main, bigFont);
}
