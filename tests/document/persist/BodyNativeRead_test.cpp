// Native bodies written by hand, row by row, read into a new document and as
// whole files through the container: a 5.1 body (no tag, no preview, wide
// strings, the handle counter twice) and a 3.5 body (tag and preview, a u32
// handle counter, no Model layout record, the view block into the Model
// layout, the predefined line types).

#include <gtest/gtest.h>

#include <fstream>

#include "core/archive/ArchiveValues.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "core/util/HandleBytes.h"
#include "document/layers/Layer.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "document/lights/Lights.h"
#include "document/tables/NamedTableEntry.h"
#include "tests/document/persist/BodyTestSupport.h"
#include "tests/document/pictures/BitmapFixtures.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::Bytes;
using quarn::test::Concat;
using quarn::test::HexBytes;
using quarn::test::LoadBody;
using quarn::test::RecordBytes;

// The records the body carries of other objects, each written by its owner.
Bytes LayerListWithL(int major, int minor) {
  auto layers = KxMakeObject<CKxLayerList>();
  auto layer = KxMakeObject<CKxLayer>();
  layer->SetLayerNameText(u"L");
  // Handles are hexadecimal text. 1A lies below the counters 20, 30 and 41 stored in the bodies,
  // so handles given out after a read do not meet it.
  layer->SetHandleText(u"1A");
  // The cast selects the Add that takes a finished object, as layers can also be added by name,
  // and release passes the layer on to the list.
  layers->Add(static_cast<CKxObject*>(layer.release()));
  return RecordBytes(major, minor, nullptr, [&](CKxArchive& a) { layers->SerializeNative(a); });
}

// The view here, centre (7, 8, 9) and size 12, is not the one in the view block, centre (4, 5, 6)
// and size 10, so a test can tell which of the two was applied last. The bytes must come out the
// same on each call, because a later test searches a body for them.
Bytes ModelLayoutRecord() {
  auto model = KxMakeObject<CKxLayOut>();
  model->SetNameText(u"Model");
  model->SetHandleText(u"3");
  model->SetViewCenterValue({7.0, 8.0, 9.0});
  model->SetViewSizeValue(12.0);
  return RecordBytes(5, 1, nullptr, [&](CKxArchive& a) { model->SerializeNative(a); });
}

Bytes LayoutListWithP1(int major, int minor) {
  auto layouts = KxMakeObject<CKxLayOutList>();
  auto paper = KxMakeObject<CKxLayOut>();
  paper->SetNameText(u"P1");
  paper->SetHandleText(u"40");
  // Qualified to reach the base list's Add, which takes a finished object; the Add used on a
  // document's layouts takes a name.
  layouts->CKxObList::Add(paper.release());
  return RecordBytes(major, minor, nullptr, [&](CKxArchive& a) { layouts->SerializeNative(a); });
}

// Written from a lights object of its own without a document, so the record holds the defaults in
// the encoding of the given version.
Bytes DefaultLights(int major, int minor) {
  CKxLights lights;
  return RecordBytes(major, minor, nullptr, [&](CKxArchive& a) { lights.SerializeNative(a); });
}

using Xyz = std::vector<double>;
// As a vector the coordinates are compared together, and gtest prints the numbers when they
// differ.
Xyz XyzOf(const KxPoint3d& point) { return {point.x, point.y, point.z}; }

KxPaletteEntries FixturePalette() { return quarn::test::ShiftedPalette(); }

// A 5.1 body naming layer and layout as its active ones.
Bytes Body51(const CString& layerName = u"L", const CString& layoutName = u"P1");

// Uses the archive's own string writer, so a name of another length still gets a matching length
// field: L becomes FFFEFF01 4C00.
Bytes DrawingString(const CString& text) {
  return RecordBytes(5, 1, nullptr, [&](CKxArchive& a) { WriteCStringToArchive(text, a); });
}

