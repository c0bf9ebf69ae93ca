/*
 * Implements records, undo, cloning and explosion once for kinds described by a field table. Each
 * record runs in a fixed order of figure part, table, then fill, and reader and writer must agree
 * on it. Kinds without a fill group drop the fill steps at compile time, so they need no Fill
 * member.
 */
#pragma once

// The members of KxTableFigure<Kind> (TableFigure.h). A kind's records file
// includes this after its own header and instantiates the template once:
//
//   template class KxTableFigure<CKxArc>;

#include "core/archive/Archive.h"
#include "core/record/FieldTable.h"
#include "core/undo/Undo.h"
#include "entities/common/LayerCopy.h"
#include "entities/common/TableFigure.h"
#include "entities/common/fill/FillExplode.h"

template <class Kind>
void KxTableFigure<Kind>::SerializeNative(CKxArchive& archive) {
  CKxFigure::SerializeNative(archive);
  Kind::StoredFields().SerializeNative(archive, Self());
  if constexpr (kHasFill) Self().Fill().SerializeNative(archive, Kind::kFillNameGate);
  // The hook runs after the last part is read, so an override sees the complete figure.
  if (archive.IsLoading()) AfterRecordRead(false);
}

template <class Kind>
void KxTableFigure<Kind>::SerializeInternet(CKxArchive& archive) {
  CKxFigure::SerializeInternet(archive);
  Kind::StoredFields().SerializeInternet(archive, Self());
  if constexpr (kHasFill) Self().Fill().SerializeInternet(archive);
  if (archive.IsLoading()) AfterRecordRead(true);
}

template <class Kind>
LONG KxTableFigure<Kind>::SaveUndo(CUndo* undo, int mode) {
  if (!CKxFigure::SaveUndo(undo, mode)) return 0;
  // Below this mode only the figure's part is written, and ReadUndo stops at the same mode to stay
  // in step.
  if (mode >= static_cast<int>(kUndoModified)) {
    Kind::StoredFields().WriteUndo(*undo, Self());
    if constexpr (kHasFill) Self().Fill().WriteUndo(*undo);
  }
  return 1;
}

template <class Kind>
bool KxTableFigure<Kind>::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  bool whole = Kind::StoredFields().ReadUndo(*undo, Self());
  // The fill's part follows the table's, so it is not read once the table has failed;
  // AfterUndoRead still runs before false is returned.
  if constexpr (kHasFill) whole = whole && Self().Fill().ReadUndo(*undo);
  AfterUndoRead();
  return whole;
}

template <class Kind>
CKxFigure* KxTableFigure<Kind>::Clone() {
  // The copy starts as a default Kind, so a member outside the common properties, the table and
  // the fill keeps its default.
  auto* clone = new Kind;
  clone->CopyProperties(this);
  Kind::StoredFields().CopyFields(*clone, Self());
  if constexpr (kHasFill) clone->Fill().CopyFrom(Self().Fill());
  return clone;
}

template <class Kind>
LONG KxTableFigure<Kind>::AddBlocks(CKxObList* target) {
  if constexpr (kHasFill) return Self().Fill().AddBlocks(target);
  return CKxFigure::AddBlocks(target);
}

template <class Kind>
LONG KxTableFigure<Kind>::AddLayers(CKxObList* target) {
  // Passing true adds a clone, which leaves the layer in its own table.
  return KxCopyLayerInto(*this, target, true);
}

template <class Kind>
void KxTableFigure<Kind>::Explode(CKxObList& target, LONG keep, LONG addToOwner) {
  if constexpr (kHasFill) {
    KxExplodeFill(*this, Self().Fill(), target, keep, addToOwner);
  } else {
    CKxFigure::Explode(target, keep, addToOwner);
  }
}
