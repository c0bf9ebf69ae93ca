#include "document/maintenance/TableNameRules.h"

#include <string_view>

#include "core/object/Object.h"
#include "core/object/ObjectKind.h"
#include "document/layers/Layer.h"
#include "document/tables/DrawingTables.h"
#include "document/tables/NamedTableBase.h"
#include "document/tables/NamedTableEntry.h"

namespace {

constexpr std::u16string_view kForbidden = u"<>/\\\"':;?*,=";
constexpr int kDxf14NameLength = 31;

bool IsDxf14NameChar(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u'$';
}

bool SameNameNoCase(const CString& a, const CString& b) { return a.CompareNoCase(b.GetString()) == 0; }

}  // namespace

bool ReplaceInvalidTableChars(CString& name) {
  bool replaced = false;
  for (int i = 0; i < name.GetLength(); ++i) {
    const std::size_t at = kForbidden.find(name.GetAt(i));
    if (at == std::u16string_view::npos) continue;
    name.SetAt(i, static_cast<char16_t>(u'A' + at));
    replaced = true;
  }
  return replaced;
}

bool FixDXF14Name(CString& name) {
  if (name.GetLength() > kDxf14NameLength) name = name.Left(kDxf14NameLength);
  bool replaced = false;
  for (int i = 0; i < name.GetLength(); ++i) {
    if (IsDxf14NameChar(name.GetAt(i))) continue;
    name.SetAt(i, u'_');
    replaced = true;
  }
  return replaced;
}

bool KxRenameTableEntry(KxNamedTableBase& table, CKxObject& entry, const CString& name) {
  KxNamedTableEntry* named = KxNamedTableEntry::Of(&entry);
  if (!named) return false;
  const CString oldName = named->GetTableEntryName();
  // A change of case alone takes nothing from another entry.
  if (!SameNameNoCase(oldName, name)) {
    const CKxObject* holder = table.FindEntry(name);
    if (holder && holder != &entry) return false;
  }
  if (CKxLayer* layer = KxObjectAs<CKxLayer>(&entry)) {
    if (layer->Rename(name) == 0) return false;
    // A layer's own rename leaves the entities alone in a drawing no control
    // shows; a repair must not leave them on a layer that is gone.
    if (const KxDrawingTables* tables = KxDrawingTables::Of(layer->GetDocument())) {
      KxRenameLayerReferences(*tables, oldName, name);
    }
    return true;
  }
  if (!named->SetTableEntryName(name)) return false;
  table.MoveSpelling(oldName, name);
  return true;
}

bool KxRenameTableEntryUnique(KxNamedTableBase& table, CKxObject& entry, const CString& name) {
  CString candidate = name;
  for (INT_PTR tries = table.GetCount(); tries > 0; --tries) {
    if (KxRenameTableEntry(table, entry, candidate)) return true;
    candidate += u'$';
  }
  return false;
}
