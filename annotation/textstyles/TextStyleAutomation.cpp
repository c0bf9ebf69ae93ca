// kxTextstyles: the table's members that keep the raw form. A missing style
// is a null result and a refused argument a false one, never an error.

#include <vector>

#include "annotation/textstyles/TextStyleList.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ListMembers.h"
#include "core/variant/EnumVariant.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"

bool CKxTextStyleList::AddItem(IDispatch* object) {
  auto* style = KxObjectAs<CKxTextStyle>(FromDispatch(object));
  // One object twice in the table would be counted and released twice.
  if (!style || GetMembers().Find(style)) return false;
  if (KxDocumentInterface* root = GetEntryDocument()) style->AttachDocument(root);
  style->ExternalAddRef();
  Add(static_cast<CKxObject*>(style));
  return true;
}

bool CKxTextStyleList::RemoveItem(IDispatch* object) {
  auto* style = KxObjectAs<CKxTextStyle>(FromDispatch(object));
  if (!style || !Find(style)) return false;
  style->Erase();
  return true;
}

HRESULT CKxTextStyleList::get__NewEnum(IUnknown** enumerator) {
  std::vector<CKxTextStyle*> styles;
  for (CKxTextStyle& style : KxLiveMembers<CKxTextStyle>(*this)) styles.push_back(&style);
  return KxEnumerateObjects(styles, IID_kxTextstyle, enumerator);
}

HRESULT CKxTextStyleList::Add(BSTR name, kxTextstyle** style) {
  if (!style) return E_POINTER;
  *style = nullptr;
  if (CKxObject* added = FromDispatch(Add(CString(KxBstrArgument(name))))) {
    added->ExternalQueryInterface(IID_kxTextstyle, reinterpret_cast<void**>(style));
  }
  return S_OK;
}

HRESULT CKxTextStyleList::AddItem(IDispatch* object, VARIANT_BOOL* added) {
  if (!object) return S_OK;
  const bool done = AddItem(object);
  if (added) *added = done ? 1 : 0;
  return S_OK;
}

HRESULT CKxTextStyleList::RemoveItem(IDispatch* object, VARIANT_BOOL* removed) {
  if (!object) return S_OK;
  const bool done = RemoveItem(object);
  if (removed) *removed = done ? 1 : 0;
  return S_OK;
}

LPUNKNOWN CKxTextStyleList::GetInterfaceHook(const void* iid) {
  if (LPUNKNOWN own = m_interface.AnswerFor(iid)) return own;
  return KxNamedTable::GetInterfaceHook(iid);
}
