// OpenFile and SaveFile: a file is read in the form its head shows
// (NativeFileHead) and written in the form its version (and for the bare
// forms the registry's form) asks; the roads do the rest.

#include <optional>

#include "core/util/Versions.h"
#include "document/DataBase.h"
#include "document/formats/FileFormats.h"
#include "document/persist/FileContainer.h"
#include "document/persist/NativeFileHead.h"
#include "document/persist/ReadAheadFile.h"
#include "document/roads/FileErrorOf.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

// Newer files could be anything; they are never read as a drawing.
bool IsNewerThanSupported(const KxNativeFileHead& head) {
  return head.major > kxfile::kNewestMajor ||
         KxCompareVersion(head.major, head.minor, kxfile::kNewestMajor, kxfile::kNewestMinor) > 0;
}

BOOL ReadForm(CQUARNDataBase& document, CFile& file, KxNativeForm form) {
  switch (form) {
    case KxNativeForm::kHeader:
      return kxfile::ReadHeaderForm(document, file);
    case KxNativeForm::kBareNative:
      return kxfile::ReadBareNative(document, file);
    case KxNativeForm::kBareInternet:
      break;
  }
  return kxfile::ReadBareInternet(document, file);
}

// A name of no native entry is taken as plain.
KxFileForm NativeFormOf(const CString& name) {
  const KxFileFormat* format = KxFileFormats::Get().FindForPath(name);
  return format && format->form == KxFileForm::kCompressed ? KxFileForm::kCompressed : KxFileForm::kPlain;
}

}  // namespace

BOOL CQUARNDataBase::OpenFile(const CString& name) { return OpenFile(name, NativeFormOf(name)); }

BOOL CQUARNDataBase::SaveFile(const CString& name) { return SaveFile(name, NativeFormOf(name)); }

BOOL CQUARNDataBase::OpenFile(const CString& name, KxFileForm form) {
  CFile file;
  CFileException error;
  if (!file.Open(name, CFile::modeRead | CFile::shareDenyNone, &error)) {
    SetFileError(KxFileErrorOf(error));
    return FALSE;
  }
  try {
    const std::optional<KxNativeFileHead> head = KxPeekNativeForm(file, form);
    if (!head) {
      SetFileError(KX_ERR_FILE_NONE);
      return FALSE;
    }
    if (IsNewerThanSupported(*head)) {
      SetFileError(KX_ERR_FILE_FILEDATAERROR);
      return FALSE;
    }
    file.SeekToBegin();
    KxReadAheadFile ahead(file);
    return ReadForm(*this, ahead, head->form);
  } catch (const CFileException& failure) {
    SetFileError(KxFileErrorOf(failure));
    return FALSE;
  }
}

BOOL CQUARNDataBase::SaveFile(const CString& name, KxFileForm form) {
  const LONG major = GetMajorVersion();
  const LONG minor = GetMinorVersion();
  try {
    // A file this module would refuse to open is not written either.
    if (KxCompareVersion(major, minor, kxfile::kNewestMajor, kxfile::kNewestMinor) > 0) {
      SetFileError(KX_ERR_FILE_GENERIC);
      return FALSE;
    }
    const bool compressed = form == KxFileForm::kCompressed;
    if (!kxfile::IsHeaderForm(major, minor)) {
      if (compressed) {
        kxfile::WriteBareInternet(*this, name);
      } else {
        kxfile::WriteBareNative(*this, name);
      }
    } else {
      kxfile::WriteHeaderForm(*this, name, compressed);
    }
  } catch (const CException& failure) {
    kxfile::RecordSaveFailure(*this, failure);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}
