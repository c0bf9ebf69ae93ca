/*
 * Ties a windowless control to the document it owns: the constructor makes the document with the
 * control as its host, the setters pass settings on to it, and the destructor detaches it before
 * dropping the reference.
 */
#include "control/headless/HeadlessControl.h"

#include <algorithm>

#include "control/objects/CreateNewKxFigure.h"

KxHeadlessControl::KxHeadlessControl() : m_palette(CColorTable::Create()) {
  m_document = KxMakeObject<CQUARNDataBase>(this);
  // Passes the starting name on to the document, so it must follow the document's creation.
  SetDwgCodePage(m_dwgCodePage);
}

KxHeadlessControl::~KxHeadlessControl() {
  // Someone else may still hold a reference to the document: it must not keep
  // a control that is going.
  m_document->ReleaseAll();
  m_document.reset();
}

void KxHeadlessControl::SetUndoMode(bool on) {
  m_undoMode = on;
  // Dropped even when switching on, so a repeated call starts a fresh stream.
  m_document->DeleteUndoStream();
  if (on) m_document->CreateUndoStream();
}

void KxHeadlessControl::SetDwgCodePage(const CString& name) {
  m_dwgCodePage = name;
  KxDocumentCodePage::Of(*m_document).SetId(static_cast<SHORT>(CQUARNDataBase::CodePageIdFromName(&m_dwgCodePage)));
}

void KxHeadlessControl::SetPaletteEntries(const DWORD* entries) {
  // The caller must supply at least kKxPaletteSize entries.
  KxPaletteEntries table{};
  std::copy(entries, entries + kKxPaletteSize, table.begin());
  m_palette->SetEntries(table);
}

IDispatch* KxHeadlessControl::CreateNewKxFigure(const CString& typeName) {
  return KxCreateNewKxFigure(m_document.get(), typeName);
}
