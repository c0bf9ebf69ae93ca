// kxDocument's members that only vtable clients reach, and the members that
// ask the view: without a view they answer as for nobody looking, with one
// they go through the document view the control declares.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/geometry/Matrix.h"
#include "core/object/ObjectRef.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "entities/line/Line.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/document/persist/DrawingClasses.h"
#include "typelib/generated/document.h"
#include "typelib/generated/values.h"

namespace {

// Returns the variant by value, so a call such as *Point(0, 0, 0).ptr() inside an argument list
// stays valid until the end of that full expression. Keep the result in a named CVariant when it
// must serve several calls.
CVariant Point(double x, double y, double z) {
  CVariant v;
  PointToVariant(*v.ptr(), KxPoint3d{x, y, z});
  return v;
}

// A view that records what the document asks and answers with one figure.
class RecordingView : public KxDocumentView {
 public:
  void SetViewHeight(double height) override { heights.push_back(height); }
  void Redraw() override { ++redraws; }
  KxPoint3d GetReferencePoint() const override { return reference; }
  // The figure goes out as a bare pointer with no reference added here, while the tests release
  // whatever the document hands them. The reference a client gets is therefore the document's to
  // add, not the view's.
  CKxFigure* GetEntityAtPoint(const KxPoint3d& point) override {
    picked.push_back(point);
    return figure;
  }
  // Writes a real translation into the caller's matrix, but the tests check only that a matrix
  // object comes back, not its values.
  CKxFigure* GetEntityAndMatrixAtPoint(const KxPoint3d& point, KxMatrix& matrix) override {
    picked.push_back(point);
    KxMatrix::Translation(1, 2, 3, matrix);
    return figure;
  }
  CKxFigure* GetEntityAtPoint3D(const KxPoint3d& point) override {
    picked.push_back(point);
    return figure;
  }
  // The grip index is set to 1 even when there is no figure, so a hit has to be judged by the
  // returned pointer.
  CKxFigure* GetGripAtPoint(const KxPoint3d& point, SHORT& gripIndex) override {
    picked.push_back(point);
    gripIndex = 1;
    return figure;
  }
  // Reports the same figure as both entity and nested entity and leaves the matrix as the caller
  // passed it. With no figure both pointers become null and the answer is false.
  bool GetNestedEntityAtPoint(const KxPoint3d& point, CKxFigure*& entity, CKxFigure*& nested,
                              KxMatrix& /*matrix*/) override {
    picked.push_back(point);
    entity = figure;
    nested = figure;
    return figure != nullptr;
  }
  // Records the size and returns null, so a successful GetPicture shows in its result code and in
  // pictures, never as a picture object.
  IDispatch* MakePicture(LONG width, LONG height, const KxPoint3d& /*lo*/, const KxPoint3d& /*hi*/) override {
    pictures.push_back({width, height});
    return nullptr;
  }
  bool IsLiveDevice(LONG device) const override { return device == liveDevice; }
  void DrawIntoDevice(LONG device, const KxPoint3d& /*lo*/, const KxPoint3d& /*hi*/, LONG width, LONG height) override {
    draws.push_back({device, width, height});
  }

  // Borrowed, never released here. Null stands for a pick that hits nothing.
  CKxFigure* figure = nullptr;
  KxPoint3d reference{1, 2, 3};
  LONG liveDevice = 77;
  std::vector<double> heights;
  int redraws = 0;
  std::vector<KxPoint3d> picked;
  // Each entry is {width, height}; an entry in draws is {device, width, height}. The corner points
  // are not kept.
  std::vector<std::vector<LONG>> pictures;
  std::vector<std::vector<LONG>> draws;
};

class ViewControl : public quarn::test::RecordingControl {
 public:
  // Answers null until ShowInView sets the pointer.
  KxDocumentView* GetDocumentView() override { return view; }
  KxDocumentView* view = nullptr;
};

class DocumentExtraMembers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(KxLoadTypeInfos(9));
    document->NewDocument(true, false, false);
    // The interface pointer obtained here carries its own reference, which TearDown gives back.
    ASSERT_EQ(document->ExternalQueryInterface(IID_kxDocument, reinterpret_cast<void**>(&face)), S_OK);
  }
  // Members are destroyed in reverse order of declaration, so view and control go before document.
  // Detaching the control here keeps the document from holding a pointer to a control that is
  // already gone.
  void TearDown() override {
    face->Release();
    document->SetControl(nullptr);
    KxReleaseTypeInfos();
  }

  // Tests call this themselves, since SetUp leaves the document without a control. The view is set
  // first, so the control can already answer if it is asked while being attached.
  void ShowInView() {
    control.view = &view;
    document->SetControl(&control);
  }

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  kxDocument* face = nullptr;
  ViewControl control;
  RecordingView view;
};

