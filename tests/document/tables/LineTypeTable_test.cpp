/*
 * Checks the line-type table and its records: the 24 predefined line types, look-up by name and by
 * pen style, appending, and the limits on names, comments, element texts and dash counts. Each
 * test builds its own table or record, either filled through Predefined() or started empty, so no
 * state passes from one test to the next. Records are reached through GetAt and changed in place,
 * then read back through both getters and raw fields. The raw reads matter because segmentLength
 * is a stored sum of the dash lengths' magnitudes, which every change to the dashes has to bring
 * up to date.
 */
#include "document/tables/LineTypeTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

KxLineTypeTable Predefined() {
  KxLineTypeTable table;
  table.CreateDefaultLineTypes();
  return table;
}

TEST(LineTypeTable, PredefinedNamesAndPatternLengths) {
  // The order counts as well as the contents: the position here is the record's index, which the
  // pen-style and index checks further down rely on (HIDDEN at 3, PHANTOMX2 at 23). The lengths
  // are compared exactly, which works because they are all sums of binary fractions.
  const std::vector<std::pair<std::string, double>> expected = {
      {"CENTER", 2.0},    {"DASHDOT", 1.0},   {"DASHED", 0.75},   {"HIDDEN", 0.375},  {"HIDDEN2", 0.1875},
      {"BORDER", 1.75},   {"BORDER2", 0.875}, {"BORDERX2", 3.5},  {"CENTER2", 1.125}, {"CENTERX2", 4.0},
      {"DASHDOT2", 0.5},  {"DASHDOTX2", 2.0}, {"DASHED2", 0.375}, {"DASHEDX2", 1.5},  {"DIVIDE", 1.25},
      {"DIVIDE2", 0.625}, {"DIVIDEX2", 2.5},  {"DOT", 0.25},      {"DOT2", 0.125},    {"DOTX2", 0.5},
      {"HIDDENX2", 0.75}, {"PHANTOM", 2.5},   {"PHANTOM2", 1.25}, {"PHANTOMX2", 5.0}};
  const KxLineTypeTable table = Predefined();
  std::vector<std::pair<std::string, double>> actual;
  for (const KxLineTypeRecord& record : table.GetRecords())
    actual.emplace_back(record.GetNameText(), record.segmentLength);
  EXPECT_EQ(expected, actual);
}

TEST(LineTypeTable, PredefinedRecordsHoldOnlyTheirValues) {
  const KxLineTypeTable table = Predefined();
  const KxLineTypeRecord* border = table.GetAt(5);
  ASSERT_NE(nullptr, border);
  EXPECT_EQ(6, border->dashCount);
  EXPECT_EQ(CString(u"Border __ __ . __ __ . __ __ . __ __ . __ __ ."), border->GetComments());
  // A negative length is a gap and zero is a dot, so the segment length is 0.5 + 0.25 + 0.5 + 0.25
  // + 0 + 0.25 = 1.75.
  const double dashes[] = {0.5, -0.25, 0.5, -0.25, 0, -0.25};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(dashes[i], border->GetDashAt(i)) << i;

  // Starts from a default-constructed record and sets just the fields a predefined type fills, so
  // whatever else the comparison covers must still hold its default in the table's record.
  KxLineTypeRecord expected;
  expected.dashCount = border->dashCount;
  expected.name = border->name;
  expected.comments = border->comments;
  for (int i = 0; i < 6; ++i) expected.elements[static_cast<std::size_t>(i)].dashLength = dashes[i];
  expected.segmentLength = 1.75;
  EXPECT_EQ(expected, *border);
}

TEST(LineTypeTable, TrailingBlanksOfCommentsArePartOfTheText) {
  const KxLineTypeTable table = Predefined();
  // The indexes of HIDDEN2, DASHED2, HIDDENX2 and PHANTOM, whose comments end in a blank that
  // trimming would lose.
  for (int index : {4, 12, 20, 21}) {
    const std::string comments = table.GetAt(index)->GetComments().ToUtf8();
    ASSERT_FALSE(comments.empty());
    EXPECT_EQ(' ', comments.back()) << table.GetAt(index)->GetNameText();
  }
  EXPECT_EQ(CString(u"Hidden2 _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ "), table.GetAt(4)->GetComments());
}

