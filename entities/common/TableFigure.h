#pragma once

// KxTableFigure<Kind>: the figure base of an entity kind whose stored fields
// are one field table (Kind::StoredFields(), core/record/FieldTable.h). It
// writes once what every such kind would repeat, so that a kind's header
// holds only what is its own:
//
//   class CKxArc : public KxTableFigure<CKxArc>, public KxFillMembers, ... {
//
// - the figure's type code and name, and the answer for its interface
//   (KxKindFigure);
// - the native, internet and undo records: the common figure part, the
//   table, then (for a kind with the fill group) the fill's part;
// - the copy: a new Kind with the common properties, the table's fields and
//   the fill;
// - the blocks its fill refers to, the copy of its layer and the explosion
//   of its fill.
//
// A kind with the fill group derives from KxFillMembers too and says where
// its native record's hatch name begins (static constexpr KxHatchNameGate
// kFillNameGate). What a kind redoes after a read is one of the hooks below.
// A kind's header reaches the figure, its kind declaration (EntityKind.h)
// and its field table through this one include. The members are defined in
// TableFigureMembers.h, which the kind's records file includes before
// instantiating the template for its kind.

#include "core/figure/Figure.h"
#include "core/figure/FigureOverrides.h"
#include "entities/common/EntityKind.h"
#include "entities/common/KindFigure.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CUndo;

template <class Kind>
class KxTableFigure : public KxKindFigure<Kind> {
 public:
  // SaveUndo: from mode 2 on, the table's undo fields, then the fill's undo
  // part.
  KX_FIGURE_RECORD_OVERRIDES;
  CKxFigure* Clone() override;
  // The blocks the fill refers to; none without the fill group.
  LONG AddBlocks(CKxObList* target) override;
  // A clone of the figure's layer joins target unless a layer of that name
  // is there; 0 when its layer does not resolve.
  LONG AddLayers(CKxObList* target) override;
  // With the fill group: the fill's pattern as lines; unless keep, the fill
  // word becomes 0 (KxExplodeFill). Without it: the figure's.
  void Explode(CKxObList& target, LONG keep, LONG addToOwner) override;
  using CKxFigure::Explode;

 protected:
  KxTableFigure() = default;
  // For a kind built on another: its own code and type name.
  KxTableFigure(DWORD typeCode, const char16_t* typeName) : KxKindFigure<Kind>(typeCode, typeName) {}

  // After a native or internet record was read.
  virtual void AfterRecordRead(bool /*internet*/) { AfterFieldsRead(); }
  // After an undo record was read, whole or cut: a cut one still moved what
  // it reached, and the cached sample points are of the old shape.
  virtual void AfterUndoRead() {
    AfterFieldsRead();
    this->DropSamplePoints();
  }
  // What every read leaves to redo: by default the cached box is stale.
  virtual void AfterFieldsRead() { this->MarkExtentsDirty(); }

 private:
  static constexpr bool kHasFill = requires { Kind::kFillNameGate; };
  Kind& Self() { return static_cast<Kind&>(*this); }
};
