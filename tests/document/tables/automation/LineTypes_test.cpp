// Late-bound clients reach the line-type collection and its items by name.

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "document/tables/automation/LineType.h"
#include "document/tables/automation/LineTypes.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/mfc/OleLock.h"
#include "tests/support/LateBoundClient.h"

namespace {

// Drives the line-type collection and its items through IDispatch by member name, and checks the
// answers against the table the collection was built on. The table starts with the 24 default line
// types, so the first one a test adds lands at index 24. An item works on the table's record and
// not on a copy, which is why an edit made through one item shows in another and in the table.
// TearDown then checks that the collection's last reference and every module lock are given back.
class LineTypesDispatch : public ::testing::Test, protected quarn::test::LateBoundClient {
 protected:
  void SetUp() override {
    ASSERT_TRUE(KxLoadTypeInfos(9));
    m_table.CreateDefaultLineTypes();
    // Read before the collection is created, so that a lock taken by the collection or one of its
    // items must be gone again when TearDown compares.
    m_locksBefore = AfxOleGetLockCount();
    // The collection only points at the fixture's table. The reference from new is the one
    // TearDown releases, while the table is still alive.
    m_lineTypes = new CkxLineTypes(&m_table);
  }
  void TearDown() override {
    // Comes before the release, which must bring the count to zero. A result still holding the
    // collection would keep it above that.
    Clear();
    EXPECT_EQ(m_lineTypes->Release(), 0u);
    EXPECT_EQ(AfxOleGetLockCount(), m_locksBefore);
    KxReleaseTypeInfos();
  }

  // Calls Add and returns the object inside the resulting variant. Callers use it without
  // releasing it.
  IDispatch& Added(const char16_t* name) {
    VARIANT added = Method(*m_lineTypes, u"Add", {Text(name)});
    EXPECT_EQ(added.vt, VT_DISPATCH);
    EXPECT_NE(added.pdispVal, nullptr);
    return *added.pdispVal;
  }

