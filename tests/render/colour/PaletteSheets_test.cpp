#include "render/colour/ColorTable.h"
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/platform/gdi/GoldenSheet.h"

#include <gtest/gtest.h>

namespace {

constexpr LONG kSwatch = 14;
constexpr LONG kGap = 4;
constexpr LONG kPitch = kSwatch + kGap;
constexpr LONG kColumns = 16;
constexpr LONG kSheet = kColumns * kPitch + kGap;

// The 256 entries of the default table as swatches, 16 to a row in index
// order, over a background; entry 0 shows as the background it stands for.
KxPicture Swatches(COLORREF background) {
  KxColorTableRef table = CColorTable::Create();
  table->SetColor(background, 0);
  KxTestSurface surface(kSheet, kSheet, 24, background);
  for (int index = 0; index < kKxPaletteSize; ++index) {
    const LONG left = kGap + (index % kColumns) * kPitch;
    const LONG top = kGap + (index / kColumns) * kPitch;
    const RECT swatch{left, top, left + kSwatch, top + kSwatch};
    HBRUSH brush = CreateSolidBrush(table->GetColor(index));
    FillRect(surface.dc(), &swatch, brush);
    DeleteObject(brush);
  }
  return KxPicture{surface.width(), surface.height(), surface.Colours()};
}

TEST(PaletteSheets, DefaultSwatchesOnALightAndADarkBackground) {
  // On white, entry 7 (the foreground) turns black; on black it stays white.
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "palette_light", Swatches(RGB(255, 255, 255))));
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "palette_dark", Swatches(RGB(0, 0, 0))));
}

}  // namespace
