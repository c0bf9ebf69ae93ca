// The hatch block of a figure and the hatch explosion of a list, with
// services of the test's own: the fill word is a field of the figure, the
// fill one or two plain figures, the block a figure that holds a list.

#include "core/convert/HatchBlocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/object/ListMembers.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "tests/core/figure/FigureTestHost.h"

namespace {

// Takes whatever type code a test asks for and keeps the fill word and vertex count as plain
// fields. kServices reads them back through an unchecked static_cast, so a figure handed to those
// services here must be a CodedFigure.
class CodedFigure : public CKxFigure {
 public:
  CodedFigure(DWORD code, int fill, int vertices = 0)
      : CKxFigure(code, u"KXCODED"), fillWord(fill), vertexCount(vertices) {}
  int fillWord;
  int vertexCount;
};

class HolderFigure : public CKxFigure {
 public:
  explicit HolderFigure(const CString& blockName) : CKxFigure(kxTypeBlock, u"KXHOLDER"), name(blockName) {}
  CKxObList* GetEntityList() const override { return entities.get(); }
  // Hands the document down to the list and to the entities already in it, so that entities added
  // before this call share the block's document too.
  void SetDocument(KxDocumentInterface* document) override {
    CKxFigure::SetDocument(document);
    entities->SetDocument(document);
    for (CKxFigure& entity : KxAllMembers<CKxFigure>(*entities)) entity.SetDocument(document);
  }
  CString name;
  KxObjectRef<CKxObList> entities = KxMakeObject<CKxObList>(10);
};

struct FillCall {
  double precision;
  double minimumLength;
  int resolution;
};
// Logs of the service calls. The services are lambdas without captures and cannot reach a fixture
// member, so the logs live at namespace scope and SetUp clears them for each test.
std::vector<FillCall> g_fills;
std::vector<std::string> g_insertsOf;

const KxHatchBlockServices kServices{
    .fillMode = [](const CKxFigure& figure) { return static_cast<const CodedFigure&>(figure).fillWord; },
    .vertexCount = [](const CKxFigure& figure) { return static_cast<const CodedFigure&>(figure).vertexCount; },
    .switchOffFill = [](CKxFigure& figure) { static_cast<CodedFigure&>(figure).fillWord = 0; },
    .generateFill =
        [](double precision, double minimumLength, int resolution, CKxFigure& figure, CKxObList& out) {
          // Logged before the fill word is looked at, so g_fills also counts the requests that
          // yield nothing.
          g_fills.push_back({precision, minimumLength, resolution});
          if (static_cast<const CodedFigure&>(figure).fillWord == 0) return 0;
          // Two entities rather than one, so that a test can check the order in which their
          // handles are given out. The list takes over the new figures.
          out.Add(new CodedFigure(kxTypeLine, 0));
          out.Add(new CodedFigure(kxTypeLine, 0));
          return 1;
        },
    .makeBlock = [](const CString& name) -> CKxFigure* { return new HolderFigure(name); },
    .makeInsert = [](const CKxFigure& block) -> CKxFigure* {
      // Notes the block an insert is made from, so that a test can compare the order of the
      // inserts with the order of the blocks.
      g_insertsOf.push_back(static_cast<const HolderFigure&>(block).name.ToUtf8());
      return new CodedFigure(kxTypeInsert, 0);
    },
};

// Installs the test's services and links render, view, control and document, which gives a figure
// with this document a way to the pixel size and the curve resolution. The services are global, so
// the former ones are put back after each test.
class HatchBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be read before the new services are set; the other way round TearDown would restore the
    // test's own.
    previous = KxGetHatchBlockServices();
    KxSetHatchBlockServices(kServices);
    g_fills.clear();
    g_insertsOf.clear();
    view.render = &render;
    control.view = &view;
    document.control = &control;
  }
  void TearDown() override { KxSetHatchBlockServices(previous); }

  // The returned pointer is borrowed, since the list owns the figure. It can still be used after
  // the figure is marked deleted, because deleted members stay in the list.
  CodedFigure* Added(CKxObList& list, DWORD code, int fill, const CString& layer, int vertices = 0) {
    auto* figure = new CodedFigure(code, fill, vertices);
    figure->SetLayerNameText(layer);
    list.Add(figure);
    return figure;
  }
  KxObjectRef<CKxObList> EntityList() {
    auto list = KxMakeObject<CKxObList>(10);
    list->SetDocument(&document);
    return list;
  }
  static const HolderFigure& Holder(const CKxFigure& block) { return static_cast<const HolderFigure&>(block); }

  KxHatchBlockServices previous;
  quarn::test::TestRender render;
  quarn::test::TestView view;
  quarn::test::TestControl control;
  CQUARNDataBase document;
};

