// The road from a client's interface back to the list.

#include "core/xproperty/XInterfaces.h"
#include "core/xproperty/XPropertyList.h"

CKxXPropertyList* CKxXPropertyList::FromInterface(IUnknown* candidate) {
  if (candidate == nullptr) return nullptr;
  kxXProperties* asked = nullptr;
  if (FAILED(candidate->QueryInterface(IID_kxXProperties, reinterpret_cast<void**>(&asked))) || asked == nullptr) {
    return nullptr;
  }
  CKxXPropertyList* list = KxXFindLiveList(asked);
  asked->Release();
  return list;
}
