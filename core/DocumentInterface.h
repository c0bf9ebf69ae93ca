#pragma once

// What core code needs of the document. Core objects hold their document as
// this interface, through a KxDocumentLink (DocumentLink.h) that goes null
// when the document goes, so that nothing in core knows the document class.
// The document implements it, and the undo and figure services beside it;
// the accessors below hand those out without a cast.

#include <memory>

#include "core/util/HandleBytes.h"
#include "core/util/Shared.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CObject;
class KxFigureDocument;
class KxPalette;
class KxUndoDocument;

class KxDocumentInterface {
 public:
  KxDocumentInterface(const KxDocumentInterface&) = delete;
  KxDocumentInterface& operator=(const KxDocumentInterface&) = delete;

  // Handles: advances the counter by count (nothing below 1) and returns the
  // new value's text; raises the counter to handle when that is greater.
  virtual CString NewHandle(int count) = 0;
  virtual void CorrectMaxHandle(const CString& handle) = 0;
  // The same for a handle kept as its number, which a document can take
  // without making its text and reading it back.
  virtual void CorrectMaxHandleValue(ULONGLONG handle) { CorrectMaxHandle(KxHandleTextOf(handle)); }
  // prefix followed by a new handle: the names of generated blocks.
  CString MakeNewHandleName(const CString& prefix) { return prefix + NewHandle(1); }

  // The Windows code page of the drawing's code-page id (0: the system's ANSI
  // code page).
  virtual UINT GetWindowsCodePage() const = 0;
  // Re-decodes text read from a file through the drawing's code page; nothing
  // when archive is given, loading and marked as holding plain wide strings.
  virtual void ConvertToCodePage(CString& text, const CKxArchive* archive) const = 0;

  virtual void SetModifiedFlag(BOOL modified) = 0;

  // Progress of a file road: reported only while the document has a control.
  virtual bool HasControl() const = 0;
  virtual void SetProgress(double fraction) = 0;
  // The number of figure records the file road expects (0: unknown).
  virtual LONG GetExpectedObjectCount() const = 0;

  // The palette colour lookups go through: the control's, or null without one.
  virtual KxPalette* GetControlPalette() const = 0;

  // The services of the undo stream and of the figures; null for a document
  // that does not offer them.
  virtual KxUndoDocument* GetUndoDocument() { return nullptr; }
  virtual KxFigureDocument* GetFigureDocument() { return nullptr; }

  // The document as an object of the class tree, for the layers above core
  // that know its class; null for a document that is none.
  virtual CObject* GetDocumentObject() { return nullptr; }

 protected:
  KxDocumentInterface();
  // Every link to the document goes null.
  ~KxDocumentInterface();

 private:
  friend class KxDocumentLink;

  // Shared with the links; holds the document while it lives.
  KxShared<KxDocumentInterface*> m_life;
};
