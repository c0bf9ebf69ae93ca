#pragma once

// Reading helpers of the table records: every size taken from a file is held
// against the bytes that remain before anything is allocated for it.

#include <utility>

#include "core/archive/Archive.h"
#include "document/tables/NamedRecords.h"
#include "platform/win32/Types.h"

// Reads exactly count bytes or raises the end-of-file archive exception.
void KxReadExact(CArchive& archive, void* buffer, UINT count);

// Raises the end-of-file archive exception unless count records of at least
// minimumRecordBytes each can still be read.
void KxCheckRecordsFit(const CArchive& archive, ULONGLONG count, ULONGLONG minimumRecordBytes);

// A record whose content makes no sense: the generic archive exception.
[[noreturn]] void KxThrowDamagedRecord(const CArchive& archive);

// A plain-record table in a native body: u32 count, then each record's own
// SerializeNative. Loading replaces the table, holds the count against
// minimumRecordBytes a record, and hands each record read to afterRead
// before it joins; a failed read keeps the records read before.
template <class Record, int kMaxRecords, class AfterRead>
void KxSerializeNamedRecords(CKxArchive& archive, KxNamedRecords<Record, kMaxRecords>& table,
                             ULONGLONG minimumRecordBytes, AfterRead afterRead) {
  if (archive.IsStoring()) {
    archive << static_cast<DWORD>(table.GetCount());
    for (int i = 0; i < table.GetCount(); ++i) table.GetAt(i)->SerializeNative(archive);
    return;
  }
  table.Clear();
  DWORD count = 0;
  archive >> count;
  KxCheckRecordsFit(archive, count, minimumRecordBytes);
  table.Reserve(count);
  for (DWORD i = 0; i < count; ++i) {
    Record record;
    record.SerializeNative(archive);
    afterRead(record);
    table.Append(std::move(record));
  }
}