// Covers two reasons for a null result: a figure without a document and an empty set of services.
// Neither may leave a trace, so no fill is asked for, no handle is taken and the fill word is
// still 1.
TEST_F(HatchBlocks, WithoutServicesOrDocumentThereIsNoBlock) {
  auto circle = KxMakeObject<CodedFigure>(kxTypeCircle, 1);
  EXPECT_EQ(nullptr, circle->FillWithHatchBlock(CString(), 0));
  circle->SetDocument(&document);
  // The circle has its document by now, so the empty services alone account for the second null.
  KxSetHatchBlockServices({});
  EXPECT_EQ(nullptr, circle->FillWithHatchBlock(CString(), 0));
  EXPECT_TRUE(g_fills.empty());
  EXPECT_EQ(0, document.handles);
  EXPECT_EQ(1, circle->fillWord);
}

// The name takes the first new handle, the block the next, its entities
// the ones after; the fill is asked at the view's pixel size and the
// render's curve resolution.
TEST_F(HatchBlocks, TheBlockHoldsTheFillOnTheFiguresLayer) {
  const auto list = EntityList();
  CodedFigure* circle = Added(*list, kxTypeCircle, 1, u"WALLS");
  // Read after the circle was added, so that a handle used up by the adding does not shift the
  // offsets below.
  const int handlesBefore = document.handles;
  KxObjectRef<CKxFigure> block = circle->FillWithHatchBlock(CString(), 0);
  ASSERT_NE(nullptr, block);
  ASSERT_EQ(1u, g_fills.size());
  EXPECT_EQ(1.0, g_fills[0].precision);
  EXPECT_EQ(1e-5, g_fills[0].minimumLength);
  EXPECT_EQ(16, g_fills[0].resolution);

  // Handles are decimal counts here, and the offset is counted from the last one given out before
  // the call. If that was 1, the name is KXHATCH_2, the block's handle is 3 and its two lines have
  // 4 and 5.
  const auto handle = [&](int offset) { return CString(std::to_string(handlesBefore + offset).c_str()); };
  EXPECT_EQ(CString(u"KXHATCH_") + handle(1), Holder(*block).name);
  EXPECT_EQ(handle(2), block->GetHandle());
  EXPECT_EQ(&document, block->GetDocument());
  std::vector<CString> handles;
  for (CKxFigure& entity : KxAllMembers<CKxFigure>(*block->GetEntityList())) {
    handles.push_back(entity.GetHandle());
    EXPECT_EQ(CString(u"WALLS"), entity.GetLayerName());
    EXPECT_EQ(block->GetEntityList(), entity.GetOwnerList());
    EXPECT_EQ(&document, entity.GetDocument());
  }
  EXPECT_EQ((std::vector<CString>{handle(3), handle(4)}), handles);
  // The fill has moved into the block, so the circle's own is switched off. The circle itself
  // stays live; deleting the source is an option of the list explosion.
  EXPECT_EQ(0, circle->fillWord);
  EXPECT_FALSE(circle->IsDeleted());
}

