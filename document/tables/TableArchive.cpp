/*
 * Guards the loading of table records: a short read, a count too large for the bytes left or
 * senseless content ends in an archive exception carrying the file's name.
 */
#include "document/tables/TableArchive.h"

#include "platform/mfc/ArchiveException.h"

void KxReadExact(CArchive& archive, void* buffer, UINT count) {
  if (archive.Read(buffer, count) != count)
    AfxThrowArchiveException(CArchiveException::endOfFile, archive.m_strFileName);
}

void KxCheckRecordsFit(const CArchive& archive, ULONGLONG count, ULONGLONG minimumRecordBytes) {
  const ULONGLONG remaining = archive.GetRemainingBytes();
  // Dividing avoids the overflow that count * minimumRecordBytes could give. With 100 bytes left
  // and 30 a record, 3 records pass and 4 throw.
  if (minimumRecordBytes != 0 && count > remaining / minimumRecordBytes)
    AfxThrowArchiveException(CArchiveException::endOfFile, archive.m_strFileName);
}

void KxThrowDamagedRecord(const CArchive& archive) {
  AfxThrowArchiveException(CArchiveException::genericException, archive.m_strFileName);
}
