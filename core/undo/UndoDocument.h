#pragma once

// What the undo stream asks of its document. The document implements this
// beside KxDocumentInterface, whose GetUndoDocument hands it to the objects
// that hold only the document's services.

#include "platform/win32/Types.h"

class CUndo;

class KxUndoDocument {
 public:
  KxUndoDocument() = default;
  KxUndoDocument(const KxUndoDocument&) = delete;
  KxUndoDocument& operator=(const KxUndoDocument&) = delete;

  // The document's stream, null while undo is off.
  virtual CUndo* GetUndo() const = 0;
  // The cap of the stream in megabytes (signed 16-bit, as the document keeps it).
  virtual SHORT GetUndoLimit() const = 0;
  // The action-validation flags of the document's control; 0 without one.
  virtual DWORD GetActionValidates() const = 0;
  // Drops the erased objects of every list, once no undo record holds them.
  virtual void ClearDeletedObjects() = 0;
  // The stream has switched itself off after a failed write or truncation;
  // cause is the CFileException cause. Called from inside the stream's member:
  // the document must not delete the stream here, only note it.
  virtual void OnUndoStreamFailed(int cause) = 0;

 protected:
  ~KxUndoDocument() = default;
};