TEST_F(HatchBlocks, OnlyTheClosedKindsLoseTheirFillAndAPrefixNamesTheBlock) {
  const auto list = EntityList();
  CodedFigure* line = Added(*list, kxTypeLine, 1, u"0");
  KxObjectRef<CKxFigure> block = line->FillWithHatchBlock(u"FILL_", 0);
  ASSERT_NE(nullptr, block);
  EXPECT_EQ(0, Holder(*block).name.Find(u"FILL_"));
  // A block was made from the line's fill, yet the fill word stays as it was, because a line is
  // not among the kinds that hand over their fill.
  EXPECT_EQ(1, line->fillWord);
}

// Neither a refusal nor an empty fill takes a handle.
TEST_F(HatchBlocks, TheFillOnlyModeRefusesPolylinesBeforeTheFillIsAsked) {
  const auto list = EntityList();
  CodedFigure* square = Added(*list, kxTypePolyLine, 1, u"0", 4);
  CodedFigure* empty = Added(*list, kxTypeCircle, 0, u"0");
  const int handlesBefore = document.handles;
  // The polyline is filled, so it is the four vertices that make mode 1 refuse it.
  EXPECT_EQ(nullptr, square->FillWithHatchBlock(CString(), 1));
  EXPECT_TRUE(g_fills.empty());
  // Here the fill is asked for and comes back empty: one call is logged, but the handle count must
  // not move, so the handles may be taken only once there is something to put into a block.
  EXPECT_EQ(nullptr, empty->FillWithHatchBlock(CString(), 0));
  EXPECT_EQ(1u, g_fills.size());
  EXPECT_EQ(handlesBefore, document.handles);
  // The same polyline gets its block in mode 0, which shows that the earlier null came from the
  // mode and not from the figure.
  EXPECT_NE(nullptr, square->FillWithHatchBlock(CString(), 0));
}

// Of three figures two are filled, and each of these gives one block in the second list and one
// insert in the walked list. The last argument, 1, marks the filled figures deleted; the unfilled
// one is left alone.
TEST_F(HatchBlocks, AListsFillsBecomeMarkedInsertsAfterTheWalk) {
  const auto list = EntityList();
  CodedFigure* first = Added(*list, kxTypeCircle, 1, u"A");
  // Differs from the default so that the first insert can be seen to take it over; the second
  // figure keeps the default.
  first->SetExtrusionValue({0.0, 1.0, 0.0});
  CodedFigure* plain = Added(*list, kxTypeCircle, 0, u"B");
  CodedFigure* second = Added(*list, kxTypeArc, 1, u"C");
  const auto blocks = KxMakeObject<CKxObList>(10);

  EXPECT_EQ(2, list->ExplodeHatchesToBlocks(CString(), *blocks, 1));
  ASSERT_EQ(2, blocks->GetCount());
  std::vector<std::string> names;
  for (CKxFigure& block : KxAllMembers<CKxFigure>(*blocks)) {
    names.push_back(Holder(block).name.ToUtf8());
    EXPECT_EQ(blocks.get(), block.GetOwnerList());
  }
  // Both sides hold block names in order, so each insert was made from its own block and in the
  // same sequence.
  EXPECT_EQ(names, g_insertsOf);
  EXPECT_TRUE(first->IsDeleted());
  EXPECT_FALSE(plain->IsDeleted());
  EXPECT_TRUE(second->IsDeleted());

  // The two inserts follow the three figures, in the order of their blocks.
  ASSERT_EQ(5, list->GetCountAll());
  std::vector<CKxFigure*> inserts;
  for (CKxFigure& member : KxAllMembers<CKxFigure>(*list)) {
    if (member.GetTypeCode() == kxTypeInsert) inserts.push_back(&member);
  }
  ASSERT_EQ(2u, inserts.size());
  // Index 3 is the first place behind the three figures, two of which are deleted but still hold
  // their positions.
  EXPECT_EQ(inserts[0], list->GetAt(list->GetMembers().FindIndex(3)));
  EXPECT_EQ(CString(u"A"), inserts[0]->GetLayerName());
  EXPECT_EQ(CString(u"C"), inserts[1]->GetLayerName());
  EXPECT_EQ((KxPoint3d{0.0, 1.0, 0.0}), inserts[0]->GetExtrusion());
  EXPECT_TRUE(inserts[1]->HasDefaultExtrusion());
  for (CKxFigure* insert : inserts) {
    // The mark is an integer x-property with the value 1 on the insert itself.
    EXPECT_EQ(1, insert->GetXPropertyInt("KXHATCH_"));
    EXPECT_EQ(list.get(), insert->GetOwnerList());
    EXPECT_EQ(&document, insert->GetDocument());
    EXPECT_FALSE(insert->GetHandle().IsEmpty());
  }
  EXPECT_NE(inserts[0]->GetHandle(), inserts[1]->GetHandle());
}

