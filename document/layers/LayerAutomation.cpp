// kxLayer and kxLayers: the members clients call, each on the object its
// interface part belongs to. Refusals are results, not HRESULTs: a missing
// layer is a null result and a refused argument a false one.

#include <string_view>
#include <vector>

#include "core/automation/DispatchHelpers.h"
#include "core/color/EntityColor.h"
#include "core/figure/automation/FigureInterface.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/variant/EnumVariant.h"
#include "core/xproperty/XPropertyList.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "platform/com/Bstr.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"

namespace {

CString FromBstr(BSTR text) { return CString(std::u16string_view(text ? text : u"", SysStringLen(text))); }

HRESULT ToBstr(const CString& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = text.AllocSysString();
  return S_OK;
}

// Method results are 1 or 0, as the object model's booleans are.
VARIANT_BOOL ToBool(bool value) { return value ? 1 : 0; }

// The layer as kxLayer with a reference for the caller; null for none.
HRESULT HandOut(CKxObject* object, kxLayer** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  auto* layer = dynamic_cast<CKxLayer*>(object);
  if (layer) layer->ExternalQueryInterface(IID_kxLayer, reinterpret_cast<void**>(out));
  return S_OK;
}

// A figure's Layer answer comes from here: core knows layers only by name.
IDispatch* LayerInterfaceOf(CKxLayer* layer) {
  IDispatch* out = nullptr;
  layer->ExternalQueryInterface(IID_kxLayer, reinterpret_cast<void**>(&out));
  return out;
}

[[maybe_unused]] const bool kLayerInterfaceInstalled = (KxSetLayerInterfaceProvider(&LayerInterfaceOf), true);

// Pen styles cross as KxConstPen: by layer 999, by block 998.
constexpr LONG kPenOffset = 1000;

LONG PenStyleToClient(WORD style) {
  const auto value = static_cast<SHORT>(style);
  return value < 0 ? value + kPenOffset : value;
}

WORD PenStyleFromClient(LONG style) {
  if (style == KxPenByLayer) return 0xFFFF;
  if (style == KxPenByBlock) return 0xFFFE;
  return static_cast<WORD>(style & 0xFFFF);
}

}  // namespace

// --- kxLayer: kxPrimary --------------------------------------------------------

XinterfaceKxLayer::XinterfaceKxLayer(CKxLayer& owner) : KxDispatchPart(owner, IID_kxLayer), m_owner(owner) {}

HRESULT XinterfaceKxLayer::get_Label(BSTR* label) { return ToBstr(m_owner.GetLabel(), label); }

HRESULT XinterfaceKxLayer::put_Label(BSTR label) {
  m_owner.SetLabel(FromBstr(label));
  return S_OK;
}

HRESULT XinterfaceKxLayer::get_Type(BSTR* type) { return ToBstr(m_owner.GetType(), type); }

HRESULT XinterfaceKxLayer::get_ID(LONG* id) {
  if (!id) return E_POINTER;
  *id = m_owner.GetID();
  return S_OK;
}

HRESULT XinterfaceKxLayer::get_Handle(BSTR* handle) { return ToBstr(m_owner.GetHandle(), handle); }

HRESULT XinterfaceKxLayer::put_Handle(BSTR handle) {
  m_owner.SetHandleText(FromBstr(handle));
  return S_OK;
}

HRESULT XinterfaceKxLayer::Update() {
  m_owner.Update();
  return S_OK;
}

HRESULT XinterfaceKxLayer::Erase() {
  // A free layer stays as it is and the client keeps its reference.
  m_owner.Erase();
  return S_OK;
}

HRESULT XinterfaceKxLayer::Copy(kxPrimary** copy) {
  if (!copy) return E_POINTER;
  *copy = nullptr;
  CKxFigure* clone = m_owner.Clone();
  if (!clone) return S_OK;
  clone->ExternalQueryInterface(IID_kxPrimary, reinterpret_cast<void**>(copy));
  clone->ExternalRelease();
  return S_OK;
}

HRESULT XinterfaceKxLayer::get_XProperties(kxXProperties** properties) {
  if (!properties) return E_POINTER;
  *properties = nullptr;
  m_owner.GetXProperties().ExternalQueryInterface(IID_kxXProperties, reinterpret_cast<void**>(properties));
  return S_OK;
}

HRESULT XinterfaceKxLayer::get_Deleted(VARIANT_BOOL* deleted) {
  if (!deleted) return E_POINTER;
  *deleted = m_owner.IsDeleted() ? 1 : 0;
  return S_OK;
}

HRESULT XinterfaceKxLayer::put_Deleted(VARIANT_BOOL deleted) {
  if (deleted != 0) {
    m_owner.Erase();
  } else {
    m_owner.SetDeleted(FALSE);
  }
  return S_OK;
}

// --- kxLayer ---------------------------------------------------------------

HRESULT XinterfaceKxLayer::get_LayerName(BSTR* name) { return ToBstr(m_owner.GetLayerName(), name); }

HRESULT XinterfaceKxLayer::put_LayerName(BSTR name) { return m_owner.SetLayerName(FromBstr(name)); }

HRESULT XinterfaceKxLayer::get_PenColor(kxColor** colour) {
  if (!colour) return E_POINTER;
  *colour = nullptr;
  kxCmEntityColor* pen = m_owner.GetPenColor();
  pen->QueryInterface(IID_kxColor, reinterpret_cast<void**>(colour));
  pen->Release();
  return S_OK;
}

HRESULT XinterfaceKxLayer::get_PenStyle(KxConstPen* style) {
  if (!style) return E_POINTER;
  *style = static_cast<KxConstPen>(PenStyleToClient(m_owner.GetPenStyle()));
  return S_OK;
}

