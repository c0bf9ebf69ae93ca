/*
 * Writes the uncompressed front of a project container from the document's own version, in the
 * order KxReadProjectHeader expects, and leaves the payload to the caller.
 */
#include "document/project/ProjectHeaderWrite.h"

#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "document/persist/FileContainer.h"
#include "document/project/ProjectFormat.h"
#include "platform/mfc/String.h"

void KxWriteProjectHeader(CKxArchive& archive, CQUARNDataBase& document) {
  const LONG major = document.GetMajorVersion();
  const LONG minor = document.GetMinorVersion();
  // Must precede the IsAtLeast test below, so that the properties block is present exactly when
  // the stored version promises it.
  archive.SetVersion(major, minor);
  archive << major << minor;
  archive << CString(kKxProjectTag);
  kxfile::WritePreview(archive, document, kxfile::KxPreviewRule::kContainer);  // as the native container writes it
  archive << LONG{1};
  if (archive.IsAtLeast(4, 1)) document.WriteFileProperties(archive);
}
