// kxSelections: the automation members of the drawing's selection-set table.

#include "core/figure/automation/FromDispatch.h"
#include "core/variant/EnumVariant.h"
#include "document/selection/FilterObject.h"
#include "document/selection/SelectionSetList.h"

namespace {

CKxSelectionSet* SetOf(IUnknown* object) { return FromDispatchAs<CKxSelectionSet>(object, IID_kxSelection); }

}  // namespace

// Collects the sets in table order and hands them to the enumerator, which offers each as
// kxSelection.
HRESULT CKxSelectionSetList::get__NewEnum(LPUNKNOWN* out) const {
  std::vector<CKxSelectionSet*> sets;
  for (CKxSelectionSet& set : Entries()) sets.push_back(&set);
  return KxEnumerateObjects(sets, IID_kxSelection, out);
}

bool CKxSelectionSetList::AddItem(IDispatch* object) {
  CKxSelectionSet* set = SetOf(object);
  // An object that yields no selection set gives false and leaves the table as it was.
  return set && AddSet(*set);
}

bool CKxSelectionSetList::RemoveItem(IDispatch* object) {
  CKxSelectionSet* set = SetOf(object);
  return set && RemoveSet(*set);
}

CKxSelectionSet* CKxSelectionSetList::FilterSelect(const CString& name, IDispatch* filter) {
  // The filter is resolved before the set is looked up, so a foreign filter object gives null
  // without emptying an existing set of that name.
  CkxFilterObject* own = CkxFilterObject::FromInterface(filter);
  return own ? FilterSelect(name, *own) : nullptr;
}

HRESULT CKxSelectionSetList::CreateFilter(const VARIANT& types, const VARIANT& layers, kxFilterObject** out) {
  // Only a null out is refused before the result is cleared; on any later failure the caller finds
  // null there.
  if (!out) return E_POINTER;
  *out = nullptr;
  // The creator's reference goes to the caller once both lists took.
  auto* filter = new CkxFilterObject;
  HRESULT result = filter->PutProperty<u"Types">(types);
  if (SUCCEEDED(result)) result = filter->PutProperty<u"Layers">(layers);
  // Layers are put only when the types were taken. If either fails, the creator's reference is
  // released here, as the caller receives no object to release.
  if (FAILED(result)) {
    filter->ExternalRelease();
    return result;
  }
  *out = &filter->Interface();
  return S_OK;
}
