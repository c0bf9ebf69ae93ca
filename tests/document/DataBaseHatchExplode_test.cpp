// The explode of hatches through the document and its automation members:
// which lists are walked, what becomes of the filled entities, the blocks
// and inserts made with their marker, the modified mark, and the result
// through a save and an open. The fill comes from a provider of the test's
// own: one line per figure whose fill word is set.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "annotation/blocks/Block.h"
#include "annotation/inserts/Insert.h"
#include "core/convert/HatchBlocks.h"
#include "core/geometry/GeometrySettings.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "core/util/HandleBytes.h"
#include "core/xproperty/XPropertyList.h"
#include "document/DataBase.h"
#include "document/automation/DocumentAutomation.h"
#include "document/entities/EntityList.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "entities/circle/Circle.h"
#include "entities/common/fill/FillMembers.h"
#include "entities/common/fill/FillPattern.h"
#include "entities/line/Line.h"
#include "entities/polyline/PolyLine.h"
#include "platform/com/Bstr.h"
#include "tests/annotation/AnnotationTestSupport.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/QuietFigureControl.h"
#include "tests/support/StubFigureView.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/document.h"

namespace {

// The arguments of one call to the fill provider, kept so that a test can check what the explode
// asked for.
struct ProviderCall {
  double precision;
  double minimumLength;
  int resolution;
};

// Whether polylines without fill get a line too (a provider that would
// convert them, to see that the fill-only mode never asks).
bool g_fillEveryPolyline = false;
// Filled by OneLinePerFill, a plain function that has no fixture to write to. It outlives a test,
// so it must be emptied before the calls of an explode are counted.
std::vector<ProviderCall> g_calls;

// Answers how many figures it put into out: 0 leaves the figure unconverted, 1 comes with a line
// from the origin to (1,1,0). A call is noted before the figure is looked at, so g_calls counts
// the figures asked about, not those converted.
int OneLinePerFill(double precision, double minimumLength, int resolution, CKxFigure& figure, CKxObList& out) {
  g_calls.push_back({precision, minimumLength, resolution});
  const auto* filled = dynamic_cast<const KxFillMembers*>(&figure);
  const bool polyline = figure.GetTypeCode() == kxTypePolyLine;
  // A figure without fill members fails the cast and gives 0. An unfilled polyline passes only
  // while g_fillEveryPolyline is set; an unfilled circle never does.
  if (!filled || (filled->Fill().GetFillMode() == 0 && !(polyline && g_fillEveryPolyline))) return 0;
  out.Add(new CKxLine({0, 0, 0}, {1, 1, 0}));
  return 1;
}

// The marker must read as 1 and must not be found as a 16-bit integer, so a marker written with
// the wrong group code fails here although its value is right. HasXProperties comes before
// GetXProperties, so the property list is asked for only when the figure has one.
bool IsMarked(const CKxFigure& figure) {
  LONG value = 0;
  return figure.GetXPropertyInt("KXHATCH_") == 1 && figure.HasXProperties() &&
         !figure.GetXProperties().GetInt("KXHATCH_", 0, value);  // 1071, not 1070
}

// Gives each test a new drawing with OneLinePerFill installed. The provider and the two globals
// are shared beyond one test, so SetUp resets them and TearDown puts the earlier provider back.
class HatchExplode : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be read before the next line replaces it, or TearDown would have nothing to put back.
    previous = KxGetFillPatternProvider();
    KxSetFillPatternProvider(&OneLinePerFill);
    g_fillEveryPolyline = false;
    g_calls.clear();
    document->NewDocument(true, false, false);
    // The default arrow head is a solid four-vertex polyline: the drawing's
    // only fills are the test's own without it (its own case is below).
    arrowHead = document->GetBlocks().FindName(u"KXDIM_DEFAULT");
    ASSERT_NE(nullptr, arrowHead);
    arrowHead->ClearEntities();
    // Taken after NewDocument has made the drawing's default blocks. NewBlocks treats what comes
    // after this count as made by the test.
    blocksBefore = document->GetBlocks().GetCount();
  }
  void TearDown() override { KxSetFillPatternProvider(previous); }

  // Mode 0 is a circle without fill, 1 a filled one. The list takes the circle; the pointer is
  // returned for checks while the circle is still a node there.
  CKxCircle* AddCircle(CKxObList& entities, WORD fillMode, const CString& layer = u"0") {
    auto* circle = new CKxCircle({1, 2, 0}, 3);
    circle->SetLayerNameText(layer);
    circle->Fill().SetFillSettings(fillMode, nullptr, nullptr);
    entities.Add(circle);
    return circle;
  }
  CKxPolyLine* AddPolyLine(CKxObList& entities, int vertexCount, WORD fillMode) {
    std::vector<PlineVertex> vertices;
    // The first two values run (0,0), (1,1), (2,4), (3,9), so no two vertices coincide.
    for (int i = 0; i < vertexCount; ++i) vertices.emplace_back(i, i * i, 0.0, 0.0);
    auto* polyline = new CKxPolyLine(std::move(vertices));
    polyline->Fill().SetFillSettings(fillMode, nullptr, nullptr);
    entities.Add(polyline);
    return polyline;
  }
  // Relies on new blocks being appended to the table. A test that adds a block of its own must
  // take blocksBefore again, or that block is reported as made by the explode.
  std::vector<CKxBlock*> NewBlocks() const {
    std::vector<CKxBlock*> made;
    INT_PTR index = 0;
    for (CKxBlock& block : document->GetBlocks().Entries()) {
      if (index++ >= blocksBefore) made.push_back(&block);
    }
    return made;
  }
  // Keeps the order of the list, which tests rely on when they pick an insert by index.
  static std::vector<CKxInsert*> InsertsOf(const CKxObList& list) {
    std::vector<CKxInsert*> inserts;
    for (CKxInsert& insert : KxLiveMembers<CKxInsert>(list)) inserts.push_back(&insert);
    return inserts;
  }

  KxFillPatternProvider previous = nullptr;
  // A plain pointer into the document's block table, valid as long as the block stays there.
  CKxBlock* arrowHead = nullptr;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  INT_PTR blocksBefore = 0;
};

