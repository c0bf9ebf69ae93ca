#include "render/colour/ColorTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/mfc/ArchiveException.h"
#include "render/colour/ColorTableOwner.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::Concat;
using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

constexpr DWORD Rgb(int r, int g, int b) { return static_cast<DWORD>(r | (g << 8) | (b << 16)); }
constexpr DWORD kWhite = Rgb(255, 255, 255);
constexpr DWORD kBlack = Rgb(0, 0, 0);

// A grey as far from black as asked, to the nearest unit below (r = g = b).
int GreyComponentAt(double distanceFromBlack) { return static_cast<int>(distanceFromBlack / std::sqrt(3.0)); }

TEST(ColorTable, NewTableHoldsTheDefaultEntries) {
  struct Row {
    int index, red, green, blue;
  };
  const Row rows[] = {
      {0, 0, 0, 0},         {1, 255, 0, 0},       {2, 255, 255, 0},     {3, 0, 255, 0},      {4, 0, 255, 255},
      {5, 0, 0, 255},       {6, 255, 0, 255},     {7, 255, 255, 255},   {8, 128, 128, 128},  {9, 192, 192, 192},
      {10, 255, 0, 0},      {11, 255, 127, 127},  {12, 204, 0, 0},      {13, 204, 102, 102}, {19, 76, 38, 38},
      {20, 255, 63, 0},     {21, 255, 159, 127},  {25, 153, 95, 76},    {30, 255, 127, 0},   {45, 153, 133, 76},
      {60, 191, 255, 0},    {90, 0, 255, 0},      {130, 0, 255, 255},   {170, 0, 0, 255},    {210, 255, 0, 255},
      {240, 255, 0, 63},    {249, 76, 38, 47},    {250, 51, 51, 51},    {251, 91, 91, 91},   {252, 132, 132, 132},
      {253, 173, 173, 173}, {254, 214, 214, 214}, {255, 255, 255, 255},
  };
  const KxColorTableRef table = CColorTable::Create();
  for (const Row& row : rows) EXPECT_EQ(table->GetColor(row.index), Rgb(row.red, row.green, row.blue)) << row.index;

  // Changed entries come back with SetDefaultColors, entry 7 with no
  // foreground step of its own.
  table->SetColor(Rgb(250, 250, 250), 0);
  table->SetColor(Rgb(1, 2, 3), 200);
  table->SetDefaultColors();
  EXPECT_EQ(table->GetColor(0), kBlack);
  EXPECT_EQ(table->GetColor(7), kWhite);
  EXPECT_EQ(table->GetColor(200), KxDefaultPaletteEntries()[200]);
}

TEST(ColorTable, LookupsAndStoresClampTheirIndices) {
  const KxColorTableRef table = CColorTable::Create();
  table->SetColor(Rgb(9, 9, 9), 0);
  EXPECT_EQ(table->GetColor(-1), Rgb(9, 9, 9));
  EXPECT_EQ(table->GetColor(256), kWhite);  // the foreground, not entry 255
  table->SetColor(Rgb(1, 2, 3), 255);
  EXPECT_EQ(table->GetColor(300), kWhite);

  table->SetColor(Rgb(4, 5, 6), 999);
  EXPECT_EQ(table->GetEntries()[255], Rgb(4, 5, 6));
  table->SetColor(Rgb(7, 8, 9), -3);
  EXPECT_EQ(table->GetEntries()[0], Rgb(7, 8, 9));
}

TEST(ColorTable, ForegroundTurnsBlackOnlyWhenTheBackgroundComesWithin64OfIt) {
  const KxColorTableRef table = CColorTable::Create();
  // (32,32,32) lies 55.4 from black: well apart from white.
  table->SetColor(Rgb(32, 32, 32), 0);
  EXPECT_EQ(table->GetColor(7), kWhite);
  table->SetColor(Rgb(240, 240, 240), 0);
  EXPECT_EQ(table->GetColor(7), kBlack);

  // The distance of 64 itself: (255,255,191) is 64 from white exactly.
  table->SetDefaultColors();
  table->SetColor(Rgb(255, 255, 191), 0);
  EXPECT_EQ(table->GetColor(7), kBlack);
  table->SetDefaultColors();
  table->SetColor(Rgb(255, 255, 190), 0);  // 65 apart
  EXPECT_EQ(table->GetColor(7), kWhite);
}

TEST(ColorTable, ForegroundRuleRunsForEntriesZeroAndSevenOnly) {
  const KxColorTableRef table = CColorTable::Create();
  table->SetColor(Rgb(20, 20, 20), 0);
  table->SetColor(Rgb(10, 10, 10), 7);  // close to a dark background: white
  EXPECT_EQ(table->GetColor(7), kWhite);

  // A white background stored as it is keeps a white foreground until entry
  // 0 or 7 is set.
  KxPaletteEntries entries = KxDefaultPaletteEntries();
  entries[0] = kWhite;
  table->SetEntries(entries);
  table->SetColor(kWhite, 8);
  EXPECT_EQ(table->GetColor(7), kWhite);
  table->SetColor(kWhite, 7);
  EXPECT_EQ(table->GetColor(7), kBlack);
}

