// The road from a client's interface back to the list.

#include "core/xproperty/XInterfaces.h"
#include "core/xproperty/XPropertyList.h"
#include "platform/com/InterfaceLookup.h"

CKxXPropertyList* CKxXPropertyList::FromInterface(IUnknown* candidate) {
  return KxFindByInterface<kxXProperties>(candidate, IID_kxXProperties, &KxXFindLiveList);
}
