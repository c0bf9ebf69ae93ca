#include "document/defaults/DefaultTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "core/object/Primary.h"
#include "core/util/HandleBytes.h"
#include "document/DataBase.h"
#include "document/defaults/DefaultTableEntry.h"
#include "document/layers/Layer.h"
#include "document/layouts/LayOut.h"
#include "document/tables/NamedTableEntry.h"
#include "platform/mfc/Exception.h"
#include "tests/core/archive/ArchiveTestSupport.h"

namespace {

std::string Utf8(const CString& text) { return text.ToUtf8(); }

// Covers the whole starting state: contents and order of the tables, the active entries, the
// handles, and a document that is neither modified nor undoable.
TEST(DefaultTables, ANewDrawingHoldsItsDefaultTablesAndEntries) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);

  EXPECT_EQ(24, KxDrawingTables::Of(*document).GetLineTypes().GetCount());
  EXPECT_EQ(CString(u"CENTER"), KxDrawingTables::Of(*document).GetLineTypes().GetAt(0)->GetName());
  EXPECT_EQ(CString(u"PHANTOMX2"), KxDrawingTables::Of(*document).GetLineTypes().GetAt(23)->GetName());
  // Found by its pen style number, a second way into the table beside the position.
  EXPECT_EQ(CString(u"HIDDEN"), KxDrawingTables::Of(*document).GetLineTypes().FindByPenStyle(103)->GetName());
  EXPECT_EQ(53, KxDrawingTables::Of(*document).GetHatchPatterns().GetCount());
  EXPECT_EQ(CString(u"Model"), KxDrawingTables::Of(*document).GetModelLayout().GetName());
  // The counter was reset to 2: the Model layout took the next handle.
  EXPECT_EQ(CString(u"3"), KxDrawingTables::Of(*document).GetModelLayout().GetHandle());

  // Pairs a table with the entry it must hold and the object the document calls active. Blocks
  // have no active entry and are checked separately.
  struct Entry {
    KxNamedTableBase* table;
    const char16_t* name;
    CKxObject* active;  // what the document holds as active for this table; null: none
  };
  for (const Entry& e : {
           Entry{&document->GetSelections(), u"QUARN_PREVIOUS_SELSET",
                 KxDrawingTables::Of(*document).GetPreviousSelectionSet()},
           Entry{&document->GetLayers(), u"0", KxDrawingTables::Of(*document).GetActiveLayer()},
           Entry{&document->GetTextStyles(), u"STANDARD", KxDrawingTables::Of(*document).GetActiveTextStyle()},
           Entry{&document->GetDimStyles(), u"STANDARD", KxDrawingTables::Of(*document).GetActiveDimStyle()},
       }) {
    EXPECT_EQ(1, e.table->GetCount()) << Utf8(e.name);
    CKxObject* entry = e.table->FindEntry(e.name);
    ASSERT_NE(nullptr, entry) << Utf8(e.name);
    // Compares the objects, not the names: the active entry must be the one in the table and not a
    // copy of it.
    EXPECT_EQ(entry, e.active) << Utf8(e.name);
  }
  EXPECT_NE(nullptr, dynamic_cast<CKxLayer*>(KxDrawingTables::Of(*document).GetActiveLayer()));  // a real layer

  auto& blocks = document->GetBlocks();
  ASSERT_EQ(2, blocks.GetCount());
  EXPECT_EQ(CString(u"KXDIM_DEFAULT"), KxTableEntryName(blocks.GetHead()));
  EXPECT_EQ(CString(u"KXDIM_NONE"), KxTableEntryName(blocks.GetTail()));

  // Every entry that joined a table got a handle of its own from the counter;
  // selection sets are no drawing content and take none.
  EXPECT_EQ(nullptr, dynamic_cast<CKxPrimary*>(KxDrawingTables::Of(*document).GetPreviousSelectionSet()));
  // Handles are compared as numbers, since as text "10" would sort before "9". The set starts with
  // the Model layout's handle, 3.
  std::set<ULONGLONG> handles{KxHandleValue(KxDrawingTables::Of(*document).GetModelLayout().GetHandle())};
  for (CKxObList* table : std::initializer_list<CKxObList*>{&document->GetLayers(), &document->GetTextStyles(),
                                                            &document->GetDimStyles(), &blocks}) {
    for (POSITION pos = table->GetHeadPosition(); pos;) {
      // GetNext also moves the position on, so it is called once for each entry.
      const auto* primary = dynamic_cast<CKxPrimary*>(table->GetNext(pos));
      ASSERT_NE(nullptr, primary);
      EXPECT_FALSE(primary->GetHandle().IsEmpty());
      // The insertion fails for a value already in the set, which catches a handle shared between
      // tables as well as within one.
      EXPECT_TRUE(handles.insert(KxHandleValue(primary->GetHandle())).second) << Utf8(primary->GetHandle());
    }
  }
  // One layout, one layer, one text style, one dimension style and two blocks make six.
  EXPECT_EQ(6u, handles.size());
  // The set is ordered, so its last value is the highest in use, and the next handle must lie
  // above it.
  EXPECT_GT(KxHandleValue(document->NewHandle(1)), *handles.rbegin());

  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(nullptr, document->GetUndo());
}

