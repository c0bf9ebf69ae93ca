// The reading roads of the container. What a failure sets in FileError
// differs by road: damaged framing is 15, a stream that does not inflate 19,
// and a body that fails after inflation or on a bare road keeps what the body
// itself recorded.

#include <vector>

#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "document/persist/FileContainer.h"
#include "document/persist/FileInflate.h"
#include "document/pictures/DibBlock.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"
#include "typelib/generated/fileerrors_constants.h"

namespace kxfile {

namespace {

BOOL Fail(CQUARNDataBase& document, LONG code) {
  document.SetFileError(code);
  return FALSE;
}

void Attach(CKxArchive& archive, CQUARNDataBase& document, const CFile& file) {
  archive.SetDocument(&document);
  archive.m_strFileName = file.GetFilePath();
}

BOOL ReadBody(CQUARNDataBase& document, CKxArchive& archive, bool internet) {
  try {
    if (internet) {
      document.SerializeInternet(archive);
    } else {
      document.SerializeNative(archive);
    }
  } catch (const CException&) {
    return FALSE;
  }
  return TRUE;
}

// An inflated body, read from memory. header, when given, is the archive of
// the container whose version and old-floats switch the body starts with.
BOOL ReadInflated(CQUARNDataBase& document, std::vector<BYTE>& body, const CFile& file, bool internet,
                  const CKxArchive* header) {
  CMemFile memory(body.data(), static_cast<UINT>(body.size()));
  memory.SetFilePath(file.GetFilePath());
  CKxArchive archive(&memory, CArchive::load, kReadBufferBytes);
  Attach(archive, document, memory);
  if (header) {
    archive.SetVersion(header->GetMajorVersion(), header->GetMinorVersion());
    archive.SetOldFloats(header->IsOldFloats());
  }
  return ReadBody(document, archive, internet);
}

// The i32 length L and L bytes of one zlib stream that inflates to the body.
BOOL ReadCompressedBody(CQUARNDataBase& document, CKxArchive& archive, CFile& file) {
  std::vector<BYTE> body;
  try {
    LONG length = 0;
    archive >> length;
    // A stream longer than the file cannot be whole; nothing is allocated for it.
    if (length < 0 || static_cast<ULONGLONG>(length) > archive.GetRemainingBytes()) {
      return Fail(document, KX_ERR_FILE_UNCOMPRESSERROR);
    }
    // The file then stands where the stream starts.
    archive.Flush();
    if (!InflateFileBytes(file, static_cast<ULONGLONG>(length), body)) {
      return Fail(document, KX_ERR_FILE_UNCOMPRESSERROR);
    }
  } catch (const CException&) {
    return Fail(document, KX_ERR_FILE_UNCOMPRESSERROR);
  }
  return ReadInflated(document, body, file, false, &archive);
}

}  // namespace

BOOL ReadHeaderForm(CQUARNDataBase& document, CFile& file) {
  CKxArchive archive(&file, CArchive::load, kReadBufferBytes);
  Attach(archive, document, file);
  LONG compressed = 0;
  try {
    LONG major = 0;
    LONG minor = 0;
    archive >> major >> minor;
    document.SetNativeVersion(major, minor);
    archive.SetVersion(major, minor);
    CString tag;
    archive >> tag;
    if (tag != kTag) return Fail(document, KX_ERR_FILE_FILEDATAERROR);
    KxReadDibBlock(archive);  // the preview is not kept
    archive >> compressed;
    archive.SetOldFloats(compressed != 0);
    if (archive.IsAtLeast(4, 1)) document.ReadFileProperties(archive);
  } catch (const CException&) {
    // A header cut short or holding impossible sizes is damaged framing.
    return Fail(document, KX_ERR_FILE_FILEDATAERROR);
  }
  if (compressed != 0) return ReadCompressedBody(document, archive, file);
  archive.SetOldFloats(false);
  if (!ReadBody(document, archive, false)) return Fail(document, KX_ERR_FILE_FILEDATAERROR);
  return TRUE;
}

BOOL ReadBareNative(CQUARNDataBase& document, CFile& file) {
  CKxArchive archive(&file, CArchive::load, kReadBufferBytes);
  Attach(archive, document, file);
  archive.SetOldFloats(false);
  return ReadBody(document, archive, false);
}

BOOL ReadBareInternet(CQUARNDataBase& document, CFile& file) {
  std::vector<BYTE> body;
  try {
    if (!InflateFileBytes(file, file.GetLength(), body)) return Fail(document, KX_ERR_FILE_UNCOMPRESSERROR);
  } catch (const CException&) {
    return Fail(document, KX_ERR_FILE_UNCOMPRESSERROR);
  }
  return ReadInflated(document, body, file, true, nullptr);
}

}  // namespace kxfile
