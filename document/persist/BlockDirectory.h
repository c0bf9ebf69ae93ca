#pragma once

// The block directory of the native body (from 4.5): u32 count of the live
// blocks, then per block its name (drawing string), its handle (string) and,
// from 4.6, its external-reference flag (u32) and path (string). Readers
// drop it: the blocks themselves follow later in the body.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CKxObList;

// What the directory asks of a block beyond its name and handle; the block
// class implements it. A block that does not is written as no external
// reference.
class KxBlockDirectoryEntry {
 public:
  virtual bool IsExternalReferenceBlock() const = 0;
  virtual CString GetExternalReferencePath() const = 0;

 protected:
  ~KxBlockDirectoryEntry() = default;
};

void KxWriteBlockDirectory(CKxArchive& archive, const CKxObList& blocks);
// Reads the directory and drops it; a count beyond what the data can hold
// raises the archive exception before anything is read.
void KxSkipBlockDirectory(CKxArchive& archive);
