/*
 * Connects the picture list to its document: the context built here lets the list search for files
 * as the document does, and Add and Purge report what the list holds afterwards.
 */
#include "document/pictures/DocumentPictures.h"

#include "document/DataBase.h"
#include "document/DataBaseControl.h"

namespace {

// ActionValidates: monochrome pictures get an RGB copy too.
constexpr DWORD kValidateMonochromePictureCopies = 1u << 28;

}  // namespace

KxPictureList::Context KxDocumentPictures::GetContext() const {
  KxPictureList::Context context;
  CQUARNDataBase& document = m_document;
  // The lambda keeps a reference to the document, so the context must not outlive it.
  context.findFile = [&document](const CString& name) {
    CString found;
    return document.FindFile(name, found) ? found : CString();
  };
  context.monochromeCopies = (document.GetActionValidates() & kValidateMonochromePictureCopies) != 0;
  if (const KxDocumentControl* control = document.GetControl()) context.files = control->GetPictureFiles();
  return context;
}

int KxDocumentPictures::Add(const CString& name) {
  if (!m_list.IsPictureInList(name)) AddPicture(name);
  return m_list.FindPictureIndex(name);
}

int KxDocumentPictures::Purge() {
  m_document.PurgeImages();
  return m_list.GetCount();
}
