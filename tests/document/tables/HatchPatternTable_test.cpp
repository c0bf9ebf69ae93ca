/*
 * Checks the in-memory hatch pattern table: its built-in content, lookup, adding, renaming,
 * copying and the transformed copy handed to callers. Most tests start from BuiltIn, a fresh table
 * of 53 patterns, and use positions in it, such as 0 for ANGLE and 1 for ANSI31, so the built-in
 * order matters to them. Line data is compared after decoding, or as raw bytes where two records
 * must be identical.
 */
#include "document/tables/HatchPatternTable.h"

#include <gtest/gtest.h>

#include <string>

#include "core/geometry/Constants.h"
#include "tests/document/tables/HatchTestSupport.h"

namespace {

using quarn::test::FamiliesOf;

KxHatchPatternTable BuiltIn() {
  KxHatchPatternTable table;
  table.InitHatchPatterns();
  return table;
}

TEST(HatchPatternTable, BuiltInPatternsInTheirOrder) {
  const std::vector<std::string> expected = {
      "ANGLE",    "ANSI31",   "ANSI32", "ANSI33",   "ANSI34",   "ANSI35",  "ANSI36",   "ANSI37",   "ANSI38",
      "AR-B816",  "AR-B816C", "AR-B88", "AR-BRELM", "AR-BRSTD", "AR-CONC", "AR-HBONE", "AR-PARQ1", "AR-RROOF",
      "AR-RSHKE", "AR-SAND",  "BOX",    "BRASS",    "BRICK",    "BRSTONE", "CLAY",     "CORK",     "CROSS",
      "DASH",     "DOLMIT",   "DOTS",   "EARTH",    "ESCHER",   "FLEX",    "GRASS",    "GRATE",    "HEX",
      "HONEY",    "HOUND",    "INSUL",  "LINE",     "MUDST",    "NET",     "NET3",     "PLAST",    "PLASTI",
      "SACNCR",   "SQUARE",   "STARS",  "STEEL",    "SWAMP",    "TRANS",   "TRIANG",   "ZIGZAG"};
  const KxHatchPatternTable table = BuiltIn();
  std::vector<std::string> names;
  for (const KxHatchPatternRecord& record : table.GetRecords()) names.push_back(record.GetNameText());
  EXPECT_EQ(expected, names);
}

TEST(HatchPatternTable, EveryBuiltInRecordHoldsItsLineCountOfFamilies) {
  const KxHatchPatternTable table = BuiltIn();
  for (const KxHatchPatternRecord& record : table.GetRecords()) {
    std::vector<KxHatchLineFamily> families;
    EXPECT_TRUE(KxDecodeHatchFamilies(record.data, record.lineCount, families)) << record.GetNameText();
    // A record without lines would have nothing to decode, so the line count is checked on its
    // own.
    EXPECT_GT(record.lineCount, 0) << record.GetNameText();
  }
}

struct PatternShape {
  const char* name;
  WORD lines;
  LONG dataSize;
};

class BuiltInPatternShapes : public testing::TestWithParam<PatternShape> {};

// The size follows from the dash counts: ESCHER is 21 lines of two dashes, 21 * (42 + 16) = 1218
// bytes, and AR-CONC is 13 * 42 + 8 * 42 = 882.
TEST_P(BuiltInPatternShapes, LineCountAndDataSize) {
  const KxHatchPatternTable table = BuiltIn();
  const KxHatchPatternRecord* record = table.GetAt(table.FindNameAnsi(GetParam().name));
  ASSERT_NE(nullptr, record);
  EXPECT_EQ(GetParam().lines, record->lineCount);
  EXPECT_EQ(GetParam().dataSize, record->GetDataSize());
}

// ANGLE: 2 x (42 + 2 dashes); AR-CONC: 13 lines, 9 of 2 dashes and 4 of 6.
INSTANTIATE_TEST_SUITE_P(Patterns, BuiltInPatternShapes,
                         testing::Values(PatternShape{"ANSI31", 1, 42}, PatternShape{"ANGLE", 2, 116},
                                         PatternShape{"AR-CONC", 13, 13 * 42 + 8 * (9 * 2 + 4 * 6)},
                                         PatternShape{"ESCHER", 21, 21 * 58}, PatternShape{"ZIGZAG", 2, 116}));

TEST(HatchPatternTable, Ansi31Family) {
  const KxHatchPatternTable table = BuiltIn();
  const auto families = FamiliesOf(*table.GetAt(1));
  ASSERT_EQ(1u, families.size());
  EXPECT_EQ(45 * 0.017453292519943, families[0].angle);
  EXPECT_NEAR(-2.2450640303, families[0].offsetX, 1e-9);
  EXPECT_NEAR(2.2450640303, families[0].offsetY, 1e-9);
}

TEST(HatchPatternTable, InitLeavesAFilledTableAlone) {
  KxHatchPatternTable table;
  ASSERT_EQ(0, table.Add(u"MINE"));
  // Filling happens while the table is empty; a single pattern is enough to make this call do
  // nothing. Once FreeHatchPatterns has emptied the table, the same call brings in the 53
  // patterns.
  table.InitHatchPatterns();
  EXPECT_EQ(1, table.GetCount());
  table.FreeHatchPatterns();
  table.InitHatchPatterns();
  EXPECT_EQ(53, table.GetCount());
}

TEST(HatchPatternTable, FindNameIgnoresCase) {
  const KxHatchPatternTable table = BuiltIn();
  EXPECT_EQ(1, table.FindName(u"ansi31"));
  EXPECT_EQ(10, table.FindName(u"Ar-B816c"));
  // A mere prefix of "ANSI31" is no match, and neither is the empty name or one longer than the
  // 32-byte name field.
  EXPECT_EQ(-1, table.FindName(u"ANSI3"));
  EXPECT_EQ(-1, table.FindName(u""));
  EXPECT_EQ(-1, table.FindName(CString(std::u16string(40, u'A'))));
}

TEST(HatchPatternTable, AddReturnsAnExistingPatternWithoutGrowing) {
  KxHatchPatternTable table = BuiltIn();
  // Add uses the same case-blind match as FindName and returns the index already in use, so the
  // result alone doesn't tell whether a pattern was added.
  EXPECT_EQ(1, table.Add(u"Ansi31"));
  EXPECT_EQ(53, table.GetCount());
}

TEST(HatchPatternTable, AddAppendsOneFamilyLikeAnsi31) {
  KxHatchPatternTable table = BuiltIn();
  EXPECT_EQ(53, table.Add(u"MyPattern"));
  const KxHatchPatternRecord* added = table.GetAt(53);
  ASSERT_NE(nullptr, added);
  EXPECT_EQ("MyPattern", added->GetNameText());
  EXPECT_EQ(1, added->lineCount);
  // A new pattern starts with the same bytes as ANSI31, one family at 45 degrees, and is not left
  // without lines.
  EXPECT_EQ(table.GetAt(1)->data, added->data);
}

TEST(HatchPatternTable, AddRefusesLongNamesAndAFullTable) {
  KxHatchPatternTable table;
  // The 32-byte name field has to hold the terminator as well, so 31 characters is the longest
  // name accepted.
  EXPECT_EQ(-1, table.Add(CString(std::u16string(32, u'N'))));
  EXPECT_EQ(0, table.Add(CString(std::u16string(31, u'N'))));
  // Starts at 1 because the 31-character name took index 0. The names must differ: a repeated one
  // would return its old index and the table would not grow.
  for (int i = 1; i < KxHatchPatternTable::kMaxPatterns; ++i) {
    CString name;
    name.Format(u"P%d", i);
    ASSERT_EQ(i, table.Add(name));
  }
  EXPECT_EQ(-1, table.Add(u"ONE_MORE"));
  EXPECT_EQ(KxHatchPatternTable::kMaxPatterns, table.GetCount());
}

TEST(HatchPatternTable, SetNameKeepsTheOldNameWhenTooLong) {
  KxHatchPatternRecord record;
  ASSERT_TRUE(record.SetName(u"SHORT"));
  EXPECT_FALSE(record.SetName(CString(std::u16string(32, u'L'))));
  EXPECT_EQ(CString(u"SHORT"), record.GetName());
}

TEST(HatchPatternTable, AFullLineCountTakesNoMoreLines) {
  KxHatchPatternRecord record;
  // lineCount is a WORD, so 0xFFFE leaves room for one more line; a second would wrap the count to
  // 0. The count is set by hand without matching data, which is why 42 bytes, one family, are
  // expected at the end: the refused line must not append anything.
  record.lineCount = 0xFFFE;
  EXPECT_TRUE(record.AddDefinitionLine("0, 0, 0, 0, 1"));
  EXPECT_FALSE(record.AddDefinitionLine("0, 0, 0, 0, 1"));
  EXPECT_EQ(0xFFFF, record.lineCount);
  EXPECT_EQ(42, record.GetDataSize());
}

TEST(HatchPatternTable, NameWithoutTerminatorStopsAtTheField) {
  KxHatchPatternRecord record;
  // All 32 bytes are filled, so no terminator is left and the text has to end at the field's size.
  record.name.fill('Z');
  EXPECT_EQ(std::string(32, 'Z'), record.GetNameText());
}

TEST(HatchPatternTable, GetHatchPatternDataGivesATurnedAndScaledCopy) {
  const KxHatchPatternTable table = BuiltIn();
  // Stale values, which show that the call replaces both outputs rather than appending to them.
  WORD lines = 7;
  std::vector<BYTE> data = {1, 2, 3};
  // The scale comes before the angle here, the reverse of RotateScaleHatchPattern. The first ANGLE
  // line has angle 0 and dashes 5.08 and -1.905, so it comes back at a quarter turn with 10.16 and
  // -3.81.
  ASSERT_TRUE(table.GetHatchPatternData(u"angle", 2.0, KX_PI_2, lines, data));
  EXPECT_EQ(2, lines);
  const auto families = FamiliesOf(data, lines);
  ASSERT_EQ(2u, families.size());
  EXPECT_NEAR(KX_PI_2, families[0].angle, 1e-12);
  EXPECT_EQ((std::vector<double>{10.16, -3.81}), families[0].dashes);
  // The table's own record is untouched.
  EXPECT_EQ(0.0, FamiliesOf(*table.GetAt(0)).at(0).angle);

  // An unknown name also clears the outputs, so the lines of the previous pattern don't linger in
  // them.
  EXPECT_FALSE(table.GetHatchPatternData(u"NOPE", 1.0, 0.0, lines, data));
  EXPECT_EQ(0, lines);
  EXPECT_TRUE(data.empty());
}

TEST(HatchPatternTable, CopyIsDeep) {
  KxHatchPatternTable copy;
  KxHatchPatternTable table = BuiltIn();
  copy.CopyHatchPatterns(table);
  EXPECT_EQ(table, copy);
  // If the copy shared its line data with the source, its 42 bytes would vanish here too.
  table.GetAt(1)->RemoveAllLines();
  EXPECT_EQ(42, copy.GetAt(1)->GetDataSize());
}

}  // namespace
