// kxDocument as a late-bound client sees it: every property set and read
// back by name through the module's type information, the values the
// document refuses, and every method of the interface called by name.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "annotation/blocks/Block.h"
#include "core/automation/TypeLibrary.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ObjectRef.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantLists.h"
#include "core/variant/VariantPoints.h"
#include "core/xproperty/XPropertyList.h"
#include "document/DataBase.h"
#include "document/defaults/BlockTableServices.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "document/layouts/LayOut.h"
#include "document/tables/NamedTable.h"
#include "entities/line/Line.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/LateBoundClient.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/codepages_constants.h"
#include "typelib/generated/document.h"
#include "typelib/generated/textjustify_constants.h"
#include "typelib/generated/units_constants.h"

namespace {

using quarn::test::GetByName;
using quarn::test::IdOf;
using quarn::test::InvokeByName;
using quarn::test::MethodByName;
using quarn::test::PutByName;

// Packs a point the way an automation client passes one.
CVariant Point(double x, double y, double z) {
  CVariant v;
  PointToVariant(*v.ptr(), KxPoint3d{x, y, z});
  return v;
}

// Packs any number of doubles, which lets a test pass an array of the wrong length on purpose.
CVariant Doubles(std::vector<double> values) {
  CVariant v;
  DoublesToVariant(*v.ptr(), values.data(), values.size(), VT_R8);
  return v;
}

// Gives an empty list for anything but an array of doubles, without recording a failure itself;
// the caller's comparison with the expected values then fails.
std::vector<double> DoublesOf(const CVariant& value) {
  std::vector<double> out;
  if (value.vt() != (VT_ARRAY | VT_R8)) return out;
  SAFEARRAY* array = value.get().parray;
  LONG lower = 0;
  LONG upper = -1;
  SafeArrayGetLBound(array, 1, &lower);
  SafeArrayGetUBound(array, 1, &upper);
  for (LONG i = lower; i <= upper; ++i) {
    double d = 0;
    SafeArrayGetElement(array, &i, &d);
    out.push_back(d);
  }
  return out;
}

// Uses the BSTR's own length, so embedded zero characters are kept. A value of another type gives
// a marker text, which shows up in the failure message instead of passing as an empty string.
CString TextOf(const CVariant& value) {
  return value.vt() == VT_BSTR ? CString(value.get().bstrVal, static_cast<int>(SysStringLen(value.get().bstrVal)))
                               : CString(u"<not a text>");
}

// Converts a copy, so the caller's value keeps its type. A failed conversion gives NaN, which
// equals nothing, not even another NaN, so EXPECT_EQ cannot pass by accident. A VT_BOOL true
// converts to -1 and not to 1, which matters when choosing the expected number.
double NumberOf(const CVariant& value) {
  CVariant copy(value);
  if (VariantChangeType(copy.ptr(), copy.ptr(), 0, VT_R8) != S_OK) return std::numeric_limits<double>::quiet_NaN();
  return copy.get().dblVal;
}

// Holds a new drawing with one extra layer, L1, and its IDispatch for each test. Most calls go
// through face by name, as a script would make them, while document is there to check the same
// state from the native side.
class DocumentDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    // Calls by name are resolved through the type information, so it is loaded before the first of
    // them and released again in TearDown.
    ASSERT_TRUE(KxLoadTypeInfos(9));
    document->NewDocument(true, false, false);
    document->GetLayers().Add(CString(u"L1"));
    ASSERT_EQ(document->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&face)), S_OK);
  }
  // Undoes SetUp in reverse: the interface reference goes first, then the type information. The
  // document itself follows when the fixture is destroyed.
  void TearDown() override {
    face->Release();
    KxReleaseTypeInfos();
  }

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  IDispatch* face = nullptr;
};

