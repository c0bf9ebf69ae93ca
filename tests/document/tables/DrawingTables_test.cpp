// The tables part of a drawing: reached from an object's document services,
// released and made anew with the active layout and entries forgotten, and
// new entries made in the drawing the tables' entries belong to.

#include "document/tables/DrawingTables.h"

#include <gtest/gtest.h>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"

namespace {

TEST(DrawingTables, AnObjectsDocumentServicesLeadToTheDrawingsTables) {
  auto document = KxMakeObject<CQUARNDataBase>();
  EXPECT_EQ(nullptr, KxDrawingTables::Of(nullptr));
  EXPECT_EQ(&KxDrawingTables::Of(*document), KxDrawingTables::Of(document.get()));
  EXPECT_EQ(&KxDrawingTables::Of(*document), KxDrawingTables::Of(document->GetLayers().GetDocument()));
  const CQUARNDataBase& constant = *document;
  EXPECT_EQ(&KxDrawingTables::Of(*document), &KxDrawingTables::Of(constant));
}

TEST(DrawingTables, ReleasingForgetsTheActiveLayoutAndEntriesAndRecreatingMakesNewTables) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  KxDrawingTables& tables = KxDrawingTables::Of(*document);
  CKxLayOut* layout = KxDrawingTables::Of(*document).GetLayouts().Add(u"Sheet");
  document->SetActiveLayOut(layout);
  ASSERT_NE(nullptr, tables.GetActiveLayer());
  const CKxLayerList* layers = &tables.GetLayers();

  tables.ReleaseMembers();
  EXPECT_EQ(nullptr, tables.GetActiveLayOut());
  for (const CKxObject* active : {tables.GetActiveLayer(), tables.GetActiveTextStyle(), tables.GetActiveDimStyle(),
                                  static_cast<CKxObject*>(tables.GetPreviousSelectionSet())}) {
    EXPECT_EQ(nullptr, active);
  }
  EXPECT_EQ(layers, &tables.GetLayers());
  EXPECT_EQ(0, tables.GetLayers().GetCountAll());
  EXPECT_EQ(&tables.GetModelLayout(), &tables.GetDrawnLayout());

  tables.Release();
  EXPECT_TRUE(tables.IsReleased());
  EXPECT_EQ(0u, tables.CountObjects());
  EXPECT_EQ(nullptr, tables.VisitPrimaries([](CKxPrimary&) { return true; }));
  // A released drawing answers the figures' questions without its tables.
  EXPECT_EQ(nullptr, document->FindLayer(u"0"));
  C_extents box;
  EXPECT_FALSE(document->GetActiveViewExtents(box));

  tables.Recreate();
  EXPECT_FALSE(tables.IsReleased());
  EXPECT_EQ(static_cast<KxDocumentInterface*>(document.get()), tables.GetLayers().GetDocument());
  EXPECT_EQ(CString(u"Model"), tables.GetModelLayout().GetName());
}

// An external reference's tables give their new entries to the drawing that
// holds the reference; the table's own drawing is the one marked modified.
TEST(DrawingTables, ANewEntryBelongsToTheRootDocumentAndMarksTheTablesOwn) {
  auto root = KxMakeObject<CQUARNDataBase>();
  auto child = KxMakeObject<CQUARNDataBase>();
  KxExternalReferences::Of(*child).SetRoot(root.get());
  child->SetModifiedFlag(FALSE);
  root->SetModifiedFlag(FALSE);

  CKxLayOut* sheet = KxDrawingTables::Of(*child).GetLayouts().Add(u"Sheet");
  ASSERT_NE(nullptr, sheet);
  EXPECT_EQ(static_cast<KxDocumentInterface*>(root.get()), sheet->GetDocument());
  EXPECT_TRUE(child->IsModified());
  EXPECT_FALSE(root->IsModified());

  child->SetModifiedFlag(FALSE);
  EXPECT_EQ(sheet, KxDrawingTables::Of(*child).GetLayouts().Add(u"SHEET"));  // found: nothing made, nothing marked
  EXPECT_FALSE(child->IsModified());
  EXPECT_EQ(1, KxDrawingTables::Of(*child).GetLayouts().GetCount());
}

}  // namespace
