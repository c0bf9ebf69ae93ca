// The fill group of every closed entity reaches its own figure, which holds
// no pointer back for it: a change through the group records the figure's
// undo record and marks its drawing modified; the group's document,
// extended properties and colour owner are the figure's; a free figure's
// change records nothing.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/undo/Undo.h"
#include "core/xproperty/XPropertyList.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

// Each test walks the same table of figure kinds, makes a fresh figure per pass and reaches its
// fill group by a cast, so a kind is covered by all three tests once it has a row in the table.
// The first two tests put the figure in the fixture's drawing before they touch the fill; the
// third keeps it out, and that separates a recorded change from an unrecorded one. Kind names go
// into the failure messages, since one loop covers all the kinds.
std::vector<PlineVertex> Square() {
  return {PlineVertex(0, 0, 0, 0), PlineVertex(1, 0, 0, 0), PlineVertex(1, 1, 0, 0), PlineVertex(0, 1, 0, 0)};
}

struct FilledKind {
  const char* name;
  // Hands over a new figure on each call; the caller must give it an owner, either the drawing
  // through AddToModel or a KxObjectRef.
  std::function<CKxFigure*()> make;
};

const std::vector<FilledKind>& FilledKinds() {
  static const std::vector<FilledKind> kinds = {
      {"arc",
       [] {
         return new CKxArc(KxPoint3d{1, 2, 0}, 3.0, 0.5, 2.0);
       }},
      {"circle",
       [] {
         return new CKxCircle(KxPoint3d{1, 2, 0}, 3.0);
       }},
      {"ellipse",
       [] {
         auto* ellipse = new CKxEllipse;
         ellipse->SetAxesValue(0.0, 2.0, 1.0);
         return ellipse;
       }},
      {"polyline", [] { return new CKxPolyLine(Square(), kKxPlineClosed); }},
      {"rectangle",
       [] {
         return new CKxRect(KxPoint3d{1, 2, 0}, 3.0, 2.0);
       }},
      {"polyhatch",
       [] {
         auto* hatch = new CKxPolyHatch;
         hatch->AppendBoundary(Square(), 0, true);
         return hatch;
       }},
  };
  return kinds;
}

// The cast is checked at run time: a kind without the fill members throws std::bad_cast here
// instead of yielding a bad reference.
KxFillMembers& FillOf(CKxFigure& figure) { return dynamic_cast<KxFillMembers&>(figure); }

class FillOwner : public quarn::test::EntityDrawing {};

TEST_F(FillOwner, AChangeRecordsTheFiguresOwnUndoRecordAndMarksItsDrawing) {
  for (const FilledKind& kind : FilledKinds()) {
    CKxFigure* figure = AddToModel(kind.make());
    KxFillMembers& fill = FillOf(*figure);
    EXPECT_EQ(S_OK, fill.Fill().put_FillMode(KxFillModeSolid)) << kind.name;
    // All kinds share one drawing, so exactly 1 on every pass also requires that no record of the
    // previous kind is still counted.
    ASSERT_EQ(1u, Undo().GetRecordCount()) << kind.name;
    EXPECT_EQ(figure->GetIDispatch(FALSE), Undo().GetRecordObject(0)) << kind.name;
    EXPECT_TRUE(document->IsModified()) << kind.name;
    KxConstFill mode{};
    EXPECT_EQ(S_OK, fill.Fill().get_FillMode(&mode));
    EXPECT_EQ(KxFillModeSolid, mode) << kind.name;
  }
}

TEST_F(FillOwner, TheGroupsServicesAreTheFigures) {
  for (const FilledKind& kind : FilledKinds()) {
    CKxFigure* figure = AddToModel(kind.make());
    const KxFillMembers& fill = FillOf(*figure);
    EXPECT_EQ(document.get(), fill.GetFillDocument()) << kind.name;
    // Addresses are compared, so a copy with equal contents would fail.
    EXPECT_EQ(&figure->GetXProperties(), &fill.GetFillXProperties()) << kind.name;
    EXPECT_EQ(&figure->ColorOwner(), &FillOf(*figure).GetFillColorOwner()) << kind.name;
    // The transparency lives in the figure's extended properties.
    EXPECT_EQ(S_OK, FillOf(*figure).Fill().put_SolidFillTransparency(40)) << kind.name;
    EXPECT_TRUE(figure->HasXProperties()) << kind.name;
    LONG transparency = 0;
    EXPECT_EQ(S_OK, fill.Fill().get_SolidFillTransparency(&transparency));
    EXPECT_EQ(40, transparency) << kind.name;
  }
}

TEST_F(FillOwner, AFreeFiguresChangeRecordsNothing) {
  for (const FilledKind& kind : FilledKinds()) {
    // The reference holds the figure for one pass, as no drawing does.
    const KxObjectRef<CKxFigure> figure(kind.make());
    KxFillMembers& fill = FillOf(*figure);
    EXPECT_EQ(nullptr, fill.GetFillDocument()) << kind.name;
    // Having no document is no error for the setter: it still answers S_OK.
    EXPECT_EQ(S_OK, fill.Fill().put_FillMode(KxFillModeSolid)) << kind.name;
    EXPECT_EQ(0u, Undo().GetRecordCount()) << kind.name;
    EXPECT_FALSE(document->IsModified()) << kind.name;
  }
}

}  // namespace
