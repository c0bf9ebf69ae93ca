#include "control/objects/CreateNewKxFigure.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/figure/Figure.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectKind.h"
#include "core/object/ObjectRef.h"
#include "core/xproperty/XProperty.h"

namespace {

// The type names the control makes objects for, with their codes.
constexpr std::array<std::pair<std::u16string_view, DWORD>, 22> kKinds{{
    {u"KXXPROPERTY", kxTypeXProperty}, {u"KXPOLYLINE", kxTypePolyLine},
    {u"KXLINE", kxTypeLine},           {u"KXARC", kxTypeArc},
    {u"KXCIRCLE", kxTypeCircle},       {u"KXTEXT", kxTypeText},
    {u"KXATTRIB", kxTypeAttrib},       {u"KXELLIPSE", kxTypeEllipse},
    {u"KXIMAGE", kxTypeImage},         {u"KXRECT", kxTypeRect},
    {u"KXDIMENSION", kxTypeDimension}, {u"KXPOINT", kxTypePoint},
    {u"KX3DFACE", kxType3DFace},       {u"KXPOLYFACE", kxTypePolyFace},
    {u"KXPOLYHATCH", kxTypePolyHatch}, {u"KXVIEWPORT", kxTypeViewPort},
    {u"KXINSERT", kxTypeInsert},       {u"KXBLOCK", kxTypeBlock},
    {u"KXDIMSTYLE", kxTypeDimStyle},   {u"KXLAYER", kxTypeLayer},
    {u"KXLAYOUT", kxTypeLayout},       {u"KXTEXTSTYLE", kxTypeTextStyle},
}};

KxObjectFactory FactoryNamed(std::u16string_view name) {
  for (const auto& [kind, code] : kKinds) {
    if (kind == name) return KxFindObjectFactory(code);
  }
  return nullptr;
}

// What the maker's creator reference becomes: the interface asked for, the
// caller's only reference.
IDispatch* HandOut(CCmdTarget& object, const IID& iid) {
  IDispatch* face = nullptr;
  if (FAILED(object.ExternalQueryInterface(iid, reinterpret_cast<void**>(&face)))) face = nullptr;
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
    object->ExternalRelease();
  } else {
    delete made;
  }
  return nullptr;
}
