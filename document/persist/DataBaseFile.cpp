// OpenFile and SaveFile: the form a native file takes is chosen here, by the
// version (and for the bare forms by the name); the roads do the rest.

#include <zlib.h>

#include <optional>

#include "core/archive/Archive.h"
#include "core/util/Versions.h"
#include "document/DataBase.h"
#include "document/persist/FileContainer.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

struct PeekedHeader {
  LONG major = 0;
  LONG minor = 0;
  CString tag;
};

// The first two i32 and a string in either form, or nothing when the file
// is too short or the string cannot be read.
std::optional<PeekedHeader> PeekHeader(CFile& file) {
  PeekedHeader header;
  try {
    CKxArchive archive(&file, CArchive::load, kxfile::kReadBufferBytes);
    archive >> header.major >> header.minor >> header.tag;
    archive.Abort();
  } catch (const CException&) {
    return std::nullopt;
  }
  return header;
}

// RFC 1950: deflate with a window of at most 32 KiB, and a check value that
// makes the first two bytes a multiple of 31. No header starts so: its first
// byte is the low byte of a major version of 3 to 5.
bool StartsAsZlibStream(CFile& file) {
  BYTE head[2] = {};
  const bool whole = file.Read(head, sizeof head) == sizeof head;
  file.SeekToBegin();
  return whole && (head[0] & 0x0F) == Z_DEFLATED && (head[0] >> 4) <= 7 && ((head[0] << 8) | head[1]) % 31 == 0;
}

// Newer files could be anything; they are never read as a drawing.
bool IsNewerThanSupported(const PeekedHeader& header) {
  return header.major > kxfile::kNewestMajor ||
         KxCompareVersion(header.major, header.minor, kxfile::kNewestMajor, kxfile::kNewestMinor) > 0;
}

}  // namespace

BOOL CQUARNDataBase::OpenFile(const CString& name) {
  CFile file;
  CFileException error;
  if (!file.Open(name, CFile::modeRead | CFile::shareDenyNone, &error)) {
    SetFileError(error.m_cause);
    return FALSE;
  }
  // A bare .qnw is one zlib stream from its first byte; its first bytes read
  // as a version would give a major far above 5.
  try {
    if (!kxfile::EndsWithQnb(name) && StartsAsZlibStream(file)) return kxfile::ReadBareInternet(*this, file);
  } catch (const CFileException& failure) {
    SetFileError(failure.m_cause);
    return FALSE;
  }
  std::optional<PeekedHeader> header = PeekHeader(file);
  if (!header) {
    SetFileError(KX_ERR_FILE_NONE);
    return FALSE;
  }
  if (IsNewerThanSupported(*header)) {
    SetFileError(KX_ERR_FILE_FILEDATAERROR);
    return FALSE;
  }
  // A negative major is no version: the file can only be a bare form.
  if (header->major < 0) header->major = header->minor = 0;

  try {
    file.SeekToBegin();
  } catch (const CFileException& failure) {
    SetFileError(failure.m_cause);
    return FALSE;
  }
  if (kxfile::IsHeaderForm(header->major, header->minor) && header->tag == kxfile::kTag) {
    return kxfile::ReadHeaderForm(*this, file);
  }
  if (kxfile::EndsWithQnb(name)) return kxfile::ReadBareNative(*this, file);
  return kxfile::ReadBareInternet(*this, file);
}

BOOL CQUARNDataBase::SaveFile(const CString& name) {
  const LONG major = GetMajorVersion();
  const LONG minor = GetMinorVersion();
  try {
    // A file this module would refuse to open is not written either.
    if (KxCompareVersion(major, minor, kxfile::kNewestMajor, kxfile::kNewestMinor) > 0) {
      SetFileError(KX_ERR_FILE_GENERIC);
      return FALSE;
    }
    if (!kxfile::IsHeaderForm(major, minor)) {
      if (kxfile::EndsWithQnb(name)) {
        kxfile::WriteBareNative(*this, name);
      } else {
        kxfile::WriteBareInternet(*this, name);
      }
    } else {
      kxfile::WriteHeaderForm(*this, name, kxfile::EndsWithQnw(name));
    }
  } catch (const CException& failure) {
    kxfile::RecordSaveFailure(*this, failure);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}