// COM identity requires that asking for IUnknown gives the same pointer whichever interface is at
// hand, since clients compare those pointers to tell objects apart. The test takes two more
// references besides face and releases both at the end.
TEST_F(DocumentDispatch, TheInterfacePartAnswersForTheDocument) {
  kxDocument* typed = nullptr;
  ASSERT_EQ(document->ExternalQueryInterface(IID_kxDocument, reinterpret_cast<void**>(&typed)), S_OK);
  IUnknown* unknown = nullptr;
  ASSERT_EQ(document->ExternalQueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  // One object behind IUnknown, IDispatch and kxDocument.
  EXPECT_EQ(static_cast<IUnknown*>(typed), unknown);
  EXPECT_EQ(static_cast<IUnknown*>(face), unknown);
  LONG_PTR address = 0;
  EXPECT_EQ(typed->get_objectptr(&address), S_OK);
  EXPECT_EQ(address, document->GetObjectPtr());

  UINT count = 0;
  EXPECT_EQ(typed->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  // A pointer that is not null goes in, so the null seen afterwards proves that a failing
  // GetTypeInfo clears its out argument. The index 1 fails because there is one type info, at
  // index 0.
  ITypeInfo* info = reinterpret_cast<ITypeInfo*>(&count);
  EXPECT_EQ(typed->GetTypeInfo(1, 0, &info), static_cast<HRESULT>(0x8002000B));
  EXPECT_EQ(info, nullptr);
  EXPECT_EQ(typed->GetTypeInfo(0, 0, &info), S_OK);
  ASSERT_NE(info, nullptr);
  info->Release();
  unknown->Release();
  typed->Release();
}

// Walks the generated description and asks for each dispatchable name, so a member that is
// described but cannot be reached by name, or answers with another id, is reported by its name.
TEST_F(DocumentDispatch, EveryDescribedMemberHasItsNameAndTheFixedIds) {
  int described = 0;
  for (UINT i = 0; i < kxDocument_Description.memberCount; ++i) {
    const KxMemberDesc& member = kxDocument_Description.members[i];
    // Members without dispatch have no id to look up and are left out of the count as well.
    if (!member.dispatchable) continue;
    ++described;
    EXPECT_EQ(IdOf(*face, member.name), member.dispid) << CString(member.name).ToUtf8();
  }
  // kxObject's objectptr and the document's own list.
  EXPECT_EQ(described, 148);
  // Clients may store these ids instead of looking the names up, so a renumbering would break them
  // even if every name still resolved. The loop above compares ids with the description alone and
  // would not notice if both changed together.
  const struct {
    const char16_t* name;
    DISPID id;
  } fixed[] = {{u"SaveAs", 0x1f},
               {u"Save", 0x24},
               {u"Open", 0x25},
               {u"SaveToMemory", 0x12d},
               {u"CreateFromMemory", 0x12e},
               {u"ExportDistributionFiles", 0xfe1},
               {u"ExportToFile", 0xfe2},
               {u"objectptr", 0x1388}};
  for (const auto& f : fixed) EXPECT_EQ(IdOf(*face, f.name), f.id) << CString(f.name).ToUtf8();
}

// The settings and arguments that take an enumeration name it as their type
// and cross at the width the settings have: a 16-bit setting answers VT_I2
// and refuses a value it cannot hold, keeping the one it has.
TEST_F(DocumentDispatch, EnumeratedMembersNameTheirTypeAndKeepTheirWidth) {
  // The index counts from 0: a property put has its new value at 0, the version of SaveAs is its
  // second argument, at 1, and the code page that CodePageIdFromString gives back is described as
  // a pointer parameter, also at 1.
  const struct {
    const char16_t* member;
    UINT param;  // of the put, or of the method
    const char* type;
    VARTYPE vt;
  } typed[] = {
      {u"ActiveTextHorJustify", 0, "KxConstHorJust", VT_I2},
      {u"ActiveTextVerJustify", 0, "KxConstVerJust", VT_I2},
      {u"LineWeightDisplay", 0, "KxConstLWDisplay", VT_I2},
      {u"Angdir", 0, "KxConstAngDir", VT_I2},
      {u"Aunits", 0, "KxConstAunits", VT_I2},
      {u"Lunits", 0, "KxConstLunits", VT_I2},
      {u"SnapStyle", 0, "KxConstSnapStyle", VT_I2},
      {u"SnapIso", 0, "KxConstSnapIso", VT_I2},
      {u"CodePage", 0, "KxConstCodePage", VT_I2},
      {u"CodePageIdToString", 0, "KxConstCodePage", VT_I2},
      {u"CodePageIdFromString", 1, "KxConstCodePage*", VT_I2},
      {u"SaveAs", 1, "KxConstFileVer", VT_I4},
      {u"ExportDistributionFiles", 2, "KxConstFileVer", VT_I4},
  };
  for (const auto& t : typed) {
    const std::string name = CString(t.member).ToUtf8();
    const KxMemberDesc* found = nullptr;
    for (UINT i = 0; i < kxDocument_Description.memberCount; ++i) {
      const KxMemberDesc& m = kxDocument_Description.members[i];
      // A property has a get and a put entry under one name. Skipping the get leaves the put,
      // whose parameter carries the type to check.
      if (std::u16string_view(m.name) == t.member && m.kind != KxMemberKind::PropertyGet) found = &m;
    }
    // Both checks must stop the test, as the lines after them read through the pointer and index
    // into its parameters.
    ASSERT_NE(found, nullptr) << name;
    ASSERT_LT(t.param, found->paramCount) << name;
    EXPECT_STREQ(found->params[t.param].typeName, t.type) << name;
    EXPECT_EQ(found->params[t.param].vt, t.vt) << name;
  }

  // The values are given by the names of the generated constants, so this also ties the constants
  // to what the settings accept.
  const struct {
    const char16_t* name;
    SHORT value;
  } settings[] = {{u"ActiveTextHorJustify", KxTextHorFit},
                  {u"ActiveTextVerJustify", KxTextVerCen},
                  {u"LineWeightDisplay", KX_LWDISPLAY_OFF},
                  {u"Angdir", CLOCKWISE},
                  {u"Aunits", au_Surveyor},
                  {u"Lunits", lu_Fractional},
                  {u"SnapStyle", KX_SNAP_ISOMETRIC},
                  {u"SnapIso", KX_SNAPISO_RIGHT},
                  {u"CodePage", KX_CP_BIG5}};
  for (const auto& c : settings) {
    const std::string name = CString(c.name).ToUtf8();
    // The value goes in as a 32-bit number, so the call has to narrow it to the 16-bit setting.
    ASSERT_EQ(PutByName(*face, c.name, CVariant(LONG{c.value})), S_OK) << name;
    // A 16-bit signed number ends at 32767, so 40000 does not fit and the call itself must fail.
    // The read that follows shows that the value set before is still there, not a truncated one.
    EXPECT_TRUE(FAILED(PutByName(*face, c.name, CVariant(LONG{40000})))) << name;
    const CVariant read = GetByName(*face, c.name);
    ASSERT_EQ(read.vt(), VT_I2) << name;
    EXPECT_EQ(read.get().iVal, c.value) << name;
  }
  const CVariant id = GetByName(*face, u"CodePageIdFromString", {CVariant(u"ansi_1258")});
  ASSERT_EQ(id.vt(), VT_I2);
  EXPECT_EQ(id.get().iVal, KX_CP_ANSI_1258);
  EXPECT_EQ(TextOf(GetByName(*face, u"CodePageIdToString", {CVariant(LONG{KX_CP_MAC_ROMAN})})), CString(u"mac-roman"));
}

// Each row is set by name and read back by name, in order: a refused value
// follows an accepted one and leaves it.
TEST_F(DocumentDispatch, PropertiesReadBackWhatWasSetAndKeepWhatIsRefused) {
  // Rows for one property build on each other, so their order matters. LensAngle shows the limits
  // best: 60 is taken, then 180, 0, -5 and infinity are refused and leave 60, and 179.5 is taken
  // again, so the range is open at both ends. ActiveTextHeight and LineTypeScale refuse zero and
  // negative values in the same way.
  const struct {
    const char16_t* name;
    CVariant set;
    // Some accepted values read back in another form: a pen style of -1 becomes 999 and -2 becomes
    // 998, a support path gains its closing semicolon, a maximum handle loses its leading zeros
    // and a file version comes back in capitals.
    CVariant expected;
  } cases[] = {
      {u"OriginX", CVariant(12.5), CVariant(12.5)},
      {u"OriginY", CVariant(-3.0), CVariant(-3.0)},
      {u"FileName", CVariant(u"/tmp/plan.qnb"), CVariant(u"/tmp/plan.qnb")},
      {u"OrthoMode", CVariant(LONG{1}), CVariant(LONG{1})},
      {u"GridMode", CVariant(LONG{1}), CVariant(LONG{1})},
      {u"SnapMode", CVariant(LONG{1}), CVariant(LONG{1})},
      {u"OsnapMode", CVariant(LONG{5}), CVariant(LONG{5})},
      {u"ActiveLayer", CVariant(u"L1"), CVariant(u"L1")},
      {u"ActiveLayer", CVariant(u"no such layer"), CVariant(u"L1")},
      {u"ActiveTextStyle", CVariant(u"STANDARD"), CVariant(u"STANDARD")},
      {u"ActiveTextStyle", CVariant(u"missing"), CVariant(u"STANDARD")},
      {u"ActiveDimStyle", CVariant(u"STANDARD"), CVariant(u"STANDARD")},
      {u"ActivePenWidth", CVariant(0.5), CVariant(0.5)},
      {u"ActiveTextHeight", CVariant(2.5), CVariant(2.5)},
      {u"ActiveTextHeight", CVariant(-1.0), CVariant(2.5)},
      {u"ActiveTextHeight", CVariant(0.0), CVariant(2.5)},
      {u"ActiveFillMode", CVariant(SHORT{1}), CVariant(SHORT{1})},
      {u"ActiveTextHorJustify", CVariant(SHORT{2}), CVariant(SHORT{2})},
      {u"ActiveTextVerJustify", CVariant(SHORT{1}), CVariant(SHORT{1})},
      {u"ActivePenStyle", CVariant(SHORT{3}), CVariant(SHORT{3})},
      {u"ActivePenStyle", CVariant(SHORT{-1}), CVariant(SHORT{999})},
      {u"ActivePenStyle", CVariant(SHORT{-2}), CVariant(SHORT{998})},
      {u"LineTypeScale", CVariant(2.0), CVariant(2.0)},
      {u"LineTypeScale", CVariant(0.0), CVariant(2.0)},
      {u"LineTypeScale", CVariant(-4.0), CVariant(2.0)},
      {u"SupportPath", CVariant(u"fonts;blocks"), CVariant(u"fonts;blocks;")},
      {u"PtSize", CVariant(0.25), CVariant(0.25)},
      {u"PtMode", CVariant(LONG{3}), CVariant(LONG{3})},
      {u"DefaultLineWeight", CVariant(SHORT{25}), CVariant(SHORT{25})},
      {u"LineWeightDisplay", CVariant(SHORT{0}), CVariant(SHORT{0})},
      {u"Angbase", CVariant(0.5), CVariant(0.5)},
      {u"Angdir", CVariant(SHORT{1}), CVariant(SHORT{1})},
      {u"Aunits", CVariant(SHORT{2}), CVariant(SHORT{2})},
      {u"Auprec", CVariant(SHORT{3}), CVariant(SHORT{3})},
      {u"Lunits", CVariant(SHORT{4}), CVariant(SHORT{4})},
      {u"Luprec", CVariant(SHORT{6}), CVariant(SHORT{6})},
      {u"SnapAngle", CVariant(0.3), CVariant(0.3)},
      {u"SnapStyle", CVariant(SHORT{1}), CVariant(SHORT{1})},
      {u"SnapIso", CVariant(SHORT{2}), CVariant(SHORT{2})},
      {u"PolarTrack", CVariant(LONG{1}), CVariant(LONG{1})},
      {u"PolarTrackAngle", CVariant(0.7), CVariant(0.7)},
      {u"CodePage", CVariant(SHORT{24}), CVariant(SHORT{24})},
      {u"View3DMode", CVariant(LONG{8}), CVariant(LONG{8})},
      {u"showEdge", CVariant(LONG{1}), CVariant(LONG{1})},
      {u"PerspectiveMod", CVariant(LONG{1}), CVariant(LONG{1})},
      {u"FocalLength", CVariant(0.1), CVariant(0.1)},
      {u"LensAngle", CVariant(60.0), CVariant(60.0)},
      {u"LensAngle", CVariant(180.0), CVariant(60.0)},
      {u"LensAngle", CVariant(0.0), CVariant(60.0)},
      {u"LensAngle", CVariant(-5.0), CVariant(60.0)},
      {u"LensAngle", CVariant(std::numeric_limits<double>::infinity()), CVariant(60.0)},
      {u"LensAngle", CVariant(179.5), CVariant(179.5)},
      {u"FileVersion", CVariant(u"QNB 4.06"), CVariant(u"QNB 4.06")},
      {u"FileVersion", CVariant(u"QNB 9.99"), CVariant(u"QNB 4.06")},
      {u"FileVersion", CVariant(u"QNB 3.0"), CVariant(u"QNB 4.06")},
      {u"FileVersion", CVariant(u"XYZ 1"), CVariant(u"QNB 4.06")},
      {u"FileVersion", CVariant(u"qnb 5.01"), CVariant(u"QNB 5.01")},
      {u"MaxHandle", CVariant(u"1A3"), CVariant(u"1A3")},
      {u"MaxHandle", CVariant(u"00000000000001A3"), CVariant(u"1A3")},
      // No view: the view height reads 0 and the put changes no layout field.
      {u"ViewSize", CVariant(50.0), CVariant(0.0)},
  };
  for (const auto& c : cases) {
    const std::string name = CString(c.name).ToUtf8();
    // A refused value is dropped silently: the call still answers S_OK, and only reading the
    // property shows that nothing changed.
    ASSERT_EQ(PutByName(*face, c.name, c.set), S_OK) << name;
    const CVariant read = GetByName(*face, c.name);
    // The expected value picks the comparison. Numbers are compared as doubles, so a property may
    // answer in any numeric type here.
    if (c.expected.vt() == VT_BSTR) {
      EXPECT_EQ(TextOf(read), TextOf(c.expected)) << name;
    } else {
      EXPECT_EQ(NumberOf(read), NumberOf(c.expected)) << name;
    }
  }
  // The last file version accepted above was "qnb 5.01", read as major 5 and minor 1.
  EXPECT_EQ(document->GetMajorVersion(), 5);
  EXPECT_EQ(document->GetMinorVersion(), 1);
  EXPECT_TRUE(std::isfinite(KxDrawingTables::Of(*document).GetDrawnLayout().GetViewSize()));
}

// The rows run against one document, so each expects what the earlier ones left. A DXF, DWG or DGN
// text sets the CAD version and leaves the native one alone; QNB, QNW and QNJ do the reverse,
// which is why 51 from "DGN 8" stays to the end. The refused last two rows change neither.
TEST_F(DocumentDispatch, FileVersionKindsSetTheCadAndNativeVersions) {
  const struct {
    const char16_t* text;
    WORD cad;
    LONG major;
    // The minor number is read as two decimal places: "4.06" gives 6, but "3.1" gives 10.
    LONG minor;
  } cases[] = {
      {u"dxf 14", 6, 5, 1},    {u"DWG 10", 3, 5, 1},    {u"DWG 11", 4, 5, 1},    {u"DWG 13", 5, 5, 1},
      {u"DWG 2000", 7, 5, 1},  {u"DWG 9", 8, 5, 1},     {u"DGN 8", 51, 5, 1},    {u"QNB 4.06", 51, 4, 6},
      {u"QNW 3.1", 51, 3, 10}, {u"QNJ 5.01", 51, 5, 1}, {u"QNB 9.99", 51, 5, 1}, {u"ABC 14", 51, 5, 1},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(PutByName(*face, u"FileVersion", CVariant(c.text)), S_OK);
    EXPECT_EQ(document->GetCadSaveVersion(), c.cad) << CString(c.text).ToUtf8();
    EXPECT_EQ(document->GetMajorVersion(), c.major) << CString(c.text).ToUtf8();
    EXPECT_EQ(document->GetMinorVersion(), c.minor) << CString(c.text).ToUtf8();
  }
  // When read, the property goes by the extension of the file name: .dwg and .dgn report the CAD
  // version, while .qnb and an empty name report the native one. The CAD version 7 therefore shows
  // for a.dwg but not for a.qnb.
  const struct {
    const char16_t* fileName;
    WORD cad;
    const char16_t* expected;
  } reads[] = {{u"a.qnb", 7, u"QNB 5.01"}, {u"a.dwg", 7, u"DWG 2000"}, {u"a.dgn", 51, u"DGN 8"}, {u"", 7, u"QNB 5.01"}};
  // Set directly, so the reads below do not depend on where the rows above left the native
  // version.
  document->SetNativeVersion(5, 1);
  for (const auto& r : reads) {
    document->SetFileName(r.fileName);
    document->SetCadSaveVersion(r.cad);
    EXPECT_EQ(TextOf(GetByName(*face, u"FileVersion")), CString(r.expected)) << CString(r.fileName).ToUtf8();
  }
}

// A maximum below the handles in use would make the next new handle repeat one of them, and a
// lookup by handle could then reach the wrong object. The put therefore succeeds but the counter
// ends no lower than the largest handle held.
TEST_F(DocumentDispatch, MaxHandleNeverGoesBelowAHandleInUse) {
  CKxLayer* layer = document->GetLayers().FindName(u"L1");
  ASSERT_NE(layer, nullptr);
  const CString held = layer->GetHandle();
  ASSERT_FALSE(held.IsEmpty());
  ASSERT_EQ(PutByName(*face, u"MaxHandle", CVariant(u"1")), S_OK);
  // This is a method called for its result, and it uses up a handle, so the text has to be kept
  // for the lookup below.
  const CString fresh = TextOf(GetByName(*face, u"CreateNewHandle"));
  EXPECT_FALSE(fresh.IsEmpty());
  // The new handle answers no object yet: it repeats none in use.
  EXPECT_TRUE(
      quarn::test::LateBoundClient::IsNull(GetByName(*face, u"GetFromHandle", {CVariant(fresh.GetString())}).get()));
  // More than 16 digits read as 0, then raised to the handles in use.
  ASSERT_EQ(PutByName(*face, u"MaxHandle", CVariant(u"00000000000000001")), S_OK);
  EXPECT_FALSE(TextOf(GetByName(*face, u"MaxHandle")).IsEmpty());
}

// A put that cannot be read as a point, or as enough numbers, answers S_OK and keeps the old
// value; each such row follows an accepted one to show it. SnapBase is a plane point, so its z of
// 6 reads back as 0. Limits are put in order: 10, 10, 0, 0 comes back as 0, 0, 10, 10.
TEST_F(DocumentDispatch, PointsAndArraysReadBackAsTheDocumentStoresThem) {
  const struct {
    const char16_t* name;
    CVariant set;
    std::vector<double> expected;
  } cases[] = {
      {u"BasePoint", Point(1, 2, 3), {1, 2, 3}},
      {u"BasePoint", CVariant(u"no point"), {1, 2, 3}},
      {u"SnapBase", Point(4, 5, 6), {4, 5, 0}},
      {u"SnapBase", CVariant(), {4, 5, 0}},
      {u"TargetPoint", Point(7, 8, 9), {7, 8, 9}},
      {u"TargetPoint", CVariant(LONG{3}), {7, 8, 9}},
      {u"Axis3DRotations", Point(10, 20, 30), {10, 20, 30}},
      {u"Axis3DRotations", CVariant(), {10, 20, 30}},
      {u"Limits", Doubles({10, 10, 0, 0}), {0, 0, 10, 10}},
      {u"Limits", Doubles({1, 2}), {0, 0, 10, 10}},
  };
  for (const auto& c : cases) {
    const std::string name = CString(c.name).ToUtf8();
    ASSERT_EQ(PutByName(*face, c.name, c.set), S_OK) << name;
    EXPECT_EQ(DoublesOf(GetByName(*face, c.name)), c.expected) << name;
  }
  // A plan-view mode looks straight down.
  ASSERT_EQ(PutByName(*face, u"View3DMode", CVariant(LONG{4})), S_OK);
  EXPECT_EQ(DoublesOf(GetByName(*face, u"Axis3DRotations")), (std::vector<double>{0, 0, 0}));
}

TEST_F(DocumentDispatch, FilePropertiesTakeOnlyANonEmptyTextArray) {
  // Cleared first, so that the check at the end speaks only of the property puts in between.
  document->SetModifiedFlag(FALSE);
  CStringArray texts;
  texts.Add(u"author");
  texts.Add(u"title");
  CVariant array;
  ASSERT_TRUE(StringArrayToVariant(texts, *array.ptr()));
  ASSERT_EQ(PutByName(*face, u"FileProperties", array), S_OK);
  // An empty variant and a plain number are both ignored, and the two texts stored before must
  // survive each of them.
  for (const CVariant& refused : {CVariant(), CVariant(LONG{4})}) {
    ASSERT_EQ(PutByName(*face, u"FileProperties", refused), S_OK);
    CStringArray read;
    ASSERT_TRUE(VariantToStringArray(GetByName(*face, u"FileProperties").get(), read));
    // Stops the test on a wrong size, because the next lines index into the array.
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0], CString(u"author"));
    EXPECT_EQ(read[1], CString(u"title"));
  }
  // No undo record, no modified mark.
  EXPECT_FALSE(document->IsModified());
}

