/*
 * Makes an object from its type name: the name gives a type code, the code a registered factory,
 * and the product is handed out as a COM interface. A figure gets its document before anyone sees
 * it.
 */
#include "control/objects/CreateNewKxFigure.h"

#include <string_view>

#include "core/figure/Figure.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectKind.h"
#include "core/object/ObjectRef.h"
#include "core/xproperty/XProperty.h"

namespace {

KxObjectFactory FactoryNamed(std::u16string_view name) {
  const DWORD code = KxTypeCodeNamed(name);
  return code == 0 ? nullptr : KxFindObjectFactory(code);
}

// What the maker's creator reference becomes: the interface asked for, the
// caller's only reference.
IDispatch* HandOut(CCmdTarget& object, const IID& iid) {
  IDispatch* face = nullptr;
  if (FAILED(object.ExternalQueryInterface(iid, reinterpret_cast<void**>(&face)))) face = nullptr;
  // The query took its own reference, so dropping the creator's leaves the caller with the only
  // one; after a failed query this lets the object go.
  object.ExternalRelease();
  return face;
}

}  // namespace

IDispatch* KxCreateNewKxFigure(KxDocumentInterface* document, const CString& typeName) {
  const KxObjectFactory factory = FactoryNamed({typeName.GetString(), static_cast<std::size_t>(typeName.GetLength())});
  if (!factory) return nullptr;
  CObject* made = factory();
  if (auto* property = KxObjectAs<CKxXProperty>(made)) return HandOut(*property, IID_kxXProperty);
  if (auto* figure = KxObjectAs<CKxFigure>(made)) {
    figure->SetDocument(document);
    return HandOut(*figure, IID_kxPrimary);
  }
  // A factory registered under a figure's code that makes something else.
  if (auto* object = KxObjectAs<CCmdTarget>(made)) {
    // Reference-counted objects must go by release; only others may be deleted directly.
    object->ExternalRelease();
  } else {
    delete made;
  }
  return nullptr;
}