  KxLineTypeTable m_table;
  CkxLineTypes* m_lineTypes = nullptr;
  LONG m_locksBefore = 0;
};

TEST_F(LineTypesDispatch, CountAndItemByIndex) {
  EXPECT_EQ(Get(*m_lineTypes, u"Count").lVal, 24);
  VARIANT item = Get(*m_lineTypes, u"Item", {Long(3)});
  ASSERT_EQ(item.vt, VT_DISPATCH);
  ASSERT_NE(item.pdispVal, nullptr);
  // Indexes count from 0 and agree on both sides: item 3 has the name of the table's entry 3 and
  // reports 3 as its own index.
  EXPECT_EQ(TextOf(Get(*item.pdispVal, u"Name")), m_table.GetAt(3)->GetName());
  EXPECT_EQ(Get(*item.pdispVal, u"Index").lVal, 3);
}

TEST_F(LineTypesDispatch, MissingItemsAreNull) {
  // With 24 entries the valid indexes are 0 to 23, so 24 is the first one past the end. A miss
  // answers with a null object.
  for (const LONG index : {-1, 24, 1000}) EXPECT_TRUE(IsNull(Get(*m_lineTypes, u"Item", {Long(index)}))) << index;
  EXPECT_TRUE(IsNull(Method(*m_lineTypes, u"FindName", {Text(u"NO-SUCH-LINETYPE")})));
}

TEST_F(LineTypesDispatch, FindNameIgnoresCase) {
  CString name = m_table.GetAt(5)->GetName();
  name.MakeLower();
  VARIANT found = Method(*m_lineTypes, u"FindName", {Text(name.GetString())});
  ASSERT_EQ(found.vt, VT_DISPATCH);
  EXPECT_EQ(Get(*found.pdispVal, u"Index").lVal, 5);
}

TEST_F(LineTypesDispatch, AddMakesTheDefaultPatternOnce) {
  IDispatch& added = Added(u"Mine");
  EXPECT_EQ(Get(*m_lineTypes, u"Count").lVal, 25);
  EXPECT_EQ(Get(added, u"NumDashes").lVal, 2);
  EXPECT_EQ(Method(added, u"GetDashAt", {Long(0)}).dblVal, 0.125);
  EXPECT_EQ(Method(added, u"GetDashAt", {Long(1)}).dblVal, -0.0625);
  // The segment length adds the sizes of dashes and gaps without their sign: 0.125 + 0.0625 =
  // 0.1875.
  EXPECT_EQ(Get(added, u"SegmentLength").dblVal, 0.1875);
  EXPECT_EQ(TextOf(Get(added, u"Comments")), CString(u"Unknown"));

  // The name differs only in case, so Add returns the existing entry: the count stays 25 and the
  // index is still 24.
  IDispatch& again = Added(u"MINE");
  EXPECT_EQ(Get(*m_lineTypes, u"Count").lVal, 25);
  EXPECT_EQ(Get(again, u"Index").lVal, 24);
}

TEST_F(LineTypesDispatch, NameAndCommentsRoundTripThroughAnotherItem) {
  IDispatch& added = Added(u"Mine");
  // A second item for the same index, fetched before the edits. It can show them only by reading
  // the table's record each time.
  VARIANT other = Get(*m_lineTypes, u"Item", {Long(24)});
  Call(added, u"Name", DISPATCH_PROPERTYPUT, {Text(u"Renamed")});
  Call(added, u"Comments", DISPATCH_PROPERTYPUT, {Text(u"dash dot")});
  EXPECT_EQ(TextOf(Get(*other.pdispVal, u"Name")), CString(u"Renamed"));
  EXPECT_EQ(TextOf(Get(*other.pdispVal, u"Comments")), CString(u"dash dot"));
  // A name of 512 characters is refused whole, not cut: the record keeps "Renamed".
  const std::u16string tooLong(512, u'x');
  Call(added, u"Name", DISPATCH_PROPERTYPUT, {Text(tooLong.c_str())});
  EXPECT_EQ(m_table.GetAt(24)->GetName(), CString(u"Renamed"));
}

// The dash count and the segment length after each step, starting from Add's
// two dashes 0.125 and -0.0625.
struct DashStep {
  const char* what;
  const char16_t* member;
  std::vector<double> args;  // dash count for NumDashes, else index and length
  LONG dashes;
  double segment;
};

TEST_F(LineTypesDispatch, DashCountAndSegmentLength) {
  // The steps run in order on one item, each from the state the last one left. A third dash of 0.0
  // leaves 0.125 + 0.0625 = 0.1875, the wider gap makes it 0.125 + 0.25 = 0.375, and index 5 of 3
  // dashes is ignored. A count of 40 is held to 30 and -1 becomes 0.
  const DashStep steps[] = {
      {"adding a dash of 0.0", u"NumDashes", {3}, 3, 0.1875},
      {"widening a gap", u"SetDashAt", {1, -0.25}, 3, 0.375},
      {"an index past the count", u"SetDashAt", {5, 1.0}, 3, 0.375},
      {"too many dashes", u"NumDashes", {40}, 30, 0.375},
      {"a negative count", u"NumDashes", {-1}, 0, 0.0},
  };
  IDispatch& added = Added(u"Steps");
  for (const DashStep& step : steps) {
    // The number of arguments picks the kind of call: one is a property put, two are a method call
    // with index and length.
    if (step.args.size() == 1) {
      Call(added, step.member, DISPATCH_PROPERTYPUT, {Long(static_cast<LONG>(step.args[0]))});
    } else {
      Method(added, step.member, {Long(static_cast<LONG>(step.args[0])), Double(step.args[1])});
    }
    EXPECT_EQ(Get(added, u"NumDashes").lVal, step.dashes) << step.what;
    EXPECT_DOUBLE_EQ(Get(added, u"SegmentLength").dblVal, step.segment) << step.what;
  }
  EXPECT_EQ(m_table.GetAt(24)->GetDashAt(2), 0.0);
}

TEST_F(LineTypesDispatch, ElementMembersOutsideTheDashesDoNothing) {
  IDispatch& added = Added(u"Shapes");
  Method(added, u"SetFlagAt", {Long(1), Long(4)});
  // Add makes two dashes, so index 1 is the last valid one and this write must be dropped.
  Method(added, u"SetFlagAt", {Long(2), Long(9)});
  Method(added, u"SetTextAt", {Long(0), Text(u"GAS")});
  Method(added, u"SetTextAt", {Long(0), Text(std::u16string(64, u't').c_str())});  // over 63 bytes
  EXPECT_EQ(Method(added, u"GetFlagAt", {Long(1)}).lVal, 4);
  EXPECT_EQ(Method(added, u"GetFlagAt", {Long(2)}).lVal, 0);
  // The overlong text is refused as a whole, so the earlier "GAS" is still there.
  EXPECT_EQ(TextOf(Method(added, u"GetTextAt", {Long(0)})), CString(u"GAS"));
  EXPECT_EQ(TextOf(Method(added, u"GetTextAt", {Long(7)})), CString());
  // GetFlagAt answers 0 for an index past the count anyway, so only the record itself shows that
  // the 9 was not stored.
  EXPECT_EQ(m_table.GetAt(24)->elements[2].flag, 0);
}

// The item's getters answer through the shared member calls: a null output
// is refused whatever the result's type.
TEST_F(LineTypesDispatch, EveryGetterRefusesANullOutput) {
  kxLineType* item = nullptr;
  // Null outputs have to be passed through the item's own interface, since a by-name call does not
  // let the test choose the output pointer. QueryInterface adds a reference, given back at the
  // end.
  ASSERT_EQ(Added(u"Nulls").QueryInterface(IID_kxLineType, reinterpret_cast<void**>(&item)), S_OK);
  const std::vector<std::pair<const char*, std::function<HRESULT()>>> getters = {
      {"Name", [&] { return item->get_Name(nullptr); }},
      {"Comments", [&] { return item->get_Comments(nullptr); }},
      {"NumDashes", [&] { return item->get_NumDashes(nullptr); }},
      {"DashAt", [&] { return item->GetDashAt(0, nullptr); }},
      {"SegmentLength", [&] { return item->get_SegmentLength(nullptr); }},
      {"Index", [&] { return item->get_Index(nullptr); }},
      {"FlagAt", [&] { return item->GetFlagAt(0, nullptr); }},
      {"ShapeStyleAt", [&] { return item->GetShapeStyleAt(0, nullptr); }},
      {"ShapeScaleAt", [&] { return item->GetShapeScaleAt(0, nullptr); }},
      {"TextAt", [&] { return item->GetTextAt(0, nullptr); }},
  };
  for (const auto& [name, getter] : getters) EXPECT_EQ(getter(), E_POINTER) << name;
  item->Release();
}

TEST_F(LineTypesDispatch, CopyFromKeepsTheName) {
  IDispatch& source = Added(u"Source");
  // The third dash has to exist first, because setters past the dash count do nothing and the
  // edits at index 2 below would be lost.
  Call(source, u"NumDashes", DISPATCH_PROPERTYPUT, {Long(3)});
  Method(source, u"SetDashAt", {Long(2), Double(0.5)});
  Method(source, u"SetShapeNumberAt", {Long(2), Long(131)});
  Method(source, u"SetShapeStyleAt", {Long(2), Double(0)});  // converted to "0"
  Method(source, u"SetShapeOffsetAt", {Long(2), Double(0.1), Double(-0.2)});
  Method(source, u"SetShapeScaleAt", {Long(2), Double(2.0)});
  Method(source, u"SetShapeRotationAt", {Long(2), Double(0.7)});
  Method(source, u"SetTextAt", {Long(2), Text(u"HW")});
  IDispatch& target = Added(u"Target");

  VARIANT copied = Method(target, u"CopyFrom", {[&] {
                            VARIANT v;
                            VariantInit(&v);
                            v.vt = VT_DISPATCH;
                            v.pdispVal = &source;
                            return v;
                          }()});
  EXPECT_EQ(copied.lVal, 1);
  // The source's record with the target's name put in. Comparing whole records then covers the
  // other fields at once.
  KxLineTypeRecord expected = *m_table.GetAt(24);
  expected.name = m_table.GetAt(25)->name;
  EXPECT_EQ(*m_table.GetAt(25), expected);
  EXPECT_EQ(m_table.GetAt(25)->GetName(), CString(u"Target"));

  VARIANT none;
  VariantInit(&none);
  none.vt = VT_DISPATCH;
  none.pdispVal = nullptr;
  EXPECT_EQ(Method(target, u"CopyFrom", {none}).lVal, 0);
}

TEST_F(LineTypesDispatch, AnItemPastAShrunkTableIsInvalid) {
  IDispatch& added = Added(u"Gone");
  // Rebuilding the defaults shrinks the table from 25 entries to 24, so the item's index 24 no
  // longer has a record behind it.
  m_table.CreateDefaultLineTypes();
  EXPECT_EQ(Get(added, u"Index").lVal, -1);
  EXPECT_EQ(TextOf(Get(added, u"Name")), CString());
  EXPECT_EQ(Get(added, u"NumDashes").lVal, 0);
  // A write through such an item must not bring a record back, so the count stays 24.
  Call(added, u"Name", DISPATCH_PROPERTYPUT, {Text(u"x")});
  EXPECT_EQ(m_table.GetCount(), 24);
}

TEST_F(LineTypesDispatch, ADetachedCollectionIsEmpty) {
  // The collection lives on without a table. Reads and Add answer as for an empty one, and
  // TearDown still releases it as usual.
  m_lineTypes->SetTable(nullptr);
  EXPECT_EQ(Get(*m_lineTypes, u"Count").lVal, 0);
  EXPECT_TRUE(IsNull(Get(*m_lineTypes, u"Item", {Long(0)})));
  EXPECT_TRUE(IsNull(Method(*m_lineTypes, u"Add", {Text(u"x")})));
}

}  // namespace
