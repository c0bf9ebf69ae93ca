// The layout list in a document: lookups, additions, removal, the Model
// layout of a new drawing and the layout undo record.

#include <gtest/gtest.h>

#include "core/archive/Archive.h"
#include "core/undo/Undo.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "platform/mfc/MemFile.h"
#include "tests/core/object/TestFigure.h"

namespace {

using quarn::test::TestFigure;

// Checks the layout list as part of a document: what Add, AddItem, RemoveItem and the lookups do
// to it, how it loads, and how a layout's undo record restores it. This struct owns a new drawing
// and reaches the list through the document's drawing tables. Layouts and entities added in a test
// then belong to that document, so the raw pointers held by the tests are valid only while it
// lives. Erased members remain in the list, which is why live counts and total counts differ.
struct Document {
  Document() : document(KxMakeObject<CQUARNDataBase>()) { document->NewDocument(true, false, false); }
  CQUARNDataBase* operator->() const { return document.get(); }
  CQUARNDataBase& operator*() const { return *document; }
  CKxLayOutList& Layouts() const { return KxDrawingTables::Of(*document).GetLayouts(); }
  KxObjectRef<CQUARNDataBase> document;
};

TEST(LayOutList, NewDrawingHasTheModelLayoutWithHandle3) {
  Document doc;
  CKxLayOut& model = KxDrawingTables::Of(*doc).GetModelLayout();
  EXPECT_EQ(model.GetName(), CString(u"Model"));
  EXPECT_EQ(model.GetHandle(), CString(u"3"));
  // Asking a second time must give the same handle, not a fresh one.
  EXPECT_EQ(KxDrawingTables::Of(*doc).GetModelLayout().GetHandle(), CString(u"3"));
  EXPECT_EQ(&doc->GetModelEntities(), &model.GetEntities());
  EXPECT_EQ(&doc->GetActiveEntities(), &model.GetEntities());
  EXPECT_EQ(model.GetDocument(), doc.document.get());
  EXPECT_EQ(doc.Layouts().GetCount(), 0);
  EXPECT_EQ(doc.Layouts().FindName(u"Model"), nullptr);  // not a member
}

TEST(LayOutList, AddFindsNamesWithoutCase) {
  Document doc;
  CKxLayOut* sheet = doc.Layouts().Add(CString(u"Sheet"));
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(sheet->GetDocument(), doc.document.get());
  EXPECT_EQ(sheet->GetEntities().GetDocument(), doc.document.get());
  EXPECT_FALSE(sheet->GetHandle().IsEmpty());
  EXPECT_EQ(sheet->GetViewSize(), 10.0);

  // Adding the sheet has set the flag. It is cleared so that the next check can show that an Add
  // which merely finds an existing name changes nothing.
  doc->SetModifiedFlag(FALSE);
  EXPECT_EQ(doc.Layouts().Add(CString(u"SHEET")), sheet);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc.Layouts().GetCount(), 1);
  EXPECT_EQ(doc->GetActiveLayOut(), nullptr);  // not made active
}

// Add goes by name, but AddItem only looks at the object: "a" joins although "A" is there.
// FindName then gives the earlier member, so the later one can be reached by index only. A figure
// and a null pointer are refused, and the count stays at 2.
TEST(LayOutList, AddItemAcceptsDuplicateNamesAndRefusesOthers) {
  Document doc;
  CKxLayOut* first = doc.Layouts().Add(CString(u"A"));
  auto second = KxMakeObject<CKxLayOut>();
  second->SetNameText(u"a");
  EXPECT_TRUE(doc.Layouts().AddItem(second->GetIDispatch(FALSE)));
  EXPECT_EQ(second->GetDocument(), doc.document.get());
  EXPECT_EQ(doc.Layouts().FindName(u"A"), first);
  EXPECT_EQ(doc.Layouts().GetItem(1), second.get());

  // Twice into a list would be two owners of one layout.
  EXPECT_FALSE(doc.Layouts().AddItem(second->GetIDispatch(FALSE)));
  auto figure = KxMakeObject<TestFigure>();
  EXPECT_FALSE(doc.Layouts().AddItem(figure->GetIDispatch(FALSE)));
  EXPECT_FALSE(doc.Layouts().AddItem(nullptr));
  EXPECT_EQ(doc.Layouts().GetCount(), 2);
}

TEST(LayOutList, RemovedLayoutsStayAsErasedMembers) {
  Document doc;
  CKxLayOut* a = doc.Layouts().Add(CString(u"A"));
  doc.Layouts().Add(CString(u"B"));
  a->GetEntities().Add(new TestFigure);
  EXPECT_TRUE(doc.Layouts().RemoveItem(a->GetIDispatch(FALSE)));
  // The layout is still in memory as an erased member, so a second removal finds it and has to
  // answer false.
  EXPECT_FALSE(doc.Layouts().RemoveItem(a->GetIDispatch(FALSE)));
  EXPECT_EQ(doc.Layouts().GetCount(), 1);
  EXPECT_EQ(doc.Layouts().GetCountAll(), 2);
  EXPECT_EQ(doc.Layouts().FindName(u"A"), nullptr);
  // Indexes count live members only. With A erased, B moves from index 1 to 0 and index 1 is past
  // the end.
  EXPECT_EQ(doc.Layouts().GetItem(0)->GetName(), CString(u"B"));
  EXPECT_EQ(doc.Layouts().GetItem(1), nullptr);
  EXPECT_EQ(doc.Layouts().GetItem(-1), nullptr);
}

