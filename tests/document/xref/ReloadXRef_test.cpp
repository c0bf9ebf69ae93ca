// Reloading external references: an unknown name changes nothing; a known
// one ends the undo history, with a fresh empty stream while the control's
// undo switch is on.

#include <gtest/gtest.h>

#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "document/DataBase.h"
#include "tests/document/DocumentTestSupport.h"

namespace quarn::test {
namespace {

// Checks what a reload of external references does to the undo history, on a drawing with one
// child, door.qnb, and a stream that already holds a record. The tests compare the stream and its
// record count before and after a reload, and switch the control's undo mode to see whether a new
// stream follows.
class ReloadXRefs : public ::testing::Test {
 protected:
  ReloadXRefs() {
    control.undoMode = true;
    document->SetControl(&control);
    document->NewDocument(true, false, false);
    document->SetFileName(CString(u"plan.qnb"));
    document->AddXRefDocument(CString(u"door.qnb"));
    document->CreateUndoStream();
    // Leaves a record in the stream; without it an ended history would look the same as a kept
    // one.
    document->StoreUndo(0);
  }
  ~ReloadXRefs() override {
    document->ReleaseChildDocuments();
    // Detached while the control still exists.
    document->SetControl(nullptr);
  }

  RecordingControl control;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

TEST_F(ReloadXRefs, AnUnknownNameReloadsNothingAndKeepsTheHistory) {
  CUndo* before = document->GetUndo();
  ASSERT_NE(nullptr, before);
  const size_t records = before->GetRecordCount();
  EXPECT_EQ(0, document->ReloadXRef(CString(u"window.qnb")));
  EXPECT_EQ(before, document->GetUndo());
  EXPECT_EQ(records, document->GetUndo()->GetRecordCount());
}

TEST_F(ReloadXRefs, AReloadEndsTheHistoryEvenWhenNothingWasRebound) {
  ASSERT_NE(0u, document->GetUndo()->GetRecordCount());
  // Case and extension do not matter in the match. The result is 0, yet the history ends.
  EXPECT_EQ(0, document->ReloadXRef(CString(u"DOOR")));
  ASSERT_NE(nullptr, document->GetUndo());
  EXPECT_EQ(0u, document->GetUndo()->GetRecordCount());
  control.undoMode = false;
  EXPECT_EQ(0, document->ReloadAllXRefs());
  EXPECT_EQ(nullptr, document->GetUndo());
}

TEST_F(ReloadXRefs, ClearingTheFlagsMarksEveryChildNotLoaded) {
  CQUARNDataBase* child = document->GetObjectAt(document->FindXRefDocument(CString(u"door")));
  ASSERT_NE(nullptr, child);
  // Set first, so that the reset to 0 can be seen.
  KxExternalReferences::Of(*child).SetChildFileFound(1);
  document->ClearXRefFlags();
  EXPECT_EQ(0, KxExternalReferences::Of(*child).GetChildFileFound());
}

}  // namespace
}  // namespace quarn::test
