#include "document/project/MemberArchiveWrite.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "document/project/ProjectFormat.h"
#include "platform/mfc/File.h"
#include "platform/mfc/MemFile.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

// Up to count bytes of file; a read failure counts as none.
UINT ReadMember(CFile& file, BYTE* buffer, UINT count) {
  try {
    return file.Read(buffer, count);
  } catch (const CFileException&) {
    return 0;
  }
}

// false when the file cannot be opened, is too long or cannot be read whole;
// the archive's own failures raise its exceptions.
bool PackFile(CArchive& archive, const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return false;
  ULONGLONG length = 0;
  try {
    length = file.GetLength();
  } catch (const CFileException&) {
    return false;
  }
  if (length > static_cast<ULONGLONG>(std::numeric_limits<LONG>::max())) return false;
  archive << static_cast<LONG>(length);
  std::array<BYTE, 65536> chunk;
  ULONGLONG left = length;
  while (left > 0) {
    const UINT wanted = static_cast<UINT>(std::min<ULONGLONG>(left, chunk.size()));
    // A file that shrank since its length was taken cannot be packed whole.
    if (ReadMember(file, chunk.data(), wanted) != wanted) return false;
    archive.Write(chunk.data(), wanted);
    left -= wanted;
  }
  return true;
}

}  // namespace

LONG KxPackMembers(CQUARNDataBase& document, const CString& folder, const CStringArray& names, CFile& memberArchive) {
  if (names.GetSize() > std::numeric_limits<LONG>::max()) return KX_ERR_FILE_EXTRACTERROR;
  // Dropped, not written, when a member fails: the archive is no good then.
  CKxArchive archive(&memberArchive, CArchive::store | CArchive::bNoFlushOnDelete, kKxProjectWriteBuffer);
  archive.SetDocument(&document);
  archive << CString(kKxMemberArchiveTag);
  archive << static_cast<LONG>(names.GetSize());
  for (INT_PTR index = names.GetSize() - 1; index >= 0; --index) {
    const CString path = folder + u"/" + names[index];
    archive << names[index];
    if (!PackFile(archive, path)) return KX_ERR_FILE_EXTRACTERROR;
    try {
      CFile::Remove(path);
    } catch (const CFileException&) {
      // The package folder is removed as a whole at the end of the save.
    }
  }
  archive.Close();
  return KX_ERR_FILE_NONE;
}

LONG KxPackMembers(CQUARNDataBase& document, const CString& folder, const CStringArray& names,
                   std::vector<BYTE>& memberArchive) {
  CMemFile file(kKxProjectWriteBuffer);
  const LONG result = KxPackMembers(document, folder, names, file);
  if (result != KX_ERR_FILE_NONE) return result;
  const std::span<const BYTE> bytes = file.GetData();
  memberArchive.assign(bytes.begin(), bytes.end());
  return KX_ERR_FILE_NONE;
}
