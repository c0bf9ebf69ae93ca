/*
 * Checks two services a document offers its figures: telling whether a given figure is its own
 * Model layout, and answering view extents and view transforms. The expected values come from the
 * Model layout in the document's tables, so the tests fix that both agree and not what the
 * coordinates are.
 */
#include "document/DataBase.h"

#include <gtest/gtest.h>

#include "core/geometry/Extents.h"
#include "core/object/ObjectRef.h"
#include "document/layouts/LayOut.h"
#include "tests/core/object/TestFigure.h"

namespace {

using quarn::test::TestFigure;

// The Model layout records its own undo; any other figure is not it.
TEST(DocumentFigureServices, OnlyTheModelLayoutIsTheModelLayout) {
  auto document = KxMakeObject<CQUARNDataBase>();
  EXPECT_TRUE(document->IsModelLayout(KxDrawingTables::Of(*document).GetModelLayout()));
  auto other = KxMakeObject<TestFigure>();
  EXPECT_FALSE(document->IsModelLayout(*other));
  // Being a layout is not enough: one made on its own, outside the document, is refused too.
  auto paper = KxMakeObject<CKxLayOut>();
  EXPECT_FALSE(document->IsModelLayout(*paper));
}

// With no paper layout active, the view box is the Model layout's.
TEST(DocumentFigureServices, ActiveViewExtentsAreTheModelLayoutsWithoutAnActiveLayout) {
  auto document = KxMakeObject<CQUARNDataBase>();
  C_extents fromDocument;
  ASSERT_TRUE(document->GetActiveViewExtents(fromDocument));
  C_extents fromLayout;
  KxDrawingTables::Of(*document).GetModelLayout().GetViewExtents(fromLayout);
  EXPECT_EQ(fromLayout.IsEmpty(), fromDocument.IsEmpty());
  EXPECT_DOUBLE_EQ(fromLayout.minX, fromDocument.minX);
  EXPECT_DOUBLE_EQ(fromLayout.maxY, fromDocument.maxY);

  C_extents box;
  C_extents::AddXYZ(box, 1, 2, 0);
  C_extents::AddXYZ(box, 3, 4, 0);
  C_extents expected;
  KxDrawingTables::Of(*document).GetModelLayout().TransformExtents(box, expected);
  // The box is transformed in place, so the expected result has to be computed from it first.
  document->TransformToActiveView(box);
  EXPECT_DOUBLE_EQ(expected.minX, box.minX);
  EXPECT_DOUBLE_EQ(expected.maxY, box.maxY);
}

}  // namespace
