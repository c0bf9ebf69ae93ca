#pragma once

// A document for undo-stream tests: the undo limit and action-validation flags
// are the test's to set, purges and failure reports are counted, and a purge
// lets go of the erased members of one list, as the document's purge does.

#include <vector>

#include "core/object/ObList.h"
#include "core/undo/Undo.h"
#include "core/undo/UndoDocument.h"

namespace quarn::test {

class TestUndoDocument : public KxUndoDocument {
 public:
  CUndo* GetUndo() const override { return undo; }
  SHORT GetUndoLimit() const override { return limit; }
  DWORD GetActionValidates() const override { return validates; }
  void ClearDeletedObjects() override {
    ++purges;
    if (list) list->PurgeDeleted();
  }
  void OnUndoStreamFailed(int cause) override { failures.push_back(cause); }

  CUndo* undo = nullptr;
  SHORT limit = 5;
  DWORD validates = 0;
  CKxObList* list = nullptr;
  int purges = 0;
  std::vector<int> failures;
};

// An automation object that counts the live instances.
class TrackedObject : public CKxObject {
 public:
  TrackedObject() {
    EnableAutomation();
    ++live;
  }
  ~TrackedObject() override { --live; }

  static inline int live = 0;
};

}  // namespace quarn::test