// The default arguments stand at the declaration above and may not be repeated here. The two names
// go into the rows for the active layer and the active layout alone; the layer and layout records
// keep L and P1, so a caller can store a name that matches nothing.
Bytes Body51(const CString& layerName, const CString& layoutName) {
  // The rows follow the order of the stored body. Values such as PtSize 2 against 0 and draw mode
  // 8 against 4 differ from those of a new drawing, so a row that is skipped shows up. Numbers
  // have their low byte first, 1900 being 25, except the two eight-byte handle counters. A later
  // test finds the colour by the run of colour, pen style and layer name, so a change to one of
  // these rows has to be made there as well.
  return Concat({
      HexBytes("05000000 | 01000000         # version 5.1"),
      HexBytes("FFFEFF00                    # body string, empty"),
      HexBytes("1D00 | CC000000             # code page 29, charset 204"),
      HexBytes("01000000                    # wide strings"),
      HexBytes(R"(
        02000000                           # two material records
        000000000000E03F FFFEFF01 4D00 000000000000D03F   # scale 0.5, "M", transparency 0.25
        0000000000000040 FFFEFF00 000000000000F03F        # scale 2, no file, transparency 1
      )"),
      quarn::test::PaletteBytes(FixturePalette()),  // the palette; no trailing u16 from 5.0
      HexBytes("00000000                    # no pictures"),
      HexBytes("1900 | 0000                 # line weight 25, display off"),
      HexBytes("000000000000F83F            # Angbase 1.5"),
      HexBytes("0100 0200 0300 0200 0600    # Angdir, Aunits, Auprec, Lunits, Luprec"),
      HexBytes("00000000 00000020           # handle counter 0x20"),
      HexBytes("03000000 | 0000000000000040 # PtMode 3, PtSize 2"),
      HexBytes("000000000000F03F 0000000000000040 | 0000000000000840  # base point (1, 2, 3)"),
      HexBytes(R"(
        0000000000001040 0000000000001440 0000000000001840   # view centre (4, 5, 6)
        0000000000002440                                     # view size 10
        000000000000F03F 000000000000F03F 000000000000F03F   # target (1, 1, 1)
        08000000                                             # draw mode 8
        0000000000003E40 0000000000804640 0000000000004E40   # rotations about Z 30, X 45, Y 60
        01000000                                             # edge mode 1
        0000000000000000 0000000000000000 0000000000000000   # extents, dropped
        0000000000000000 0000000000000000 0000000000000000
      )"),
      HexBytes("01000000 | 000000000000E03F | 000000000000D03F  # grid on, 0.5 x 0.25"),
      HexBytes("01000000 | 0000000000000040 | 0000000000001040  # snap on, 2 x 4"),
      HexBytes(R"(
        000000000000E03F 0100 0200                 # SnapAngle 0.5, SnapStyle 1, SnapIso 2
        000000000000F03F 0000000000000040          #         SnapBase (1, 2)
      )"),
      HexBytes("000000000000F0BF 00000000000000C0 0000000000005940 0000000000004940  # limits"),
      HexBytes("01000000 | 0000000000000040  # ortho on, line-type scale 2"),
      HexBytes("030000C3                    # colour index 3, packed"),
      HexBytes("0200                        # pen style 2"),
      DrawingString(layerName),  // active layer name
      HexBytes("FFFEFF00 | FFFEFF03 440053003900  # \"\", \"DS9\""),
      HexBytes("05000000                    # progress total 5"),
      HexBytes(R"(
        000000000000F03F 000000000000F03F 000000000000F03F   # extents, dropped
        0000000000000040 0000000000000040 0000000000000040
      )"),
      HexBytes("00000000                    # no hatch patterns"),
      HexBytes("00000000                    # no line types"),
      HexBytes("01000000 | FFFEFF01 4200 | FFFEFF02 32004600 | 00000000 | FFFEFF00  # block B"),
      LayerListWithL(5, 1),  // layers
      HexBytes("00000000 | 00000000 | 00000000  # no styles, no blocks"),
      ModelLayoutRecord(),        // the Model layout's own record
      DefaultLights(5, 1),        // lights
      LayoutListWithP1(5, 1),     // layouts
      DrawingString(layoutName),  // active layout name
      HexBytes("00000000 00000030             # handle counter 0x30, the later value"),
  });
}

