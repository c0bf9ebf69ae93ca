// The components of the drawing behind the services an object holds, for
// code that needs one of them and not the whole document.

#include "document/DataBase.h"
#include "document/DataBaseControl.h"

KxDrawingTables* KxDrawingTables::Of(KxDocumentInterface* document) {
  CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? &drawing->m_tables : nullptr;
}

KxDrawingTables& KxDrawingTables::Of(CQUARNDataBase& document) { return document.m_tables; }

const KxDrawingTables& KxDrawingTables::Of(const CQUARNDataBase& document) { return document.m_tables; }

const KxDocumentSettings& KxDocumentSettings::Of(const CQUARNDataBase& document) { return document.m_settings; }

const KxDocumentSettings* KxDocumentSettings::Of(const KxDocumentInterface* document) {
  const CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? &drawing->m_settings : nullptr;
}

const KxExternalReferences* KxExternalReferences::Of(const KxDocumentInterface* document) {
  const CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? &drawing->m_references : nullptr;
}

KxExternalReferences& KxExternalReferences::Of(CQUARNDataBase& document) { return document.m_references; }

const KxExternalReferences& KxExternalReferences::Of(const CQUARNDataBase& document) { return document.m_references; }

KxDocumentInterface* KxExternalReferences::RootOf(KxDocumentInterface* document) {
  CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? drawing->GetRootDocument() : nullptr;
}

KxDocumentHandles& KxDocumentHandles::Of(CQUARNDataBase& document) { return document.m_handles; }

const KxDocumentHandles& KxDocumentHandles::Of(const CQUARNDataBase& document) { return document.m_handles; }

KxDocumentCodePage& KxDocumentCodePage::Of(CQUARNDataBase& document) { return document.m_codePage; }

const KxDocumentCodePage& KxDocumentCodePage::Of(const CQUARNDataBase& document) { return document.m_codePage; }

const KxDocumentCodePage* KxDocumentCodePage::Of(const KxDocumentInterface* document) {
  const CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? &drawing->m_codePage : nullptr;
}

KxFileRoads& KxFileRoads::Of(CQUARNDataBase& document) { return document.m_fileRoads; }

const KxFileRoads& KxFileRoads::Of(const CQUARNDataBase& document) { return document.m_fileRoads; }

CKxLights& CKxLights::Of(CQUARNDataBase& document) { return document.m_lights; }

const CKxLights& CKxLights::Of(const CQUARNDataBase& document) { return document.m_lights; }

KxInstalledFonts& KxInstalledFonts::Of(CQUARNDataBase& document) { return document.m_installedFonts; }

const KxInstalledFonts* KxInstalledFonts::Of(const KxDocumentInterface* document) {
  const CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? &drawing->m_installedFonts : nullptr;
}

KxDocumentPictures& KxDocumentPictures::Of(CQUARNDataBase& document) { return document.m_pictures; }

const KxDocumentPictures& KxDocumentPictures::Of(const CQUARNDataBase& document) { return document.m_pictures; }

KxDocumentPictures* KxDocumentPictures::Of(KxDocumentInterface* document) {
  CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? &drawing->m_pictures : nullptr;
}

const KxDocumentPictures* KxDocumentPictures::Of(const KxDocumentInterface* document) {
  const CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? &drawing->m_pictures : nullptr;
}

KxDocumentControl* KxDocumentControl::Of(KxDocumentInterface* document) {
  CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? drawing->GetControl() : nullptr;
}

KxReferencedFiles* KxReferencedFiles::Of(KxDocumentInterface* document) { return CQUARNDataBase::From(document); }

KxActiveEntryChanges* KxActiveEntryChanges::Of(KxDocumentInterface* document) { return CQUARNDataBase::From(document); }
