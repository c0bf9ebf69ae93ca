// A new drawing's default entries once the annotation classes are
// registered: real text styles, dimension styles and blocks, made by type
// code, that travel through the tables' list records and come back as the
// same classes. A program of its own: the registration cannot be undone, and
// the stand-in entries are tested without it.

#include <gtest/gtest.h>

#include "annotation/AnnotationClasses.h"
#include "annotation/blocks/Block.h"
#include "annotation/dimstyles/DimStyle.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/defaults/DefaultTableEntry.h"
#include "document/defaults/DefaultTables.h"
#include "document/tables/NamedTableEntry.h"
#include "tests/core/archive/ArchiveTestSupport.h"

namespace {

using quarn::test::ArchiveSetup;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;

// Registration is process-wide, so it outlives the fixture, while the drawing is made anew for
// each test. The tests may therefore run in any order.
class RegisteredDefaults : public ::testing::Test {
 protected:
  RegisteredDefaults() {
    KxRegisterAnnotationClasses();
    KxRegisterAnnotationClasses();  // a second registration changes nothing
    // The drawing has to come after the registration. NewDocument fills the tables, and an entry
    // gets its real class only if that class is already known by type code at that moment.
    document = KxMakeObject<CQUARNDataBase>();
    document->NewDocument(true, false, false);
  }
  KxObjectRef<CQUARNDataBase> document;
};

TEST_F(RegisteredDefaults, ANewDrawingsStylesAndBlocksAreRealClasses) {
  struct Entry {
    KxNamedTableBase* table;
    const char16_t* name;
    DWORD typeCode;
    const CRuntimeClass* kind;
  };
  for (const Entry& e : {
           Entry{&document->GetTextStyles(), u"STANDARD", kxTypeTextStyle, RUNTIME_CLASS(CKxTextStyle)},
           Entry{&document->GetDimStyles(), u"STANDARD", kxTypeDimStyle, RUNTIME_CLASS(CKxDimStyle)},
           Entry{&document->GetBlocks(), u"KXDIM_DEFAULT", kxTypeBlock, RUNTIME_CLASS(CKxBlock)},
           Entry{&document->GetBlocks(), u"KXDIM_NONE", kxTypeBlock, RUNTIME_CLASS(CKxBlock)},
       }) {
    CKxObject* entry = e.table->FindEntry(e.name);
    // Stops the test on a missing entry, because the lines below dereference the pointer. The name
    // is printed since the loop covers several entries.
    ASSERT_NE(nullptr, entry) << CString(e.name).ToUtf8();
    EXPECT_TRUE(entry->IsKindOf(e.kind)) << CString(e.name).ToUtf8();
    // IsKindOf also accepts a derived class, so the type code is compared as well.
    EXPECT_EQ(e.typeCode, entry->GetTypeCode()) << CString(e.name).ToUtf8();
    // The cast is unchecked: an entry class added to the list above must derive from CKxFigure.
    EXPECT_EQ(document.get(), static_cast<CKxFigure*>(entry)->GetDocument());
    EXPECT_FALSE(static_cast<CKxFigure*>(entry)->GetHandle().IsEmpty());
  }
  // Compares pointers, so the active style must be the table's own entry and not an equal copy of
  // it.
  EXPECT_EQ(KxDrawingTables::Of(*document).GetActiveTextStyle(), document->GetTextStyles().FindEntry(u"STANDARD"));
  EXPECT_EQ(KxDrawingTables::Of(*document).GetActiveDimStyle(), document->GetDimStyles().FindEntry(u"STANDARD"));
  // The previous selection is a real, empty set of the drawing.
  ASSERT_NE(nullptr, KxDrawingTables::Of(*document).GetPreviousSelectionSet());
  EXPECT_EQ(KxDrawingTables::Of(*document).GetPreviousSelectionSet(),
            document->GetSelections().FindName(u"QUARN_PREVIOUS_SELSET"));
  EXPECT_EQ(0u, KxDrawingTables::Of(*document).GetPreviousSelectionSet()->GetCount());
  // Filling in the defaults must not count as an edit, or an untouched new drawing would report
  // changes.
  EXPECT_FALSE(document->IsModified());
}

// Stores each table to bytes, loads them into a plain CKxObList and walks both lists in step,
// comparing class, name and handle pairwise.
TEST_F(RegisteredDefaults, TheDefaultTablesTravelThroughTheirListRecords) {
  const ArchiveSetup setup{.major = 5, .minor = 1, .document = document.get()};
  for (CKxObList* table : std::initializer_list<CKxObList*>{&document->GetTextStyles(), &document->GetDimStyles(),
                                                            &document->GetBlocks()}) {
    const auto bytes = StoreBytes(setup, [&](CKxArchive& a) { table->SerializeNative(a); });
    auto loaded = KxMakeObject<CKxObList>();
    // Set before loading, so the handles compared below are those read from the bytes and not
    // newly assigned ones.
    loaded->SetAssignHandles(false);
    EXPECT_EQ(0u, LoadBytes(setup, bytes, [&](CKxArchive& a) { loaded->SerializeNative(a); }));
    // The loop below ends with the shorter list, so without this check a lost trailing entry would
    // go unnoticed.
    ASSERT_EQ(table->GetCount(), loaded->GetCount());
    for (POSITION a = table->GetHeadPosition(), b = loaded->GetHeadPosition(); a && b;) {
      CKxObject* original = table->GetNext(a);
      CKxObject* copy = loaded->GetNext(b);
      EXPECT_EQ(original->GetRuntimeClass(), copy->GetRuntimeClass());
      EXPECT_EQ(KxTableEntryName(original), KxTableEntryName(copy));
      EXPECT_EQ(static_cast<CKxFigure*>(original)->GetHandle(), static_cast<CKxFigure*>(copy)->GetHandle());
    }
  }
}

}  // namespace
