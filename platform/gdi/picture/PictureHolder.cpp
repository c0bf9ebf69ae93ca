/*
 * Keeps one picture object in m_pPict, replaced as a whole by each Create call and never edited in
 * place. Creation runs through MakePicture, which turns a failure into a null reference.
 */
#include "platform/gdi/picture/PictureHolder.h"

namespace {

KxComRef<IPicture> MakePicture(const PICTDESC& description, BOOL own) {
  void* made = nullptr;
  if (FAILED(OleCreatePictureIndirect(&description, IID_IPicture, own, &made))) return nullptr;
  // The creation call already handed over a reference, which the holder takes as its own.
  return KxComRef<IPicture>::Attach(static_cast<IPicture*>(made));
}

}  // namespace

CPictureHolder::CPictureHolder() { CreateEmpty(); }

BOOL CPictureHolder::CreateEmpty() {
  m_pPict = MakePicture(PICTDESC{}, FALSE);
  return m_pPict ? TRUE : FALSE;
}

BOOL CPictureHolder::CreateFromBitmap(HBITMAP bitmap, HPALETTE palette, BOOL transferOwnership) {
  if (bitmap == nullptr) return CreateEmpty();
  PICTDESC description;
  description.picType = PICTYPE_BITMAP;
  description.hbitmap = bitmap;
  description.hpal = palette;
  m_pPict = MakePicture(description, transferOwnership);
  if (m_pPict) return TRUE;
  CreateEmpty();
  return FALSE;
}

SHORT CPictureHolder::GetType() const {
  SHORT type = PICTYPE_UNINITIALIZED;
  if (m_pPict) m_pPict->get_Type(&type);
  return type;
}

IPicture* CPictureHolder::GetPicture() const {
  // The caller's reference is added to the holder's, so the picture outlives a later replacement
  // here until the caller releases it.
  if (m_pPict) m_pPict->AddRef();
  return m_pPict.get();
}

IDispatch* CPictureHolder::GetPictureDispatch() const {
  if (!m_pPict) return nullptr;
  void* face = nullptr;
  if (FAILED(m_pPict->QueryInterface(IID_IPictureDisp, &face))) return nullptr;
  return static_cast<IDispatch*>(face);
}
