/*
 * Decodes and edits a packed colour value whose top byte decides how the lower 24 bits are read.
 * Indexed colours take their components from the current palette, and a colour with a palette of
 * its own first makes that one current, so Red, Green, Blue and ColorIndex can change module-wide
 * state although they are const. The static tests and ColorIndexOf work on a bare value and leave
 * the current palette alone. Each constructor enters the object in the register of live colours
 * and the destructor takes it out.
 */
#include "core/color/EntityColor.h"

#include "core/geometry/PaletteColor.h"
#include "core/storage/ObjectStorage.h"

kxCmEntityColor::kxCmEntityColor() { EnterLiveColors(); }

kxCmEntityColor::kxCmEntityColor(int index) {
  SetColorIndex(index);
  EnterLiveColors();
}

kxCmEntityColor::kxCmEntityColor(BYTE red, BYTE green, BYTE blue) {
  SetRGB(red, green, blue);
  EnterLiveColors();
}

kxCmEntityColor::kxCmEntityColor(KxColorMethod method) : m_value(static_cast<DWORD>(method) << 24) {
  EnterLiveColors();
}

kxCmEntityColor::kxCmEntityColor(const kxCmEntityColor& other) : m_value(other.m_value), m_palette(other.m_palette) {
  // The register goes by address, so a copy must enter itself; it gains nothing from the entry of
  // other.
  EnterLiveColors();
}

kxCmEntityColor& kxCmEntityColor::operator=(const kxCmEntityColor& other) {
  // Owner and tag stay those of the target, since assignment changes the colour and not whose
  // colour it is.
  m_value = other.m_value;
  m_palette = other.m_palette;
  return *this;
}

kxCmEntityColor::~kxCmEntityColor() { LeaveLiveColors(); }

void* kxCmEntityColor::operator new(std::size_t size) {
  return KxObjectStorage::Current().Allocate(size, KxBlockKind::kColor);
}

void kxCmEntityColor::operator delete(void* block) noexcept { KxObjectStorage::Free(block); }

DWORD kxCmEntityColor::PaletteEntry(int index) const {
  // The palette stays current after the call, so a later indexed colour without one of its own is
  // looked up there too.
  MakePaletteCurrent();
  return KxPaletteEntry(GetCurrentPalette(), index);
}

BYTE kxCmEntityColor::Red() const {
  // Palette entries hold red in the low byte, the packed value holds it in bits 16 to 23, hence
  // the different shifts in the two branches.
  if (IsIndexed()) return static_cast<BYTE>(PaletteEntry(Index()));
  return static_cast<BYTE>(m_value >> 16);
}

BYTE kxCmEntityColor::Green() const {
  if (IsIndexed()) return static_cast<BYTE>(PaletteEntry(Index()) >> 8);
  return static_cast<BYTE>(m_value >> 8);
}

BYTE kxCmEntityColor::Blue() const {
  if (IsIndexed()) return static_cast<BYTE>(PaletteEntry(Index()) >> 16);
  return static_cast<BYTE>(m_value);
}

short kxCmEntityColor::ColorIndex() const {
  MakePaletteCurrent();
  return ColorIndexIn(GetCurrentPalette());
}

short kxCmEntityColor::ColorIndexIn(const KxPalette& palette) const {
  return ColorIndexOf(m_value, m_palette.get(), palette);
}

short kxCmEntityColor::ColorIndexOf(DWORD value, const KxPalette* own, const KxPalette& palette) {
  switch (static_cast<BYTE>(value >> 24)) {
    case kxColorMethodIndexed:
      return static_cast<short>(value & 0xFFFF);
    case kxColorMethodByLayer:
      return kByLayerIndex;
    case kxColorMethodByBlock:
      return kByBlockIndex;
    // The program writes the foreground as index 7; its RGB bits are empty and
    // would otherwise map to the darkest grey.
    case kxColorMethodForeground:
      return kForegroundIndex;
    default:
      break;
  }
  const KxPalette& lookup = own ? *own : palette;
  return static_cast<short>(KxNearestPaletteColor(lookup.GetEntries(), kKxPaletteSize, static_cast<BYTE>(value >> 16),
                                                  static_cast<BYTE>(value >> 8), static_cast<BYTE>(value)));
}

bool kxCmEntityColor::IsByLayer(DWORD value) {
  // Both spellings count: 0xC0000000 by its method, 0xC3000000 as index 0.
  return MethodOf(value) == kxColorMethodByLayer || (IsIndexed(value) && IndexOf(value) == kByLayerIndex);
}

bool kxCmEntityColor::IsByBlock(DWORD value) {
  return MethodOf(value) == kxColorMethodByBlock || (IsIndexed(value) && IndexOf(value) == kByBlockIndex);
}

bool kxCmEntityColor::IsIndexZero(DWORD value) { return IsIndexed(value) && IndexOf(value) == 0; }

bool kxCmEntityColor::IsForeground(DWORD value) {
  return MethodOf(value) == kxColorMethodForeground || (IsIndexed(value) && IndexOf(value) == kForegroundIndex);
}

bool kxCmEntityColor::IsTrueOrIndexed(DWORD value) {
  return MethodOf(value) == kxColorMethodTrueColor || (IsIndexed(value) && IndexOf(value) <= kByBlockIndex);
}

bool kxCmEntityColor::IsPlainColor(DWORD value) {
  // 0xC3000007 passes as an ordinary index, while 0xC5000000 fails because its method is neither
  // true colour nor indexed.
  return IsTrueOrIndexed(value) && !IsIndexZero(value) && !IsByBlock(value) && !IsByLayer(value);
}

COLORREF kxCmEntityColor::ToColorRef() const {
  switch (ColorMethod()) {
    case kxColorMethodIndexed:
      return PaletteEntry(Index());
    case kxColorMethodTrueColor:
      return static_cast<COLORREF>(Red()) | (static_cast<COLORREF>(Green()) << 8) |
             (static_cast<COLORREF>(Blue()) << 16);
    default:
      return 0;
  }
}

int kxCmEntityColor::SetIndexOf(DWORD& value, int index) {
  if (index < 0 || index > kByBlockIndex) return kByBlockIndex;
  // The whole value is rewritten, method included, so a true colour becomes indexed; index 256
  // gives 0xC3000100.
  value = 0xC3000000u + static_cast<DWORD>(index);
  return index;
}

void kxCmEntityColor::SetRGB(BYTE red, BYTE green, BYTE blue) {
  m_value = (static_cast<DWORD>(kxColorMethodTrueColor) << 24) | (static_cast<DWORD>(red) << 16) |
            (static_cast<DWORD>(green) << 8) | blue;
}

void kxCmEntityColor::SetRGB(COLORREF rgb) {
  // COLORREF has red lowest, the packed value has blue lowest: 0x000000FF becomes 0xC2FF0000.
  SetRGB(static_cast<BYTE>(rgb), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb >> 16));
}

void kxCmEntityColor::SetByte(int shift, BYTE value) {
  // Clears the target byte before filling it: 0xC2102030 with shift 8 and value 0xFF becomes
  // 0xC210FF30.
  m_value = (m_value & ~(0xFFu << shift)) | (static_cast<DWORD>(value) << shift);
}

void kxCmEntityColor::SetRed(BYTE red) { SetByte(16, red); }
void kxCmEntityColor::SetGreen(BYTE green) { SetByte(8, green); }
void kxCmEntityColor::SetBlue(BYTE blue) { SetByte(0, blue); }
void kxCmEntityColor::SetColorMethod(BYTE method) { SetByte(24, method); }
