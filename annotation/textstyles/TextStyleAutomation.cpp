// kxTextstyles: the table's members that keep the raw form. A missing style
// is a null result and a refused argument a false one, never an error.

#include <vector>

#include "annotation/textstyles/TextStyleList.h"
#include "core/figure/automation/CollectionAnswers.h"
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
  return KxAnswerMade(style, IID_kxTextstyle, [&] { return Add(CString(KxBstrArgument(name))); });
}

HRESULT CKxTextStyleList::AddItem(IDispatch* object, VARIANT_BOOL* added) {
  return KxAnswerDone(object, added, [this](IDispatch* style) { return AddItem(style); });
}

HRESULT CKxTextStyleList::RemoveItem(IDispatch* object, VARIANT_BOOL* removed) {
  return KxAnswerDone(object, removed, [this](IDispatch* style) { return RemoveItem(style); });
}

LPUNKNOWN CKxTextStyleList::GetInterfaceHook(const void* iid) {
  if (LPUNKNOWN own = m_interface.AnswerFor(iid)) return own;
  return KxNamedTable::GetInterfaceHook(iid);
}
