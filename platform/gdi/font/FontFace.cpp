/*
 * Wraps one FreeType face at one em size and answers for its metrics, character mapping, advances,
 * bitmaps and outlines. Open computes the metrics once; the glyph methods load on demand. FreeType
 * keeps a single glyph slot and a single transform per face, so each of those methods holds lock_
 * until its result is copied out, and sets the transform it needs before loading. KxOpenFace sits
 * on top: it finds the file, converts a logical height into an em size and takes the face from the
 * shared cache.
 */
#include "platform/gdi/font/FontFace.h"

#include "platform/gdi/font/FaceCache.h"

#include "platform/win32/Utf.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_SFNT_NAMES_H

#include <algorithm>
#include <cmath>

// Each face has a FreeType library of its own. The face must go first, because closing the library
// destroys its faces too.
struct KxFontFace::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Library() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

namespace {

constexpr LONG kDefaultCellHeight = 16;

LONG Round(double v) { return static_cast<LONG>(std::lround(v)); }

FT_Matrix ToFt(const KxGlyphMatrix& m) {
  // FreeType matrices are 16.16 fixed point, so 0.5 becomes 32768.
  auto fixed = [](double v) { return static_cast<FT_Fixed>(std::lround(v * 65536.0)); };
  return FT_Matrix{fixed(m.xx), fixed(m.xy), fixed(m.yx), fixed(m.yy)};
}

void FillMetrics(FT_Face face, double em, KxFaceMetrics& m) {
  // Pixels per font unit: at an em of 20 pixels and 2048 units, an ascent of 1854 units comes to
  // 18 pixels. Open has already refused a face with zero units per em.
  const double s = em / face->units_per_EM;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST));
  m.emPixels = em;
  m.unitsPerEm = face->units_per_EM;
  const double winAscent = os2 != nullptr ? os2->usWinAscent : face->ascender;
  // FreeType's descender is negative below the baseline while the OS/2 one is positive, hence the
  // sign change.
  const double winDescent = os2 != nullptr ? os2->usWinDescent : -face->descender;
  m.ascent = Round(winAscent * s);
  m.descent = Round(winDescent * s);
  const double hheaAscent = hhea != nullptr ? hhea->Ascender : face->ascender;
  const double hheaDescent = hhea != nullptr ? hhea->Descender : face->descender;
  const double lineGap = hhea != nullptr ? hhea->Line_Gap : 0;
  m.lineGap = Round(lineGap * s);
  // The line gap less whatever the Windows cell already adds over the hhea height, never below
  // zero. With a gap of 100 units, a cell of 2060 and an hhea height of 2000, 40 units remain to
  // be scaled.
  m.externalLeading = std::max<LONG>(0, Round((lineGap - ((winAscent + winDescent) - (hheaAscent - hheaDescent))) * s));
  m.macAscent = Round(hheaAscent * s);
  // Keeps the sign of the font, so it is normally negative, unlike descent.
  m.macDescent = Round(hheaDescent * s);
  m.aveCharWidth = os2 != nullptr ? Round(os2->xAvgCharWidth * s) : Round(em / 2);
  m.maxCharWidth = Round((face->bbox.xMax - face->bbox.xMin) * s);
  // The y axis points up here, so top is the larger value and bottom the smaller.
  m.box = RECT{Round(face->bbox.xMin * s), Round(face->bbox.yMax * s), Round(face->bbox.xMax * s),
               Round(face->bbox.yMin * s)};
  // Cap height and x-height exist only from version 2 of the OS/2 table; older fonts get estimates
  // from the ascent.
  m.capHeight = os2 != nullptr && os2->version >= 2 ? Round(os2->sCapHeight * s) : m.ascent;
  m.xHeight = os2 != nullptr && os2->version >= 2 ? Round(os2->sxHeight * s) : m.ascent / 2;
  // FreeType gives the middle of the stroke; the platform its top edge.
  m.underlinePosition = Round((face->underline_position + face->underline_thickness / 2.0) * s);
  // Thin strokes at small sizes would round to nothing, so at least one pixel is kept.
  m.underlineSize = std::max<LONG>(1, Round(face->underline_thickness * s));
  m.strikeoutPosition = os2 != nullptr ? Round(os2->yStrikeoutPosition * s) : m.xHeight / 2;
  m.strikeoutSize = std::max<LONG>(1, os2 != nullptr ? Round(os2->yStrikeoutSize * s) : m.underlineSize);
  // The table holds degrees in 16.16 and the result is in tenths of a degree: -12 degrees gives
  // -120.
  m.italicAngle = post != nullptr ? Round((post->italicAngle / 65536.0) * 10) : 0;
  m.fsSelection = os2 != nullptr ? os2->fsSelection : 0;
  m.fsType = os2 != nullptr ? os2->fsType : 0;
  if (os2 != nullptr) {
    std::copy(std::begin(os2->panose), std::end(os2->panose), std::begin(m.panose));
    m.firstChar = static_cast<char16_t>(os2->usFirstCharIndex);
    m.lastChar = static_cast<char16_t>(os2->usLastCharIndex);
  }
  m.fixedPitch = FT_IS_FIXED_WIDTH(face);
  m.family = quarn::utf::ToUtf16(face->family_name != nullptr ? face->family_name : "");
  m.style = quarn::utf::ToUtf16(face->style_name != nullptr ? face->style_name : "");
  m.fullName = m.style == u"Regular" || m.style.empty() ? m.family : m.family + u" " + m.style;
}