TEST_F(HatchExplode, ADrawingWithoutFillsMakesNothingAndStaysUnmodified) {
  AddCircle(document->GetModelEntities(), 0);
  // Cleared after the circle is added, so that a mark seen later can only come from the calls
  // below.
  document->SetModifiedFlag(FALSE);
  const CString counter = document->GetMaxHandle();
  KxDocumentAutomation automation(*document);

  EXPECT_EQ(0, document->ExplodeHatchesDXF12(CString()));
  // The answer tells whether something was exploded, so it is false here even with the right flag.
  EXPECT_FALSE(automation.ExplodeEx(EXPLODEEX_HATCHES));
  EXPECT_TRUE(NewBlocks().empty());
  EXPECT_TRUE(InsertsOf(document->GetModelEntities()).empty());
  EXPECT_EQ(1, document->GetModelEntities().GetCount());
  EXPECT_FALSE(document->IsModified());
  // A figure without fill takes no handle for a block name.
  EXPECT_EQ(counter, document->GetMaxHandle());
}

TEST_F(HatchExplode, ExplodeExAnswersOnlyItsHatchFlag) {
  CKxCircle* circle = AddCircle(document->GetModelEntities(), 1);
  KxDocumentAutomation automation(*document);
  // The flag is compared as a whole value and not bit by bit: -1 has all bits set, the hatch
  // flag's among them, and is still refused.
  for (const LONG flag : {0L, 2L, 3L, -1L}) {
    EXPECT_FALSE(automation.ExplodeEx(static_cast<KxConstExplodeEx>(flag))) << flag;
  }
  EXPECT_TRUE(NewBlocks().empty());
  // The refused calls left the fill on, so the accepted call below still has a hatch to explode.
  EXPECT_EQ(1, circle->Fill().GetFillMode());
  EXPECT_TRUE(automation.ExplodeEx(EXPLODEEX_HATCHES));
  EXPECT_EQ(1u, NewBlocks().size());
}

