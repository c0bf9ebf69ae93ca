#pragma once

// Helpers of the document tests: a control that records what the document
// asks of it, and a named table entry standing in for layers and styles.

#include <string>
#include <vector>

#include "core/object/Object.h"
#include "document/DataBaseControl.h"
#include "document/tables/NamedTableEntry.h"

namespace quarn::test {

class RecordingControl : public KxDocumentControl {
 public:
  DWORD GetActionValidates() const override { return validates; }
  bool GetUndoMode() const override { return undoMode; }
  CString GetDwgCodePage() const override { return dwgCodePage; }
  WORD GetCadSaveVersion() const override { return cadSaveVersion; }
  void FreezeEvents(bool freeze) override { calls.push_back(freeze ? "freeze" : "unfreeze"); }
  void ResetToolTip() override { calls.push_back("tooltip"); }
  void OnActiveLayoutChanged() override { calls.push_back("layout"); }
  void HideCrossHair() override { calls.push_back("crosshair"); }
  bool IsStatusBarOn() const override { return statusBar; }
  void RefreshStatusBarPanes() override { calls.push_back("statusbar"); }
  void ReportProgress(double /*fraction*/) override {}
  KxPalette* GetPalette() const override { return nullptr; }
  void OnUndoStreamFailed(int cause) override { failures.push_back(cause); }

  DWORD validates = 0;
  bool undoMode = false;
  CString dwgCodePage;
  WORD cadSaveVersion = 5;
  bool statusBar = false;
  std::vector<std::string> calls;
  std::vector<int> failures;
};

// A table entry known by its name; counts the live instances.
class NamedEntry : public CKxObject, public KxNamedTableEntry {
 public:
  explicit NamedEntry(const CString& entryName) : name(entryName) {
    EnableAutomation();
    ++live;
  }
  ~NamedEntry() override { --live; }
  CString GetTableEntryName() const override { return name; }

  CString name;
  static inline int live = 0;
};

}  // namespace quarn::test