// Collects the callbacks of FT_Outline_Decompose: Move starts a contour and the others append a
// segment to the latest one. The number leading each segment is its degree, which is also its
// count of points. Coordinates arrive in 64ths of a pixel.
struct OutlineBuilder {
  KxGlyphOutline contours;
  static KxOutlinePoint At(const FT_Vector* v) { return {v->x / 64.0, v->y / 64.0}; }
  static OutlineBuilder& Of(void* user) { return *static_cast<OutlineBuilder*>(user); }
  static int Move(const FT_Vector* to, void* user) {
    Of(user).contours.push_back({At(to), {}});
    return 0;
  }
  static int Line(const FT_Vector* to, void* user) { return Of(user).Add({1, {At(to)}}); }
  static int Conic(const FT_Vector* c, const FT_Vector* to, void* user) { return Of(user).Add({2, {At(c), At(to)}}); }
  static int Cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    return Of(user).Add({3, {At(c1), At(c2), At(to)}});
  }
  int Add(const KxOutlineSegment& s) {
    // A segment before any Move has no contour to join; a nonzero result stops the decomposition,
    // and Outline then returns nothing.
    if (contours.empty()) return 1;
    contours.back().segments.push_back(s);
    return 0;
  }
};

}  // namespace

// Any early return drops font, whose Library closes whatever had been opened by then.
std::shared_ptr<KxFontFace> KxFontFace::Open(const KxFontFile& file, double emPixels) {
  std::shared_ptr<KxFontFace> font(new KxFontFace());
  font->ft_ = std::make_unique<Library>();
  if (FT_Init_FreeType(&font->ft_->library) != 0) return nullptr;
  if (FT_New_Face(font->ft_->library, file.path.c_str(), file.index, &font->ft_->face) != 0) return nullptr;
  FT_Face face = font->ft_->face;
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return nullptr;
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  // Clamped before use, so that the glyph size and the metrics are based on the same em.
  emPixels = std::clamp(emPixels, 1.0, 16384.0);
  // At 72 dpi a point is a pixel, and sizes are in 64ths: 12.5 pixels is passed as 800. The zero
  // width means the same as the height.
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(emPixels * 64)), 72, 72) != 0) return nullptr;
  FillMetrics(face, emPixels, font->metrics_);
  return font;
}

// Defined here because destroying the Library held by ft_ needs its full type, which only this
// source has.
KxFontFace::~KxFontFace() = default;

unsigned KxFontFace::GlyphOf(char32_t c) const {
  const std::lock_guard guard(lock_);
  // Gives 0, the missing glyph, for a character the font does not map.
  return FT_Get_Char_Index(ft_->face, c);
}

