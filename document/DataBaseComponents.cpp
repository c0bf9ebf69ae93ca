// The components of the drawing behind the services an object holds, for
// code that needs one of them and not the whole document.

#include "document/DataBase.h"
#include "document/DataBaseControl.h"

KxDrawingTables* KxDrawingTables::Of(KxDocumentInterface* document) {
  CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? &drawing->GetTables() : nullptr;
}

KxDrawingTables& KxDrawingTables::Of(CQUARNDataBase& document) { return document.GetTables(); }

const KxDrawingTables& KxDrawingTables::Of(const CQUARNDataBase& document) { return document.GetTables(); }

const KxDocumentSettings& KxDocumentSettings::Of(const CQUARNDataBase& document) {
  return document.GetDrawingSettings();
}

const KxDocumentSettings* KxDocumentSettings::Of(const KxDocumentInterface* document) {
  const CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? &drawing->GetDrawingSettings() : nullptr;
}

const KxExternalReferences* KxExternalReferences::Of(const KxDocumentInterface* document) {
  const CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? &drawing->GetReferences() : nullptr;
}

KxDocumentInterface* KxExternalReferences::RootOf(KxDocumentInterface* document) {
  CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? drawing->GetRootDocument() : nullptr;
}

KxDocumentControl* KxDocumentControl::Of(KxDocumentInterface* document) {
  CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? drawing->GetControl() : nullptr;
}
