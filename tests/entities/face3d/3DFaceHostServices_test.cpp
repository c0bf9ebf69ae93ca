// What a 3D face asks of the view above it: the pick box of the snap to the
// corner under the cursor.

#include <gtest/gtest.h>

#include "core/figure/FigureRender.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "entities/face3d/3DFace.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/QuietFigureControl.h"
#include "tests/support/StubFigureView.h"

namespace {

// Snaps to a face's corners with a pick box whose size depends on the view above the document. The
// control returns itself as the figure control, which lets the face reach the stub view and its
// pixel size through its document. The fixture joins them before each test and detaches the face
// afterwards.
class ViewControl : public quarn::test::RecordingControl, public quarn::test::QuietFigureControl {
 public:
  KxFigureControl* GetFigureControl() const override { return const_cast<ViewControl*>(this); }
};

class Face3DHost : public ::testing::Test {
 protected:
  Face3DHost() {
    view.pixelSize = 0.5;
    control.view = &view;
    face->SetDocument(document.get());
  }
  ~Face3DHost() override { face->SetDocument(nullptr); }

  quarn::test::StubFigureView view;
  // The document is built with this control's address, so the control has to be declared before
  // it.
  ViewControl control;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>(&control);
  KxObjectRef<CKx3DFace> face =
      KxMakeObject<CKx3DFace>(CKx3DFace::Corners{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}});
};

TEST_F(Face3DHost, TheCornerUnderTheCursorIsTheFirstInsideThePickBox) {
  // Half the box: 10 pixels * 0.5 units * 0.5; the edge asked for plays no part.
  const struct {
    const char* name;
    int edge;
    KxPoint3d pick;
    int corner;  // -1: none
  } cases[] = {
      {"near the first corner", 2, {1, 1, 0}, 0}, {"on the box's edge", 0, {12.5, -2.5, 0}, 1},
      {"outside in x", 0, {12.6, 0, 0}, -1},      {"outside in y", 0, {10, 12.6, 0}, -1},
      {"the last corner", 9, {-1, 9, 0}, 3},
  };
  // The half box is 2.5 units. (12.5, -2.5) is exactly that far from (10, 0) and still counts;
  // 12.6 is 2.6 away and does not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PointList points;
    EXPECT_EQ(face->GetOsnapPoints(KxMatrix{}, 32768, c.pick, {}, c.edge, points), c.corner >= 0);
    ASSERT_EQ(points.Count(), c.corner >= 0 ? 1u : 0u);
    if (c.corner >= 0) {
      EXPECT_EQ(points.begin()->flag, 1024);
      EXPECT_EQ(points.begin()->Point(), face->GetCorners()[static_cast<std::size_t>(c.corner)]);
    }
  }
  // Without a view there is no box, so even a pick right on corner 0 finds nothing.
  control.view = nullptr;
  PointList points;
  EXPECT_FALSE(face->GetOsnapPoints(KxMatrix{}, 32768, {0, 0, 0}, {}, 0, points));
}

}  // namespace
