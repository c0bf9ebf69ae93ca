// The pattern object's members on a table item and on a detached pattern.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/variant/OleArrays.h"
#include "core/variant/VariantLists.h"
#include "document/tables/HatchFamily.h"
#include "document/tables/automation/HatchPattern.h"
#include "document/tables/automation/HatchPatterns.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

namespace {

// Indexes into the table that InitHatchPatterns fills. The first pattern named here has one line
// family and the second has two, and the expected counts below depend on that.
constexpr int kAnsi31 = 1;
constexpr int kAngle = 0;

// Gives each test a freshly filled table and one collection over it. Every item a test takes must
// be released before the test ends, because an item holds a reference to its collection and the
// zero expected in TearDown would not be reached.
class HatchPatternItem : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(KxLoadTypeInfos(9));
    m_table.InitHatchPatterns();
    m_patterns = new CkxHatchPatterns(&m_table);
  }
  void TearDown() override {
    EXPECT_EQ(m_patterns->Release(), 0u);
    KxReleaseTypeInfos();
  }
  // The caller owns the one reference that get_Item handed out. FromUnknown gives another view of
  // the same object without adding a reference, so a single Release balances it.
  CkxHatchPattern* Item(int index) {
    kxHatchPattern* item = nullptr;
    EXPECT_EQ(m_patterns->get_Item(index, &item), S_OK);
    return CkxHatchPattern::FromUnknown(item);
  }
  static std::vector<CString> LinesOf(CkxHatchPattern& pattern) {
    VARIANT lines;
    EXPECT_EQ(pattern.get_PatternLines(&lines), S_OK);
    CStringArray texts;
    VariantToStringArray(lines, texts);
    // The array belongs to the caller, so it is freed here once its strings are copied.
    VariantClear(&lines);
    std::vector<CString> out;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i) out.push_back(texts.GetAt(i));
    return out;
  }

  KxHatchPatternTable m_table;
  CkxHatchPatterns* m_patterns = nullptr;
};

TEST_F(HatchPatternItem, PatternLinesGiveDegreesAndTheLineFrameOffset) {
  CkxHatchPattern* ansi31 = Item(kAnsi31);
  // The fields are the angle in degrees, the base point, the offset, the dash count and then the
  // dashes. The record stores the offset as about (-2.245, 2.245); seen along the 45-degree line
  // that is (0, 3.175), since 2.245 times the root of 2 is 3.175.
  EXPECT_EQ(LinesOf(*ansi31), std::vector<CString>{CString(u"45.000000,0.000000,0.000000,0.000000,3.175000,0")});
  CkxHatchPattern* angle = Item(kAngle);
  const std::vector<CString> lines = LinesOf(*angle);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], CString(u"90.000000,0.000000,0.000000,0.000000,6.985000,2,5.080000,-1.905000"));
  ansi31->Release();
  angle->Release();
}

TEST_F(HatchPatternItem, PatternLinesWrittenBackTakeTheDashCountAsADash) {
  CkxHatchPattern* ansi31 = Item(kAnsi31);
  VARIANT lines;
  ASSERT_EQ(ansi31->get_PatternLines(&lines), S_OK);
  // The setter reads everything after the fifth number as dash lengths, so the count 0 that the
  // getter wrote at the end becomes one dash of length 0. The line read back therefore ends in
  // "1,0.000000" instead of "0".
  ASSERT_EQ(ansi31->put_PatternLines(lines), S_OK);
  VariantClear(&lines);
  EXPECT_EQ(m_table.GetAt(kAnsi31)->lineCount, 1);
  EXPECT_EQ(LinesOf(*ansi31),
            std::vector<CString>{CString(u"45.000000,0.000000,0.000000,0.000000,3.175000,1,0.000000")});
  ansi31->Release();
}

TEST_F(HatchPatternItem, PatternLinesPutOfANonArray) {
  CkxHatchPattern* item = Item(kAngle);
  VARIANT notAnArray;
  VariantInit(&notAnArray);
  notAnArray.vt = VT_I4;
  EXPECT_EQ(item->put_PatternLines(notAnArray), S_OK);
  EXPECT_EQ(m_table.GetAt(kAngle)->lineCount, 2);  // an item keeps its lines
  item->Release();

  // Made from a record and not through the collection, so the test holds its only reference and
  // the Release at the end must give 0.
  auto* detached = new CkxHatchPattern(*m_table.GetAt(kAngle));
  EXPECT_EQ(detached->put_PatternLines(notAnArray), S_OK);
  // No pattern can have -1 lines, so a getter that wrote nothing would show.
  LONG count = -1;
  detached->get_NumLines(&count);
  EXPECT_EQ(count, 0);  // a detached pattern is emptied in every case
  EXPECT_TRUE(detached->GetPattern().data.empty());
  EXPECT_EQ(detached->Release(), 0u);
}

