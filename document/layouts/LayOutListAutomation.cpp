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