TEST_F(DocumentDispatch, ObjectsAreHandedOutAndControlObjectsAreNullWithoutAControl) {
  for (const char16_t* name : {u"ActiveColor", u"ActiveFillColor", u"ActiveFillBkColor", u"Blocks", u"Layers",
                               u"TextStyles", u"DimStyles", u"LayOuts", u"Entities", u"ActiveLayOutEntities", u"Model",
                               u"ActiveLayOut", u"Lights", u"Images", u"LineTypes", u"HatchPatterns"}) {
    // The variant keeps its reference to the object until the end of the loop body, so the pointer
    // is valid while it is checked.
    const CVariant object = GetByName(*face, name);
    EXPECT_EQ(object.vt(), VT_DISPATCH) << CString(name).ToUtf8();
    EXPECT_NE(object.get().pdispVal, nullptr) << CString(name).ToUtf8();
  }
  // These objects depend on a control. Without one the call must still succeed and give a null
  // object, which a script can test for.
  for (const char16_t* name : {u"Selections", u"Printer", u"Palette"}) {
    EXPECT_TRUE(quarn::test::LateBoundClient::IsNull(GetByName(*face, name).get())) << CString(name).ToUtf8();
  }
  const struct {
    const char16_t* name;
    double expected;
  } numbers[] = {{u"FileError", 0}, {u"PixelSize", 0}};
  for (const auto& n : numbers) EXPECT_EQ(NumberOf(GetByName(*face, n.name)), n.expected) << CString(n.name).ToUtf8();
  // Compared with the native count and not with a literal, since the number depends on what a new
  // drawing contains.
  EXPECT_EQ(NumberOf(GetByName(*face, u"IDCount")), static_cast<double>(document->CountDocumentObjects()));
}

