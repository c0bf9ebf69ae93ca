#include "document/project/ProjectHeaderWrite.h"

#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "document/persist/FileContainer.h"
#include "document/project/ProjectFormat.h"
#include "platform/mfc/String.h"

void KxWriteProjectFile(CKxArchive& archive, CQUARNDataBase& document, std::span<const BYTE> compressed) {
  const LONG major = document.GetMajorVersion();
  const LONG minor = document.GetMinorVersion();
  archive.SetVersion(major, minor);
  archive << major << minor;
  archive << CString(kKxProjectTag);
  kxfile::WritePreview(archive);  // as the native container writes it
  archive << LONG{1};
  if (archive.IsAtLeast(4, 1)) document.WriteFileProperties(archive);
  archive << static_cast<LONG>(compressed.size());
  if (!compressed.empty()) archive.Write(compressed.data(), static_cast<UINT>(compressed.size()));
}