TEST_F(DocumentExtraMembers, SettingsPastTheListStoreTheirRulesWithoutUndoOrModifiedMark) {
  // Pointers to members let one loop drive every put and get pair. The undo limit is held within 1
  // to 20: 0 and -3 read back as 1, 50 as 20, and 7 stays 7. The other settings return exactly
  // what was put, negative values included.
  const struct {
    HRESULT (kxDocument::*put)(SHORT);
    HRESULT (kxDocument::*get)(SHORT*);
    SHORT set;
    SHORT expected;
  } shorts[] = {
      {&kxDocument::put_UndoLimit, &kxDocument::get_UndoLimit, 0, 1},
      {&kxDocument::put_UndoLimit, &kxDocument::get_UndoLimit, -3, 1},
      {&kxDocument::put_UndoLimit, &kxDocument::get_UndoLimit, 50, 20},
      {&kxDocument::put_UndoLimit, &kxDocument::get_UndoLimit, 7, 7},
      {&kxDocument::put_MirrorText, &kxDocument::get_MirrorText, -2, -2},
      {&kxDocument::put_MirrorText, &kxDocument::get_MirrorText, 0, 0},
      {&kxDocument::put_LayerZeroByBlock, &kxDocument::get_LayerZeroByBlock, 3, 3},
      {&kxDocument::put_KeepAttribHeight, &kxDocument::get_KeepAttribHeight, -1, -1},
  };
  for (const auto& c : shorts) {
    ASSERT_EQ((face->*c.put)(c.set), S_OK);
    // No row expects 12345, so a getter that returns S_OK without writing would be caught.
    SHORT read = 12345;
    ASSERT_EQ((face->*c.get)(&read), S_OK);
    EXPECT_EQ(read, c.expected) << c.set;
  }
  // Relies on the last row above having left -1 in the setting. Widening without the sign would
  // give 0x0000FFFF instead.
  EXPECT_EQ(KxDocumentSettings::Of(*document).GetKeepAttribHeight(), 0xFFFFFFFFu);  // widened with its sign
  // These two settings keep the magnitude: -2 reads back as 2 and -9 as 9, while 5 is unchanged.
  const struct {
    HRESULT (kxDocument::*put)(LONG);
    HRESULT (kxDocument::*get)(LONG*);
    LONG set;
    LONG expected;
  } longs[] = {
      {&kxDocument::put_InsertGripMode, &kxDocument::get_InsertGripMode, -2, 2},
      {&kxDocument::put_InsertGripMode, &kxDocument::get_InsertGripMode, 5, 5},
      {&kxDocument::put_GripSnap, &kxDocument::get_GripSnap, -9, 9},
  };
  for (const auto& c : longs) {
    ASSERT_EQ((face->*c.put)(c.set), S_OK);
    LONG read = 0;
    ASSERT_EQ((face->*c.get)(&read), S_OK);
    EXPECT_EQ(read, c.expected) << c.set;
  }
  EXPECT_FALSE(document->IsModified());
}

TEST_F(DocumentExtraMembers, WithoutAViewNothingIsPickedDrawnOrMeasured) {
  auto* line = new CKxLine(KxPoint3d{}, KxPoint3d{1, 0, 0});
  document->GetModelEntities().Add(line);
  // The figure is set although the view is never attached, so a document that reached this view by
  // mistake would return the line and fail the checks below.
  view.figure = line;

  // A non-null marker that is never dereferenced. It proves that the member writes null itself
  // rather than leaving the caller's value alone.
  kxFigure* entity = reinterpret_cast<kxFigure*>(1);
  EXPECT_EQ(face->PickEntity(*Point(0, 0, 0).ptr(), &entity), S_OK);
  EXPECT_EQ(entity, nullptr);
  entity = reinterpret_cast<kxFigure*>(1);
  EXPECT_EQ(face->PickEntity3D(*Point(0, 0, 0).ptr(), &entity), S_OK);
  EXPECT_EQ(entity, nullptr);
  SHORT grip = 9;
  SHORT found = 9;
  EXPECT_EQ(face->PickGrip(*Point(0, 0, 0).ptr(), &entity, &grip, &found), S_OK);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(entity, nullptr);
  kxmatrix* matrix = nullptr;
  EXPECT_EQ(face->PickEntityAndMatrix(*Point(0, 0, 0).ptr(), &matrix, &entity), S_OK);
  EXPECT_EQ(matrix, nullptr);
  VARIANT_BOOL nestedFound = VARIANT_TRUE;
  kxFigure* nested = nullptr;
  EXPECT_EQ(face->PickNestedEntity(*Point(0, 0, 0).ptr(), &entity, &nested, &matrix, &nestedFound), S_OK);
  EXPECT_EQ(nestedFound, VARIANT_FALSE);

  IDispatch* picture = reinterpret_cast<IDispatch*>(1);
  EXPECT_EQ(face->GetPicture(10, 10, *Point(0, 0, 0).ptr(), *Point(1, 1, 0).ptr(), &picture), S_OK);
  EXPECT_EQ(picture, nullptr);
  // With no view to ask about the device, the call simply succeeds; with a view attached, an
  // unknown device is an error.
  EXPECT_EQ(face->DrawToDevice(77, *Point(0, 0, 0).ptr(), *Point(1, 1, 0).ptr(), 10, 10), S_OK);

  VARIANT last;
  VariantInit(&last);
  EXPECT_EQ(face->get_LastPoint(&last), S_OK);
  EXPECT_EQ(last.vt, VT_EMPTY);
  double width = -1;
  // Starts at -1 so that the 0.0 must have been written by the getter.
  EXPECT_EQ(face->get_ViewWidth(&width), S_OK);
  EXPECT_EQ(width, 0.0);
  EXPECT_TRUE(view.picked.empty());
}