TEST(BodyNativeRead, HandWritten51BodyFillsTheDocument) {
  // Materials and palette go into the control and not into the document, so checking them takes a
  // control that is passed in at construction.
  quarn::test::MaterialControl control;
  auto document = KxMakeObject<CQUARNDataBase>(&control);
  EXPECT_EQ(0u, LoadBody(*document, Body51()));

  EXPECT_EQ(5, document->GetMajorVersion());
  EXPECT_EQ(1, document->GetMinorVersion());
  EXPECT_EQ(29, KxDocumentCodePage::Of(*document).GetId());
  EXPECT_EQ(204, KxDocumentCodePage::Of(*document).GetCharSet());
  EXPECT_EQ(1u, document->GetWideStrings());

  // Read into the control's tables; records the file lacks keep their values.
  EXPECT_EQ(0.5, control.materials.records[0].scale);
  EXPECT_EQ(CString(u"M"), control.materials.records[0].fileName);
  EXPECT_EQ(0.25, control.materials.records[0].transparency);
  EXPECT_EQ(2.0, control.materials.records[1].scale);
  EXPECT_EQ(KxMaterialRecord{}, control.materials.records[2]);
  EXPECT_EQ(FixturePalette(), control.Entries());

  const KxDrawingSettings& s = KxDocumentSettings::Of(*document).GetValues();
  EXPECT_EQ(25, s.defaultLineWeight);
  EXPECT_EQ(0, s.lineWeightDisplay);
  EXPECT_EQ(1.5, s.angbase);
  // The five words are compared as one list, so a read that is off by one word shows up as a
  // shifted row of numbers.
  EXPECT_EQ((std::vector<int>{1, 2, 3, 2, 6}), (std::vector<int>{s.angdir, s.aunits, s.auprec, s.lunits, s.luprec}));
  EXPECT_EQ(3, s.ptMode);
  EXPECT_EQ(2.0, s.ptSize);
  EXPECT_EQ((KxPoint3d{1.0, 2.0, 3.0}), s.basePoint);
  EXPECT_EQ(1u, s.gridMode);
  // Two different numbers show that y is read from its own field; a 3.5 body stores one number for
  // both directions.
  EXPECT_EQ((KxPlanePoint{0.5, 0.25}), s.gridSpace);
  EXPECT_EQ(1u, s.snapMode);
  EXPECT_EQ((KxPlanePoint{2.0, 4.0}), s.snapSpace);
  EXPECT_EQ(0.5, s.snapAngle);
  EXPECT_EQ(1, s.snapStyle);
  EXPECT_EQ(2, s.snapIso);
  EXPECT_EQ((KxPlanePoint{1.0, 2.0}), s.snapBase);
  EXPECT_EQ(1u, s.orthoMode);
  EXPECT_EQ(2.0, s.lineTypeScale);
  // The packed value 030000C3 holds the index 3 in its first byte.
  EXPECT_EQ(3, KxDocumentSettings::Of(*document).GetActiveColor().ColorIndex());
  EXPECT_EQ(2, s.activePenStyle);
  // Comes straight from the progress total row of the body, 05000000.
  EXPECT_EQ(5, document->GetExpectedObjectCount());

  // The second handle counter wins: the layer "0" made after the read is
  // the first to take a handle from it.
  ASSERT_NE(nullptr, document->GetLayers().FindName(u"0"));
  // Counting on from 0x30 gives 31. Had the first counter, 0x20, stayed in force, the handle would
  // be 21.
  EXPECT_EQ(CString(u"31"), document->GetLayers().FindName(u"0")->GetHandle());

  // The Model layout's own record replaces what the view block put into it.
  const CKxLayOut& model = KxDrawingTables::Of(*document).GetModelLayout();
  EXPECT_EQ(CString(u"3"), model.GetHandle());
  // A centre of (4, 5, 6) here would mean that the view block had the last word.
  EXPECT_EQ((Xyz{7.0, 8.0, 9.0}), XyzOf(model.GetViewCenter()));
  EXPECT_EQ(12.0, model.GetViewSize());

  // Layer "L" exists and is active; the unnamed and unknown styles fall back.
  EXPECT_EQ(CString(u"L"), document->GetActiveLayerName());
  EXPECT_NE(nullptr, document->GetLayers().FindName(u"0"));
  EXPECT_EQ(CString(u"STANDARD"), document->GetActiveTextStyleName());
  EXPECT_EQ(CString(u"STANDARD"), document->GetActiveDimStyleName());
  // The body stores an empty block table, so these two entries do not come from the file.
  EXPECT_NE(nullptr, document->GetBlocks().FindEntry(u"KXDIM_DEFAULT"));
  EXPECT_NE(nullptr, document->GetBlocks().FindEntry(u"KXDIM_NONE"));
  // The directory's block B is dropped: blocks come with their own table only.
  EXPECT_EQ(nullptr, document->GetBlocks().FindEntry(u"B"));

  auto* active = dynamic_cast<CKxLayOut*>(document->GetActiveLayOut());
  ASSERT_NE(nullptr, active);
  EXPECT_EQ(CString(u"P1"), active->GetName());
  // A 5.1 body speaks for its own tables: a count of 0 leaves them empty, whereas a 3.5 body,
  // which has no such row, ends with the predefined line types.
  EXPECT_EQ(0, KxDrawingTables::Of(*document).GetHatchPatterns().GetCount());
  EXPECT_EQ(0, KxDrawingTables::Of(*document).GetLineTypes().GetCount());

  // The progress ends reset.
  ASSERT_FALSE(control.progress.empty());
  // The check before this line matters because back() is undefined on an empty container. The last
  // value must be 0, not the full amount.
  EXPECT_EQ(0.0, control.progress.back());
}

