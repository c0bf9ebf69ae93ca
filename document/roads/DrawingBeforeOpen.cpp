/*
 * Keeps the current drawing while an open replaces it. The constructor saves an image and takes
 * the unpacked files out of the document, then Restore or Discard settles them. The destructor
 * covers the path where neither ran.
 */
#include "document/roads/DrawingBeforeOpen.h"

#include <utility>

#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"

namespace {

// The image is the plain body: no code-page strings.
constexpr DWORD kPlainSaveMode = 0;

// All four conditions must hold: an empty drawing that has a file name still gets an image.
bool HoldsNothingToLose(const CQUARNDataBase& document) {
  return document.GetFileName().IsEmpty() && !document.IsModified() && document.GetModelEntities().GetCount() == 0 &&
         KxDrawingTables::Of(document).GetLayouts().GetCount() == 0;
}

}  // namespace

KxDrawingBeforeOpen::KxDrawingBeforeOpen(CQUARNDataBase& document)
    : m_document(document),
      m_needed(!HoldsNothingToLose(document)),
      m_fileName(document.GetFileName()),
      m_major(document.GetMajorVersion()),
      m_minor(document.GetMinorVersion()),
      m_cadSaveVersion(document.GetCadSaveVersion()),
      m_modified(document.GetModifiedFlag()) {
  if (m_needed) m_image = document.SaveToGlobalMemory(kPlainSaveMode);
  // With the list taken away, clearing the document for the open cannot delete files the old
  // drawing still needs.
  m_unpacked = KxFileRoads::Of(document).TakeUnpackedFiles();
}

KxDrawingBeforeOpen::~KxDrawingBeforeOpen() {
  // Reached, for example, when no image could be made and the open was refused before it touched
  // the drawing.
  if (!m_settled) GiveBackExtractedFiles();
  if (m_image) GlobalFree(m_image);
}

void KxDrawingBeforeOpen::GiveBackExtractedFiles() {
  KxFileRoads::Of(m_document).GiveBackUnpackedFiles(std::move(m_unpacked));
  m_settled = true;
}

void KxDrawingBeforeOpen::Discard() {
  KxRemoveUnpackedFiles(m_unpacked);
  m_settled = true;
}

void KxDrawingBeforeOpen::Restore() {
  // Read before the document is cleared, so that the open attempt's value can be put back at the
  // end.
  const WORD childFileFound = KxExternalReferences::Of(m_document).GetChildFileFound();
  bool reloaded = false;
  if (m_image) {
    m_document.NewDocument(false, false, true);
    reloaded = m_document.LoadFromGlobalMemory(m_image) != 0;
    if (reloaded) {
      // A memory image names no previous selection set (sets take no handles,
      // so the drawing's handle counter stays as it was); the other defaults
      // came back with the image.
      m_document.GetSelections().RenewPreviousSelection();
      m_document.InitDefaultTables();
    }
  }
  // Serves both cases, no image and an image that failed to load, so a half-loaded drawing does
  // not remain.
  if (!reloaded) m_document.NewDocument(true, false, true);

  // These follow the reload so that the kept values replace whatever clearing and loading left in
  // the document.
  m_document.SetFileName(m_fileName);
  m_document.SetFileVersion(m_cadSaveVersion);
  m_document.SetNativeVersion(m_major, m_minor);
  m_document.SetModifiedFlag(static_cast<BOOL>(m_modified));
  KxExternalReferences::Of(m_document).SetChildFileFound(childFileFound);
  GiveBackExtractedFiles();
}
