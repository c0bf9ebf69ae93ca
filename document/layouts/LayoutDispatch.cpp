/*
 * Finds the drawing object behind a client's interface pointer, asking kxObject for its object
 * pointer first and falling back to the built-in IDispatch.
 */
#include "document/layouts/LayoutDispatch.h"

#include "core/object/Object.h"
#include "typelib/generated/figure.h"

CKxObject* KxLayoutObjectFromDispatch(IDispatch* object) {
  if (!object) return nullptr;
  kxObject* asked = nullptr;
  if (SUCCEEDED(object->QueryInterface(IID_kxObject, reinterpret_cast<void**>(&asked))) && asked) {
    LONG_PTR pointer = 0;
    const HRESULT hr = asked->get_objectptr(&pointer);
    // Released before the result is tested, so no path keeps the queried reference.
    asked->Release();
    if (SUCCEEDED(hr)) {
      if (CKxObject* found = CKxObject::FromObjectPtr(pointer)) return found;
    }
  }
  return dynamic_cast<CKxObject*>(CCmdTarget::FromIDispatch(object));
}