// The provider is asked without a view: no pixel size, the module's curve
// resolution, dashes down to 1e-5.
TEST_F(HatchExplode, DXF12ReplacesAFilledCircleByAMarkedInsertOfAMarkedBlock) {
  CKxCircle* circle = AddCircle(document->GetModelEntities(), 1, u"WALLS");
  // Differs from the default Z axis, so that its arrival in the insert can be seen.
  circle->SetExtrusionValue({0.0, 1.0, 0.0});
  document->SetModifiedFlag(FALSE);
  // Read before the explode, because the block's name is built from this value plus one.
  const CString counter = document->GetMaxHandle();

  // The answer counts the blocks made. The empty prefix leaves the name to begin with KXHATCH_.
  EXPECT_EQ(1, document->ExplodeHatchesDXF12(CString()));
  ASSERT_EQ(1u, g_calls.size());
  EXPECT_EQ(0.0, g_calls[0].precision);
  EXPECT_EQ(1e-5, g_calls[0].minimumLength);
  EXPECT_EQ(KxCurveResolution(), g_calls[0].resolution);

  const std::vector<CKxBlock*> blocks = NewBlocks();
  ASSERT_EQ(1u, blocks.size());
  CKxBlock& block = *blocks[0];
  // Its name takes the first new handle; the block, the line and the insert
  // the next ones.
  EXPECT_EQ(CString(u"KXHATCH_") + KxHandleTextOf(KxHandleValue(counter) + 1), block.GetName());
  EXPECT_EQ(&block, document->GetBlocks().FindName(block.GetName()));
  EXPECT_EQ(&document->GetBlocks(), block.GetOwnerList());
  EXPECT_TRUE(IsMarked(block));
  EXPECT_FALSE(block.GetHandle().IsEmpty());
  ASSERT_EQ(1, block.GetEntities().GetCount());
  auto* line = KxObjectAs<CKxLine>(block.GetEntities().GetHead());
  ASSERT_NE(nullptr, line);
  EXPECT_EQ(CString(u"WALLS"), line->GetLayerName());
  EXPECT_EQ(&block.GetEntities(), line->GetOwnerList());
  EXPECT_FALSE(line->GetHandle().IsEmpty());
  // The line was made by the provider without a document; being in the block's list has to connect
  // it to this one.
  EXPECT_EQ(document.get(), line->GetDocument());

  const std::vector<CKxInsert*> inserts = InsertsOf(document->GetModelEntities());
  ASSERT_EQ(1u, inserts.size());
  CKxInsert& insert = *inserts[0];
  EXPECT_EQ(block.GetName(), insert.GetBlockName());
  EXPECT_EQ(CString(u"WALLS"), insert.GetLayerName());
  EXPECT_EQ((KxPoint3d{0.0, 1.0, 0.0}), insert.GetExtrusion());
  EXPECT_EQ(&document->GetModelEntities(), insert.GetOwnerList());
  EXPECT_TRUE(IsMarked(insert));
  // The marker belongs on the block and the insert. The source circle must not receive it.
  EXPECT_FALSE(circle->HasXProperties() && circle->GetXPropertyInt("KXHATCH_") != 0);

  // The circle stays a node, erased, without its fill.
  EXPECT_TRUE(circle->IsDeleted());
  EXPECT_EQ(&document->GetModelEntities(), circle->GetOwnerList());
  EXPECT_EQ(0, circle->Fill().GetFillMode());
  // The count covers live nodes: the erased circle drops out and the insert comes in, so it is 1
  // again.
  EXPECT_EQ(1, document->GetModelEntities().GetCount());

  // Each handle must occur exactly once among the three; a shared one would be counted twice.
  std::vector<CString> handles{block.GetHandle(), line->GetHandle(), insert.GetHandle()};
  for (const CString& handle : handles) EXPECT_EQ(1, std::count(handles.begin(), handles.end(), handle));
  EXPECT_TRUE(document->IsModified());
}

// Records the control calls and is a figure control at the same time, which gives the document a
// way to a view and its pixel size. The method is const but hands out a non-const pointer, hence
// the cast.
class ViewControl : public quarn::test::RecordingControl, public quarn::test::QuietFigureControl {
 public:
  KxFigureControl* GetFigureControl() const override { return const_cast<ViewControl*>(this); }
};

