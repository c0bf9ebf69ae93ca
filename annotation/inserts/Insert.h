#pragma once

// CKxInsert: a block reference -- one block of the block table placed in an
// entity list at an insertion point, with three axis scales, a rotation
// about its extrusion axis and an optional rectangular array (counts and
// spacings are carried, never expanded). The block is named, not held.
// Object-type code 5.
//
// This is the insert's data, its records and the block it makes others
// keep; extents, grips, transforms and explode through the block's matrix
// come with the insert's own operations, and until then the figure
// defaults answer. The attribute list stays empty
// until attributes exist as a kind.

#include "core/figure/Figure.h"
#include "core/figure/FigureOverrides.h"
#include "core/geometry/Point3d.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CUndo;

class CKxInsert : public CKxFigure {
  DECLARE_DYNCREATE(CKxInsert)

 public:
  static constexpr const char16_t* kTypeName = u"KXINSERT";

  // No block name, at the origin, scales 1, no rotation, no array.
  CKxInsert();
  ~CKxInsert() override;

  // --- records ------------------------------------------------------------------
  // SerializeNative: the common record; below 3.4 (from 2.8) the extrusion;
  // the block name in the drawing's code page; insertion x, y, z (z from
  // 2.0); rotation; X, Y, Z scale (Z from 3.0); from 4.0 row and column
  // counts and spacings; the attribute list. Doubles by the native rule.
  // SerializeInternet: the common internet record; below 3.4 the extrusion
  // as raw doubles; the block name; insertion point, rotation and the three
  // scales by the plain rule; the attribute list. No array fields.
  // SaveUndo: the common part, then (modes from 2) block name, point,
  // rotation, scales, counts, spacings and the number of attributes.
  // ReadUndo: false at the first short read; the fields change only when all
  // came.
  KX_FIGURE_RECORD_OVERRIDES;

  // --- the figure contract ------------------------------------------------------------
  // A free copy of the figure properties and every field of the insert.
  CKxFigure* Clone() override;
  // The block it names joins target (a clone for a table that owns its
  // members) with the blocks that block's entities name, unless target has
  // a block of that name; 1 when it joined. The purge keeps what this adds.
  LONG AddBlocks(CKxObList* target) override;

  // --- fields (stores without undo record or modified mark) -------------------------
  const CString& GetBlockName() const { return m_blockName; }
  void SetBlockNameValue(const CString& name) { m_blockName = name; }
  const KxPoint3d& GetInsertionPoint() const { return m_insertionPoint; }
  void SetInsertionPointValue(const KxPoint3d& point) { m_insertionPoint = point; }
  double GetRotation() const { return m_rotation; }
  void SetRotationValue(double rotation) { m_rotation = rotation; }
  double GetXScale() const { return m_xScale; }
  double GetYScale() const { return m_yScale; }
  double GetZScale() const { return m_zScale; }
  void SetScalesValue(double x, double y, double z) {
    m_xScale = x;
    m_yScale = y;
    m_zScale = z;
  }
  WORD GetRowCount() const { return m_rowCount; }
  WORD GetColumnCount() const { return m_columnCount; }
  double GetRowSpacing() const { return m_rowSpacing; }
  double GetColumnSpacing() const { return m_columnSpacing; }
  void SetArrayValue(WORD rows, WORD columns, double rowSpacing, double columnSpacing) {
    m_rowCount = rows;
    m_columnCount = columns;
    m_rowSpacing = rowSpacing;
    m_columnSpacing = columnSpacing;
  }
  // The live attributes (none until attributes exist as a kind).
  INT_PTR GetNumOfAttributes() const { return m_attributes->GetCount(); }

 private:
  // The list record of the attributes: written as it stands (empty); a
  // record that holds any is refused as damaged.
  void ExchangeAttributes(CKxArchive& archive, bool internet);
  // After a read: a NaN extrusion becomes the default; a leading "*" of the
  // block name goes.
  void NormalizeAfterRead();

  KxObjectRef<CKxObList> m_attributes;
  double m_rotation = 0.0;
  double m_yScale = 1.0;
  double m_xScale = 1.0;
  double m_zScale = 1.0;
  CString m_blockName;
  KxPoint3d m_insertionPoint;
  WORD m_rowCount = 0;
  WORD m_columnCount = 0;
  double m_rowSpacing = 0.0;
  double m_columnSpacing = 0.0;
};