TEST(ColorTable, ContrastColorFollowsTheBackground) {
  const KxColorTableRef table = CColorTable::Create();
  const DWORD green = Rgb(0, 255, 0);
  // Black background: a colour apart from it XORs to itself.
  EXPECT_EQ(table->ContrastColor(green, false), green);
  // Fill: always background XOR colour.
  table->SetColor(Rgb(0x10, 0x20, 0x30), 0);
  EXPECT_EQ(table->ContrastColor(Rgb(0x10, 0x20, 0x31), true), Rgb(0, 0, 1));

  struct Case {
    DWORD background, colour, expected;
  };
  const int within = GreyComponentAt(64.0);      // 36: 62.4 from black
  const int beyond = GreyComponentAt(64.0) + 1;  // 37: 64.1 from black
  const Case cases[] = {
      // apart from the background by more than 64: colour XOR background
      {kBlack, Rgb(beyond, beyond, beyond), Rgb(beyond, beyond, beyond)},
      {Rgb(100, 0, 0), Rgb(165, 0, 0), Rgb(100 ^ 165, 0, 0)},
      // 64 or nearer over a light background: unchanged
      {kWhite, Rgb(250, 250, 250), Rgb(250, 250, 250)},
      {Rgb(149, 133, 105), Rgb(159, 133, 105), Rgb(159, 133, 105)},  // 220.4994 from white
      // 64 or nearer over a background 220.5 or more from white: inverted
      {Rgb(154, 139, 97), Rgb(164, 139, 97), Rgb(164, 139, 97) ^ kWhite},  // 220.5017 from white
      {kBlack, Rgb(within, within, within), Rgb(within, within, within) ^ kWhite},
      {Rgb(100, 0, 0), Rgb(164, 0, 0), Rgb(164, 0, 0) ^ kWhite},  // exactly 64 apart
  };
  for (const Case& c : cases) {
    table->SetEntries(KxDefaultPaletteEntries());
    table->SetColor(c.background, 0);
    EXPECT_EQ(table->ContrastColor(c.colour, false), c.expected) << std::hex << c.background << " " << c.colour;
  }
  EXPECT_EQ(CColorTable::GetFeedbackRop(), 7);
}

TEST(ColorTable, NearestIndexPrefersSevenThenTheLowestAndNeverTheBackground) {
  const KxColorTableRef table = CColorTable::Create();
  WORD index = 0;
  EXPECT_TRUE(table->NearestIndex(Rgb(255, 0, 0), index));
  EXPECT_EQ(index, 1);  // entries 1 and 10 are both pure red
  table->NearestIndex(kWhite, index);
  EXPECT_EQ(index, 7);  // 7 and 255 are both white: 7 wins its ties
  // Entry 0 is black, yet never chosen: of the entries 76 from black
  // (18, 58, 98, ...) the lowest.
  table->NearestIndex(kBlack, index);
  EXPECT_EQ(index, 18);

  // Entry 255 equal to the background: its value means the foreground.
  table->SetColor(Rgb(40, 50, 60), 0);
  table->SetColor(Rgb(40, 50, 60), 255);
  table->NearestIndex(Rgb(40, 50, 60), index);
  EXPECT_EQ(index, 7);
  table->SetColor(Rgb(41, 50, 60), 255);
  table->NearestIndex(Rgb(41, 50, 60), index);
  EXPECT_EQ(index, 255);

  LONG id = 0;
  ASSERT_EQ(table->GetNearestColorId(static_cast<LONG>(Rgb(255, 0, 0)), &id), S_OK);
  EXPECT_EQ(id, 1);
}

// --- the archive record ----------------------------------------------------

// Entry 0 (0x11,0x22,0x33), entry 1 (0xDD,0xEE,0xFF), entry 255 with a top
// byte set, which the record keeps; every other entry 0.
KxPaletteEntries MarkedEntries() {
  KxPaletteEntries entries{};
  entries[0] = 0x00332211;
  entries[1] = 0x00FFEEDD;
  entries[255] = 0x01020304;
  return entries;
}

std::vector<std::uint8_t> MarkedRecord() {
  return Concat({HexBytes("11223300 | DDEEFF00 # entries 0 and 1"), std::vector<std::uint8_t>(253 * 4, 0),
                 HexBytes("04030201 # entry 255")});
}

