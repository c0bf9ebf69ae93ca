// The document's side of the picture list: loading a picture by name and the
// automation member that adds one from a client's bytes.

#include "document/DataBase.h"

HGLOBAL CQUARNDataBase::AddPicture(const CString& name) { return m_pictures.AddPicture(name); }

HRESULT CQUARNDataBase::AddPictureToList(BSTR name, const VARIANT& byteArray) {
  const CString text = name ? CString(name, static_cast<int>(SysStringLen(name))) : CString();
  if (m_pictures.GetList().AddPictureFromVariant(text, byteArray, m_pictures.GetContext().monochromeCopies))
    SetModifiedFlag(TRUE);
  return S_OK;
}
