#include "document/project/ProjectUnpack.h"

#include <algorithm>
#include <vector>

#include "core/archive/Archive.h"
#include "document/compress/ZlibEngine.h"
#include "document/project/MemberArchiveRead.h"
#include "document/project/ProjectFormat.h"
#include "document/project/ProjectHeaderRead.h"
#include "document/roads/FileErrorOf.h"
#include "platform/mfc/File.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

LONG ReadPayload(const CString& name, std::vector<BYTE>& payload) {
  CFile file;
  CFileException failure;
  if (!file.Open(name, CFile::modeRead | CFile::shareDenyNone, &failure)) return KxFileErrorOf(failure);
  try {
    CKxArchive archive(&file, CArchive::load, kKxProjectReadBuffer);
    const LONG result = KxReadProjectPayload(archive, payload);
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
  std::vector<BYTE> memberArchive;
  {
    std::vector<BYTE> payload;
    if (const LONG result = ReadPayload(name, payload)) return result;
    const ULONGLONG limit = std::min<ULONGLONG>(kKxInflateRatio * payload.size() + kKxInflateSlack,
                                                ZlibEngine::kDefaultOutputLimit);
    if (ZlibEngine::DecompressMemory(payload, memberArchive, limit) != 0) return KX_ERR_FILE_UNCOMPRESSERROR;
  }
  return KxExtractMembers(memberArchive, folder, firstMember);
}
