// kxTextstyles: the raw AddItem, which the layer table does not share (the
// rest are KxTableCollectionMembers'). A refused argument is a false result,
// never an error.

#include "annotation/textstyles/TextStyleList.h"
#include "core/figure/automation/CollectionAnswers.h"

HRESULT CKxTextStyleList::AddItem(IDispatch* object, VARIANT_BOOL* added) {
  return KxAnswerDone(object, added, [this](IDispatch* style) { return AddItem(style); });
}

LPUNKNOWN CKxTextStyleList::GetInterfaceHook(const void* iid) {
  if (LPUNKNOWN own = m_interface.AnswerFor(iid)) return own;
  return KxNamedTable::GetInterfaceHook(iid);
}