// The pixel size of the control's view, 0 when it is within 1e-8 of 0.
TEST(HatchExplodeView, TheProviderIsAskedAtTheViewsPixelSize) {
  // The control is needed when the document is constructed, which the fixture does not allow for,
  // so the provider is set and put back by hand.
  const KxFillPatternProvider previous = KxGetFillPatternProvider();
  KxSetFillPatternProvider(&OneLinePerFill);
  // 0.25 is passed on unchanged. 5e-9 lies under the 1e-8 limit and becomes 0, the same value as
  // without a view.
  for (const auto& [viewPixelSize, precision] : {std::pair{0.25, 0.25}, std::pair{5e-9, 0.0}}) {
    ViewControl control;
    quarn::test::StubFigureView view;
    view.pixelSize = viewPixelSize;
    control.view = &view;
    auto document = KxMakeObject<CQUARNDataBase>(&control);
    document->NewDocument(false, false, false);
    auto* circle = new CKxCircle({0, 0, 0}, 1);
    circle->Fill().SetFillSettings(1, nullptr, nullptr);
    document->GetModelEntities().Add(circle);
    // Emptied just before the explode, since there is no SetUp here and the first pass leaves its
    // call behind.
    g_calls.clear();
    EXPECT_EQ(1, document->ExplodeHatchesKeep(CString()));
    ASSERT_EQ(1u, g_calls.size());
    EXPECT_EQ(precision, g_calls[0].precision) << viewPixelSize;
    // The control and the view are locals of this pass, so the document lets go of its contents
    // while both still exist.
    document->ReleaseAll();
  }
  KxSetFillPatternProvider(previous);
}

TEST_F(HatchExplode, KeepLeavesTheCircleLiveWithItsFillOff) {
  CKxCircle* circle = AddCircle(document->GetModelEntities(), 1);
  document->SetModifiedFlag(FALSE);

  EXPECT_EQ(1, document->ExplodeHatchesKeep(CString()));
  EXPECT_FALSE(circle->IsDeleted());
  EXPECT_EQ(0, circle->Fill().GetFillMode());
  // The circle stays live beside its new insert, hence 2, where the erasing mode ends with 1.
  EXPECT_EQ(2, document->GetModelEntities().GetCount());
  ASSERT_EQ(1u, NewBlocks().size());
  EXPECT_TRUE(IsMarked(*NewBlocks()[0]));
  ASSERT_EQ(1u, InsertsOf(document->GetModelEntities()).size());
  EXPECT_TRUE(IsMarked(*InsertsOf(document->GetModelEntities())[0]));
  EXPECT_TRUE(document->IsModified());
  // Nothing is left to explode.
  EXPECT_EQ(0, document->ExplodeHatchesKeep(CString()));
}

TEST_F(HatchExplode, APrefixNamesTheBlocks) {
  AddCircle(document->GetModelEntities(), 1);
  EXPECT_EQ(1, document->ExplodeHatchesKeep(u"FILL_"));
  ASSERT_EQ(1u, NewBlocks().size());
  // Find gives a position, so 0 means that the name starts with the prefix and does not merely
  // contain it.
  EXPECT_EQ(0, NewBlocks()[0]->GetName().Find(u"FILL_"));
}