TEST(ColorTable, ArchiveRecordIsTheEntriesAsTheyAre) {
  const KxColorTableRef table = CColorTable::Create();
  table->SetEntries(MarkedEntries());
  const std::vector<std::uint8_t> written = StoreBytes({}, [&](CKxArchive& a) { table->Serialize(a); });
  EXPECT_EQ(ToHex(written), ToHex(MarkedRecord()));

  // Read back into a default table: every entry, no foreground rule (entry 7
  // is 0 like the background).
  const KxColorTableRef back = CColorTable::Create();
  std::vector<std::uint8_t> record = MarkedRecord();
  record.push_back(0xAB);
  EXPECT_EQ(LoadBytes({}, record, [&](CKxArchive& a) { back->Serialize(a); }), 1u);
  EXPECT_EQ(std::memcmp(back->GetEntries(), MarkedEntries().data(), CColorTable::kRecordBytes), 0);
}

TEST(ColorTable, ShortArchiveRecordThrowsAndLeavesTheTable) {
  const KxColorTableRef table = CColorTable::Create();
  std::vector<std::uint8_t> record = MarkedRecord();
  record.resize(record.size() - 1);
  EXPECT_THROW(LoadBytes({}, record, [&](CKxArchive& a) { table->Serialize(a); }), CArchiveException);
  EXPECT_EQ(std::memcmp(table->GetEntries(), KxDefaultPaletteEntries().data(), CColorTable::kRecordBytes), 0);
}

// --- the global form ---------------------------------------------------------

// A block of exactly these bytes.
HGLOBAL BlockOf(const std::vector<std::uint8_t>& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (block == nullptr) return nullptr;
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

TEST(ColorTable, GlobalFormRoundTrips) {
  const KxColorTableRef table = CColorTable::Create();
  table->SetEntries(MarkedEntries());
  HGLOBAL block = table->SaveToGlobal();
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(GlobalSize(block), 1028u);
  const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(block));
  EXPECT_EQ(ToHex({bytes, 1028}), ToHex(Concat({HexBytes("00040000 # 1024 bytes follow"), MarkedRecord()})));
  GlobalUnlock(block);

  const KxColorTableRef back = CColorTable::Create();
  EXPECT_TRUE(back->LoadFromGlobal(block));
  EXPECT_EQ(std::memcmp(back->GetEntries(), table->GetEntries(), CColorTable::kRecordBytes), 0);
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(ColorTable, GlobalFormCopiesItsCountOfBytesAndNoMore) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> block;
    bool loaded;
    DWORD entry0, entry1, entry2, entry255;
  };
  const DWORD red = Rgb(255, 0, 0);
  const DWORD yellow = Rgb(255, 255, 0);
  std::vector<std::uint8_t> oversized = Concat({HexBytes("FFFF0000"), MarkedRecord()});
  oversized.resize(4 + 0xFFFF, 0xEE);  // a count above 1024, as many bytes behind it
  const Case cases[] = {
      {"five bytes: entry 0 and one byte of entry 1", HexBytes("05000000 | 11223300 | 07"), true, 0x00332211,
       0x00000007, yellow, kWhite},
      {"count 0", HexBytes("00000000"), true, kBlack, red, yellow, kWhite},
      {"count above 1024 is cut to the table", oversized, true, 0x00332211, 0x00FFEEDD, 0, 0x01020304},
      {"count beyond the block", HexBytes("09000000 | 11223300 | 07"), false, kBlack, red, yellow, kWhite},
      {"count above 1024 beyond the block", Concat({HexBytes("01040000"), MarkedRecord()}), false, kBlack, red, yellow,
       kWhite},
      {"count below 0", Concat({HexBytes("FFFFFFFF"), MarkedRecord()}), false, kBlack, red, yellow, kWhite},
      {"no count", HexBytes("0400"), false, kBlack, red, yellow, kWhite},
  };
  for (const Case& c : cases) {
    const KxColorTableRef table = CColorTable::Create();
    HGLOBAL block = BlockOf(c.block);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(table->LoadFromGlobal(block), c.loaded) << c.name;
    EXPECT_EQ(table->GetEntries()[0], c.entry0) << c.name;
    EXPECT_EQ(table->GetEntries()[1], c.entry1) << c.name;
    EXPECT_EQ(table->GetEntries()[255], c.entry255) << c.name;
    EXPECT_EQ(table->GetEntries()[2], c.entry2) << c.name;
    GlobalFree(block);
  }
}

TEST(ColorTable, NullOrFreedBlockChangesNothing) {
  const KxColorTableRef table = CColorTable::Create();
  EXPECT_FALSE(table->LoadFromGlobal(nullptr));
  HGLOBAL block = table->SaveToGlobal();
  ASSERT_NE(block, nullptr);
  GlobalFree(block);
  table->SetColor(Rgb(1, 2, 3), 5);
  EXPECT_FALSE(table->LoadFromGlobal(block));
  EXPECT_EQ(table->GetColor(5), Rgb(1, 2, 3));
}

}  // namespace
