// What a polyline asks of the view above it: the pick box of the vertex
// snap, the resolution it samples at when asked for none, the host's grips.

#include <gtest/gtest.h>

#include <vector>

#include "core/figure/FigureRender.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "entities/common/GripPointsEvent.h"
#include "entities/polyline/PolyLine.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/QuietFigureControl.h"
#include "tests/support/StubFigureView.h"

namespace {

// Puts a polyline in a document whose control is a test double, so that each test decides what the
// polyline hears from above. One object acts as the recording control, the figure control and the
// source of grip points, and GetFigureControl hands back that same object. The fixture sets the
// pixel size and attaches the polyline in its constructor. A test then changes the view, the grips
// or the document and compares what the polyline returns. The destructor detaches the polyline
// again before the members are destroyed.
class ViewControl : public quarn::test::RecordingControl,
                    public quarn::test::QuietFigureControl,
                    public KxGripPointsEventSource {
 public:
  KxFigureControl* GetFigureControl() const override { return const_cast<ViewControl*>(this); }
  void FireGripPoints(IDispatch*, std::vector<CKxDoublePoint>& points, SHORT& flag) override {
    points = hostGrips;
    // A flag of 0 leaves the polyline's own three grips standing; 1 makes the host's list the
    // answer.
    flag = hostGrips.empty() ? 0 : 1;
  }
  std::vector<CKxDoublePoint> hostGrips;
};

class PolyLineHost : public ::testing::Test {
 protected:
  PolyLineHost() {
    view.pixelSize = 0.5;
    control.view = &view;
    polyline->SetDocument(document.get());
  }
  ~PolyLineHost() override { polyline->SetDocument(nullptr); }

  quarn::test::StubFigureView view;
  ViewControl control;
  // Built with the control's address, so it must be declared after the control. Members are
  // destroyed in reverse, which ends the document before the control and the view.
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>(&control);
  KxObjectRef<CKxPolyLine> polyline = KxMakeObject<CKxPolyLine>(
      std::vector<PlineVertex>{PlineVertex(0, 0, 0, 1), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)});
};

TEST_F(PolyLineHost, TheVertexSnapTakesAVertexInsideThePickBox) {
  // Half the box: 10 pixels * 0.5 units * 0.5.
  struct VertexCase {
    const char* name;
    int part;
    KxPoint3d pick;
    bool found;
  };
  const VertexCase cases[] = {
      {"inside", 1, {11, 1, 0}, true},
      {"on the box's edge", 1, {12.5, -2.5, 0}, true},
      {"outside in x", 1, {12.6, 0, 0}, false},
      {"outside in y", 1, {10, 2.6, 0}, false},
      {"the second vertex", 2, {10, 11, 0}, true},
      {"the first vertex has no number", 0, {0, 0, 0}, false},
      {"beyond the last vertex", 3, {10, 10, 0}, false},
  };
  for (const VertexCase& c : cases) {
    SCOPED_TRACE(c.name);
    PointList points;
    EXPECT_EQ(polyline->GetOsnapPoints(KxMatrix{}, 32768, c.pick, {}, c.part, points), c.found);
    ASSERT_EQ(points.Count(), c.found ? 1u : 0u);
    if (c.found) {
      EXPECT_EQ(points.begin()->flag, 1024);
      EXPECT_EQ(points.begin()->x, polyline->GetVertices()[static_cast<std::size_t>(c.part)].x);
    }
  }
  // Pick and vertex coincide here, so only the lack of a view can make the snap fail.
  control.view = nullptr;
  PointList points;
  EXPECT_FALSE(polyline->GetOsnapPoints(KxMatrix{}, 32768, {10, 0, 0}, {}, 1, points));
}

TEST_F(PolyLineHost, NoResolutionAskedSamplesAtTheViewsPixelSize) {
  std::vector<KxPoint3d> asked, view64;
  polyline->GetSamplePoints(0, 0, asked);
  polyline->GetSamplePoints(64, view.pixelSize, view64);
  EXPECT_EQ(asked, view64);
  polyline->SetDocument(nullptr);
  // With no document there is no view to ask, and the fallback equals a sampling at 64 with a
  // pixel size of 0.
  std::vector<KxPoint3d> free, plain64;
  polyline->GetSamplePoints(0, 0, free);
  polyline->GetSamplePoints(64, 0, plain64);
  EXPECT_EQ(free, plain64);
  EXPECT_NE(free.size(), 3u);  // the half circle is flattened, not skipped
  polyline->SetDocument(document.get());
}

TEST_F(PolyLineHost, TheHostMayAnswerForTheGrips) {
  std::vector<CKxDoublePoint> grips;
  polyline->GetGripPoints(grips);
  ASSERT_EQ(grips.size(), 3u);
  control.hostGrips = {CKxDoublePoint(7, 7, 7)};
  grips.clear();
  polyline->GetGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].x, 7.0);
}

}  // namespace
