#pragma once

// One font file opened at one size through FreeType: its metrics in pixels,
// the advance of each character, its glyph as a one-bit bitmap (text is never
// antialiased, so drawn text is exact) and its outline. Faces are shared by
// every font of the same file and size (FaceCache.h): the glyph calls take
// the face's lock, as FreeType's face is not to be used by two threads at once.

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/font/FontCatalog.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The metrics of the face at its size, in pixels (y up: descent positive
// below the baseline), and the design values in font units.
struct KxFaceMetrics {
  double emPixels = 0;
  LONG ascent = 0;
  LONG descent = 0;
  LONG externalLeading = 0;
  LONG aveCharWidth = 0;
  LONG maxCharWidth = 0;
  LONG capHeight = 0;
  LONG xHeight = 0;
  LONG underlinePosition = 0;  // of the line's top edge above the baseline (negative below)
  LONG underlineSize = 1;
  LONG strikeoutPosition = 0;
  LONG strikeoutSize = 1;
  LONG lineGap = 0;
  LONG macAscent = 0;
  LONG macDescent = 0;
  RECT box{0, 0, 0, 0};  // the font's bounding box (left, top, right, bottom), y up
  LONG italicAngle = 0;  // tenths of a degree
  unsigned unitsPerEm = 0;
  unsigned fsSelection = 0;
  unsigned fsType = 0;
  BYTE panose[10]{};
  bool fixedPitch = false;
  char16_t firstChar = 0x20;
  char16_t lastChar = 0xFFFC;
  std::u16string family;
  std::u16string style;
  std::u16string fullName;
};

// A 2 x 2 linear map in the font's y-up space: (x, y) -> (xx x + xy y, yx x + yy y).
struct KxGlyphMatrix {
  double xx = 1, xy = 0, yx = 0, yy = 1;
  bool IsIdentity() const { return xx == 1 && xy == 0 && yx == 0 && yy == 1; }
};

struct KxGlyphBitmap {
  LONG left = 0;  // of the first column, right of the pen
  LONG top = 0;   // of the first row, above the pen
  LONG width = 0;
  LONG rows = 0;
  std::vector<std::uint8_t> ink;  // one byte per pixel, rows top first: 1 where drawn
};

struct KxOutlinePoint {
  double x;
  double y;
};

// A contour: a start point, then segments of 1 (line), 2 (quadratic) or 3
// (cubic) points, each ending on the curve; it closes back to the start.
struct KxOutlineSegment {
  int order;  // 1, 2 or 3
  KxOutlinePoint points[3];
};
struct KxOutlineContour {
  KxOutlinePoint start;
  std::vector<KxOutlineSegment> segments;
};
using KxGlyphOutline = std::vector<KxOutlineContour>;

class KxFontFace {
 public:
  // nullptr when the file cannot be opened as a scalable face.
  static std::shared_ptr<KxFontFace> Open(const KxFontFile& file, double emPixels);
  ~KxFontFace();
  KxFontFace(const KxFontFace&) = delete;
  KxFontFace& operator=(const KxFontFace&) = delete;

  const KxFaceMetrics& Metrics() const { return metrics_; }

  // The glyph drawn for a character (the missing glyph, 0, when the font has none).
  unsigned GlyphOf(char32_t c) const;
  // The hinted advance in whole pixels, as text output steps.
  LONG Advance(unsigned glyph);
  // The glyph rendered in one bit per pixel under the matrix.
  std::optional<KxGlyphBitmap> Render(unsigned glyph, const KxGlyphMatrix& m);
  // The unhinted outline in pixels under the matrix, y up, from the glyph origin.
  std::optional<KxGlyphOutline> Outline(unsigned glyph, const KxGlyphMatrix& m);

 private:
  KxFontFace() = default;
  struct Library;
  std::unique_ptr<Library> ft_;
  KxFaceMetrics metrics_;    // fixed once opened
  mutable std::mutex lock_;  // the FreeType face's glyph slot and transform, and the advances
  std::unordered_map<unsigned, LONG> advances_;
};

// The face a font description asks for: the catalog's file at the em size
// the height means (below 0 the character height, above 0 the cell height,
// 0 a cell of 16 pixels). nullptr when no font is installed.
std::shared_ptr<KxFontFace> KxOpenFace(std::u16string_view face, LONG height, int weight, bool italic);
