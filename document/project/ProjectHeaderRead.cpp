/*
 * Reads the front of a project container in stored order and hands back how many payload bytes may
 * be read. The version goes to the archive first, since it decides whether the properties block
 * follows. Unwanted parts are still read through, because every later field starts where the
 * previous one ends.
 */
#include "document/project/ProjectHeaderRead.h"

#include <algorithm>
#include <array>

#include "core/archive/Archive.h"
#include "document/pictures/GlobalBlock.h"
#include "document/pictures/PreviewDib.h"
#include "document/project/ProjectFormat.h"
#include "document/tables/TableArchive.h"
#include "platform/mfc/String.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

// Checks the whole count first, then reads in pieces: 10000 bytes go as 4096, 4096 and 1808.
void SkipBytes(CArchive& archive, ULONGLONG count) {
  KxCheckRecordsFit(archive, count, 1);
  std::array<BYTE, 4096> scratch;
  while (count > 0) {
    const UINT n = static_cast<UINT>(std::min<ULONGLONG>(count, scratch.size()));
    KxReadExact(archive, scratch.data(), n);
    count -= n;
  }
}

// Creation time, save time, count, then count strings of u32 length n and n
// bytes.
void SkipFileProperties(CArchive& archive) {
  DWORD creationTime = 0;
  DWORD saveTime = 0;
  DWORD count = 0;
  archive >> creationTime >> saveTime >> count;
  // Every string costs at least its four-byte length, so the count is bounded before the loop
  // trusts it.
  KxCheckRecordsFit(archive, count, sizeof(DWORD));
  for (DWORD i = 0; i < count; ++i) {
    DWORD length = 0;
    archive >> length;
    SkipBytes(archive, length);
  }
}

}  // namespace

LONG KxReadProjectHeader(CKxArchive& archive, ULONGLONG& payloadBytes) {
  LONG major = 0;
  LONG minor = 0;
  archive >> major >> minor;
  archive.SetVersion(major, minor);
  CString tag;
  archive >> tag;
  if (tag != kKxProjectTag) return KX_ERR_FILE_FILEDATAERROR;

  const KxGlobalBlock droppedPreview(ReadPreviewDib(archive));  // the preview is not kept
  LONG compressed = 0;
  archive >> compressed;
  if (archive.IsAtLeast(4, 1)) SkipFileProperties(archive);

  LONG length = 0;
  archive >> length;
  // Zero passes. A negative length has to stop here, since the cast below would turn it into a
  // huge unsigned count.
  if (length < 0) return KX_ERR_FILE_FILEDATAERROR;
  // Never more than the file holds, whatever L claims.
  payloadBytes = std::min<ULONGLONG>(static_cast<ULONGLONG>(length), archive.GetRemainingBytes());
  return KX_ERR_FILE_NONE;
}
