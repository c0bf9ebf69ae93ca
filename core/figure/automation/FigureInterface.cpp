// The figure's interface table.

#include "core/figure/Figure.h"
#include "core/object/ObjectFactory.h"

namespace {

KxLayerInterfaceProvider g_layerInterfaceProvider = nullptr;

// Table records carry kxPrimary but not kxFigure's members, so they never
// answer kxFigure, even when their own table falls back to the figure's.
bool IsTableRecord(DWORD typeCode) {
  return typeCode == kxTypeBlock || typeCode == kxTypeLayer || typeCode == kxTypeTextStyle ||
         typeCode == kxTypeDimStyle || typeCode == kxTypeLayout;
}

}  // namespace

void KxSetLayerInterfaceProvider(KxLayerInterfaceProvider provider) { g_layerInterfaceProvider = provider; }
KxLayerInterfaceProvider KxGetLayerInterfaceProvider() { return g_layerInterfaceProvider; }

LPUNKNOWN CKxFigure::GetInterfaceHook(const void* iid) {
  const IID& wanted = *static_cast<const IID*>(iid);
  if (LPUNKNOWN entity = GetEntityInterface(wanted)) return entity;
  // A derived class that answers an interface through GetInterface keeps
  // that answer (the platform asks GetInterface only after this hook).
  if (wanted != IID_IUnknown && wanted != IID_IDispatch) {
    if (void* own = GetInterface(wanted)) return static_cast<LPUNKNOWN>(own);
  }
  if (wanted == IID_kxFigure && IsTableRecord(GetTypeCode())) return nullptr;
  return KxAutomationPartOnDemand<kxFigureExtras, CKxFigure>::AnswerFor(*this, wanted);
}

LPUNKNOWN CKxFigure::GetEntityInterface(const IID& /*iid*/) { return nullptr; }
