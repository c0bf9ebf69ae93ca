/*
 * Drives the archive, undo and copy work of a table record from the single field table of its
 * kind. The native and internet forms prepare differently and then meet in SerializeRecord, which
 * moves the fields and runs the hooks around them. Undo puts the common figure part before the
 * table, and reading follows the same order.
 */
#pragma once

// The members of KxTableRecord<Kind, Base> (TableRecord.h). A record's
// records file includes this after its own header and instantiates the
// template once:
//
//   template class KxTableRecord<CKxTextStyle>;

#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "core/record/FieldTable.h"
#include "core/undo/Undo.h"
#include "document/tables/TableRecord.h"

template <class Kind, class Base>
void KxTableRecord<Kind, Base>::SerializeNative(CKxArchive& archive) {
  if (archive.IsStoring()) BeforeRecordWritten();
  SerializeNativeHead(archive);
  SerializeRecord(archive, KxRecordForm::kNative);
}

template <class Kind, class Base>
void KxTableRecord<Kind, Base>::SerializeInternet(CKxArchive& archive) {
  if (archive.IsStoring()) {
    BeforeRecordWritten();
  } else {
    // This form has no head to attach the document, so it is done here, before the fields and
    // hooks run.
    this->AttachDocument(archive.GetDocument());
  }
  SerializeRecord(archive, KxRecordForm::kInternet);
}

template <class Kind, class Base>
void KxTableRecord<Kind, Base>::SerializeRecord(CKxArchive& archive, KxRecordForm form) {
  const bool loading = archive.IsLoading();
  if (loading) NoteNameChanged();
  if (form == KxRecordForm::kNative) {
    Kind::StoredFields().SerializeNative(archive, Self());
  } else {
    Kind::StoredFields().SerializeInternet(archive, Self());
  }
  SerializeAfterFields(archive, form);
  if (loading) AfterRecordRead(form);
}

template <class Kind, class Base>
LONG KxTableRecord<Kind, Base>::SaveUndo(CUndo* undo, int mode) {
  const LONG written = CKxFigure::SaveUndo(undo, mode);
  // The result is that of the common part alone; the table's fields add nothing to it. ReadUndo
  // must test the same mode limit, or it would read fields that were not written.
  if (written == 0 || mode < static_cast<int>(kUndoModified)) return written;
  Kind::StoredFields().WriteUndo(*undo, Self());
  return written;
}

template <class Kind, class Base>
bool KxTableRecord<Kind, Base>::ReadUndo(CUndo* undo, int mode) {
  if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
  if (mode < static_cast<int>(kUndoModified)) return true;
  if (!Kind::StoredFields().ReadUndoWhole(*undo, Self(), *KxMakeObject<Kind>())) return CUndo::ReadNotSupported();
  NoteNameChanged();
  AfterUndoRead();
  return true;
}

template <class Kind, class Base>
CKxFigure* KxTableRecord<Kind, Base>::Clone() {
  KxObjectRef<Kind> clone = KxMakeObject<Kind>();
  clone->CopyProperties(this);
  Kind::StoredFields().CopyFields(*clone, Self());
  AfterCopy(*clone);
  // release passes the holder's reference to the caller.
  return clone.release();
}
