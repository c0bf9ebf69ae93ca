#pragma once

// What the package worker asks of a block beyond the block directory's
// questions: the external-reference path of a packed copy is rewritten to
// the referenced drawing's name in the package. The block class implements
// it.

#include "document/persist/BlockDirectory.h"

class KxExternalReferenceBlock : public KxBlockDirectoryEntry {
 public:
  // Stores the path only: no undo record, no modified mark, no reload.
  virtual void SetExternalReferencePathValue(const CString& path) = 0;

 protected:
  ~KxExternalReferenceBlock() = default;
};