// Model first, then the layouts, then the blocks; a block's hatch
// reference stays in that block, and the hatch blocks follow every block
// that was there.
TEST_F(HatchExplode, TheWalkTakesModelLayoutsAndBlocksInOrder) {
  CKxBlock* door = quarn::test::AddBlock(*document, u"DOOR");
  // Taken again so that DOOR is not counted among the blocks the explode makes.
  blocksBefore = document->GetBlocks().GetCount();
  // The circles are added in the reverse of the expected order, so that M, L, B cannot result from
  // the order of adding.
  CKxCircle* inBlock = AddCircle(door->GetEntities(), 1, u"B");
  CKxLayOut* layout = KxDrawingTables::Of(*document).GetLayouts().Add(u"Sheet");
  ASSERT_NE(nullptr, layout);
  AddCircle(layout->GetEntities(), 1, u"L");
  AddCircle(document->GetModelEntities(), 1, u"M");
  ASSERT_EQ(document.get(), door->GetEntities().GetDocument());

  EXPECT_EQ(3, document->ExplodeHatchesDXF12(CString()));
  const std::vector<CKxBlock*> blocks = NewBlocks();
  ASSERT_EQ(3u, blocks.size());
  std::vector<CString> layers;
  // The line in a hatch block carries the layer of its source figure, which tells where each block
  // came from.
  for (CKxBlock* block : blocks)
    layers.push_back(KxObjectAs<CKxFigure>(block->GetEntities().GetHead())->GetLayerName());
  EXPECT_EQ((std::vector<CString>{u"M", u"L", u"B"}), layers);

  EXPECT_TRUE(inBlock->IsDeleted());
  const std::vector<CKxInsert*> inDoor = InsertsOf(door->GetEntities());
  ASSERT_EQ(1u, inDoor.size());
  // The third block stems from the circle in DOOR, so the insert that places it must lie in DOOR
  // as well.
  EXPECT_EQ(blocks[2]->GetName(), inDoor[0]->GetBlockName());
  EXPECT_EQ(&door->GetEntities(), inDoor[0]->GetOwnerList());
  ASSERT_EQ(1u, InsertsOf(layout->GetEntities()).size());
  EXPECT_EQ(blocks[1]->GetName(), InsertsOf(layout->GetEntities())[0]->GetBlockName());
  // The hatch blocks themselves were never walked.
  EXPECT_EQ(0, document->ExplodeHatchesDXF12(CString()));
}

// One polyline with the number of blocks, 0 or 1, that each kind of explode makes from it.
struct PolyLineCase {
  int vertexCount;
  WORD fillMode;
  LONG dxf12;  // blocks made by the fill-only explode
  LONG keep;
};

// The provider here would convert unfilled polylines too.
TEST_F(HatchExplode, TheFillOnlyModeSkipsUnfilledAndFourVertexPolylines) {
  g_fillEveryPolyline = true;
  // The fill-only explode passes over the unfilled polylines and also the filled one with four
  // vertices; only {5, 1} is converted. The keeping explode puts all of them to the provider,
  // which here makes a line for each.
  const PolyLineCase cases[] = {{3, 0, 0, 1}, {4, 1, 0, 1}, {5, 1, 1, 1}, {4, 0, 0, 1}};
  for (const PolyLineCase& c : cases) {
    for (const bool dxf12 : {true, false}) {
      // Every pass needs a polyline of its own, since a conversion turns the fill off and may
      // erase the figure.
      CKxPolyLine* polyline = AddPolyLine(document->GetModelEntities(), c.vertexCount, c.fillMode);
      const LONG made = dxf12 ? document->ExplodeHatchesDXF12(CString()) : document->ExplodeHatchesKeep(CString());
      EXPECT_EQ(dxf12 ? c.dxf12 : c.keep, made) << c.vertexCount << " " << c.fillMode << " " << dxf12;
      // A converted polyline is erased in the fill-only mode alone; keeping leaves it live even
      // though a block was made.
      EXPECT_EQ(dxf12 && made == 1, polyline->IsDeleted() != FALSE) << c.vertexCount << " " << dxf12;
      // Without this, the next explode would meet the same polyline again and could convert it a
      // second time, which would spoil the count.
      polyline->Erase();
      document->GetModelEntities().PurgeDeleted();
    }
  }
}

// A solid four-vertex polyline, the default arrow head, is left alone by
// the fill-only explode and converted when the entities are kept.
TEST_F(HatchExplode, TheArrowHeadIsConvertedOnlyWhenEntitiesAreKept) {
  // SetUp emptied the arrow head block, so a filled four-vertex figure is put back to stand for
  // its usual content.
  CKxPolyLine* head = AddPolyLine(arrowHead->GetEntities(), 4, 1);
  EXPECT_EQ(0, document->ExplodeHatchesDXF12(CString()));
  EXPECT_FALSE(head->IsDeleted());
  EXPECT_EQ(1, document->ExplodeHatchesKeep(CString()));
  EXPECT_EQ(1u, InsertsOf(arrowHead->GetEntities()).size());
  EXPECT_EQ(0, head->Fill().GetFillMode());
}

