// The kinds whose Update drops more than the figure's cache record: a list of
// them just filled, as a read fills it, has nothing to update (the open's
// update walk passes over it), and whatever such a figure comes to keep is
// dropped by its layout's Update however it was made.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/geometry/Extents.h"
#include "document/layouts/LayOut.h"
#include "document/tables/DrawingTables.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

std::vector<PlineVertex> Square() {
  return {PlineVertex(0, 0, 0, 0), PlineVertex(4, 0, 0, 0.5), PlineVertex(4, 4, 0, 0), PlineVertex(0, 4, 0, 0)};
}

struct KeptCase {
  std::string name;
  std::function<CKxFigure*()> make;
  // Makes the figure keep something its Update drops; answers whether it
  // still keeps it.
  std::function<void(CKxFigure&)> keep;
  std::function<bool(CKxFigure&)> keeps;
};

bool KeepsRecord(CKxFigure& figure) { return figure.KeepsCacheRecord(); }

CKxFigure* SquareHatch() {
  auto* hatch = new CKxPolyHatch();
  hatch->AppendBoundary(Square(), 0, true);
  return hatch;
}

CKxFigure* MakePoint() { return new CKxPoint(KxPoint3d{1, 2, 3}); }

void MeasureKept(CKxFigure& figure) {
  C_extents box;
  figure.GetExtents(box, TRUE);
}

class KeptForUpdate : public quarn::test::EntityDrawing {
 protected:
  CKxObList& Model() { return document->GetModelEntities(); }
  void UpdateModel() { KxDrawingTables::Of(*document).GetModelLayout().Update(); }
};

TEST_F(KeptForUpdate, AListJustFilledHasNothingToUpdateAndWhatAMemberKeepsLaterIsDropped) {
  const std::vector<KeptCase> cases = {
      {"line", [] { return new CKxLine(); }, MeasureKept, KeepsRecord},
      {"polyline", [] { return new CKxPolyLine(Square(), kKxPlineClosed); }, MeasureKept, KeepsRecord},
      {"point", MakePoint, [](CKxFigure& figure) { static_cast<CKxPoint&>(figure).BuildDisplayShape(); },
       [](CKxFigure& figure) { return figure.NeedsUpdate(); }},
      {"polyhatch, its own box", SquareHatch, MeasureKept, KeepsRecord},
      // A boundary a client holds keeps its own record; the hatch drops it.
      {"polyhatch, a boundary handed out", SquareHatch,
       [](CKxFigure& figure) { MeasureKept(*static_cast<CKxPolyHatch&>(figure).GetBoundary(0)); },
       [](CKxFigure& figure) { return static_cast<CKxPolyHatch&>(figure).GetBoundary(0)->KeepsCacheRecord(); }},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.name);
    Model().ReleaseAll();
    CKxFigure* figure = AddToModel(c.make());
    AddToModel(new CKxLine());
    EXPECT_FALSE(figure->NeedsUpdate());
    EXPECT_FALSE(Model().MembersMayNeedUpdate());

    c.keep(*figure);
    ASSERT_TRUE(c.keeps(*figure));
    EXPECT_TRUE(figure->NeedsUpdate());
    EXPECT_TRUE(Model().MembersMayNeedUpdate());
    UpdateModel();
    EXPECT_FALSE(c.keeps(*figure));
    EXPECT_FALSE(figure->NeedsUpdate());
  }
}

}  // namespace