TEST_F(DocumentDispatch, ActiveLayOutNullActivatesTheModel) {
  CKxLayOut* sheet = KxDrawingTables::Of(*document).GetLayouts().Add(u"Sheet");
  ASSERT_NE(sheet, nullptr);
  IDispatch* sheetFace = nullptr;
  ASSERT_EQ(sheet->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&sheetFace)), S_OK);
  // Setting an object by reference uses DISPATCH_PROPERTYPUTREF, and Invoke expects the new value
  // of a property as an argument named DISPID_PROPERTYPUT.
  DISPID put = DISPID_PROPERTYPUT;
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_DISPATCH;
  // The argument borrows the pointer without adding a reference. It is never cleared as a variant;
  // the explicit Release calls at the end give back what ExternalQueryInterface handed out.
  arg.pdispVal = sheetFace;
  DISPPARAMS params{&arg, &put, 1, 1};
  ASSERT_EQ(face->Invoke(IdOf(*face, u"ActiveLayOut"), IID_NULL, 0, DISPATCH_PROPERTYPUTREF, &params, nullptr, nullptr,
                         nullptr),
            S_OK);
  EXPECT_EQ(document->GetActiveLayOut(), sheet);
  // The type stays VT_DISPATCH, so this passes a null object, not an empty value.
  arg.pdispVal = nullptr;
  ASSERT_EQ(face->Invoke(IdOf(*face, u"ActiveLayOut"), IID_NULL, 0, DISPATCH_PROPERTYPUTREF, &params, nullptr, nullptr,
                         nullptr),
            S_OK);
  EXPECT_EQ(document->GetActiveLayOut(), nullptr);
  // A layout of another drawing never becomes this one's.
  auto other = KxMakeObject<CQUARNDataBase>();
  other->NewDocument(true, false, false);
  CKxLayOut* foreign = KxDrawingTables::Of(*other).GetLayouts().Add(u"Elsewhere");
  IDispatch* foreignFace = nullptr;
  ASSERT_EQ(foreign->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&foreignFace)), S_OK);
  arg.pdispVal = foreignFace;
  ASSERT_EQ(face->Invoke(IdOf(*face, u"ActiveLayOut"), IID_NULL, 0, DISPATCH_PROPERTYPUTREF, &params, nullptr, nullptr,
                         nullptr),
            S_OK);
  // The put answers S_OK although the foreign layout is ignored, so the check has to look at the
  // state: still null, as the step before left it.
  EXPECT_EQ(document->GetActiveLayOut(), nullptr);
  // The native getter uses null for the model, but a client gets a real object: the same one that
  // the Model property hands out.
  const CVariant active = GetByName(*face, u"ActiveLayOut");
  const CVariant model = GetByName(*face, u"Model");
  EXPECT_EQ(active.get().pdispVal, model.get().pdispVal);
  foreignFace->Release();
  sheetFace->Release();
}