// The two stored names are written into the body as the active ones; the other two are what the
// document must report after the read.
struct NameCase {
  const char* name;
  const char16_t* storedLayer;
  const char16_t* storedLayout;
  const char16_t* activeLayer;
  const char16_t* activeLayout;  // null: the Model layout
};

class BodyActiveNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(BodyActiveNames, NamesFindTheirEntriesOrFallBack) {
  const NameCase& c = GetParam();
  auto document = KxMakeObject<CQUARNDataBase>();
  LoadBody(*document, Body51(c.storedLayer, c.storedLayout));
  // The reported name is the one of the entry that was found and not the spelling in the file: a
  // stored l reports L.
  EXPECT_EQ(CString(c.activeLayer), document->GetActiveLayerName());
  auto* active = dynamic_cast<CKxLayOut*>(document->GetActiveLayOut());
  if (c.activeLayout) {
    ASSERT_NE(nullptr, active);
    EXPECT_EQ(CString(c.activeLayout), active->GetName());
  } else {
    EXPECT_EQ(nullptr, active);
  }
}

// An empty layout name, an unknown one and Model itself end alike, with the Model layout active
// and so a null result. A layer name that matches nothing, be it GONE or empty, leads to layer 0.
// The last case stores 0 itself, which the layer record does not contain, so the read has to
// supply that layer.
INSTANTIATE_TEST_SUITE_P(Names, BodyActiveNames,
                         ::testing::Values(NameCase{"BothFound", u"L", u"P1", u"L", u"P1"},
                                           NameCase{"FoundWithoutRegardToCase", u"l", u"p1", u"L", u"P1"},
                                           NameCase{"MissingLayerEmptyLayout", u"GONE", u"", u"0", nullptr},
                                           NameCase{"EmptyLayerUnknownLayout", u"", u"P9", u"0", nullptr},
                                           NameCase{"TheModelByName", u"0", u"Model", u"0", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the 5.1 body, this one carries the tag and preview itself and has no rows for code page,
// materials, pictures or units. The counter is a u32 with its low byte first, so 41000000 is 0x41,
// and it is stored once. No record for the Model layout follows, so nothing later in the body
// replaces the view block's values.
Bytes Body35() {
  return Concat({
      HexBytes("03000000 | 05000000         # version 3.5"),
      HexBytes("FFFEFF0D 51006100750072006E0065006C0046006F0072006D0061007400  # \"QaurnelFormat\""),
      HexBytes("00000000                    # no preview"), HexBytes("FFFEFF00                    # body string"),
      // code page to units came later
      HexBytes("41000000                    # handle counter as u32"),
      HexBytes("03000000 | 0000000000000040 # PtMode 3, PtSize 2"),
      HexBytes("000000000000F03F 0000000000000040  # base point x, y; no z"), HexBytes(R"(
        0000000000001040 0000000000001440 0000000000001840   # view centre (4, 5, 6)
        0000000000002440                                     # view size 10
        000000000000F03F 000000000000F03F 000000000000F03F   # target (1, 1, 1)
        08000000                                             # draw mode 8
        0000000000003E40 0000000000804640 0000000000004E40   # rotations about Z 30, X 45, Y 60
        01000000                                             # edge mode 1
        0000000000000000 0000000000000000 0000000000000000   # extents, dropped
        0000000000000000 0000000000000000 0000000000000000
      )"),
      HexBytes("01000000 | 000000000000E03F  # grid on, 0.5 (y follows x)"),
      HexBytes("01000000 | 0000000000000040  # snap on, 2 (y follows x)"),
      HexBytes("000000000000F0BF 00000000000000C0 0000000000005940 0000000000004940  # limits"),
      HexBytes("01000000 | 0000000000000040  # ortho on, line-type scale 2"),
      HexBytes("0500                        # colour index 5 as u16"),
      HexBytes("0200                        # pen style 2"),
      HexBytes("FFFEFF01 4C00 | FFFEFF00 | FFFEFF00  # active layer, text style, dimension style"),
      HexBytes("01000000                    # progress total"), LayerListWithL(3, 5),  // layers
      HexBytes("00000000 | 00000000 | 00000000  # text styles, dimension styles, blocks"),
      HexBytes("00000000                    # the Model's entity list, empty"), DefaultLights(3, 5),  // lights
      HexBytes("00000000 | FFFEFF00          # no layouts, no active name"),
      // no line types before 4.0
  });
}

TEST(BodyNativeRead, HandWritten35BodyFillsTheDocument) {
  auto document = KxMakeObject<CQUARNDataBase>();
  // Emptied first, so the 24 line types counted at the end must come from the read and cannot be
  // left over from the new document.
  KxDrawingTables::Of(*document).GetLineTypes().FreeLineTypeTable();
  EXPECT_EQ(0u, LoadBody(*document, Body35()));

  EXPECT_EQ(3, document->GetMajorVersion());
  EXPECT_EQ(5, document->GetMinorVersion());
  // A 3.5 body has no row for this flag, and it ends as 0 even though the strings in the body have
  // the wide form.
  EXPECT_EQ(0u, document->GetWideStrings());
  ASSERT_NE(nullptr, document->GetLayers().FindName(u"0"));
  // One past the stored counter: 0x41 + 1 gives 42, still in hexadecimal.
  EXPECT_EQ(CString(u"42"), document->GetLayers().FindName(u"0")->GetHandle());

  const KxDrawingSettings& s = KxDocumentSettings::Of(*document).GetValues();
  // The base point's z has no field in a 3.5 body and has to end as 0.
  EXPECT_EQ((KxPoint3d{1.0, 2.0, 0.0}), s.basePoint);
  EXPECT_EQ((KxPlanePoint{0.5, 0.5}), s.gridSpace);
  EXPECT_EQ((KxPlanePoint{2.0, 2.0}), s.snapSpace);
  EXPECT_EQ(5, KxDocumentSettings::Of(*document).GetActiveColor().ColorIndex());

  // Without a Model layout record the view block stays in the Model layout.
  const CKxLayOut& model = KxDrawingTables::Of(*document).GetModelLayout();
  EXPECT_EQ((Xyz{4.0, 5.0, 6.0}), XyzOf(model.GetViewCenter()));
  EXPECT_EQ(10.0, model.GetViewSize());
  EXPECT_EQ((Xyz{1.0, 1.0, 1.0}), XyzOf(model.GetTargetPoint()));
  EXPECT_EQ(8, model.GetDrawMode());
  // The body stores the rotations in the order Z, X, Y as 30, 45, 60, and the layout returns them
  // as x, y, z. The first stored number therefore ends up last.
  EXPECT_EQ((Xyz{45.0, 60.0, 30.0}), XyzOf(model.GetViewRotations()));
  EXPECT_EQ(1, model.GetEdgeMode());
  // The limits are stored outside the view block, behind the grid and snap rows, yet they belong
  // to the Model layout as well. They keep their stored order.
  const auto& limits = model.GetLimits();
  EXPECT_EQ((std::vector<double>{-1.0, -2.0, 100.0, 50.0}), (std::vector<double>(limits.begin(), limits.end())));

  EXPECT_EQ(CString(u"L"), document->GetActiveLayerName());
  // The body stores an empty active layout name, which leaves the Model layout active.
  EXPECT_EQ(nullptr, document->GetActiveLayOut());
  // A file before 4.0 gets the predefined line types.
  EXPECT_EQ(24, KxDrawingTables::Of(*document).GetLineTypes().GetCount());
}

}  // namespace

namespace {

// Bit 23 of the action-validation flags saves the picture list as empty.
TEST(BodyNativeRead, PicturesTravelUnlessTheControlSaysNone) {
  // 0x800000 is 1 shifted left by 23. Only the writing document gets the control with these flags,
  // so a difference in the count comes from the save and not from the read.
  for (const DWORD validates : {DWORD{0}, DWORD{0x800000}}) {
    quarn::test::MaterialControl control;
    control.validates = validates;
    auto written = KxMakeObject<CQUARNDataBase>(&control);
    const Bytes bmp = quarn::test::RedGreenBmp();
    // The picture has to be in the list before the save, or a count of 0 in the second run would
    // prove nothing.
    ASSERT_NE(nullptr, KxDocumentPictures::Of(*written).GetList().AddPictureToList(u"red.bmp", bmp, false));
    auto read = KxMakeObject<CQUARNDataBase>();
    LoadBody(*read, quarn::test::StoreBody(*written));
    // One picture is expected without the flag and none with it; the appended value tells which
    // run failed.
    EXPECT_EQ(validates == 0 ? 1 : 0, KxDocumentPictures::Of(*read).GetList().GetCount()) << validates;
  }
}

// A packed colour that is neither a true colour nor a palette index.
TEST(BodyNativeRead, AnActiveColourOfNoKnownMethodBecomesByLayer) {
  Bytes bytes = Body51();
  // Pen style and layer name are part of the search to pin down the place, since the four colour
  // bytes alone might also turn up in another row.
  const Bytes colour = HexBytes("030000C3 0200 FFFEFF01 4C00");  // active colour, pen style, layer name
  const auto at = std::search(bytes.begin(), bytes.end(), colour.begin(), colour.end());
  // The write through at + 3 needs a match, so a failed search must stop the test here. The fourth
  // byte tells the kind of colour: 030000C3 turns into 03000017, with the index 3 left as it was.
  ASSERT_NE(at, bytes.end());
  *(at + 3) = 0x17;
  auto document = KxMakeObject<CQUARNDataBase>();
  LoadBody(*document, bytes);
  // The index 3 still stands in the first byte but must not be used; the colour falls back as a
  // whole.
  EXPECT_TRUE(KxDocumentSettings::Of(*document).GetActiveColor().IsByLayer());
}

// A Model layout record without a handle: the layout gets a new one.
TEST(BodyNativeRead, AModelLayoutWithoutHandleGetsOne) {
  Bytes bytes = Body51();
  const Bytes model = ModelLayoutRecord();
  const auto at = std::search(bytes.begin(), bytes.end(), model.begin(), model.end());
  ASSERT_NE(at, bytes.end());
  // Has the same name, view centre and view size as the record it replaces, so the handle is the
  // one thing the two records were given differently.
  auto unnamed = KxMakeObject<CKxLayOut>();
  unnamed->SetNameText(u"Model");
  unnamed->SetViewCenterValue({7.0, 8.0, 9.0});
  unnamed->SetViewSizeValue(12.0);
  const Bytes withoutHandle = RecordBytes(5, 1, nullptr, [&](CKxArchive& a) { unnamed->SerializeNative(a); });
  // Kept as a number because the erase invalidates the iterator. The old record is cut out and the
  // new one inserted, not overwritten in place, as the two can differ in length and the lights
  // have to follow directly.
  const auto offset = at - bytes.begin();
  bytes.erase(at, at + static_cast<std::ptrdiff_t>(model.size()));
  bytes.insert(bytes.begin() + offset, withoutHandle.begin(), withoutHandle.end());

  auto document = KxMakeObject<CQUARNDataBase>();
  EXPECT_EQ(0u, LoadBody(*document, bytes));
  // Asks for some handle and not for a certain one.
  EXPECT_FALSE(KxDrawingTables::Of(*document).GetModelLayout().GetHandle().IsEmpty());
}

}  // namespace

namespace {

// Binary mode matters because text mode turns a byte 0A into two bytes on Windows. The stream
// closes when the function returns, so the file is complete before a document opens it.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The same bodies as whole files through the container: the 5.1 body behind
// the header form, the 3.5 body as a bare .qnb.
TEST(BodyNativeFile, HandWrittenFilesOpenWithTheirContent) {
  quarn::test::TempDir folder;
  // In the header form, the tag, the preview and the times stand in front of the body, which then
  // repeats the version as its own first row. The times have their low byte first, so 10000000 is
  // 16 and 20000000 is 32.
  const Bytes file51 = Concat({
      HexBytes("05000000 01000000                         # version 5.1"),
      HexBytes("FFFEFF0D 51006100750072006E0065006C0046006F0072006D0061007400  # QaurnelFormat"),
      HexBytes("00000000                                  # no preview"),
      HexBytes("00000000                                  # plain body"),
      HexBytes("10000000 20000000 00000000                # created 16, saved 32, no properties"),
      Body51(),
  });
  WriteFile(folder / "hand51.qnb", file51);
  // Needs no header in front, since a 3.5 body opens with version, tag and preview itself.
  WriteFile(folder / "hand35.qnb", Body35());

  quarn::test::MaterialControl control;
  auto document = KxMakeObject<CQUARNDataBase>(&control);
  ASSERT_TRUE(document->OpenFile(CString::FromUtf8((folder / "hand51.qnb").string())));
  EXPECT_EQ(5, document->GetMajorVersion());
  EXPECT_EQ(1, document->GetMinorVersion());
  // This value can come from the header alone, as the body has no row for it. It shows that the
  // rows in front of the body were read and not just skipped.
  EXPECT_EQ(16, document->GetCreationTime());
  EXPECT_EQ(CString(u"L"), document->GetActiveLayerName());
  auto* active = dynamic_cast<CKxLayOut*>(document->GetActiveLayOut());
  ASSERT_NE(nullptr, active);
  EXPECT_EQ(CString(u"P1"), active->GetName());

  // Opened into a second document made without a control, so nothing from the 5.1 file can pass
  // for content of this one.
  auto bare = KxMakeObject<CQUARNDataBase>();
  ASSERT_TRUE(bare->OpenFile(CString::FromUtf8((folder / "hand35.qnb").string())));
  EXPECT_EQ(3, bare->GetMajorVersion());
  EXPECT_EQ(5, bare->GetMinorVersion());
  EXPECT_EQ(CString(u"L"), bare->GetActiveLayerName());
  EXPECT_EQ(10.0, KxDrawingTables::Of(*bare).GetModelLayout().GetViewSize());
}

}  // namespace
