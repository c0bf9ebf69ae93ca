#include "core/values/ValueClasses.h"

#include "core/values/ValueWrappers.h"
#include "platform/com/ClassRegistry.h"

IMPLEMENT_DYNCREATE(C_xyz, CCmdTarget)
IMPLEMENT_DYNCREATE(C_xyzlist, CCmdTarget)
IMPLEMENT_DYNCREATE(C_matrix, CCmdTarget)

namespace {

// The new wrapper's one reference goes to the caller with its interface.
template <class Wrapper>
IUnknown* CreateWrapped() {
  auto* wrapper = new Wrapper;
  return wrapper->GetMember();
}

}  // namespace

bool KxRegisterValueClasses() {
  static const CClassRegistration xyz(CLSID_C_xyz, kProgIdXyz, CreateWrapped<C_xyz>);
  static const CClassRegistration list(CLSID_C_xyzlist, kProgIdXyzList, CreateWrapped<C_xyzlist>);
  static const CClassRegistration matrix(CLSID_C_matrix, kProgIdMatrix, CreateWrapped<C_matrix>);
  return xyz.IsRegistered() && list.IsRegistered() && matrix.IsRegistered();
}