TEST_F(HatchPatternItem, AddedLineDefinitionReadsBack) {
  CkxHatchPattern* item = Item(kAnsi31);
  VARIANT noDashes;
  VariantInit(&noDashes);
  // An empty variant in place of the dash array means a line without dashes. At angle 0 the line's
  // frame and the pattern's axes agree, so the offset (0, 3.175) comes back as it went in.
  ASSERT_EQ(item->AddLineDefinition(0, 1.5, -2, 0, 3.175, noDashes), S_OK);
  EXPECT_EQ(m_table.GetAt(kAnsi31)->lineCount, 2);

  // The value 9 differs from each expected result, so an output left unwritten fails its check.
  double angle = 9, x = 9, y = 9, dx = 9, dy = 9;
  VARIANT dashes;
  VariantInit(&dashes);
  LONG success = -1;
  ASSERT_EQ(item->GetLineDefinitionAt(1, &angle, &x, &y, &dx, &dy, &dashes, &success), S_OK);
  EXPECT_EQ(success, 1);
  EXPECT_DOUBLE_EQ(angle, 0.0);
  EXPECT_DOUBLE_EQ(x, 1.5);
  EXPECT_DOUBLE_EQ(y, -2.0);
  EXPECT_NEAR(dx, 0.0, 1e-12);
  EXPECT_NEAR(dy, 3.175, 1e-12);
  EXPECT_EQ(COleDoubleArray(dashes).GetSize(), 0);
  // The next call fills the same variant, so this array has to be freed first.
  VariantClear(&dashes);

  // The first family: 45 degrees, the offset back in the line's frame.
  ASSERT_EQ(item->GetLineDefinitionAt(0, &angle, &x, &y, &dx, &dy, &dashes, &success), S_OK);
  // This method gives the angle in radians, while the pattern lines write it in degrees.
  EXPECT_NEAR(angle, std::numbers::pi / 4, 1e-12);
  EXPECT_NEAR(dx, 0.0, 1e-9);
  EXPECT_NEAR(dy, 3.175, 1e-9);
  VariantClear(&dashes);
  item->Release();
}

TEST_F(HatchPatternItem, AddedDashesPassThroughSixDecimals) {
  CkxHatchPattern* item = Item(kAnsi31);
  COleDoubleArray lengths;
  // At six decimals this becomes 5.080000, so 5.08 is read back, while -1.905 needs no rounding.
  lengths.Add(5.0800004);
  lengths.Add(-1.905);
  ASSERT_EQ(item->AddLineDefinition(std::numbers::pi / 2, 0, 0, 0, 1, lengths.GetVariant()), S_OK);
  double a, x, y, dx, dy;
  VARIANT dashes;
  VariantInit(&dashes);
  LONG success = 0;
  ASSERT_EQ(item->GetLineDefinitionAt(1, &a, &x, &y, &dx, &dy, &dashes, &success), S_OK);
  const COleDoubleArray read(dashes);
  ASSERT_EQ(read.GetSize(), 2);
  EXPECT_DOUBLE_EQ(read.GetAt(0), 5.08);
  EXPECT_DOUBLE_EQ(read.GetAt(1), -1.905);
  VariantClear(&dashes);
  item->Release();
}

TEST_F(HatchPatternItem, LineIndexOutsideTheFamiliesTouchesNothing) {
  CkxHatchPattern* item = Item(kAngle);
  // The pattern has two families, so 0 and 1 are valid and -1 and 2 are the nearest misses on
  // either side.
  for (const LONG index : {-1, 2, 70000}) {
    double angle = 7, x = 7, y = 7, dx = 7, dy = 7;
    VARIANT dashes;
    VariantInit(&dashes);
    // Marks the variant, so a getter that cleared or refilled it would change its type.
    dashes.vt = VT_I4;
    dashes.lVal = 7;
    LONG success = -1;
    ASSERT_EQ(item->GetLineDefinitionAt(index, &angle, &x, &y, &dx, &dy, &dashes, &success), S_OK);
    EXPECT_EQ(success, 0) << index;
    // Five untouched sevens add up to 35, so one sum checks all five numbers.
    EXPECT_EQ(angle + x + y + dx + dy, 35.0) << index;
    EXPECT_EQ(dashes.vt, VT_I4) << index;
  }
  item->Release();
}

