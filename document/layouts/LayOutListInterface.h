/*
 * Declares the nested part through which a layout list answers kxLayouts. Each member turns its
 * automation arguments into list calls on the outer list and hands layouts back as interfaces, so
 * the part holds no layout state of its own.
 */
#pragma once

// kxLayouts on the list's own reference count.

#include "core/automation/DispatchPart.h"
#include "document/layouts/LayOutList.h"
#include "typelib/generated/layouts.h"

class CKxLayOutList::XinterfaceKxLayOutList final : public KxDispatchPart<kxLayouts> {
 public:
  // The base receives the list as well as the interface id, since the part is counted through its
  // outer object.
  explicit XinterfaceKxLayOutList(CKxLayOutList& outer)
      : KxDispatchPart(outer, IID_kxLayouts), m_outer(outer) {}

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
  // A plain reference without a count: the list must outlive this part.
  CKxLayOutList& m_outer;
};