// The inserts keep their hatch blocks in use; a hatch block nothing
// places any more is purged.
TEST_F(HatchExplode, ThePurgeKeepsTheBlocksTheInsertsPlace) {
  AddCircle(document->GetModelEntities(), 1);
  AddCircle(document->GetModelEntities(), 1);
  ASSERT_EQ(2, document->ExplodeHatchesDXF12(CString()));
  const std::vector<CKxBlock*> blocks = NewBlocks();
  // Erasing the second insert leaves the second block unplaced, while the first is still in use.
  InsertsOf(document->GetModelEntities())[1]->Erase();

  const auto purged = KxMakeObject<CKxObList>();
  // Of the four lists only the last is given, the one that receives the purged blocks.
  document->PurgeTables(nullptr, nullptr, nullptr, purged.get());
  std::vector<CString> names;
  for (POSITION pos = purged->GetHeadPosition(); pos;) {
    names.push_back(KxObjectAs<CKxBlock>(purged->GetNext(pos))->GetName());
  }
  EXPECT_EQ(std::vector<CString>{blocks[1]->GetName()}, names);
}

TEST_F(HatchExplode, TheAutomationMemberRunsTheFillOnlyExplode) {
  CKxCircle* circle = AddCircle(document->GetModelEntities(), 1);
  KxDocumentAutomation(*document).ExplodeHatchesDXF12();
  // The erased circle tells the two modes apart: the keeping explode would have left it live.
  EXPECT_TRUE(circle->IsDeleted());
  EXPECT_EQ(1u, NewBlocks().size());
}

TEST_F(HatchExplode, TheBlockItsLineAndTheInsertSurviveASaveAndAnOpen) {
  AddCircle(document->GetModelEntities(), 1, u"WALLS");
  ASSERT_EQ(1, document->ExplodeHatchesDXF12(CString()));
  // Kept as text, because the reopened document has objects of its own and the name is what links
  // the two.
  const CString name = NewBlocks()[0]->GetName();
  // Drops the erased circle, which is still a node of the Model list, before the drawing is
  // written.
  document->ClearDeletedObjects();

  quarn::test::TempDir dir;
  const CString path = CString::FromUtf8((dir / "hatches.qnb").string());
  VARIANT_BOOL saved = 0;
  ASSERT_EQ(S_OK, document->GetDocumentInterface().SaveAs(CBstr(path.View()).get(), static_cast<KxConstFileVer>(501),
                                                          &saved));
  // S_OK only says that the call went through; whether the file was saved is told by this flag.
  ASSERT_NE(0, saved) << document->GetFileError();

  auto reopened = KxMakeObject<CQUARNDataBase>();
  ASSERT_TRUE(reopened->OpenFileGuarded(path, 0, 0));
  CKxBlock* block = reopened->GetBlocks().FindName(name);
  ASSERT_NE(nullptr, block);
  EXPECT_TRUE(IsMarked(*block));
  ASSERT_EQ(1, block->GetEntities().GetCount());
  auto* line = KxObjectAs<CKxLine>(block->GetEntities().GetHead());
  ASSERT_NE(nullptr, line);
  // The end point that OneLinePerFill gives its lines, so the geometry came through the file
  // unchanged.
  EXPECT_EQ((KxPoint3d{1, 1, 0}), line->GetEnd());
  EXPECT_EQ(CString(u"WALLS"), line->GetLayerName());

  const std::vector<CKxInsert*> inserts = InsertsOf(reopened->GetModelEntities());
  ASSERT_EQ(1u, inserts.size());
  EXPECT_EQ(1, reopened->GetModelEntities().GetCount());
  EXPECT_EQ(name, inserts[0]->GetBlockName());
  EXPECT_EQ(CString(u"WALLS"), inserts[0]->GetLayerName());
  EXPECT_TRUE(IsMarked(*inserts[0]));
}

}  // namespace
