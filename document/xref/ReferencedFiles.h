#pragma once

// KxReferencedFiles: what the layers above the document ask of a drawing
// about the files it names -- finding one where the drawing keeps its files,
// and registering the drawing of an external reference as a child. The
// document implements it (DataBaseFileSearch.cpp, DataBaseXRefs.cpp).

#include "platform/mfc/Position.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class KxDocumentInterface;

class KxReferencedFiles {
 public:
  // The drawing behind the services; null for any other document.
  static KxReferencedFiles* Of(KxDocumentInterface* document);

  // The file name as given when it exists, else its file part in the
  // drawing's folders, the install folder and the support paths, else what
  // the host's NoFileFind answers. Names are literal: nothing is a pattern.
  virtual BOOL FindFile(const CString& name, CString& found) = 0;
  // The child document for path's file title, made when missing; null for
  // the drawing's own title.
  virtual POSITION AddXRefDocument(const CString& path) = 0;

 protected:
  KxReferencedFiles() = default;
  KxReferencedFiles(const KxReferencedFiles&) = delete;
  KxReferencedFiles& operator=(const KxReferencedFiles&) = delete;
  ~KxReferencedFiles() = default;
};