TEST(LineTypeTable, CreateDefaultLineTypesReplacesTheTable) {
  KxLineTypeTable table;
  // MINE takes index 0 of the empty table, so if the defaults were appended instead of replacing
  // it, the count would be 25.
  table.Add(u"MINE");
  table.CreateDefaultLineTypes();
  EXPECT_EQ(24, table.GetCount());
  EXPECT_EQ(-1, table.FindName(u"MINE"));
}

struct PenStyleCase {
  int penStyle;
  const char* name;  // null: no line type
};

class LineTypeByPenStyle : public testing::TestWithParam<PenStyleCase> {};

// The cases 100 and 123 reach the first and last of the 24 records, at index 0 and 23. The styles
// 99 and 124 lie one step outside on either side, and they find nothing rather than falling back
// to some default line type.
TEST_P(LineTypeByPenStyle, SelectsTheRecordAtPenStyleMinus100) {
  const KxLineTypeTable table = Predefined();
  const KxLineTypeRecord* record = table.FindByPenStyle(GetParam().penStyle);
  if (GetParam().name == nullptr) {
    EXPECT_EQ(nullptr, record);
  } else {
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(GetParam().name, record->GetNameText());
  }
}

INSTANTIATE_TEST_SUITE_P(PenStyles, LineTypeByPenStyle,
                         testing::Values(PenStyleCase{100, "CENTER"}, PenStyleCase{103, "HIDDEN"},
                                         PenStyleCase{123, "PHANTOMX2"}, PenStyleCase{124, nullptr},
                                         PenStyleCase{99, nullptr}, PenStyleCase{0, nullptr},
                                         PenStyleCase{65535, nullptr}));

TEST(LineTypeTable, FindNameIgnoresCase) {
  const KxLineTypeTable table = Predefined();
  EXPECT_EQ(3, table.FindName(u"hidden"));
  EXPECT_EQ(23, table.FindName(u"PhantomX2"));
  EXPECT_EQ(-1, table.FindName(u"HIDDEN3"));
  // Longer than the longest name Add accepts, 511 characters, so the look-up has to end in a plain
  // "not found".
  EXPECT_EQ(-1, table.FindName(CString(std::u16string(600, u'A'))));
}

TEST(LineTypeTable, AddAppendsADefaultLineType) {
  KxLineTypeTable table = Predefined();
  EXPECT_EQ(24, table.Add(u"MyLine"));
  const KxLineTypeRecord* added = table.GetAt(24);
  ASSERT_NE(nullptr, added);
  EXPECT_EQ(CString(u"MyLine"), added->GetName());
  EXPECT_EQ(CString(u"Unknown"), added->GetComments());
  // A new line type starts as a dash of 0.125 and a gap of 0.0625, which add up to the segment
  // length 0.1875.
  EXPECT_EQ(2, added->dashCount);
  EXPECT_EQ(0.125, added->GetDashAt(0));
  EXPECT_EQ(-0.0625, added->GetDashAt(1));
  EXPECT_EQ(0.1875, added->segmentLength);

  // A name that differs only in case gives back the index of the record already there, whether it
  // was added or predefined, and the count stays at 25.
  EXPECT_EQ(24, table.Add(u"MYLINE"));
  EXPECT_EQ(3, table.Add(u"Hidden"));
  EXPECT_EQ(25, table.GetCount());
}

TEST(LineTypeTable, AddRefusesLongNamesAndAFullTable) {
  KxLineTypeTable table;
  // The refused name leaves no record behind, which is why the next Add still gets index 0.
  EXPECT_EQ(-1, table.Add(CString(std::u16string(512, u'N'))));
  EXPECT_EQ(0, table.Add(CString(std::u16string(511, u'N'))));
  // Starts at 1 because the 511-character name already holds index 0.
  for (int i = 1; i < KxLineTypeTable::kMaxLineTypes; ++i) {
    CString name;
    name.Format(u"L%d", i);
    ASSERT_EQ(i, table.Add(name));
  }
  EXPECT_EQ(-1, table.Add(u"ONE_MORE"));
  EXPECT_EQ(KxLineTypeTable::kMaxLineTypes, table.GetCount());
}

