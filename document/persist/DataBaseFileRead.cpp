// The reading roads of the container. What a failure sets in FileError is
// the same on every road: damaged framing or body 15 (or what a record
// named), a stream that does not inflate 19, memory that cannot be had 16.

#include <new>

#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "document/compress/CompressedBody.h"
#include "document/persist/FileContainer.h"
#include "document/pictures/GlobalBlock.h"
#include "document/pictures/PreviewDib.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"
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

// A body that fails reads the same on every road: what a record named
// through the archive, else damaged data; running out of memory is no
// damage and says so.
BOOL ReadBody(CQUARNDataBase& document, CKxArchive& archive, bool internet) {
  try {
    if (internet) {
      document.SerializeInternet(archive);
    } else {
      document.SerializeNative(archive);
    }
  } catch (const CMemoryException&) {
    return Fail(document, KX_ERR_FILE_MEMALLOC);
  } catch (const std::bad_alloc&) {
    return Fail(document, KX_ERR_FILE_MEMALLOC);
  } catch (const CException&) {
    const LONG code = archive.GetReadError();
    return Fail(document, code ? code : KX_ERR_FILE_FILEDATAERROR);
  }
  return TRUE;
}

// The count bytes at the file's position as one zlib stream that inflates to
// the body, read as it inflates. header, when given, is the archive of the
// container whose version and old-floats switch the body starts with.
BOOL ReadStreamedBody(CQUARNDataBase& document, CFile& file, ULONGLONG count, bool internet, const CKxArchive* header) {
  const KxStreamedRead outcome = KxReadCompressed(file, count, [&](CFile& inflated) {
    CKxArchive archive(&inflated, CArchive::load, kReadBufferBytes);
    Attach(archive, document, file);
    if (header) {
      archive.SetVersion(header->GetMajorVersion(), header->GetMinorVersion());
      archive.SetOldFloats(header->IsOldFloats());
    }
    return ReadBody(document, archive, internet) != FALSE;
  });
  if (outcome == KxStreamedRead::streamFailed) return Fail(document, KX_ERR_FILE_UNCOMPRESSERROR);
  return outcome == KxStreamedRead::read ? TRUE : FALSE;
}

// The i32 length L and L bytes of one zlib stream that inflates to the body.
BOOL ReadCompressedBody(CQUARNDataBase& document, CKxArchive& archive, CFile& file) {
  ULONGLONG count = 0;
  try {
    LONG length = 0;
    archive >> length;
    // A stream longer than the file cannot be whole; nothing is read for it.
    if (length < 0 || static_cast<ULONGLONG>(length) > archive.GetRemainingBytes()) {
      return Fail(document, KX_ERR_FILE_UNCOMPRESSERROR);
    }
    count = static_cast<ULONGLONG>(length);
    // The file then stands where the stream starts.
    archive.Flush();
  } catch (const CException&) {
    return Fail(document, KX_ERR_FILE_UNCOMPRESSERROR);
  }
  return ReadStreamedBody(document, file, count, false, &archive);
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
    const KxGlobalBlock droppedPreview(ReadPreviewDib(archive));  // the preview is not kept
    archive >> compressed;
    archive.SetOldFloats(compressed != 0);
    if (archive.IsAtLeast(4, 1)) document.ReadFileProperties(archive);
  } catch (const CMemoryException&) {
    return Fail(document, KX_ERR_FILE_MEMALLOC);
  } catch (const CException&) {
    // A header cut short or holding impossible sizes is damaged framing.
    return Fail(document, KX_ERR_FILE_FILEDATAERROR);
  }
  if (compressed != 0) return ReadCompressedBody(document, archive, file);
  archive.SetOldFloats(false);
  return ReadBody(document, archive, false);
}

BOOL ReadBareNative(CQUARNDataBase& document, CFile& file) {
  CKxArchive archive(&file, CArchive::load, kReadBufferBytes);
  Attach(archive, document, file);
  archive.SetOldFloats(false);
  return ReadBody(document, archive, false);
}

BOOL ReadBareInternet(CQUARNDataBase& document, CFile& file) {
  ULONGLONG length = 0;
  try {
    length = file.GetLength();
  } catch (const CException&) {
    return Fail(document, KX_ERR_FILE_UNCOMPRESSERROR);
  }
  return ReadStreamedBody(document, file, length, true, nullptr);
}

}  // namespace kxfile
