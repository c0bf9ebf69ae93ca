/*
 * Turns a project file into unpacked members in two passes over one open file. ReadHeader uses a
 * short-lived archive to find the payload and its size, then KxReadCompressed inflates it and
 * feeds KxExtractMembers. Failures come back as file error codes, with exceptions from the header
 * translated on the way.
 */
#include "document/project/ProjectUnpack.h"

#include "core/archive/Archive.h"
#include "document/compress/CompressedBody.h"
#include "document/project/MemberArchiveRead.h"
#include "document/project/ProjectFormat.h"
#include "document/project/ProjectHeaderRead.h"
#include "document/roads/FileErrorOf.h"
#include "platform/mfc/File.h"

namespace {

// The header up to the payload; the file then stands where the payload
// starts.
LONG ReadHeader(CFile& file, ULONGLONG& payloadBytes) {
  try {
    CKxArchive archive(&file, CArchive::load, kKxProjectReadBuffer);
    const LONG result = KxReadProjectHeader(archive, payloadBytes);
    // The archive reads ahead through its buffer, so it is closed before the payload is read from
    // the file directly.
    archive.Close();
    return result;
  } catch (const CArchiveException&) {
    return KX_ERR_FILE_FILEDATAERROR;
  } catch (const CFileException& readFailure) {
    return KxFileErrorOf(readFailure);
  }
}

}  // namespace

LONG KxUnpackProject(const CString& name, KxExtractionFolder& folder, CString& firstMember) {
  CFile file;
  CFileException failure;
  if (!file.Open(name, CFile::modeRead | CFile::shareDenyNone, &failure)) return KxFileErrorOf(failure);
  ULONGLONG payloadBytes = 0;
  if (const LONG result = ReadHeader(file, payloadBytes)) return result;
  LONG extracted = KX_ERR_FILE_NONE;
  const KxStreamedRead outcome = KxReadCompressed(file, payloadBytes, [&](CFile& memberArchive) {
    // The callback can only return success or failure, so the exact code is kept outside it.
    extracted = KxExtractMembers(memberArchive, folder, firstMember);
    return extracted == KX_ERR_FILE_NONE;
  });
  // A broken stream outranks whatever error the extraction met because of it.
  if (outcome == KxStreamedRead::streamFailed) return KX_ERR_FILE_UNCOMPRESSERROR;
  return extracted;
}
