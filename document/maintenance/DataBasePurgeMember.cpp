// kxDocument's Purge: erasing, or listing, the table entries, line types and
// pictures that nothing in the drawing uses.

#include <array>
#include <string_view>
#include <vector>

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "document/maintenance/LineTypePurge.h"
#include "document/pictures/ImageFileReference.h"
#include "document/pictures/ImageReferences.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"

namespace {

enum class PurgeTable { kLayers, kTextStyles, kDimStyles, kBlocks };

KxObjectRef<CKxObList> MakeList() { return KxMakeObject<CKxObList>(); }

// The unused entries of one table, as PurgeTables finds them.
KxObjectRef<CKxObList> UnusedEntries(const CQUARNDataBase& document, PurgeTable table) {
  KxObjectRef<CKxObList> list = MakeList();
  document.PurgeTables(
      table == PurgeTable::kLayers ? list.get() : nullptr, table == PurgeTable::kTextStyles ? list.get() : nullptr,
      table == PurgeTable::kDimStyles ? list.get() : nullptr, table == PurgeTable::kBlocks ? list.get() : nullptr);
  return list;
}

// Erasing is the entry's own: the host may refuse it through the erase
// event, and an erased entry stays in its table, undoable, until the
// drawing's erased objects are cleared.
void EraseUnused(const CQUARNDataBase& document, PurgeTable table) {
  const KxObjectRef<CKxObList> unused = UnusedEntries(document, table);
  for (CKxFigure& entry : KxLiveMembers<CKxFigure>(*unused)) entry.Erase();
}

// Each entry as the interface that answers for it, its own (kxLayer,
// kxTextStyle, kxDimStyle, kxBlock): table records answer no kxFigure.
void ListUnused(const CQUARNDataBase& document, PurgeTable table, VARIANT& out) {
  const KxObjectRef<CKxObList> unused = UnusedEntries(document, table);
  std::vector<CKxObject*> entries;
  for (CKxObject& entry : KxLiveMembers<CKxObject>(*unused)) entries.push_back(&entry);
  SAFEARRAY* array = SafeArrayCreateVector(VT_DISPATCH, 0, static_cast<ULONG>(entries.size()));
  if (!array) return;
  for (LONG i = 0; i < static_cast<LONG>(entries.size()); ++i) {
    // The array takes a reference of its own.
    SafeArrayPutElement(array, &i, entries[static_cast<std::size_t>(i)]->GetIDispatch(FALSE));
  }
  out.vt = VT_ARRAY | VT_DISPATCH;
  out.parray = array;
}

void ListUnusedLineTypes(const CQUARNDataBase& document, VARIANT& out) {
  CStringArray names;
  for (const int index : KxFindUnusedLineTypes(document))
    names.Add(KxDrawingTables::Of(document).GetLineTypes().GetAt(index)->GetName());
  StringArrayToVariant(names, out);
}

struct TableFlag {
  std::u16string_view erase;
  std::u16string_view list;
  PurgeTable table;
};

constexpr std::array<TableFlag, 4> kTableFlags{{
    {u"LAYERS", u"GETLAYERS", PurgeTable::kLayers},
    {u"TEXTSTYLES", u"GETTEXTSTYLES", PurgeTable::kTextStyles},
    {u"DIMSTYLES", u"GETDIMSTYLES", PurgeTable::kDimStyles},
    {u"BLOCKS", u"GETBLOCKS", PurgeTable::kBlocks},
}};

}  // namespace

HRESULT CQUARNDataBase::Purge(const CString& flag, VARIANT* out) {
  if (!out) return E_POINTER;
  VariantClear(out);
  if (m_tables.IsReleased()) return S_OK;
  CString upper = flag;
  upper.MakeUpper();
  const std::u16string_view wanted = upper.View();

  if (wanted == u"ALL") {
    for (const TableFlag& table : kTableFlags) EraseUnused(*this, table.table);
    KxRemoveLineTypes(*this, KxFindUnusedLineTypes(*this));
    PurgeImages();
    return S_OK;
  }
  for (const TableFlag& table : kTableFlags) {
    if (wanted == table.erase) EraseUnused(*this, table.table);
    if (wanted == table.list) ListUnused(*this, table.table, *out);
  }
  if (wanted == u"LINETYPES") KxRemoveLineTypes(*this, KxFindUnusedLineTypes(*this));
  if (wanted == u"GETLINETYPES") ListUnusedLineTypes(*this, *out);
  if (wanted == u"IMAGES") PurgeImages();
  return S_OK;
}

bool CQUARNDataBase::IsPictureUsed(const CString& name) const {
  const CString key = KxPictureKey(name);
  bool used = false;
  KxVisitImageReferences(m_tables, [&](const KxImageFileReference& image) {
    if (KxPictureKey(image.GetImageFileName()).CompareNoCase(key.GetString()) == 0) used = true;
  });
  return used;
}

void CQUARNDataBase::PurgeImages() {
  CStringArray unused;
  for (int i = 0; i < m_pictures.GetList().GetCount(); ++i) {
    if (!IsPictureUsed(m_pictures.GetList().GetAt(i).name)) unused.Add(m_pictures.GetList().GetAt(i).name);
  }
  for (INT_PTR i = 0; i < unused.GetSize(); ++i) m_pictures.GetList().RemovePictureByName(unused[i]);
}
