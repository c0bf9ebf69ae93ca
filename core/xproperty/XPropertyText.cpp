/*
 * Null-tolerant shortcuts to a document's code page and modified flag, so callers need no check of
 * their own.
 */
#include "core/xproperty/XPropertyText.h"

#include "core/DocumentInterface.h"
#include "platform/win32/CodePage.h"

UINT KxXDrawingCodePage(const KxDocumentInterface* document) {
  return document ? document->GetWindowsCodePage() : CP_ACP;
}

void KxXMarkModified(KxDocumentInterface* document) {
  if (document) document->SetModifiedFlag(TRUE);
}