TEST_F(DocumentDispatch, XpropertyNamesKeepTheFirstSpellingMet) {
  auto* line = new CKxLine(KxPoint3d{}, KxPoint3d{1, 0, 0});
  document->GetModelEntities().Add(line);
  line->GetXProperties().SetInt("TAG", 1);
  // TAG and Tag differ only in case and count as one name. The entity's spelling is the one
  // listed, ahead of the layer's.
  document->GetLayers().FindName(u"L1")->GetXProperties().SetInt("Tag", 2);
  document->GetLayers().FindName(u"L1")->GetXProperties().SetInt("WIDTH", 3);
  CStringArray names;
  ASSERT_TRUE(VariantToStringArray(GetByName(*face, u"XpropertyNames").get(), names));
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], CString(u"TAG"));
  EXPECT_EQ(names[1], CString(u"WIDTH"));
}

// Runs as one long script on one document, and the steps build on each other: the image saved to
// memory is loaded again, and the file saved to disk is the one opened later. Insert new steps
// with care for what the drawing and its file name are at that point.
TEST_F(DocumentDispatch, EveryMethodAnswersByName) {
  quarn::test::TempDir folder;
  const CString drawing = CString::FromUtf8((folder / "plan.qnb").string());
  // Nothing ever creates this file; it serves the failing Open below.
  const CString missing = CString::FromUtf8((folder / "missing.qnb").string());
  const CString exportFolder = CString::FromUtf8((folder / "package").string());
  CKxLayer* layer = document->GetLayers().FindName(u"L1");

  ASSERT_EQ(MethodByName(*face, u"SetModifiedFlag", {CVariant(true)}), S_OK);
  EXPECT_EQ(NumberOf(GetByName(*face, u"IsModified")), 1.0);
  ASSERT_EQ(MethodByName(*face, u"SetGridSpace", {CVariant(2.0), CVariant(3.0)}), S_OK);
  ASSERT_EQ(MethodByName(*face, u"SetSnapSpace", {CVariant(4.0), CVariant(5.0)}), S_OK);
  EXPECT_EQ(document->GetGridSpace(), (KxPlanePoint{2, 3}));
  EXPECT_EQ(document->GetSnapSpace(), (KxPlanePoint{4, 5}));
  EXPECT_EQ(DoublesOf(GetByName(*face, u"GetBoundExtends")).size(), 6u);
  EXPECT_NE(GetByName(*face, u"GetFromID", {CVariant(layer->GetID())}).get().pdispVal, nullptr);
  EXPECT_NE(GetByName(*face, u"GetFromHandle", {CVariant(layer->GetHandle().GetString())}).get().pdispVal, nullptr);
  // An id that belongs to no object gives a null object, not a failed call.
  EXPECT_TRUE(quarn::test::LateBoundClient::IsNull(GetByName(*face, u"GetFromID", {CVariant(LONG{-7})}).get()));
  // Asked this way, Purge returns the layers as an array of objects and does not remove L1, which
  // is found again after the reload below.
  EXPECT_EQ(GetByName(*face, u"Purge", {CVariant(u"GETLAYERS")}).vt(), VT_ARRAY | VT_DISPATCH);
  EXPECT_EQ(MethodByName(*face, u"AddPictureToList", {CVariant(u"logo.bmp"), CVariant()}), S_OK);
  EXPECT_EQ(MethodByName(*face, u"InitMaxHandle"), S_OK);
  EXPECT_EQ(TextOf(GetByName(*face, u"CodePageIdToString", {CVariant(SHORT{45})})), CString(u"system"));
  EXPECT_EQ(TextOf(GetByName(*face, u"CodePageIdToString", {CVariant(SHORT{24})})), CString(u"big5"));
  EXPECT_EQ(NumberOf(GetByName(*face, u"CodePageIdFromString", {CVariant(u"big5")})), 24.0);
  EXPECT_EQ(MethodByName(*face, u"FixDXF14TableNames"), S_OK);
  EXPECT_EQ(MethodByName(*face, u"ExplodeHatchesDXF12"), S_OK);
  // The test adds no figures to the drawing, so the answer is 0 whichever flag is passed.
  for (LONG flag : {1, 0, 2}) {
    EXPECT_EQ(NumberOf(GetByName(*face, u"ExplodeEx", {CVariant(flag)})), 0.0) << flag;
  }
  EXPECT_EQ(MethodByName(*face, u"Recover", {CVariant(true)}), S_OK);

  CVariant image;
  VARIANT imageRef;
  VariantInit(&imageRef);
  // The method writes its array through this reference into image, so image has to outlive the
  // call. The reference owns nothing and needs no clearing.
  imageRef.vt = VT_BYREF | VT_VARIANT;
  imageRef.pvarVal = image.ptr();
  CVariant size;
  ASSERT_EQ(quarn::test::InvokeByNameRaw(*face, u"SaveToMemory", DISPATCH_METHOD, {imageRef}, size.out()), S_OK);
  EXPECT_EQ(image.vt(), VT_ARRAY | VT_UI1);
  EXPECT_GT(NumberOf(size), 0.0);
  EXPECT_EQ(MethodByName(*face, u"CreateFromMemory", {image, CVariant(LONG{0})}), S_OK);
  // Looked up anew, because the layer pointer above was taken before the drawing was loaded from
  // memory.
  EXPECT_NE(document->GetLayers().FindName(u"L1"), nullptr);

  EXPECT_EQ(NumberOf(GetByName(*face, u"SaveAs", {CVariant(drawing.GetString()), CVariant(LONG{100})})), 1.0);
  // Save takes no name: it relies on the one that SaveAs gave the document just before.
  EXPECT_EQ(NumberOf(GetByName(*face, u"Save")), 1.0);
  // A missing file is reported by the result 0 and by FileError, not by a failing call. FileError
  // is read before the next Open, which reports on its own file.
  EXPECT_EQ(NumberOf(GetByName(*face, u"Open", {CVariant(missing.GetString()), CVariant(LONG{0}), CVariant(SHORT{0})})),
            0.0);
  EXPECT_NE(NumberOf(GetByName(*face, u"FileError")), 0.0);
  EXPECT_EQ(NumberOf(GetByName(*face, u"Open", {CVariant(drawing.GetString()), CVariant(LONG{0}), CVariant(SHORT{0})})),
            1.0);
  EXPECT_EQ(GetByName(*face, u"ExportDistributionFiles",
                      {CVariant(exportFolder.GetString()), CVariant(u".qnb"), CVariant(LONG{100}), CVariant(LONG{0})})
                .vt(),
            VT_ARRAY | VT_BSTR);
  const CString exported = CString::FromUtf8((folder / "copy.qnb").string());
  EXPECT_EQ(
      NumberOf(GetByName(*face, u"ExportToFile", {CVariant(exported.GetString()), CVariant(LONG{406}), CVariant()})),
      -1.0);
  // Exporting writes a copy under another name and must leave the document tied to the file opened
  // before, so that a later Save does not go to the copy.
  EXPECT_EQ(document->GetFileName(), drawing);
}