TEST(DefaultTables, RunningAgainMakesNoDuplicatesAndKeepsWhatIsActive) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  // A layer and a text style beyond the defaults are made active, so a second run that reset the
  // choice to "0" or "STANDARD" would show.
  document->GetLayers().RegisterLayer(u"WALLS");
  document->SetActiveLayer(u"WALLS");
  document->GetTextStyles().Add(new CKxDefaultTableEntry(10, u"KXTEXTSTYLE", u"NOTES"));
  document->SetActiveTextStyle(u"NOTES");
  // Clears what the setup may have marked, so the check at the end speaks for InitDefaultTables
  // alone.
  document->SetModifiedFlag(FALSE);

  document->InitDefaultTables();

  EXPECT_EQ(1, document->GetSelections().GetCount());
  // The default layer and WALLS. A duplicate default would make three, and a table rebuilt from
  // nothing would hold one.
  EXPECT_EQ(2, document->GetLayers().GetCount());
  EXPECT_EQ(2, document->GetTextStyles().GetCount());
  EXPECT_EQ(1, document->GetDimStyles().GetCount());
  EXPECT_EQ(2, document->GetBlocks().GetCount());
  EXPECT_EQ(CString(u"WALLS"), document->GetActiveLayerName());
  EXPECT_EQ(CString(u"NOTES"), document->GetActiveTextStyleName());
  EXPECT_FALSE(document->IsModified());
}

TEST(DefaultTables, EntriesOfAnyCaseAreFoundNotMadeAgain) {
  // NewDocument is not called, so the entry added below is the first block and the defaults meet
  // it there.
  auto document = KxMakeObject<CQUARNDataBase>();
  auto& blocks = document->GetBlocks();
  auto* own = new CKxDefaultTableEntry(3, u"KXBLOCK", u"kxdim_none");
  blocks.Add(own);
  EXPECT_EQ(own, KxFindOrCreateTableEntry(blocks, u"KXDIM_NONE", 3, u"KXBLOCK"));
  // Only the missing KXDIM_DEFAULT is added, and at the end, so the order is the reverse of a new
  // drawing's. The entry already there keeps its place and its lower-case name.
  KxCreateDefaultDimBlocks(blocks);
  ASSERT_EQ(2, blocks.GetCount());
  EXPECT_EQ(own, blocks.GetHead());
  EXPECT_EQ(CString(u"KXDIM_DEFAULT"), KxTableEntryName(blocks.GetTail()));
}

// Without the annotation classes the entries are stand-ins: a table that
// holds one of a kind with a type code cannot be written, rather than be
// written in a form no reader knows. Selection sets have no record at all.
TEST(DefaultTables, AStandInEntryRefusesToBeWritten) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  ASSERT_NE(nullptr, dynamic_cast<CKxDefaultTableEntry*>(KxDrawingTables::Of(*document).GetActiveTextStyle()));
  for (CKxObList* table : std::initializer_list<CKxObList*>{&document->GetTextStyles(), &document->GetDimStyles(),
                                                            &document->GetBlocks()}) {
    // Both written forms must refuse, each tried on an archive of its own.
    for (const bool internet : {false, true}) {
      EXPECT_THROW(quarn::test::StoreBytes({},
                                           [&](CKxArchive& a) {
                                             if (internet) {
                                               table->SerializeInternet(a);
                                             } else {
                                               table->SerializeNative(a);
                                             }
                                           }),
                   CNotSupportedException);
    }
  }
  const auto selections =
      quarn::test::StoreBytes({}, [&](CKxArchive& a) { document->GetSelections().SerializeNative(a); });
  // The table holds one selection set, yet four zero bytes are all that is written.
  EXPECT_EQ(std::vector<std::uint8_t>(4, 0), selections);
}

}  // namespace
