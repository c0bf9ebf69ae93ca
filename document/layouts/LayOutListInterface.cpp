// kxLayouts: layouts go out as kxLayout with one reference for the caller;
// a missing one is null. Every member answers S_OK.

#include "document/layouts/LayOutListInterface.h"

#include "core/automation/DispatchHelpers.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/variant/EnumVariant.h"
#include "document/layouts/LayOut.h"

namespace {

// Resolves a list member to its kxLayout and adds the one reference the caller must release. The
// cast of a null or non-layout object gives null, so a missing member needs no check at the call
// sites.
kxLayout* Face(CKxObject* object) {
  auto* layout = dynamic_cast<CKxLayOut*>(object);
  if (!layout) return nullptr;
  kxLayout* face = layout->GetLayoutInterface();
  face->AddRef();
  return face;
}

// Rejects a null out before Face runs, because Face adds a reference that would then have no
// holder to release it.
HRESULT Give(kxLayout** out, CKxObject* object) {
  if (!out) return E_POINTER;
  *out = Face(object);
  return S_OK;
}

HRESULT Give(VARIANT_BOOL* out, bool value) {
  if (!out) return E_POINTER;
  *out = value ? 1 : 0;
  return S_OK;
}

// A null BSTR stands for an empty string in COM, so it becomes empty text here instead of reaching
// CString as a null pointer.
CString Text(BSTR text) { return CString(text ? text : u""); }

}  // namespace

// One pointer answers all four ids, so a client asking for IUnknown through any of them compares
// equal, as COM identity requires. No reference is added here.
LPUNKNOWN CKxLayOutList::GetInterfaceHook(const void* iid) {
  const IID& wanted = *static_cast<const IID*>(iid);
  if (wanted == IID_IUnknown || wanted == IID_IDispatch || wanted == IID_kxObject || wanted == IID_kxLayouts) {
    return m_interface.get();
  }
  return nullptr;
}

// Forwarded to the kxLayouts part so that the list's built-in IDispatch resolves the same names to
// the same ids; DispatchInvoke must go to the same part for those ids to hold. IID_NULL is the
// value IDispatch reserves for this argument.
HRESULT CKxLayOutList::DispatchGetIDsOfNames(LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds) {
  return m_interface->GetIDsOfNames(IID_NULL, names, nameCount, lcid, dispIds);
}

HRESULT CKxLayOutList::DispatchInvoke(DISPID dispId, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                      EXCEPINFO* exception, UINT* argError) {
  return m_interface->Invoke(dispId, IID_NULL, lcid, flags, params, result, exception, argError);
}

kxLayouts* CKxLayOutList::GetLayoutsInterface() const { return m_interface.get(); }

using X = CKxLayOutList::XinterfaceKxLayOutList;

// The four stepping members keep no position here; the one they move belongs to the list, so
// clients of the same list share it.
HRESULT X::get_Start(kxLayout** out) { return Give(out, m_outer.Start()); }
HRESULT X::get_Last(kxLayout** out) { return Give(out, m_outer.Last()); }
HRESULT X::get_Next(kxLayout** out) { return Give(out, m_outer.Next()); }
HRESULT X::get_Previous(kxLayout** out) { return Give(out, m_outer.Prev()); }

HRESULT X::SetPosition(IDispatch* entity, VARIANT_BOOL* out) {
  // An object that does not resolve and one that is not a layout both end as null here and take
  // the same exit.
  auto* layout = dynamic_cast<CKxLayOut*>(FromDispatch(entity));
  if (!layout) return S_OK;  // the result is left as it was
  return Give(out, m_outer.SetPosition(layout) != FALSE);
}

HRESULT X::get_Item(LONG index, kxLayout** out) { return Give(out, m_outer.GetItem(index)); }

// Takes a snapshot: the members are gathered into a zero-based VARIANT array and the enumerator is
// made from that, with out held at null until it succeeds.
HRESULT X::get__NewEnum(IUnknown** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const auto count = static_cast<ULONG>(m_outer.GetCount());
  SAFEARRAY* items = SafeArrayCreateVector(VT_VARIANT, 0, count);
  if (!items) return E_OUTOFMEMORY;
  HRESULT hr = S_OK;
  LONG i = 0;
  // The bound on i keeps the index inside the array: with a count of 3 only elements 0 to 2 are
  // written.
  for (POSITION pos = m_outer.GetHeadPosition(); pos && SUCCEEDED(hr) && i < static_cast<LONG>(count); ++i) {
    auto* layout = dynamic_cast<CKxLayOut*>(m_outer.GetNext(pos));
    VARIANT item;
    VariantInit(&item);
    item.vt = VT_DISPATCH;
    // GetLayoutInterface adds no reference, so item owns nothing and must not be cleared after the
    // put. A member that is not a layout keeps its place as a null dispatch.
    item.pdispVal = layout ? layout->GetLayoutInterface() : nullptr;
    hr = SafeArrayPutElement(items, &i, &item);  // the array keeps a reference of its own
  }
  CEnumVariant* enumerator = nullptr;
  if (SUCCEEDED(hr)) hr = CEnumVariant::Create(items, count, &enumerator);
  // Runs on success and failure alike, and releases the references the array took.
  SafeArrayDestroy(items);
  if (FAILED(hr)) return hr;
  return enumerator->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(out));
}

HRESULT X::get_Count(LONG* out) {
  if (!out) return E_POINTER;
  *out = static_cast<LONG>(m_outer.GetCount());
  return S_OK;
}

HRESULT X::Add(BSTR name, kxLayout** out) { return Give(out, m_outer.Add(Text(name))); }
HRESULT X::FindName(BSTR name, kxLayout** out) { return Give(out, m_outer.FindName(Text(name))); }
HRESULT X::AddItem(IDispatch* object, VARIANT_BOOL* out) { return Give(out, m_outer.AddItem(object)); }
HRESULT X::RemoveItem(IDispatch* object, VARIANT_BOOL* out) { return Give(out, m_outer.RemoveItem(object)); }

// Only exactly 1 is passed on as 1; any other value, such as 2 or -1, becomes 0. An object that
// does not resolve gives false without calling the list.
HRESULT X::ChangeOrder(IDispatch* object, LONG toBack, VARIANT_BOOL* out) {
  CKxObject* layout = FromDispatch(object);
  return Give(out, layout && m_outer.ChangeOrder(layout, toBack == 1 ? 1 : 0) != FALSE);
}

// Both objects must resolve before the list is called. Neither is checked here for being a layout
// or a member.
HRESULT X::MoveBefore(IDispatch* source, IDispatch* destination, VARIANT_BOOL* out) {
  CKxObject* a = FromDispatch(source);
  CKxObject* b = FromDispatch(destination);
  return Give(out, a && b && m_outer.MoveBefore(a, b) != FALSE);
}

HRESULT X::MoveAfter(IDispatch* source, IDispatch* destination, VARIANT_BOOL* out) {
  CKxObject* a = FromDispatch(source);
  CKxObject* b = FromDispatch(destination);
  return Give(out, a && b && m_outer.MoveAfter(a, b) != FALSE);
}