TEST_F(DocumentDispatch, NewOnAModifiedDrawingLeavesItUnmodified) {
  // Any recorded change would do here; it is needed so that New has a modified mark to clear.
  ASSERT_EQ(PutByName(*face, u"ActivePenWidth", CVariant(0.7)), S_OK);
  ASSERT_TRUE(document->IsModified());
  EXPECT_EQ(NumberOf(GetByName(*face, u"New")), 1.0);
  EXPECT_EQ(NumberOf(GetByName(*face, u"IsModified")), 0.0);
  // Both sides read the new drawing, so the check does not fix the default pen width to a number.
  EXPECT_EQ(NumberOf(GetByName(*face, u"ActivePenWidth")), document->GetActivePenWidth());
}

TEST_F(DocumentDispatch, ExplodeProxiesGivesABlockTheTableDoesNotHold) {
  // An empty stream still makes its (empty) block.
  const CVariant block = GetByName(*face, u"ExplodeProxies", {CVariant(u""), CVariant(LONG{12})});
  ASSERT_EQ(block.vt(), VT_DISPATCH);
  // FromDispatch leads from the interface back to the native object, and the cast gives null if
  // that is not a block. The variant above holds the reference that keeps the block alive for the
  // checks.
  auto* native = dynamic_cast<CKxBlock*>(FromDispatch(block.get().pdispVal));
  ASSERT_NE(native, nullptr);
  // Only the prefix is compared, since what follows it varies with the document's handle counter.
  EXPECT_EQ(native->GetName().Left(6), CString(u"PROXY_"));
  EXPECT_EQ(native->GetDocument(), document.get());
  // The block knows its document but is not listed in the block table, so a search by its own name
  // must find nothing.
  EXPECT_EQ(document->GetBlocks().FindName(native->GetName()), nullptr);
}

}  // namespace
