#pragma once

// A document with a control for the layer tests: a new drawing (layer "0"
// active) whose undo stream lives in a private temporary folder.

#include <gtest/gtest.h>

#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace quarn::test {

class QuietControl : public KxDocumentControl {
 public:
  DWORD GetActionValidates() const override { return 0; }
  bool GetUndoMode() const override { return undoMode; }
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

  bool undoMode = true;
};

class LayerDocumentTest : public ::testing::Test {
 protected:
  LayerDocumentTest() {
    env.Set("QUARN_TEMP_DIR", temp.path().string());
    document = new CQUARNDataBase(&control);
    document->NewDocument(true, false, false);
  }
  ~LayerDocumentTest() override { document->ExternalRelease(); }

  CKxLayerList& Layers() const { return document->GetLayers(); }
  // A layer appended as a file would, without Add's settings.
  CKxLayer* Register(const char16_t* name) const {
    Layers().RegisterLayer(name);
    return Layers().FindName(name);
  }

  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  QuietControl control;
  CQUARNDataBase* document = nullptr;
};

}  // namespace quarn::test
