/*
 * Holds a client's selection criteria and tests drawing entities against them. Lists arrive as
 * VARIANTs and are replaced whole or not at all. SelectMatching walks the drawing and offers each
 * live entity to Match, which requires every criterion to hold and can itself add an insert to the
 * set through its attributes. A registry shared by all filters maps interface addresses back to
 * objects, so that an interface pointer from a client can be recognised as one of these filters.
 */
#include "document/selection/FilterObject.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "core/color/DefaultPalette.h"
#include "core/color/EntityColor.h"
#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "core/variant/ClientArray.h"
#include "core/variant/VariantLists.h"
#include "core/xproperty/XProperty.h"
#include "core/xproperty/XPropertyList.h"
#include "core/xproperty/XText.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "document/selection/FilterSubjects.h"
#include "document/selection/SelectionSet.h"
#include "document/tables/DrawingTables.h"
#include "platform/win32/CodePage.h"

namespace {

// The object-type codes of the entity kinds: only these are tested for
// visibility (table records never are).
constexpr std::array<DWORD, 16> kEntityTypeCodes{1, 2, 4, 5, 7, 8, 9, 11, 12, 13, 15, 17, 18, 19, 20, 21};
constexpr DWORD kAttributeTypeCode = 2;
constexpr DWORD kTextTypeCode = 9;
constexpr DWORD kDimensionTypeCode = 15;

bool IsEntityKind(DWORD code) {
  return std::find(kEntityTypeCodes.begin(), kEntityTypeCodes.end(), code) != kEntityTypeCodes.end();
}

// An empty list sets no condition; otherwise some entry must equal value.
bool Holds(const CStringArray& list, const CString& value) {
  if (list.IsEmpty()) return true;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    if (list[i].CompareNoCase(value) == 0) return true;
  }
  return false;
}

bool Holds(const CArray<LONG>& list, LONG value) {
  if (list.IsEmpty()) return true;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    if (list[i] == value) return true;
  }
  return false;
}

// The elements a client's array holds; 0 when it is no one-dimensional array.
std::size_t ArrayElements(const VARIANT& value) {
  const auto array = KxClientArray::Open(value);
  return array && array->Dims() == 1 ? array->Size() : 0;
}

// A reference is followed first, so a VARIANT pointing at an empty one counts as empty. One that
// cannot be followed does not, and so goes on to the reader instead of clearing the list.
bool IsEmptyArgument(const VARIANT& value) {
  VARIANT plain;
  if (FAILED(DereferenceVariant(value, &plain))) return false;
  return plain.vt == VT_EMPTY || plain.vt == VT_NULL;
}

// list replaced by the elements read takes from value, when it takes each
// one; an empty value empties the list.
template <class List>
HRESULT ReplaceList(const VARIANT& value, List& list, bool (*read)(const VARIANT&, List&)) {
  if (IsEmptyArgument(value)) {
    list.RemoveAll();
    return S_OK;
  }
  // Elements are read into a separate list so that a refusal leaves the old one untouched. The
  // count check catches a reader that skips elements: two taken from an array of three is a
  // mismatch.
  List taken;
  if (!read(value, taken) || static_cast<std::size_t>(taken.GetSize()) != ArrayElements(value)) {
    return DISP_E_TYPEMISMATCH;
  }
  list.RemoveAll();
  for (INT_PTR i = 0; i < taken.GetSize(); ++i) list.Add(taken[i]);
  return S_OK;
}

// The palette a colour without one of its own is matched in: the control's,
// else the module's default palette. The module's current palette is left
// alone.
const KxPalette& MatchingPalette(const CKxFigure& figure) {
  if (const CQUARNDataBase* document = CQUARNDataBase::From(figure.GetDocument())) {
    if (const KxPalette* palette = document->GetControlPalette()) return *palette;
  }
  // Created on first use and then shared by later calls, which keeps the returned reference valid.
  static const KxPaletteRef defaultPalette = CKxDefaultPalette::Create();
  return *defaultPalette;
}

// The live filters by their interface's address.
std::unordered_map<const void*, CkxFilterObject*>& LiveFilters() {
  // Filters enter in their constructor and leave in their destructor, so an address found here
  // belongs to a filter that still exists.
  static std::unordered_map<const void*, CkxFilterObject*> filters;
  return filters;
}

}  // namespace

CkxFilterObject::CkxFilterObject() {
  EnableAutomation();
  // The key must be the kxFilterObject address, since that is what FromInterface gets from
  // QueryInterface; the address of the filter itself would not be found.
  LiveFilters()[static_cast<kxFilterObject*>(&m_interface)] = this;
}

CkxFilterObject::~CkxFilterObject() { LiveFilters().erase(static_cast<kxFilterObject*>(&m_interface)); }

CkxFilterObject* CkxFilterObject::FromInterface(IUnknown* object) {
  if (!object) return nullptr;
  kxFilterObject* face = nullptr;
  if (FAILED(object->QueryInterface(IID_kxFilterObject, reinterpret_cast<void**>(&face))) || !face) return nullptr;
  const auto found = LiveFilters().find(face);
  // Balances the reference QueryInterface added. The result carries no reference of its own, so
  // the caller must keep the object alive while using it.
  face->Release();
  return found == LiveFilters().end() ? nullptr : found->second;
}

CVariant CkxFilterObject::Listed(const CStringArray& list) {
  CVariant out;
  StringArrayToVariant(list, *out.ptr());
  return out;
}