// With 0 as the last argument the circle survives without its fill, so the list ends up with two
// live members, the circle and its insert.
TEST_F(HatchBlocks, KeepingTheFiguresLeavesThemLive) {
  const auto list = EntityList();
  CodedFigure* circle = Added(*list, kxTypeCircle, 1, u"0");
  const auto blocks = KxMakeObject<CKxObList>(10);
  EXPECT_EQ(1, list->ExplodeHatchesToBlocks(CString(), *blocks, 0));
  EXPECT_FALSE(circle->IsDeleted());
  EXPECT_EQ(0, circle->fillWord);
  EXPECT_EQ(2, list->GetCount());
}

TEST_F(HatchBlocks, AListWithoutDocumentOrThatOwnsNothingIsLeftAlone) {
  auto circle = KxMakeObject<CodedFigure>(kxTypeCircle, 1);
  circle->SetDocument(&document);
  const auto blocks = KxMakeObject<CKxObList>(10);

  const auto referring = KxMakeObject<CKxObList>(10);
  // Document, services and a filled figure are all present, so ownership is the one thing that
  // stops this list.
  referring->SetOwnsObjects(false);
  referring->SetDocument(&document);
  referring->Add(circle.get());
  EXPECT_EQ(0, referring->ExplodeHatchesToBlocks(CString(), *blocks, 1));
  referring->RemoveAll();

  const auto withoutDocument = KxMakeObject<CKxObList>(10);
  // Bound before release() empties the smart pointer; afterwards the list owns the figure and this
  // reference is the way to reach it.
  CodedFigure& held = *circle;
  withoutDocument->Add(circle.release());
  EXPECT_EQ(0, withoutDocument->ExplodeHatchesToBlocks(CString(), *blocks, 1));
  EXPECT_EQ(0, blocks->GetCountAll());
  EXPECT_EQ(1, held.fillWord);
  EXPECT_FALSE(held.IsDeleted());
}

// Deleted members have to move as well, keeping their deleted mark, and both get the new list as
// their owner. GetCountAll is used because it counts deleted members too.
TEST(HatchBlockMoves, TheMembersChangeListsWithTheirReferences) {
  auto from = KxMakeObject<CKxObList>(10);
  auto to = KxMakeObject<CKxObList>(10);
  auto* a = new CodedFigure(kxTypeLine, 0);
  auto* b = new CodedFigure(kxTypeLine, 0);
  from->Add(a);
  from->Add(b);
  b->SetDeleted(TRUE);
  KxMoveMembersToTail(*from, *to);
  EXPECT_EQ(0, from->GetCountAll());
  ASSERT_EQ(2, to->GetCountAll());
  EXPECT_EQ(to.get(), a->GetOwnerList());
  EXPECT_EQ(to.get(), b->GetOwnerList());
  EXPECT_TRUE(b->IsDeleted());
}

}  // namespace
