// kxLayers: the table's members that keep the raw form. Refusals are
// results, not HRESULTs: a missing layer is a null result and a refused
// argument a false one.

#include <vector>

#include "core/figure/automation/CollectionAnswers.h"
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
  return KxEnumerateObjects(layers, IID_kxLayer, enumerator);
}

HRESULT CKxLayerList::Add(BSTR name, kxLayer** layer) {
  return KxAnswerMade(layer, IID_kxLayer, [&] { return Add(CString(KxBstrArgument(name))); });
}

HRESULT CKxLayerList::RemoveItem(IDispatch* object, VARIANT_BOOL* removed) {
  return KxAnswerDone(object, removed, [this](IDispatch* layer) { return RemoveItem(layer); });
}
