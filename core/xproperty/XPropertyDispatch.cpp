// The road from a client's interface back to the property.

#include "core/xproperty/XInterfaces.h"
#include "core/xproperty/XProperty.h"
#include "platform/com/InterfaceLookup.h"

CKxXProperty* CKxXProperty::FromInterface(IUnknown* candidate) {
  return KxFindByInterface<kxXProperty>(candidate, IID_kxXProperty, &KxXFindLiveProperty);
}
