/*
 * Checks the 256-entry default palette and the reference-counted palette object built from it. The
 * first tests pin the table, the next ones cover editing and lookup outside the table's range, and
 * the last ones cover lifetime and the automation interfaces. Create hands back a KxPaletteRef
 * that owns one reference, and the later count checks build on that.
 */
#include "core/color/DefaultPalette.h"

#include <gtest/gtest.h>

#include "core/automation/TypeLibrary.h"

namespace {

// Red goes in the lowest byte, as in a COLORREF.
DWORD Rgb(int r, int g, int b) { return static_cast<DWORD>(r | (g << 8) | (b << 16)); }

struct Entry {
  int index;
  int red, green, blue;
};

// The basic colours, a row of every hue sector at each level and saturation,
// and the greys.
const Entry kTellingEntries[] = {
    {0, 0, 0, 0},         {1, 255, 0, 0},       {2, 255, 255, 0},     {3, 0, 255, 0},      {4, 0, 255, 255},
    {5, 0, 0, 255},       {6, 255, 0, 255},     {7, 255, 255, 255},   {8, 128, 128, 128},  {9, 192, 192, 192},
    {10, 255, 0, 0},      {11, 255, 127, 127},  {12, 204, 0, 0},      {13, 204, 102, 102}, {19, 76, 38, 38},
    {20, 255, 63, 0},     {21, 255, 159, 127},  {25, 153, 95, 76},    {30, 255, 127, 0},   {45, 153, 133, 76},
    {60, 191, 255, 0},    {90, 0, 255, 0},      {130, 0, 255, 255},   {170, 0, 0, 255},    {210, 255, 0, 255},
    {240, 255, 0, 63},    {249, 76, 38, 47},    {250, 51, 51, 51},    {251, 91, 91, 91},   {252, 132, 132, 132},
    {253, 173, 173, 173}, {254, 214, 214, 214}, {255, 255, 255, 255},
};

// Entries 10 to 13 show the pattern within a hue: 10 is full red, 11 lifts its zeros to 127, 12
// lowers 255 to 204, and 13 does both with 204 and 102.
TEST(DefaultPalette, HoldsTheTellingEntries) {
  const KxPaletteEntries& entries = KxDefaultPaletteEntries();
  for (const Entry& e : kTellingEntries)
    EXPECT_EQ(entries[e.index], Rgb(e.red, e.green, e.blue)) << "entry " << e.index;
}

TEST(DefaultPalette, LeavesTheTopByteOfEveryEntryClear) {
  // Entries are handed out as plain 0x00bbggrr values, so a set top byte would break comparisons
  // with them.
  for (DWORD entry : KxDefaultPaletteEntries()) EXPECT_EQ(entry >> 24, 0u);
}

TEST(DefaultPalette, NewPaletteStartsWithTheDefaultsAndClampsEntryIndices) {
  KxPaletteRef ref = CKxDefaultPalette::Create();
  auto* palette = static_cast<CKxDefaultPalette*>(ref.get());
  EXPECT_EQ(palette->GetEntries()[7], Rgb(255, 255, 255));

  // Indices outside the table are moved to its nearest end, not refused: -4 writes entry 0 and 999
  // writes entry 255.
  palette->SetEntry(-4, Rgb(1, 2, 3));
  palette->SetEntry(999, Rgb(4, 5, 6));
  EXPECT_EQ(palette->GetEntries()[0], Rgb(1, 2, 3));
  EXPECT_EQ(palette->GetEntries()[255], Rgb(4, 5, 6));

  palette->SetDefaultColors();
  EXPECT_EQ(palette->GetEntries()[0], Rgb(0, 0, 0));
}

TEST(DefaultPalette, EntryLookupReadsForegroundAboveTheTableAndBackgroundBelowIt) {
  KxPaletteRef ref = CKxDefaultPalette::Create();
  // Entry 0 is changed from its default black, so the lookup at -1 shows that the background is
  // read from this palette and is not a constant.
  static_cast<CKxDefaultPalette*>(ref.get())->SetEntry(0, Rgb(9, 9, 9));
  EXPECT_EQ(KxPaletteEntry(*ref.get(), -1), Rgb(9, 9, 9));
  EXPECT_EQ(KxPaletteEntry(*ref.get(), 256), Rgb(255, 255, 255));
  EXPECT_EQ(KxPaletteEntry(*ref.get(), 300), Rgb(255, 255, 255));
  EXPECT_EQ(KxPaletteEntry(*ref.get(), 1), Rgb(255, 0, 0));
}

TEST(DefaultPalette, ReferencesKeepThePaletteAliveUntilTheLastGoes) {
  KxPaletteRef first = CKxDefaultPalette::Create();
  KxPaletteRef second = first;
  first.reset();
  // Still readable through the second reference (the sanitizer build checks).
  EXPECT_EQ(second->GetEntries()[1], Rgb(255, 0, 0));
  // One reference is left after the reset, so AddRef returns 2. The extra reference is given back
  // at once, because second still releases its own.
  EXPECT_EQ(second->AddRef(), 2u);
  EXPECT_EQ(second->Release(), 1u);
}

TEST(DefaultPalette, IsAnAutomationPaletteOnItsOwnCount) {
  ASSERT_TRUE(KxLoadTypeInfos(9));
  KxPaletteRef ref = CKxDefaultPalette::Create();
  for (const IID& iid : {IID_IUnknown, IID_IDispatch, IID_kxPalette}) {
    void* answer = nullptr;
    ASSERT_EQ(ref->QueryInterface(iid, &answer), S_OK);
    EXPECT_EQ(answer, static_cast<kxPalette*>(ref.get()));
    // Gives back the query's reference and shows that it was counted on the palette itself,
    // leaving only the one held by ref.
    EXPECT_EQ(ref->Release(), 1u);
  }
  // Starts non-null to show that a failed query clears the pointer.
  void* none = ref.get();
  EXPECT_EQ(ref->QueryInterface(IID_kxColor, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);

  ITypeInfo* info = nullptr;
  ASSERT_EQ(ref->GetTypeInfo(0, 0, &info), S_OK);
  EXPECT_EQ(info, KxGetCachedTypeInfo(IID_kxPalette));
  // GetTypeInfo gave the caller a reference of its own, which has to go back before the cache is
  // emptied.
  info->Release();
  // With the cache empty, the same palette can no longer describe itself, and the stale info
  // pointer must come back null. Tests that need the descriptions load them again.
  KxReleaseTypeInfos();
  EXPECT_EQ(ref->GetTypeInfo(0, 0, &info), TYPE_E_LIBNOTREGISTERED);
  EXPECT_EQ(info, nullptr);
}

}  // namespace
