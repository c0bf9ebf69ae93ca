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
  if (!enumerator) return E_POINTER;
  *enumerator = nullptr;
  std::vector<CKxLayer*> layers;
  for (POSITION pos = GetHeadPosition(); pos;) {
    if (auto* layer = dynamic_cast<CKxLayer*>(GetNext(pos))) layers.push_back(layer);
  }
  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(layers.size()));
  if (!array) return E_OUTOFMEMORY;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    VARIANT element;
    VariantInit(&element);
    element.vt = VT_DISPATCH;
    element.pdispVal = nullptr;
    layers[i]->ExternalQueryInterface(IID_kxLayer, reinterpret_cast<void**>(&element.pdispVal));
    const LONG index = static_cast<LONG>(i);
    SafeArrayPutElement(array, &index, &element);
    VariantClear(&element);
  }
  CEnumVariant* created = nullptr;
  HRESULT hr = CEnumVariant::Create(array, static_cast<ULONG>(layers.size()), &created);
  if (SUCCEEDED(hr)) hr = created->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(enumerator));
  SafeArrayDestroy(array);
  return hr;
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