struct DashCountCase {
  int requested;
  LONG stored;
  double segmentLength;
};

class LineTypeDashCount : public testing::TestWithParam<DashCountCase> {};

TEST_P(LineTypeDashCount, ClampsAndRecomputes) {
  KxLineTypeTable table;
  KxLineTypeRecord& record = *table.GetAt(table.Add(u"T"));
  // The record begins with the default dashes 0.125 and -0.0625. A count of 3 adds a zero dash and
  // leaves 0.1875, a count of 1 drops the gap and leaves 0.125, while 40 is held to 30 and -1 to
  // 0.
  record.SetDashCount(GetParam().requested);
  EXPECT_EQ(GetParam().stored, record.dashCount);
  EXPECT_EQ(GetParam().segmentLength, record.segmentLength);
  // Element 2 is the first one past the default two, so it is within the count only where the
  // count grew.
  if (record.dashCount > 2) {
    EXPECT_EQ(0.0, record.GetDashAt(2));
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, LineTypeDashCount,
                         testing::Values(DashCountCase{3, 3, 0.1875}, DashCountCase{40, 30, 0.1875},
                                         DashCountCase{-1, 0, 0.0}, DashCountCase{1, 1, 0.125}));

TEST(LineTypeTable, RaisingTheCountAgainClearsTheAddedDashes) {
  KxLineTypeRecord record;
  record.SetDashCount(3);
  record.SetDashAt(2, 4.0);
  record.SetDashCount(2);
  EXPECT_EQ(4.0, record.elements[2].dashLength);  // kept beyond the count
  // Since lowering the count leaves the old value in place, the clearing has to happen when the
  // count rises; otherwise 4.0 would come back as the third dash.
  record.SetDashCount(3);
  EXPECT_EQ(0.0, record.GetDashAt(2));
}

TEST(LineTypeTable, SetDashAtRecomputesWithinTheCountOnly) {
  KxLineTypeTable table;
  KxLineTypeRecord& record = *table.GetAt(table.Add(u"T"));
  // The gap counts by its magnitude: 0.125 + 0.25 = 0.375.
  record.SetDashAt(1, -0.25);
  EXPECT_EQ(0.375, record.segmentLength);
  // Index 5 lies past the count of 2, so the write is dropped and neither the raw element nor the
  // length changes.
  record.SetDashAt(5, 1.0);
  EXPECT_EQ(0.0, record.elements[5].dashLength);
  EXPECT_EQ(0.375, record.segmentLength);
  EXPECT_EQ(0.0, record.GetDashAt(5));
}

TEST(LineTypeTable, ElementTextsKeepTo63Bytes) {
  KxLineTypeRecord record;
  // Gives the record exactly one element, so index 0 takes texts and index 1 is out of range for
  // the style check at the end.
  record.SetDashCount(1);
  EXPECT_TRUE(record.SetTextAt(0, CString(std::u16string(63, u'T'))));
  // A text one byte too long is refused whole, not cut, and the earlier text stays.
  EXPECT_FALSE(record.SetTextAt(0, CString(std::u16string(64, u'U'))));
  EXPECT_EQ(CString(std::u16string(63, u'T')), record.GetTextAt(0));
  EXPECT_TRUE(record.SetShapeStyleAt(0, u"STANDARD"));
  EXPECT_EQ(CString(u"STANDARD"), record.GetShapeStyleAt(0));
  EXPECT_FALSE(record.SetShapeStyleAt(1, u"STANDARD"));
  EXPECT_EQ(CString(), record.GetShapeStyleAt(1));
}

TEST(LineTypeTable, CommentsKeepTo511Bytes) {
  KxLineTypeRecord record;
  ASSERT_TRUE(record.SetComments(u"first"));
  EXPECT_FALSE(record.SetComments(CString(std::u16string(512, u'c'))));
  EXPECT_EQ(CString(u"first"), record.GetComments());
}

}  // namespace
