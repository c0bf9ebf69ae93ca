#pragma once

// What core code needs of the document. Core objects hold their document as a
// CQUARNDataBase* (a type of the document layer, only declared here) and reach
// its services through KxDocumentServices, so that nothing in core includes a
// document header. The document class derives from KxDocumentInterface and
// hands its own address to the constructor, which makes it findable.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CQUARNDataBase;
class CKxArchive;
class KxPalette;

class KxDocumentInterface {
 public:
  KxDocumentInterface(const KxDocumentInterface&) = delete;
  KxDocumentInterface& operator=(const KxDocumentInterface&) = delete;

  // Handles: advances the counter by count (nothing below 1) and returns the
  // new value's text; raises the counter to handle when that is greater.
  virtual CString NewHandle(int count) = 0;
  virtual void CorrectMaxHandle(const CString& handle) = 0;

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

 protected:
  explicit KxDocumentInterface(CQUARNDataBase* self);
  ~KxDocumentInterface();

 private:
  CQUARNDataBase* m_self;
};

// The services of a live document; null for null and for an address that is
// not a live document.
KxDocumentInterface* KxDocumentServices(const CQUARNDataBase* document);
