// The document's side of the picture list: how pictures are found and the
// automation member that adds one from a client's bytes.

#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "platform/com/HResult.h"

namespace {

// ActionValidates: monochrome pictures get an RGB copy too.
constexpr DWORD kValidateMonochromePictureCopies = 1u << 28;

bool MakesMonochromeCopies(DWORD validates) { return (validates & kValidateMonochromePictureCopies) != 0; }

}  // namespace

KxPictureList::Context CQUARNDataBase::GetPictureContext() {
  KxPictureList::Context context;
  context.findFile = [this](const CString& name) {
    CString found;
    return FindFile(name, found) ? found : CString();
  };
  context.monochromeCopies = MakesMonochromeCopies(GetActionValidates());
  if (const KxDocumentControl* control = GetControl()) context.files = control->GetPictureFiles();
  return context;
}

HGLOBAL CQUARNDataBase::AddPicture(const CString& name) { return m_pictures.AddPicture(name, GetPictureContext()); }

HRESULT CQUARNDataBase::AddPictureToList(BSTR name, const VARIANT& byteArray) {
  const CString text = name ? CString(name, static_cast<int>(SysStringLen(name))) : CString();
  if (m_pictures.AddPictureFromVariant(text, byteArray, MakesMonochromeCopies(GetActionValidates())))
    SetModifiedFlag(TRUE);
  return S_OK;
}
