#pragma once

// Reading helpers of the table records: every size taken from a file is held
// against the bytes that remain before anything is allocated for it.

#include "core/archive/Archive.h"
#include "platform/win32/Types.h"

// Reads exactly count bytes or raises the end-of-file archive exception.
void KxReadExact(CArchive& archive, void* buffer, UINT count);

// Raises the end-of-file archive exception unless count records of at least
// minimumRecordBytes each can still be read.
void KxCheckRecordsFit(const CArchive& archive, ULONGLONG count, ULONGLONG minimumRecordBytes);

// A record whose content makes no sense: the generic archive exception.
[[noreturn]] void KxThrowDamagedRecord(const CArchive& archive);
