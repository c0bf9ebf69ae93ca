/*
 * Gathers the distinct extended property names used in a drawing into one string list. The
 * document-wide function walks the model layout, the model's entities, the tables, the blocks and
 * the layouts, and passes the same list to each step, so duplicates are dropped across the whole
 * drawing.
 */
#include "document/automation/XPropertyNames.h"

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectKind.h"
#include "core/util/StringLists.h"
#include "core/xproperty/XProperty.h"
#include "core/xproperty/XPropertyList.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"

namespace {

// Reads the members' own properties only and does not descend into entities that members may hold.
void CollectFromList(const CKxObList& list, CStringArray& names) {
  for (CKxPrimary& member : KxLiveMembers<CKxPrimary>(list)) KxCollectXPropertyNames(member, names);
}

// The object, then the entities it holds (a block's or a layout's).
void CollectWithEntities(CKxPrimary& object, CStringArray& names) {
  KxCollectXPropertyNames(object, names);
  // An object that is not a figure, or a figure without an entity list, adds just its own names.
  if (const CKxFigure* figure = KxObjectAs<CKxFigure>(&object)) {
    if (const CKxObList* entities = figure->GetEntityList()) CollectFromList(*entities, names);
  }
}

}  // namespace

void KxCollectXPropertyNames(const CKxPrimary& object, CStringArray& names) {
  for (CKxXProperty& property : KxLiveMembers<CKxXProperty>(object.GetXProperties())) {
    CString name = CString::FromUtf8(property.GetName());
    // The search ignores case and the first spelling wins: after "Color", a later "COLOR" is not
    // added.
    if (!KxFindStringNoCase(names, name)) names.Add(name);
  }
}

void KxCollectDrawingXPropertyNames(const CQUARNDataBase& document, CStringArray& names) {
  // Checked first because the steps below reach into the tables. After their release the list
  // stays as it was.
  if (KxDrawingTables::Of(document).IsReleased()) return;
  // Only the layout's own properties are read here; its entities follow through GetModelEntities.
  KxCollectXPropertyNames(KxDrawingTables::Of(document).GetModelLayout(), names);
  CollectFromList(document.GetModelEntities(), names);
  CollectFromList(document.GetLayers(), names);
  CollectFromList(document.GetTextStyles(), names);
  CollectFromList(document.GetDimStyles(), names);
  for (CKxPrimary& block : KxLiveMembers<CKxPrimary>(document.GetBlocks())) CollectWithEntities(block, names);
  for (CKxPrimary& layout : KxLiveMembers<CKxPrimary>(KxDrawingTables::Of(document).GetLayouts()))
    CollectWithEntities(layout, names);
}
