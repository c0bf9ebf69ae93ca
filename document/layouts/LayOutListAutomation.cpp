// kxLayouts: the list's members of its own. Layouts go out as kxLayout with
// one reference for the caller; a missing one is null. Every member answers
// S_OK.

#include <vector>

#include "core/object/ObjectKind.h"
#include "core/variant/EnumVariant.h"
#include "document/layouts/LayOutList.h"
#include "platform/com/SafeArray.h"

std::optional<bool> CKxLayOutList::SetPosition(IDispatch* layout) { return SetPositionOf<CKxLayOut>(layout); }

HRESULT CKxLayOutList::get__NewEnum(IUnknown** out) {
  std::vector<CKxLayOut*> layouts;
  for (POSITION pos = GetHeadPosition(); pos;) layouts.push_back(KxObjectAs<CKxLayOut>(GetNext(pos)));
  return KxEnumerate(
      static_cast<ULONG>(layouts.size()),
      [&](ULONG i, CVariant& item) {
        item = CVariant(layouts[i] ? layouts[i]->GetLayoutInterface() : static_cast<IDispatch*>(nullptr));
        return S_OK;
      },
      out);
}

// The built-in IDispatch that documents hand around answers as kxLayouts does.
HRESULT CKxLayOutList::DispatchGetIDsOfNames(LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds) {
  return m_interface.GetIDsOfNames(IID_NULL, names, nameCount, lcid, dispIds);
}

HRESULT CKxLayOutList::DispatchInvoke(DISPID dispId, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                      EXCEPINFO* exception, UINT* argError) {
  return m_interface.Invoke(dispId, IID_NULL, lcid, flags, params, result, exception, argError);
}
