#pragma once

// Helpers of the annotation tests: the common figure record a table record
// carries below 4.5 (written by the figure itself, whose own tests pin its
// bytes), blocks and referring lists, and a new drawing with an undo stream
// in a private folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "annotation/blocks/Block.h"
#include "core/figure/Figure.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace quarn::test {

// A record in the form a case names: the internet record (.qnw) or the
// native one.
inline void Serialize(CKxFigure& figure, CKxArchive& archive, bool internet) {
  if (internet) {
    figure.SerializeInternet(archive);
  } else {
    figure.SerializeNative(archive);
  }
}

// The bytes of the common figure record of a figure with default
// properties and handle "1A".
inline std::vector<std::uint8_t> DefaultFigureHead(const quarn::test::ArchiveSetup& setup) {
  auto figure = KxMakeObject<CKxFigure>();
  figure->SetHandleText(u"1A");
  return quarn::test::StoreBytes(setup, [&](CKxArchive& a) { figure->CKxFigure::SerializeNative(a); });
}

// A block of that name joined to document's block table.
inline CKxBlock* AddBlock(CQUARNDataBase& document, const char16_t* name) {
  auto* block = new CKxBlock;
  block->SetNameValue(name);
  document.GetBlocks().Add(block);
  return block;
}

// A list that only refers to its members, as the purge's does.
inline KxObjectRef<CKxObList> ReferringList() {
  auto list = KxMakeObject<CKxObList>();
  list->SetOwnsObjects(false);
  list->SetAssignHandles(false);
  return list;
}

class UndoControl : public KxDocumentControl {
 public:
  DWORD GetActionValidates() const override { return 0; }
  bool GetUndoMode() const override { return true; }
  CString GetDwgCodePage() const override { return CString(); }
  WORD GetCadSaveVersion() const override { return 5; }
  void FreezeEvents(bool /*freeze*/) override {}
  void ResetToolTip() override {}
  void OnActiveLayoutChanged() override {}
  void HideCrossHair() override {}
  bool IsStatusBarOn() const override { return false; }
  void RefreshStatusBarPanes() override {}
  void ReportProgress(double /*fraction*/) override {}
  KxPalette* GetPalette() const override { return nullptr; }
  void OnUndoStreamFailed(int /*cause*/) override {}
};

// A new drawing (real default entries) with a control and an undo stream.
class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() {
    KxRegisterAnnotationClasses();
    env.Set("QUARN_TEMP_DIR", temp.path().string());
    document = new CQUARNDataBase(&control);
    document->NewDocument(true, false, false);
  }
  ~DrawingTest() override { document->ExternalRelease(); }

  // Positions the undo stream at the body of its only record.
  CUndo& OnlyRecordBody() const {
    CUndo& undo = *document->GetUndo();
    EXPECT_EQ(1u, undo.GetRecordCount());
    undo.Seek(static_cast<LONGLONG>(undo.GetRecordOffset(0) + kRecordHeadBytes), CFile::begin);
    return undo;
  }

  static constexpr ULONGLONG kRecordHeadBytes = 20;

  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  UndoControl control;
  CQUARNDataBase* document = nullptr;
};

}  // namespace quarn::test