TEST_F(DocumentExtraMembers, PickersGoThroughTheViewInItsFrame) {
  auto* line = new CKxLine(KxPoint3d{}, KxPoint3d{1, 0, 0});
  document->GetModelEntities().Add(line);
  view.figure = line;
  ShowInView();
  // The UCS moved by (5, 0, 0): a client point (1, 1, 0) is (6, 1, 0) in the
  // world and, with the plain view, in the view frame.
  KxDrawingTables::Of(*document).GetModelLayout().SetUcs({{5, 0, 0}, {1, 0, 0}, {0, 1, 0}});

  kxFigure* entity = nullptr;
  ASSERT_EQ(face->PickEntity(*Point(1, 1, 0).ptr(), &entity), S_OK);
  ASSERT_NE(entity, nullptr);
  // The pick gave the caller its own reference. Releasing it leaves the line in the model, which
  // the later picks need.
  entity->Release();
  ASSERT_EQ(view.picked.size(), 1u);
  EXPECT_TRUE(KxPoint3d::IsEqualTol(view.picked[0], KxPoint3d{6, 1, 0}, 1e-12));

  kxmatrix* matrix = nullptr;
  ASSERT_EQ(face->PickEntityAndMatrix(*Point(1, 1, 0).ptr(), &matrix, &entity), S_OK);
  ASSERT_NE(matrix, nullptr);
  ASSERT_NE(entity, nullptr);
  matrix->Release();
  // The same variable receives the matrix of the nested pick further down, so the released pointer
  // is cleared first.
  matrix = nullptr;
  entity->Release();

  // Both start values differ from the expected 1, so the found flag and the view's grip index must
  // each have been written.
  SHORT grip = -1;
  SHORT found = 0;
  ASSERT_EQ(face->PickGrip(*Point(1, 1, 0).ptr(), &entity, &grip, &found), S_OK);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(grip, 1);
  entity->Release();

  kxFigure* nested = nullptr;
  VARIANT_BOOL nestedFound = VARIANT_FALSE;
  ASSERT_EQ(face->PickNestedEntity(*Point(1, 1, 0).ptr(), &entity, &nested, &matrix, &nestedFound), S_OK);
  EXPECT_EQ(nestedFound, VARIANT_TRUE);
  // Entity and nested are the same line here, yet each out parameter carries a reference of its
  // own and needs its own release.
  entity->Release();
  nested->Release();
  matrix->Release();

  // A text is no point: nothing is asked.
  const std::size_t asked = view.picked.size();
  CVariant text(u"here");
  // Entity still holds the pointer released above, so the null check also shows that a failed
  // conversion clears the result. The call itself still returns S_OK.
  ASSERT_EQ(face->PickEntity(*text.ptr(), &entity), S_OK);
  EXPECT_EQ(entity, nullptr);
  EXPECT_EQ(view.picked.size(), asked);
}