LONG KxFontFace::Advance(unsigned glyph) {
  const std::lock_guard guard(lock_);
  if (auto found = advances_.find(glyph); found != advances_.end()) return found->second;
  // A transform would also alter the advance, and the stored value must hold for the upright
  // glyph.
  FT_Set_Transform(ft_->face, nullptr, nullptr);
  LONG advance = 0;
  // Loaded with the same monochrome hinting as Render, so advances suit the bitmaps. Adding 32
  // rounds 64ths to the nearest pixel: 608 is 9.5 and gives 10.
  if (FT_Load_Glyph(ft_->face, glyph, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) == 0)
    advance = static_cast<LONG>((ft_->face->glyph->advance.x + 32) >> 6);
  // A glyph that fails to load is remembered too, with advance 0.
  advances_.emplace(glyph, advance);
  return advance;
}

std::optional<KxGlyphBitmap> KxFontFace::Render(unsigned glyph, const KxGlyphMatrix& m) {
  const std::lock_guard guard(lock_);
  FT_Matrix matrix = ToFt(m);
  FT_Set_Transform(ft_->face, m.IsIdentity() ? nullptr : &matrix, nullptr);
  const FT_Error error =
      FT_Load_Glyph(ft_->face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME | FT_LOAD_NO_BITMAP);
  // Reset before the error check, so success and failure both leave the face untransformed.
  FT_Set_Transform(ft_->face, nullptr, nullptr);
  if (error != 0) return std::nullopt;
  const FT_GlyphSlot slot = ft_->face->glyph;
  const FT_Bitmap& b = slot->bitmap;
  if (b.pixel_mode != FT_PIXEL_MODE_MONO) return std::nullopt;
  KxGlyphBitmap out{slot->bitmap_left, slot->bitmap_top, static_cast<LONG>(b.width), static_cast<LONG>(b.rows), {}};
  out.ink.resize(static_cast<size_t>(b.width) * b.rows);
  for (unsigned y = 0; y < b.rows; ++y) {
    // The pitch is signed and can exceed the bytes a row needs; the cast keeps the product from
    // being computed as unsigned.
    const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
    // Eight pixels to a byte, leftmost in the top bit: x = 10 reads byte 1, shifted right by 5.
    // The result has one byte per pixel, 0 or 1.
    for (unsigned x = 0; x < b.width; ++x) out.ink[y * b.width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
  }
  return out;
}

std::optional<KxGlyphOutline> KxFontFace::Outline(unsigned glyph, const KxGlyphMatrix& m) {
  const std::lock_guard guard(lock_);
  FT_Set_Transform(ft_->face, nullptr, nullptr);
  // Hinting is left out so the shape stays true to the design instead of being fitted to the pixel
  // grid.
  if (FT_Load_Glyph(ft_->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
  FT_Outline& outline = ft_->face->glyph->outline;
  if (!m.IsIdentity()) {
    FT_Matrix matrix = ToFt(m);
    // Changes the outline in the glyph slot itself, which the next load overwrites.
    FT_Outline_Transform(&outline, &matrix);
  }
  static const FT_Outline_Funcs funcs{
      &OutlineBuilder::Move, &OutlineBuilder::Line, &OutlineBuilder::Conic, &OutlineBuilder::Cubic, 0, 0};
  OutlineBuilder builder;
  if (FT_Outline_Decompose(&outline, &funcs, &builder) != 0) return std::nullopt;
  return std::move(builder.contours);
}

std::shared_ptr<KxFontFace> KxOpenFace(std::u16string_view face, LONG height, int weight, bool italic) {
  const std::optional<KxFontFile> file = KxFindFontFile(face, weight, italic);
  if (!file) return nullptr;
  // A negative height is the em size itself. It is widened before the sign change, since the
  // smallest LONG has no positive counterpart.
  if (height < 0) return KxCachedFace(*file, -static_cast<double>(height));
  // A cell height: first open at any size to learn how the em relates to the cell.
  const LONG cell = height == 0 ? kDefaultCellHeight : height;
  // The probe goes through the cache as well, so other cell heights of the same file can reuse it.
  std::shared_ptr<KxFontFace> probe = KxCachedFace(*file, 1000);
  if (!probe) return nullptr;
  const double cellAt1000 = probe->Metrics().ascent + probe->Metrics().descent;
  // Without a usable cell height there is no ratio to divide by, so the 1000-pixel face itself is
  // returned.
  if (cellAt1000 <= 0) return probe;
  // If the cell is 1117 pixels at an em of 1000, a cell of 16 needs an em of about 14.32; the
  // fraction is kept.
  return KxCachedFace(*file, cell * 1000.0 / cellAt1000);
}
