// The search behind the document's purge: table entries that nothing in the
// drawing refers to.

#include <set>
#include <string>

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/defaults/DefaultTables.h"
#include "document/layers/LayerList.h"
#include "document/tables/NamedTableEntry.h"

namespace {

// Names compare without regard to case.
std::u16string NameKey(const CString& name) {
  CString upper = name;
  upper.MakeUpper();
  return std::u16string(upper.GetString(), static_cast<std::size_t>(upper.GetLength()));
}

// A list that only refers to its members: nothing owned, no handles given.
KxObjectRef<CKxObList> MakeReferringList() {
  auto list = KxMakeObject<CKxObList>();
  list->SetOwnsObjects(false);
  list->SetAssignHandles(false);
  return list;
}

// What the figures of a drawing use, by table: each figure's services fill
// the lists of the tables asked for; the layer a figure lies on counts as
// used too.
class UsedEntries {
 public:
  // A table not asked for keeps a null list, which makes AddFigure skip the work for it.
  UsedEntries(bool layers, bool textStyles, bool dimStyles, bool blocks) {
    if (layers) m_layers = MakeReferringList();
    if (textStyles) m_textStyles = MakeReferringList();
    if (dimStyles) m_dimStyles = MakeReferringList();
    if (blocks) m_blocks = MakeReferringList();
  }

  void AddFigure(CKxFigure& figure) {
    if (m_textStyles) figure.AddStyles(m_textStyles.get());
    if (m_dimStyles) figure.AddDimStyles(m_dimStyles.get());
    if (m_layers) {
      figure.AddLayers(m_layers.get());
      // Kept as a name because the figure gives its own layer by name, not as a table entry.
      m_layerNames.insert(NameKey(figure.GetLayerName()));
    }
    if (m_blocks) figure.AddBlocks(m_blocks.get());
  }

  void AddFigures(const CKxObList& list) {
    for (CKxFigure& figure : KxLiveMembers<CKxFigure>(list)) AddFigure(figure);
  }

  // Looks in the name set first, then walks the list, comparing by name and not by address. A null
  // list is no error: it means that nothing was collected beyond the names in extra.
  static bool Holds(const CKxObList* used, const std::set<std::u16string>& extra, const CString& name) {
    const std::u16string key = NameKey(name);
    if (extra.count(key) != 0) return true;
    if (!used) return false;
    for (POSITION pos = used->GetHeadPosition(); pos;) {
      // GetNext also moves pos on, so it must be called exactly once per turn.
      if (NameKey(KxTableEntryName(used->GetNext(pos))) == key) return true;
    }
    return false;
  }

  bool UsesLayer(const CString& name) const { return Holds(m_layers.get(), m_layerNames, name); }
  bool UsesTextStyle(const CString& name) const { return Holds(m_textStyles.get(), {}, name); }
  bool UsesDimStyle(const CString& name) const { return Holds(m_dimStyles.get(), {}, name); }
  bool UsesBlock(const CString& name) const { return Holds(m_blocks.get(), {}, name); }

 private:
  KxObjectRef<CKxObList> m_layers;
  KxObjectRef<CKxObList> m_textStyles;
  KxObjectRef<CKxObList> m_dimStyles;
  KxObjectRef<CKxObList> m_blocks;
  std::set<std::u16string> m_layerNames;
};

// Empties out for referring: members it owned are let go of first, so
// nothing leaks.
void PrepareOutList(CKxObList& out) {
  out.ReleaseAllIfOwner();
  out.RemoveAll();
  // Switched off only after the release above, because ReleaseAllIfOwner depends on this flag and
  // would otherwise leave the old members' references standing.
  out.SetOwnsObjects(false);
  out.SetAssignHandles(false);
}

// Puts into out each entry that isKept turns down. The entries are only referred to, so out is
// good for no longer than the table keeps them.
template <class IsKept>
void ListUnused(const CKxObList& table, CKxObList& out, const IsKept& isKept) {
  for (POSITION pos = table.GetHeadPosition(); pos;) {
    CKxObject* entry = table.GetNext(pos);
    if (entry && !isKept(KxTableEntryName(entry))) out.AddTail(entry);
  }
}

bool SameName(const CString& a, const CString& b) { return a.CompareNoCase(b.GetString()) == 0; }

}  // namespace

// Works in three steps: empty the lists asked for, gather what the figures use, then list the
// entries that are neither used nor protected. A null argument means the table is not wanted.
// Nothing is erased here; that is left to the caller.
void CQUARNDataBase::PurgeTables(CKxObList* layers, CKxObList* textStyles, CKxObList* dimStyles,
                                 CKxObList* blocks) const {
  for (CKxObList* out : {layers, textStyles, dimStyles, blocks}) {
    if (out) PrepareOutList(*out);
  }
  // Comes after the lists are emptied, so a released drawing yields empty lists and not the
  // caller's old contents.
  if (m_tables.IsReleased()) return;

  UsedEntries used(layers != nullptr, textStyles != nullptr, dimStyles != nullptr, blocks != nullptr);
  used.AddFigures(GetModelEntities());
  // Every block is asked, whether or not anything inserts it. A layer whose only figure lies in an
  // uninserted block therefore counts as used, and can be listed only by a later run, once that
  // block is gone.
  for (CKxFigure& block : KxLiveMembers<CKxFigure>(GetBlocks())) {
    used.AddFigure(block);
    // Until blocks report their own entities, their entities are asked here.
    if (const CKxObList* entities = block.GetEntityList()) used.AddFigures(*entities);
  }
  // Only the entities on a layout are asked, not the layout itself, unlike the blocks above.
  for (const CKxFigure& layout : KxLiveMembers<CKxFigure>(m_tables.GetLayouts())) {
    if (const CKxObList* entities = layout.GetEntityList()) used.AddFigures(*entities);
  }

  if (layers) {
    const CString active = GetActiveLayerName();
    // Suppose the table holds the default layer, WALL, DOOR and TEMP, DOOR is active, and one
    // figure lies on "wall". The default layer and DOOR are kept by name, WALL is kept because the
    // figure's layer was stored in upper case, and only TEMP is listed, provided no figure reports
    // it through AddLayers. The two plain comparisons come first, which spares the walk through
    // the used list.
    ListUnused(GetLayers(), *layers, [&](const CString& name) {
      return SameName(name, kKxDefaultLayerName) || SameName(name, active) || used.UsesLayer(name);
    });
  }
  if (textStyles) {
    const CString active = GetActiveTextStyleName();
    // The standard style and the active one stay even when no figure uses them, so the drawing
    // does not lose its current style.
    ListUnused(GetTextStyles(), *textStyles, [&](const CString& name) {
      return SameName(name, kKxStandardStyleName) || SameName(name, active) || used.UsesTextStyle(name);
    });
  }
  if (dimStyles) {
    const CString active = GetActiveDimStyleName();
    ListUnused(GetDimStyles(), *dimStyles, [&](const CString& name) {
      return SameName(name, kKxStandardStyleName) || SameName(name, active) || used.UsesDimStyle(name);
    });
  }
  if (blocks) {
    // Blocks have no active entry to protect; two fixed dimension block names are kept instead,
    // even when no figure reports them.
    ListUnused(GetBlocks(), *blocks, [&](const CString& name) {
      return SameName(name, kKxDefaultDimBlockName) || SameName(name, kKxNoneDimBlockName) || used.UsesBlock(name);
    });
  }
}
