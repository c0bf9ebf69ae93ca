// kxEntities: the list's members that keep the raw form. Entities go out as
// their kxFigure interface with a reference for the caller.

#include <vector>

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
  std::vector<CKxObject*> members;
  for (POSITION pos = GetHeadPosition(); pos;) members.push_back(GetNext(pos));
  return KxEnumerate(
      static_cast<ULONG>(members.size()),
      [&](ULONG i, CVariant& item) {
        // A member without a figure face leaves its element empty.
        if (kxFigure* figure = FigureInterface(members[i])) {
          item = CVariant(static_cast<IDispatch*>(figure));
          figure->Release();
        }
        return S_OK;
      },
      out);
}

void CKxEntityList::EraseAll() {
  // The members go for good: a drawing left unmarked would close without
  // asking to save.
  if (KxDocumentInterface* document = GetDocument()) document->SetModifiedFlag(TRUE);
  ReleaseAllIfOwner();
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
