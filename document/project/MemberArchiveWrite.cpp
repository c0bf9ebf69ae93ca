#include "document/project/MemberArchiveWrite.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "document/project/ProjectFormat.h"
#include "platform/mfc/File.h"
#include "platform/mfc/MemFile.h"

namespace {

// false when the file cannot be opened or is too long; a read failure on
// the way raises the file exception.
bool PackFile(CArchive& archive, const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return false;
  const ULONGLONG length = file.GetLength();
  if (length > static_cast<ULONGLONG>(std::numeric_limits<LONG>::max())) return false;
  archive << static_cast<LONG>(length);
  std::array<BYTE, 65536> chunk;
  ULONGLONG left = length;
  while (left > 0) {
    const UINT wanted = static_cast<UINT>(std::min<ULONGLONG>(left, chunk.size()));
    // A file that shrank since its length was taken cannot be packed whole.
    if (file.Read(chunk.data(), wanted) != wanted) return false;
    archive.Write(chunk.data(), wanted);
    left -= wanted;
  }
  return true;
}

}  // namespace

LONG KxPackMembers(CQUARNDataBase& document, const CString& folder, const CStringArray& names,
                   std::vector<BYTE>& memberArchive) {
  if (names.GetSize() > std::numeric_limits<LONG>::max()) return kKxProjectErrorPackage;
  CMemFile file(kKxProjectWriteBuffer);
  CKxArchive archive(&file, CArchive::store, kKxProjectWriteBuffer);
  archive.SetDocument(&document);
  archive << CString(kKxMemberArchiveTag);
  archive << static_cast<LONG>(names.GetSize());
  for (INT_PTR index = names.GetSize() - 1; index >= 0; --index) {
    const CString path = folder + u"/" + names[index];
    archive << names[index];
    try {
      if (!PackFile(archive, path)) return kKxProjectErrorPackage;
    } catch (const CFileException&) {
      return kKxProjectErrorPackage;
    }
    try {
      CFile::Remove(path);
    } catch (const CFileException&) {
      // The package folder is removed as a whole at the end of the save.
    }
  }
  archive.Close();
  const std::span<const BYTE> bytes = file.GetData();
  memberArchive.assign(bytes.begin(), bytes.end());
  return kKxProjectErrorNone;
}
