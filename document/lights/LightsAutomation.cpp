// kxLights: the automation members of the light collection. Refusals are
// results, not HRESULTs: a missing light is a null result and a refused
// argument a false one.

#include <string_view>
#include <vector>

#include "core/figure/automation/FromDispatch.h"
#include "core/object/ObjectKind.h"
#include "core/variant/EnumVariant.h"
#include "document/lights/Lights.h"
#include "platform/com/Bstr.h"
#include "platform/com/SafeArray.h"

namespace {

// The light as kxLight with a reference for the caller; null for none.
HRESULT HandOut(CKxLight* light, kxLight** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return light ? light->ExternalQueryInterface(IID_kxLight, reinterpret_cast<void**>(out)) : S_OK;
}

// The light behind a client's object: it must answer kxLight, and that face
// must resolve to a light of this module.
CKxLight* LightOf(IUnknown* object) { return FromDispatchAs<CKxLight>(object, IID_kxLight); }

}  // namespace

HRESULT CKxLights::get__NewEnum(LPUNKNOWN* out) {
  std::vector<CKxLight*> lights;
  for (int i = 0; i < GetCount(); ++i) lights.push_back(GetItem(i));
  return KxEnumerateObjects(lights, IID_kxLight, out);
}

HRESULT CKxLights::get_Count(LONG* out) const {
  if (!out) return E_POINTER;
  *out = GetCount();
  return S_OK;
}

CKxLight* CKxLights::Add(const CString& name) {
  CString text = name;
  return AddLight(text);
}

bool CKxLights::AddItem(IDispatch* object) {
  CKxLight* light = LightOf(object);
  // A light held inside a collection dies with it: it cannot join here.
  if (!light || light->IsHeldByValue() || IndexOf(light) >= 0) return false;
  if (FindName(light->GetName())) return false;
  light->ExternalAddRef();
  light->SetDocument(m_document);
  Append(light);
  return true;
}

void CKxLights::ChangeOrder(IDispatch* object, short toBack) {
  CKxLight* light = LightOf(object);
  if (IndexOf(light) >= 0) MoveLight(*light, toBack == 1);
}

HRESULT CKxLights::get_Default(kxLight** out) { return HandOut(&m_defaultLight, out); }

bool CKxLights::RemoveItem(const VARIANT& item) {
  // Scripts pass their variables by reference.
  VARIANT selector;
  if (FAILED(DereferenceVariant(item, &selector))) return false;
  int index = -1;
  switch (selector.vt) {
    case VT_I2:
      index = selector.iVal;
      break;
    case VT_I4:
      index = static_cast<int>(selector.lVal);
      break;
    case VT_BSTR:
      index = IndexOf(FindName(KxBstrArgument(selector.bstrVal)));
      break;
    case VT_DISPATCH:
      index = IndexOf(KxObjectAs<CKxLight>(FromDispatch(selector.pdispVal)));
      break;
    default:
      return false;
  }
  return RemoveAt(index);
}
