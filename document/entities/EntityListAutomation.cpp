// kxEntities: the list's members that keep the raw form. Entities go out as
// their kxFigure interface with a reference for the caller.

#include "core/variant/EnumVariant.h"
#include "document/DataBaseControl.h"
#include "document/entities/EntityList.h"
#include "platform/com/SafeArray.h"

namespace {

// The member's kxFigure interface with a reference for the caller; null when
// it does not answer kxFigure.
kxFigure* FigureInterface(CKxObject* member) {
  kxFigure* figure = nullptr;
  if (!member || FAILED(member->ExternalQueryInterface(IID_kxFigure, reinterpret_cast<void**>(&figure)))) {
    return nullptr;
  }
  return figure;
}

}  // namespace

HRESULT CKxEntityList::get__NewEnum(IUnknown** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const auto count = static_cast<ULONG>(GetCount());
  SAFEARRAY* items = SafeArrayCreateVector(VT_VARIANT, 0, count);
  if (!items) return E_OUTOFMEMORY;
  LONG index = 0;
  HRESULT result = S_OK;
  for (POSITION pos = GetHeadPosition(); pos && SUCCEEDED(result) && index < static_cast<LONG>(count); ++index) {
    kxFigure* figure = FigureInterface(GetNext(pos));
    if (!figure) continue;  // the element stays empty
    VARIANT item;
    VariantInit(&item);
    item.vt = VT_DISPATCH;
    item.pdispVal = figure;  // the array takes its own reference
    result = SafeArrayPutElement(items, &index, &item);
    figure->Release();
  }
  CEnumVariant* enumerator = nullptr;
  if (SUCCEEDED(result)) result = CEnumVariant::Create(items, count, &enumerator);
  SafeArrayDestroy(items);
  if (FAILED(result)) return result;
  return enumerator->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(out));
}

HRESULT CKxEntityList::AddItem(IDispatch* object, VARIANT_BOOL* added) {
  if (!added) return E_POINTER;
  *added = 0;
  if (!object) return S_OK;
  IDispatch* dispatch = nullptr;
  if (FAILED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) || !dispatch) {
    return S_OK;
  }
  const bool appended = AddItem(dispatch);
  // Appended, the reference taken here is the list's; otherwise it goes back.
  if (!appended) dispatch->Release();
  *added = appended ? 1 : 0;
  return S_OK;
}

KxComRef<IDispatch> CKxEntityList::Add(const CString& name) {
  KxDocumentControl* control = KxDocumentControl::Of(GetDocument());
  if (!control) return nullptr;
  const auto made = KxComRef<IDispatch>::Attach(control->CreateNewKxFigure(name));
  kxFigure* figure = nullptr;
  if (!made || FAILED(made->QueryInterface(IID_kxFigure, reinterpret_cast<void**>(&figure))) || !figure) {
    return nullptr;  // a layer, a style: made for nobody, it goes again
  }
  auto result = KxComRef<IDispatch>::Attach(figure);
  VARIANT_BOOL added = 0;
  AddItem(figure, &added);
  return result;
}
