/*
 * Unpacks a member archive in one forward pass: the tag, the count, then each member's name, size
 * and bytes, copied straight into a file of the extraction folder. Counts, names and sizes are
 * checked before they are used. Inner functions return a code for bad values and raise exceptions
 * for failed reads and writes, which KxExtractMembers turns into codes.
 */
#include "document/project/MemberArchiveRead.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/archive/Archive.h"
#include "document/project/ExtractionFolder.h"
#include "document/project/MemberName.h"
#include "document/project/ProjectFormat.h"
#include "document/roads/FileErrorOf.h"
#include "platform/mfc/MemFile.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

bool IsKnownName(const std::vector<CString>& names, const CString& name) {
  return std::any_of(names.begin(), names.end(), [&](const CString& known) { return known.CompareNoCase(name) == 0; });
}

// Copies in pieces of at most 65536 bytes, so memory use doesn't grow with the member: 150000
// bytes go out as 65536, 65536 and 18928. A size of 0 writes nothing, yet the empty file exists.
void CopyMember(CArchive& archive, ULONGLONG size, KxExtractionFolder::Sink& sink) {
  std::array<BYTE, 65536> chunk;
  while (size > 0) {
    const UINT wanted = static_cast<UINT>(std::min<ULONGLONG>(size, chunk.size()));
    // The size was checked against the bytes left, so a short read is damage.
    if (archive.Read(chunk.data(), wanted) != wanted) {
      AfxThrowArchiveException(CArchiveException::endOfFile, archive.m_strFileName);
    }
    sink.Write(std::span<const BYTE>(chunk.data(), wanted));
    size -= wanted;
  }
}

LONG ExtractAll(CArchive& archive, KxExtractionFolder& folder, CString& firstMember) {
  LONG count = 0;
  archive >> count;
  // Zero and negative counts are refused before the cast to unsigned. Dividing the bytes left,
  // instead of multiplying the count, cannot overflow.
  if (count <= 0 || static_cast<ULONGLONG>(count) > archive.GetRemainingBytes() / kKxMinimumMemberBytes) {
    return KX_ERR_FILE_FILEDATAERROR;
  }
  std::vector<CString> names;
  for (LONG index = 0; index < count; ++index) {
    CString stored;
    LONG size = 0;
    archive >> stored >> size;
    CString plain;
    // The order matters: plain is filled first, then compared. "a/x.dwg" followed by "b\X.DWG" is
    // refused, as both reduce to the same name but for case.
    if (!KxPlainMemberName(stored, plain) || IsKnownName(names, plain) || size < 0 ||
        static_cast<ULONGLONG>(size) > archive.GetRemainingBytes()) {
      return KX_ERR_FILE_FILEDATAERROR;
    }
    names.push_back(plain);
    // Set before the member is written, so firstMember may hold a name even when the result is an
    // error.
    if (index == 0) firstMember = plain;
    folder.WriteMember(
        plain, [&](KxExtractionFolder::Sink& sink) { CopyMember(archive, static_cast<ULONGLONG>(size), sink); });
  }
  return KX_ERR_FILE_NONE;
}

}  // namespace

LONG KxExtractMembers(CFile& memberArchive, KxExtractionFolder& folder, CString& firstMember) {
  CKxArchive archive(&memberArchive, CArchive::load, kKxProjectReadBuffer);
  CString tag;
  try {
    archive >> tag;
  } catch (const CArchiveException&) {
    tag.Empty();  // unreadable counts as no tag
  }
  if (tag != kKxMemberArchiveTag) return KX_ERR_FILE_FILEDATAERROR;
  try {
    return ExtractAll(archive, folder, firstMember);
  } catch (const CArchiveException&) {
    return KX_ERR_FILE_FILEDATAERROR;
  } catch (const CFileException& failure) {
    return KxFileErrorOf(failure);
  }
}

LONG KxExtractMembers(std::span<BYTE> memberArchive, KxExtractionFolder& folder, CString& firstMember) {
  // More than a memory file can lend was not made by this module's writer.
  if (memberArchive.size() > std::numeric_limits<UINT>::max()) return KX_ERR_FILE_FILEDATAERROR;
  // The memory file works on the caller's bytes without copying them, so they must stay in place
  // until the call returns.
  CMemFile file(memberArchive.data(), static_cast<UINT>(memberArchive.size()));
  return KxExtractMembers(file, folder, firstMember);
}
