#pragma once

// KxTableRecord<Kind, Base>: the figure base of a table record (a style, a
// block, a layout) whose own fields are one field table
// (Kind::StoredFields(), core/record/FieldTable.h). It writes once what
// every such record would repeat:
//
//   class CKxLayer : public KxTableRecord<CKxLayer> {
//
// - the native record: the table-record head (from 4.5 the progress tick,
//   label, handle and extended properties; before it the common figure
//   record), then the table; the internet record: the table alone;
// - a record's name read is noted before the read, so that a record cut
//   after the name leaves no stale name look-up;
// - the undo record: the common figure part, then from mode 2 the table,
//   read whole into a scratch record before the record takes it over;
// - the copy: a new Kind with the common properties and the table's fields.
//
// What a record adds (its entities, a flag recomputed, a font resolved) is
// one of the hooks below. The members are defined in TableRecordMembers.h,
// which the record's records file includes before instantiating the
// template for its kind.

#include "core/figure/Figure.h"
#include "core/figure/FigureOverrides.h"
#include "core/record/FieldTable.h"
#include "document/tables/NamedTableEntry.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CUndo;

// The head of the native record of a table record; loading takes the
// archive's document first.
void KxSerializeTableRecordHead(CKxFigure& figure, CKxArchive& archive);

template <class Kind, class Base = CKxFigure>
class KxTableRecord : public Base, public KxNamedTableEntry {
 public:
  // SaveUndo: the common undo record, then for modes from 2 the table's undo
  // fields. ReadUndo: false at the first short read, with nothing of the
  // record's own changed.
  KX_FIGURE_RECORD_OVERRIDES;
  // A free copy (no table, no handle) under the same name.
  CKxFigure* Clone() override;

 protected:
  using Base::Base;

  // The head of the native record before the table.
  virtual void SerializeNativeHead(CKxArchive& archive) { KxSerializeTableRecordHead(*this, archive); }
  // Before either archive record is written.
  virtual void BeforeRecordWritten() {}
  // What follows the table in an archive record.
  virtual void SerializeAfterFields(CKxArchive& /*archive*/, KxRecordForm /*form*/) {}
  // After an archive record was read.
  virtual void AfterRecordRead(KxRecordForm /*form*/) {}
  // After a whole undo record was read.
  virtual void AfterUndoRead() {}
  // After the copy took the figure's properties and the table's fields.
  virtual void AfterCopy(Kind& /*clone*/) const {}

 private:
  void SerializeRecord(CKxArchive& archive, KxRecordForm form);
  Kind& Self() { return static_cast<Kind&>(*this); }
  const Kind& Self() const { return static_cast<const Kind&>(*this); }
};

// A table record whose entry name is a field of its own (a style, a block);
// its field table names it as the kind's: KxText<S>("Name", &S::m_name).
template <class Kind, class Base = CKxFigure>
class KxNamedTableRecord : public KxTableRecord<Kind, Base> {
 public:
  CString GetTableEntryName() const override { return m_name; }
  bool SetTableEntryName(const CString& name) override {
    SetNameValue(name);
    return true;
  }

  // The store without undo record or modified mark.
  const CString& GetName() const { return m_name; }
  void SetNameValue(const CString& name) {
    m_name = name;
    this->NoteNameChanged();
  }

 protected:
  KxNamedTableRecord(DWORD typeCode, const char16_t* typeName, const CString& name = {})
      : KxTableRecord<Kind, Base>(typeCode, typeName), m_name(name) {}

  CString m_name;
};
