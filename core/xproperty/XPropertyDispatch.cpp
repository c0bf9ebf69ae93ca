// The road from a client's interface back to the property.

#include "core/xproperty/XInterfaces.h"
#include "core/xproperty/XProperty.h"

CKxXProperty* CKxXProperty::FromInterface(IUnknown* candidate) {
  if (candidate == nullptr) return nullptr;
  kxXProperty* asked = nullptr;
  if (FAILED(candidate->QueryInterface(IID_kxXProperty, reinterpret_cast<void**>(&asked))) || asked == nullptr) {
    return nullptr;
  }
  CKxXProperty* property = KxXFindLiveProperty(asked);
  asked->Release();
  return property;
}
