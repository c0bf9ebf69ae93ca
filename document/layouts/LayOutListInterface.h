#pragma once

// kxLayouts on the list's own reference count.

#include "document/layouts/LayOutList.h"
#include "typelib/generated/layouts.h"

class CKxLayOutList::XinterfaceKxLayOutList final : public kxLayouts {
 public:
  explicit XinterfaceKxLayOutList(CKxLayOutList& outer) : m_outer(outer) {}

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** typeInfo) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds) override;
  HRESULT Invoke(DISPID dispId, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argError) override;

  HRESULT get_objectptr(LONG_PTR* out) override;
  HRESULT get_Start(kxLayout** out) override;
  HRESULT get_Last(kxLayout** out) override;
  HRESULT get_Next(kxLayout** out) override;
  HRESULT get_Previous(kxLayout** out) override;
  HRESULT SetPosition(IDispatch* entity, VARIANT_BOOL* out) override;
  HRESULT get_Item(LONG index, kxLayout** out) override;
  HRESULT get__NewEnum(IUnknown** out) override;
  HRESULT get_Count(LONG* out) override;
  HRESULT Add(BSTR name, kxLayout** out) override;
  HRESULT FindName(BSTR name, kxLayout** out) override;
  HRESULT AddItem(IDispatch* object, VARIANT_BOOL* out) override;
  HRESULT RemoveItem(IDispatch* object, VARIANT_BOOL* out) override;
  HRESULT ChangeOrder(IDispatch* object, LONG toBack, VARIANT_BOOL* out) override;
  HRESULT MoveBefore(IDispatch* source, IDispatch* destination, VARIANT_BOOL* out) override;
  HRESULT MoveAfter(IDispatch* source, IDispatch* destination, VARIANT_BOOL* out) override;

 private:
  CKxLayOutList& m_outer;
};
