#include "document/tables/automation/Images.h"

#include <string_view>
#include <utility>

#include "document/tables/automation/ImageDef.h"
#include "platform/com/Bstr.h"
#include "platform/mfc/OleLock.h"

namespace {

CString FromBstr(BSTR text) { return CString(std::u16string_view(text ? text : u"", SysStringLen(text))); }

}  // namespace

CkxImages::CkxImages(KxPictureList* list, ContextSource context) : m_list(list), m_context(std::move(context)) {
  AfxOleLockApp();
}

CkxImages::~CkxImages() { AfxOleUnlockApp(); }

CkxImageDef* CkxImages::NewItem(int index) {
  if (m_list == nullptr || index < 0 || index >= m_list->GetCount()) return nullptr;
  auto* item = new CkxImageDef(this);
  item->FillFrom(m_list->GetAt(index));
  return item;
}

HRESULT CkxImages::get_Item(LONG index, kxImageDef** item) {
  if (item == nullptr) return E_POINTER;
  *item = nullptr;
  return KxGuardedMember([&] {
    *item = NewItem(static_cast<int>(index));
    return S_OK;
  });
}

HRESULT CkxImages::get_Count(LONG* count) {
  if (count == nullptr) return E_POINTER;
  *count = m_list != nullptr ? m_list->GetCount() : 0;
  return S_OK;
}

HRESULT CkxImages::Add(BSTR imageFileName, kxImageDef** image) {
  if (image == nullptr) return E_POINTER;
  *image = nullptr;
  if (m_list == nullptr) return S_OK;
  return KxGuardedMember([&] {
    const CString name = FromBstr(imageFileName);
    if (!m_list->IsPictureInList(name)) {
      m_list->AddPicture(name, GetContext());
    }
    *image = NewItem(m_list->FindPictureIndex(name));
    return S_OK;
  });
}

HRESULT CkxImages::Purge(LONG* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return E_NOTIMPL;
}

HRESULT CkxImages::FindName(BSTR imageFileName, kxImageDef** image) {
  if (image == nullptr) return E_POINTER;
  *image = nullptr;
  if (m_list == nullptr) return S_OK;
  return KxGuardedMember([&] {
    *image = NewItem(m_list->FindPictureIndex(FromBstr(imageFileName)));
    return S_OK;
  });
}
