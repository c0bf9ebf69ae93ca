#include "core/xproperty/XPropertyText.h"

#include "core/DocumentInterface.h"
#include "platform/win32/CodePage.h"

UINT KxXDrawingCodePage(const CQUARNDataBase* document) {
  const KxDocumentInterface* services = KxDocumentServices(document);
  return services ? services->GetWindowsCodePage() : CP_ACP;
}

void KxXMarkModified(const CQUARNDataBase* document) {
  if (KxDocumentInterface* services = KxDocumentServices(document)) services->SetModifiedFlag(TRUE);
}
