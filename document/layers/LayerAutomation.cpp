// kxLayers: the table's members that keep the raw form. Refusals are
// results, not HRESULTs: a missing layer is a null result and a refused
// argument a false one.

#include <vector>

#include "core/figure/automation/FigureInterface.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/variant/EnumVariant.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"

namespace {

// A figure's Layer answer comes from here: core knows layers only by name.
IDispatch* LayerInterfaceOf(CKxLayer* layer) {
  IDispatch* out = nullptr;
  layer->ExternalQueryInterface(IID_kxLayer, reinterpret_cast<void**>(&out));
  return out;
}

[[maybe_unused]] const bool kLayerInterfaceInstalled = (KxSetLayerInterfaceProvider(&LayerInterfaceOf), true);

}  // namespace

HRESULT CKxLayerList::get__NewEnum(IUnknown** enumerator) {
  std::vector<CKxLayer*> layers;
  for (CKxLayer& layer : KxLiveMembers<CKxLayer>(*this)) layers.push_back(&layer);
  return KxEnumerate(
      static_cast<ULONG>(layers.size()),
      [&](ULONG i, CVariant& item) {
        VARIANT& element = *item.ptr();
        element.vt = VT_DISPATCH;
        element.pdispVal = nullptr;
        layers[i]->ExternalQueryInterface(IID_kxLayer, reinterpret_cast<void**>(&element.pdispVal));
        return S_OK;
      },
      enumerator);
}

HRESULT CKxLayerList::Add(BSTR name, kxLayer** layer) {
  if (!layer) return E_POINTER;
  *layer = nullptr;
  if (CKxObject* added = FromDispatch(Add(CString(KxBstrArgument(name))))) {
    added->ExternalQueryInterface(IID_kxLayer, reinterpret_cast<void**>(layer));
  }
  return S_OK;
}

HRESULT CKxLayerList::RemoveItem(IDispatch* object, VARIANT_BOOL* removed) {
  if (!object) return S_OK;
  const bool done = RemoveItem(object);
  if (removed) *removed = done ? 1 : 0;
  return S_OK;
}