HRESULT XinterfaceKxLayer::put_PenStyle(KxConstPen style) {
  m_owner.SetPenStyle(PenStyleFromClient(style));
  return S_OK;
}

HRESULT XinterfaceKxLayer::put_Frozen(VARIANT_BOOL frozen) {
  m_owner.SetFrozen(frozen != 0);
  return S_OK;
}

HRESULT XinterfaceKxLayer::get_Frozen(VARIANT_BOOL* frozen) {
  if (!frozen) return E_POINTER;
  *frozen = static_cast<VARIANT_BOOL>(m_owner.GetFrozen());
  return S_OK;
}

HRESULT XinterfaceKxLayer::put_Lock(VARIANT_BOOL locked) {
  m_owner.SetLock(locked != 0);
  return S_OK;
}

HRESULT XinterfaceKxLayer::get_Lock(VARIANT_BOOL* locked) {
  if (!locked) return E_POINTER;
  *locked = static_cast<VARIANT_BOOL>(m_owner.GetLock());
  return S_OK;
}

HRESULT XinterfaceKxLayer::get_LineWeight(KxConstLineWeight* weight) {
  if (!weight) return E_POINTER;
  *weight = static_cast<KxConstLineWeight>(static_cast<SHORT>(m_owner.GetLineWeight()));
  return S_OK;
}

HRESULT XinterfaceKxLayer::put_LineWeight(KxConstLineWeight weight) {
  m_owner.SetLineWeight(static_cast<WORD>(weight & 0xFFFF));
  return S_OK;
}

// --- kxLayers --------------------------------------------------------------

XinterfaceKxLayerList::XinterfaceKxLayerList(CKxLayerList& owner)
    : KxDispatchPart(owner, IID_kxLayers), m_owner(owner) {}

HRESULT XinterfaceKxLayerList::get_Start(kxLayer** layer) { return HandOut(m_owner.Start(), layer); }

HRESULT XinterfaceKxLayerList::get_Last(kxLayer** layer) { return HandOut(m_owner.Last(), layer); }

HRESULT XinterfaceKxLayerList::get_Next(kxLayer** layer) { return HandOut(m_owner.Next(), layer); }

HRESULT XinterfaceKxLayerList::get_Previous(kxLayer** layer) { return HandOut(m_owner.Prev(), layer); }

HRESULT XinterfaceKxLayerList::SetPosition(IDispatch* layer, VARIANT_BOOL* result) {
  if (!layer) return S_OK;
  kxLayer* asked = nullptr;
  if (FAILED(layer->QueryInterface(IID_kxLayer, reinterpret_cast<void**>(&asked))) || !asked) return S_OK;
  CKxLayer* found = CKxLayerList::LayerFromDispatch(asked);
  asked->Release();
  const bool positioned = found && m_owner.SetPosition(found);
  if (result) *result = ToBool(positioned);
  return S_OK;
}

HRESULT XinterfaceKxLayerList::get_Item(LONG index, kxLayer** layer) {
  const POSITION position = m_owner.FindIndex(index);
  return HandOut(position ? m_owner.GetAt(position) : nullptr, layer);
}

HRESULT XinterfaceKxLayerList::get__NewEnum(IUnknown** enumerator) {
  if (!enumerator) return E_POINTER;
  *enumerator = nullptr;
  std::vector<CKxLayer*> layers;
  for (POSITION pos = m_owner.GetHeadPosition(); pos;) {
    if (auto* layer = dynamic_cast<CKxLayer*>(m_owner.GetNext(pos))) layers.push_back(layer);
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

HRESULT XinterfaceKxLayerList::get_Count(LONG* count) {
  if (!count) return E_POINTER;
  *count = static_cast<LONG>(m_owner.GetCount());
  return S_OK;
}

HRESULT XinterfaceKxLayerList::Add(BSTR name, kxLayer** layer) {
  if (!layer) return E_POINTER;
  IDispatch* added = m_owner.Add(FromBstr(name));
  return HandOut(FromDispatch(added), layer);
}

HRESULT XinterfaceKxLayerList::FindName(BSTR name, kxLayer** layer) {
  return HandOut(m_owner.FindName(FromBstr(name)), layer);
}

HRESULT XinterfaceKxLayerList::AddItem(IDispatch* object, VARIANT_BOOL* result) {
  const bool added = m_owner.AddItem(object);
  if (result) *result = ToBool(added);
  return S_OK;
}

HRESULT XinterfaceKxLayerList::RemoveItem(IDispatch* object, VARIANT_BOOL* result) {
  if (!object) return S_OK;
  const bool removed = m_owner.RemoveItem(object);
  if (result) *result = ToBool(removed);
  return S_OK;
}

HRESULT XinterfaceKxLayerList::ChangeOrder(IDispatch* object, SHORT toBack) {
  if (CKxLayer* layer = CKxLayerList::LayerFromDispatch(object)) m_owner.ChangeOrder(layer, toBack);
  return S_OK;
}

HRESULT XinterfaceKxLayerList::MoveBefore(IDispatch* source, IDispatch* destination, VARIANT_BOOL* result) {
  CKxLayer* a = CKxLayerList::LayerFromDispatch(source);
  CKxLayer* b = CKxLayerList::LayerFromDispatch(destination);
  const bool moved = a && b && m_owner.MoveBefore(a, b);
  if (result) *result = ToBool(moved);
  return S_OK;
}

HRESULT XinterfaceKxLayerList::MoveAfter(IDispatch* source, IDispatch* destination, VARIANT_BOOL* result) {
  CKxLayer* a = CKxLayerList::LayerFromDispatch(source);
  CKxLayer* b = CKxLayerList::LayerFromDispatch(destination);
  const bool moved = a && b && m_owner.MoveAfter(a, b);
  if (result) *result = ToBool(moved);
  return S_OK;
}