TEST_F(HatchPatternItem, TransformbyChangesTheTablesPattern) {
  // A copy of the bytes, because Transformby changes the table's own record in place.
  const std::vector<BYTE> before = m_table.GetAt(kAnsi31)->data;
  CkxHatchPattern* item = Item(kAnsi31);
  struct Case {
    double angle, scale;
  };
  // Angle 0 with scale 1 changes nothing by its nature; a scale of 0 is ignored, so the pattern
  // does not collapse to a point.
  for (const Case c : {Case{0, 1}, Case{0, 0}}) {
    ASSERT_EQ(item->Transformby(c.angle, c.scale), S_OK);
    EXPECT_EQ(m_table.GetAt(kAnsi31)->data, before) << c.angle << " " << c.scale;
  }
  ASSERT_EQ(item->Transformby(std::numbers::pi / 2, 2), S_OK);
  // Decoded straight from the record, the offsets are in the pattern's axes and not in the line's
  // frame that the getters use.
  std::vector<KxHatchLineFamily> families;
  ASSERT_TRUE(KxDecodeHatchFamilies(m_table.GetAt(kAnsi31)->data, 1, families));
  EXPECT_NEAR(families[0].angle, 3 * std::numbers::pi / 4, 1e-9);
  // (-2.245, 2.245) turned a quarter and doubled.
  EXPECT_NEAR(families[0].offsetX, -2 * 2.2450640303, 1e-6);
  // A quarter turn takes (x, y) to (-y, x), so both parts become -2.245 and, doubled, -4.490.
  EXPECT_NEAR(families[0].offsetY, -2 * 2.2450640303, 1e-6);
  item->Release();
}

TEST_F(HatchPatternItem, NamesLongerThan31BytesChangeNothing) {
  CkxHatchPattern* item = Item(kAnsi31);
  // The 26 letters and 6 digits make 32 bytes, one more than fits. The put still answers S_OK, so
  // the refusal has to be read from the record's unchanged name.
  BSTR tooLong = SysAllocString(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  EXPECT_EQ(item->put_Name(tooLong), S_OK);
  SysFreeString(tooLong);
  EXPECT_EQ(m_table.GetAt(kAnsi31)->GetName(), CString(u"ANSI31"));
  item->Release();
}

TEST_F(HatchPatternItem, RemoveAllLinesEmptiesTheRecord) {
  CkxHatchPattern* item = Item(kAngle);
  EXPECT_EQ(item->RemoveAllLines(), S_OK);
  EXPECT_EQ(m_table.GetAt(kAngle)->lineCount, 0);
  EXPECT_EQ(m_table.GetAt(kAngle)->GetDataSize(), 0);
  VARIANT lines;
  ASSERT_EQ(item->get_PatternLines(&lines), S_OK);
  // Without lines the getter gives an empty variant, not an empty array, so nothing needs clearing
  // here.
  EXPECT_EQ(lines.vt, VT_EMPTY);
  item->Release();
}

TEST_F(HatchPatternItem, ItemWhoseIndexLeftTheTableFallsBackToItsOwnRecord) {
  // The last of the 53 predefined patterns, a valid index until the table is emptied.
  CkxHatchPattern* item = Item(52);
  m_table.FreeHatchPatterns();
  LONG count = -1;
  EXPECT_EQ(item->get_NumLines(&count), S_OK);
  EXPECT_EQ(count, 0);
  // The second way for the index to lead nowhere: the collection itself no longer has a table.
  m_patterns->SetTable(nullptr);
  EXPECT_EQ(item->get_NumLines(&count), S_OK);
  EXPECT_EQ(count, 0);
  item->Release();
}

TEST(HatchPatternDetached, LateBoundLineDefinitionFillsTheByReferenceOutputs) {
  ASSERT_TRUE(KxLoadTypeInfos(9));
  auto* pattern = new CkxHatchPattern;
  VARIANT noDashes;
  VariantInit(&noDashes);
  ASSERT_EQ(pattern->AddLineDefinition(0, 2, 3, 0, 1, noDashes), S_OK);

  LPOLESTR names[] = {const_cast<LPOLESTR>(u"GetLineDefinitionAt")};
  DISPID id = 0;
  ASSERT_EQ(pattern->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
  EXPECT_EQ(id, 4);
  double outs[5] = {};
  VARIANT dashes;
  VariantInit(&dashes);
  VARIANT args[7];  // in reverse order
  for (VARIANT& v : args) VariantInit(&v);
  args[0].vt = VT_BYREF | VT_VARIANT;
  args[0].pvarVal = &dashes;
  // Arguments are passed last first: args[0] is the dashes, args[5] down to args[1] receive angle,
  // x, y, dx and dy in outs[0] to outs[4], and args[6] is the line index.
  for (int i = 0; i < 5; ++i) {
    args[5 - i].vt = VT_BYREF | VT_R8;
    args[5 - i].pdblVal = &outs[i];
  }
  args[6].vt = VT_I4;
  args[6].lVal = 0;
  DISPPARAMS params{args, nullptr, 7, 0};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(pattern->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK);
  // The success flag, the eighth parameter in a direct call, comes back here as the result of the
  // call, which is why only seven arguments are passed.
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 1);
  EXPECT_DOUBLE_EQ(outs[1], 2.0);
  EXPECT_DOUBLE_EQ(outs[2], 3.0);
  EXPECT_NEAR(outs[4], 1.0, 1e-12);
  VariantClear(&dashes);
  EXPECT_EQ(pattern->Release(), 0u);
  KxReleaseTypeInfos();
}

}  // namespace