TEST_F(DocumentExtraMembers, DevicesAreCheckedAndEmptySizesRefused) {
  ShowInView();
  const CVariant lo = Point(0, 0, 0);
  const CVariant hi = Point(10, 5, 0);
  // Only 77 counts as live in the view, so 12345 is refused before anything is drawn.
  EXPECT_EQ(face->DrawToDevice(12345, lo.get(), hi.get(), 100, 50), E_INVALIDARG);
  EXPECT_TRUE(view.draws.empty());
  // Covers a zero width, a zero height, a negative width and both zero. The loop uses the live
  // device 77, so only the size can cause the refusal.
  const struct {
    SHORT width;
    SHORT height;
  } empty[] = {{0, 50}, {100, 0}, {-1, 50}, {0, 0}};
  for (const auto& e : empty) {
    EXPECT_EQ(face->DrawToDevice(77, lo.get(), hi.get(), e.width, e.height), E_INVALIDARG);
    IDispatch* picture = nullptr;
    EXPECT_EQ(face->GetPicture(e.width, e.height, lo.get(), hi.get(), &picture), E_INVALIDARG);
    EXPECT_EQ(picture, nullptr);
  }
  EXPECT_TRUE(view.draws.empty());
  EXPECT_TRUE(view.pictures.empty());
  EXPECT_EQ(face->DrawToDevice(77, lo.get(), hi.get(), 100, 50), S_OK);
  ASSERT_EQ(view.draws.size(), 1u);
  // Exactly one entry, with device, width and height in that order, shows that the refused calls
  // left no trace.
  EXPECT_EQ(view.draws[0], (std::vector<LONG>{77, 100, 50}));
  IDispatch* picture = nullptr;
  EXPECT_EQ(face->GetPicture(64, 32, lo.get(), hi.get(), &picture), S_OK);
  EXPECT_EQ(view.pictures, (std::vector<std::vector<LONG>>{{64, 32}}));
}

TEST_F(DocumentExtraMembers, ViewSizeAndPerspectiveGoThroughTheView) {
  ShowInView();
  ASSERT_EQ(face->put_ViewSize(42.0), S_OK);
  EXPECT_EQ(view.heights, (std::vector<double>{42.0}));
  // Changing the view size marks the document as modified, unlike the settings in the first test.
  EXPECT_TRUE(document->IsModified());

  // A perspective view of a UCS other than the world's: 2 f tan(a / 2).
  KxDrawingTables::Of(*document).GetModelLayout().SetUcs({{5, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  ASSERT_EQ(face->put_PerspectiveMod(1), S_OK);
  ASSERT_EQ(face->put_FocalLength(2.0), S_OK);
  // With focal length 2 and angle 90 the height is 2 * 2 * tan(45 degrees) = 4. The angle is put
  // last, so the final recorded height reflects both values.
  ASSERT_EQ(face->put_LensAngle(90.0), S_OK);
  ASSERT_GE(view.heights.size(), 2u);
  EXPECT_NEAR(view.heights.back(), 4.0, 1e-9);
  EXPECT_GE(view.redraws, 1);
  const std::size_t asked = view.heights.size();
  // Half of 180 degrees is 90, where the tangent has no finite value. The put returns S_OK but
  // sends no height to the view, and the angle reads back as 90 below.
  ASSERT_EQ(face->put_LensAngle(180.0), S_OK);
  EXPECT_EQ(view.heights.size(), asked);
  for (double h : view.heights) EXPECT_TRUE(std::isfinite(h));
  double lens = 0;
  ASSERT_EQ(face->get_LensAngle(&lens), S_OK);
  EXPECT_EQ(lens, 90.0);
}

TEST_F(DocumentExtraMembers, LastPointComesFromTheView) {
  ShowInView();
  VARIANT last;
  VariantInit(&last);
  ASSERT_EQ(face->get_LastPoint(&last), S_OK);
  KxPoint3d point;
  ASSERT_TRUE(VariantToPoint(last, point));
  // The coordinates are already copied into point, so whatever the variant holds can be freed
  // before the comparison.
  VariantClear(&last);
  // The plain frames leave the point where it is.
  EXPECT_TRUE(KxPoint3d::IsEqualTol(point, KxPoint3d{1, 2, 3}, 1e-12));
}

TEST_F(DocumentExtraMembers, ReleasingDeletedObjectsDropsErasedEntities) {
  auto* line = new CKxLine(KxPoint3d{}, KxPoint3d{1, 0, 0});
  document->GetModelEntities().Add(line);
  line->SetDeleted(true);
  // Both members run on the same document. The count is 0 after the first, so the second starts
  // with nothing left to drop and must still return S_OK.
  for (HRESULT (kxDocument::*member)() : {&kxDocument::ReleaseDeletedObjects, &kxDocument::ClearDeletedObjects}) {
    ASSERT_EQ((face->*member)(), S_OK);
    EXPECT_EQ(document->GetModelEntities().GetCount(), 0);
  }
}

}  // namespace