CVariant CkxFilterObject::Listed(const CArray<LONG>& list) {
  CVariant out;
  LongArrayToVariant(list, *out.ptr());
  return out;
}

HRESULT CkxFilterObject::PutList(const VARIANT& value, CStringArray& list) {
  return ReplaceList(value, list, &VariantToStringArray);
}

HRESULT CkxFilterObject::PutList(const VARIANT& value, CArray<LONG>& list) {
  return ReplaceList(value, list, &VariantToLongArray);
}

bool CkxFilterObject::Match(const CKxLayOut* layout, const CKxFigure* block, CKxFigure& figure,
                            CKxSelectionSet* set) const {
  // With nested objects off, entities held by a block are refused before any list is looked at.
  if (block && m_nestedObjects == 0) return false;
  // A setting of 1 wants visible entities, and any value other than 1 and -1 wants hidden ones.
  // With 0, a visible figure gives true != false and is refused.
  if (m_visible != kAnyVisibility && IsEntityKind(figure.GetTypeCode()) && figure.IsVisible() != (m_visible == 1)) {
    return false;
  }
  if (!Holds(m_types, figure.GetType())) return false;
  if (!Holds(m_layers, figure.GetLayerName())) return false;
  if (!Holds(m_labels, figure.GetLabel())) return false;
  if (!Holds(m_penColors, figure.PenColor().ColorIndexIn(MatchingPalette(figure)))) return false;
  // The cast keeps the sign of a 16-bit style: 0xFFFF becomes -1 and so equals a listed -1.
  if (!Holds(m_penStyles, static_cast<SHORT>(figure.GetPenStyle()))) return false;
  if (!MatchXProperties(figure)) return false;
  // This test can add the insert to set as it runs, so moving it among the others changes what is
  // selected, not just the speed.
  if (!MatchBlocks(block, figure, set)) return false;
  // Without a layout, as for entities held by a block, the layout list sets no condition.
  if (layout && !Holds(m_layouts, layout->GetName())) return false;
  return MatchStyles(figure);
}

bool CkxFilterObject::MatchXProperties(const CKxFigure& figure) const {
  if (m_xproperties.IsEmpty()) return true;
  // One listed name is enough. A figure without extended properties fails once the list has an
  // entry.
  for (const CKxXProperty& property : KxLiveMembers<CKxXProperty>(figure.GetXProperties())) {
    if (Holds(m_xproperties, CString(KxXBytesToText(CP_ACP, property.GetName())))) return true;
  }
  return false;
}

bool CkxFilterObject::MatchBlocks(const CKxFigure* block, CKxFigure& figure, CKxSelectionSet* set) const {
  // An entity inside a block is judged by the name of the block that holds it, even when it is
  // itself an insert.
  if (block) return Holds(m_blocks, KxTableEntryName(block));
  const auto* insert = dynamic_cast<const KxBlockReferenceFigure*>(&figure);
  // Outside a block, a figure that is no insert has no block name to compare, so any entry in the
  // list rules it out.
  if (!insert) return m_blocks.IsEmpty();
  if (m_nestedObjects != 0 && set) {
    // An attribute that passes brings its insert, whatever the insert's own
    // result.
    for (CKxFigure* attribute : insert->GetFilterAttributes()) {
      // Attributes are judged without a layout or block, so the layout list does not apply to
      // them. What gets added is the insert, not the attribute.
      if (Match(nullptr, nullptr, *attribute, set)) set->AddItem(&figure, true);
    }
  }
  return Holds(m_blocks, insert->GetFilterBlockName());
}

bool CkxFilterObject::MatchStyles(const CKxFigure& figure) const {
  const auto* styled = dynamic_cast<const KxStyledFigure*>(&figure);
  // Style lists restrict only figures that have such a style: a text style list refuses texts and
  // attributes in other styles but lets lines and dimensions through.
  if (!styled) return true;
  switch (figure.GetTypeCode()) {
    case kTextTypeCode:
    case kAttributeTypeCode:
      return Holds(m_textStyles, styled->GetFilterStyleName());
    case kDimensionTypeCode:
      return Holds(m_dimStyles, styled->GetFilterStyleName());
    default:
      return true;
  }
}

void CkxFilterObject::SelectMatching(CKxSelectionSet& set) const {
  CQUARNDataBase* document = set.GetDataBase();
  // A set without a drawing, or one whose tables are released, is left unchanged.
  if (!document || KxDrawingTables::Of(*document).IsReleased()) return;
  const auto offer = [&](const CKxObList& entities, const CKxLayOut* layout, const CKxFigure* block) {
    for (CKxFigure& figure : KxLiveMembers<CKxFigure>(entities)) {
      if (Match(layout, block, figure, &set)) set.AddItem(&figure, true);
    }
  };
  CKxLayOut& model = KxDrawingTables::Of(*document).GetModelLayout();
  offer(model.GetEntities(), &model, nullptr);
  for (CKxLayOut& layout : KxLiveMembers<CKxLayOut>(KxDrawingTables::Of(*document).GetLayouts())) {
    offer(layout.GetEntities(), &layout, nullptr);
  }
  for (CKxFigure& block : KxLiveMembers<CKxFigure>(document->GetBlocks())) {
    // Blocks without an entity list are skipped. The block is passed in place of a layout, which
    // makes Match apply the nested-objects switch and the block's name.
    if (const CKxObList* entities = block.GetEntityList()) offer(*entities, nullptr, &block);
  }
}
