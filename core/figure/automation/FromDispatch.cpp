#include "core/figure/automation/FromDispatch.h"

#include "core/object/Object.h"
#include "core/object/ObjectKind.h"
#include "platform/mfc/CmdTarget.h"
#include "typelib/generated/figure.h"

namespace {

// The object whose own kxObject face is asked: the registry resolves the
// number, and the object must hand out the very same face again, so a foreign
// implementation that reports another object's number gets nothing.
CKxObject* FromOwnObjectFace(kxObject* face) {
  LONG_PTR number = 0;
  if (FAILED(face->get_objectptr(&number))) return nullptr;
  CKxObject* object = CKxObject::FromObjectPtr(number);
  if (!object) return nullptr;
  void* again = nullptr;
  if (FAILED(object->ExternalQueryInterface(IID_kxObject, &again)) || !again) return nullptr;
  static_cast<IUnknown*>(again)->Release();
  return again == static_cast<void*>(face) ? object : nullptr;
}

}  // namespace

CKxObject* FromDispatch(IUnknown* object) {
  if (!object) return nullptr;
  kxObject* face = nullptr;
  if (SUCCEEDED(object->QueryInterface(IID_kxObject, reinterpret_cast<void**>(&face))) && face) {
    CKxObject* found = FromOwnObjectFace(face);
    face->Release();
    return found;
  }
  // Not an object of the model: perhaps the built-in IDispatch of one of ours.
  // FromIDispatch only looks the pointer up, so a foreign one gives null.
  IDispatch* dispatch = nullptr;
  if (FAILED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) || !dispatch) return nullptr;
  CCmdTarget* target = CCmdTarget::FromIDispatch(dispatch);
  dispatch->Release();
  return KxObjectAs<CKxObject>(target);
}