TEST(LayOutList, EntityCountTakesErasedEntitiesToo) {
  Document doc;
  CKxLayOut* a = doc.Layouts().Add(CString(u"A"));
  CKxLayOut* b = doc.Layouts().Add(CString(u"B"));
  auto* erased = new TestFigure;
  a->GetEntities().Add(erased);
  // Erased after it was added, so it still sits in the list of A. The total is 1 erased + 1 live =
  // 2.
  erased->SetDeleted(TRUE);
  b->GetEntities().Add(new TestFigure);
  EXPECT_EQ(doc.Layouts().GetEntityCount(), 2);
}

TEST(LayOutList, InternetLoadReplacesNativeLoadAppends) {
  Document doc;
  doc.Layouts().Add(CString(u"Kept"));
  auto store = [&](bool internet) {
    CMemFile file;
    {
      CKxArchive archive(&file, CArchive::store);
      if (internet) {
        doc.Layouts().SerializeInternet(archive);
      } else {
        doc.Layouts().SerializeNative(archive);
      }
      // The archive buffers its output. Closing it, and leaving the scope, puts all bytes into the
      // file before they are read below.
      archive.Close();
    }
    const auto data = file.GetData();
    return std::vector<std::uint8_t>(data.begin(), data.end());
  };
  // The image is taken by value because the file works directly on the vector's buffer, which has
  // to last until the load is done.
  auto load = [&](std::vector<std::uint8_t> image, bool internet) {
    CMemFile file(image.data(), static_cast<UINT>(image.size()));
    CKxArchive archive(&file, CArchive::load);
    // Loaded layouts get their document from the archive; the check on GetItem(1) depends on this.
    archive.SetDocument(doc.document.get());
    if (internet) {
      doc.Layouts().SerializeInternet(archive);
    } else {
      doc.Layouts().SerializeNative(archive);
    }
  };
  // Both images are made while the list holds one layout. The native load adds it to the existing
  // one, 1 + 1 = 2, and the internet load then replaces both with its single layout.
  const auto native = store(false);
  const auto internet = store(true);
  load(native, false);
  EXPECT_EQ(doc.Layouts().GetCount(), 2);
  EXPECT_EQ(doc.Layouts().GetItem(1)->GetEntities().GetDocument(), doc.document.get());
  load(internet, true);
  EXPECT_EQ(doc.Layouts().GetCount(), 1);
}

TEST(LayOutList, UndoRecordBringsBackUcsAndView) {
  Document doc;
  // The stream has to exist before the rename, or there would be nowhere to record the old state.
  doc->CreateUndoStream();
  CUndo* undo = doc->GetUndo();
  ASSERT_NE(undo, nullptr);
  CKxLayOut* layout = doc.Layouts().Add(CString(u"U"));
  layout->SetUcs({{1, 2, 3}, {0, 1, 0}, {-1, 0, 0}});
  layout->SetElevationValue(4.0);
  layout->SetViewSizeValue(6.0);
  const ULONGLONG before = undo->GetLength();
  layout->put_Name(u"Renamed");  // records the old state first
  EXPECT_EQ(layout->GetName(), CString(u"Renamed"));
  EXPECT_TRUE(doc->IsModified());
  ASSERT_GT(undo->GetLength(), before);

  // Overwrites the values so that finding them again after ReadUndo proves they came from the
  // record.
  layout->SetUcsWorld();
  layout->SetElevationValue(0.0);
  layout->SetViewSizeValue(1.0);
  // Of all the changes made so far only the rename has written a record. The plain setters and Add
  // leave the stream alone.
  ASSERT_EQ(undo->GetRecordCount(), 1u);
  undo->Seek(20, CFile::begin);  // past the record head
  // The record holds the whole state and not just the name: UCS, elevation and view size come back
  // as they were at the moment of the rename.
  ASSERT_TRUE(layout->ReadUndo(undo, 2));
  EXPECT_EQ(layout->GetName(), CString(u"U"));
  EXPECT_EQ(layout->GetUcs().origin.z, 3.0);
  EXPECT_EQ(layout->GetStoredElevation(), 4.0);
  EXPECT_EQ(layout->GetViewSize(), 6.0);
  EXPECT_FALSE(layout->ReadUndo(undo, 2));  // nothing left: a short read
  EXPECT_FALSE(layout->ReadUndo(nullptr, 2));
}

}  // namespace
