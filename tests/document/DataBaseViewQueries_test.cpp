// The document's extents and what it tells of its view: the active layout's
// box, and the view's height and client height, 0 without a view.

#include <gtest/gtest.h>

#include "core/color/EntityColor.h"
#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "tests/core/object/TestFigure.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/QuietFigureControl.h"
#include "tests/support/StubFigureView.h"
#include "typelib/generated/document.h"

namespace {

using quarn::test::QuietFigureControl;
using StubView = quarn::test::StubFigureView;
using quarn::test::RecordingControl;
using quarn::test::TestFigure;

// Plays both parts the document needs: it is the control given to the document and also the figure
// control that GetFigureControl hands back.
class ViewControl : public RecordingControl, public QuietFigureControl {
 public:
  KxFigureControl* GetFigureControl() const override { return const_cast<ViewControl*>(this); }
};

// Unpacks a one-dimensional array of doubles. A value of another type records a failure and comes
// back empty, so parray is never read from a variant that holds no such array.
std::vector<double> Doubles(const VARIANT& value) {
  EXPECT_EQ(value.vt, VT_ARRAY | VT_R8);
  if (value.vt != (VT_ARRAY | VT_R8)) return {};
  LONG lower = 0;
  // Starting below lower makes the loop run zero times when the bounds were not filled in.
  LONG upper = -1;
  SafeArrayGetLBound(value.parray, 1, &lower);
  SafeArrayGetUBound(value.parray, 1, &upper);
  std::vector<double> values;
  for (LONG i = lower; i <= upper; ++i) {
    double element = 0;
    SafeArrayGetElement(value.parray, &i, &element);
    values.push_back(element);
  }
  return values;
}

TEST(DataBaseViewQueries, ActiveExtentsAreTheDrawnLayoutsBoxInTheBoundingBoxOrder) {
  // Figures are visible only in a drawing a control shows.
  ViewControl control;
  auto document = KxMakeObject<CQUARNDataBase>(&control);
  document->NewDocument(true, false, false);
  CVariant empty;
  document->GetActiveExtents(*empty.ptr());
  // An empty drawing reports the layout's limits, as the layout does.
  EXPECT_EQ((std::vector<double>{0.0, 0.0, 12.0, 9.0, 0.0, 0.0}), Doubles(empty.get()));

  auto* figure = new TestFigure;
  // The corners (1, 2, 3) and (4, 5, 6) come out as 1, 2, 4, 5, 3, 6: x and y of both corners
  // first, then the two z values.
  figure->m_box = C_extents{0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
  document->GetModelEntities().Add(figure);
  CVariant extents;
  document->GetActiveExtents(*extents.ptr());
  EXPECT_EQ((std::vector<double>{1.0, 2.0, 4.0, 5.0, 3.0, 6.0}), Doubles(extents.get()));
  CVariant bound;
  document->GetDocumentInterface().GetBoundExtends(bound.ptr());
  EXPECT_EQ(Doubles(extents.get()), Doubles(bound.get()));
  document->ReleaseAll();
}

TEST(DataBaseViewQueries, WithoutAViewTheViewSizesAre0) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(false, false, false);
  // The layout itself has a height of 40, so the zeros below come from the lack of a view and not
  // from an unset layout.
  KxDrawingTables::Of(*document).GetModelLayout().SetViewSizeValue(40.0);
  EXPECT_EQ(0.0, document->GetViewSize());
  EXPECT_EQ(0.0, document->GetClientHeightDU());

  ViewControl control;  // a control, but no view yet
  document->SetControl(&control);
  EXPECT_EQ(0.0, document->GetViewSize());
  EXPECT_EQ(0.0, document->GetClientHeightDU());
  // The control is declared after the document and so is destroyed first; detaching it keeps the
  // document from pointing at it by then.
  document->SetControl(nullptr);
}

TEST(DataBaseViewQueries, TheViewShowsTheDrawnLayoutsViewSizeOverItsClientHeight) {
  // Control and view are declared before the document, so they are still there for ReleaseAll and
  // for the document's own destruction.
  ViewControl control;
  StubView view;
  control.view = &view;
  auto document = KxMakeObject<CQUARNDataBase>(&control);
  document->NewDocument(false, false, false);
  KxDrawingTables::Of(*document).GetModelLayout().SetViewSizeValue(40.0);
  EXPECT_DOUBLE_EQ(40.0, document->GetViewSize());
  // 480 pixels of 0.25 units.
  EXPECT_DOUBLE_EQ(120.0, document->GetClientHeightDU());
  document->ReleaseAll();
}

TEST(DataBaseViewQueries, GridAndSnapSpacingGoOutAsTwoDoubles) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->SetGridSpace({2.5, 4.0});
  document->SetSnapSpace({0.5, 0.75});
  double x = 0;
  double y = 0;
  EXPECT_EQ(S_OK, document->GetDocumentInterface().GetGridSpace(&x, &y));
  EXPECT_EQ(2.5, x);
  EXPECT_EQ(4.0, y);
  EXPECT_EQ(S_OK, document->GetDocumentInterface().GetSnapSpace(&x, &y));
  EXPECT_EQ(0.5, x);
  EXPECT_EQ(0.75, y);
  // Both out pointers are required: this call lacks the first, the next one lacks the second.
  EXPECT_EQ(E_POINTER, document->GetDocumentInterface().GetGridSpace(nullptr, &y));
  EXPECT_EQ(E_POINTER, document->GetDocumentInterface().GetSnapSpace(&x, nullptr));
}

}  // namespace
