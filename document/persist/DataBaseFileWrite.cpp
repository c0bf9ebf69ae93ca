// The writing roads of the container. Every road writes the whole file into
// a new file beside the target and renames it into place at the end; a body
// that is compressed is deflated on its way into that file.

#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "document/compress/CompressedBody.h"
#include "document/compress/ZlibResult.h"
#include "document/persist/FileContainer.h"
#include "document/persist/FileReplacement.h"
#include "typelib/generated/fileerrors_constants.h"

namespace kxfile {

namespace {

// Storing archives drop their buffer when they go without Close: a failed
// save writes nothing more.
constexpr UINT kStoreMode = CArchive::store | CArchive::bNoFlushOnDelete;

void Prepare(CKxArchive& archive, CQUARNDataBase& document, const CString& name) {
  archive.SetDocument(&document);
  archive.SetVersion(document.GetMajorVersion(), document.GetMinorVersion());
  archive.m_strFileName = name;
}

// The body deflated on its way into file, with the stream's length first
// when asked (the header form); a failing compression is 19, and so is a
// failing native body; the internet body's failure is a write failure like
// any other, and the target's own failures keep their cause.
void WriteDeflatedBody(CQUARNDataBase& document, CFile& file, const CString& name, bool internet) {
  const auto body = [&](CFile& deflating) {
    CKxArchive archive(&deflating, kStoreMode, kWriteBufferBytes);
    Prepare(archive, document, name);
    if (internet) {
      document.SerializeInternet(archive);
      archive.Close();
      return;
    }
    archive.SetOldFloats(true);
    try {
      document.SerializeNative(archive);
      archive.Close();
    } catch (const CException&) {
      throw FileErrorException(KX_ERR_FILE_UNCOMPRESSERROR);
    }
  };
  const KxStreamedWrite stream = internet ? KxWriteCompressed(file, kCompressionLevel, body)
                                          : KxWriteLengthAndCompressed(file, kCompressionLevel, body);
  if (stream.result != kZlibOk) throw FileErrorException(KX_ERR_FILE_UNCOMPRESSERROR);
}

}  // namespace

void WriteBareNative(CQUARNDataBase& document, const CString& name) {
  FileReplacement target(name);
  CKxArchive archive(&target.GetFile(), kStoreMode, kWriteBufferBytes);
  Prepare(archive, document, name);
  archive.SetOldFloats(false);
  document.SerializeNative(archive);
  archive.Close();
  target.Commit();
}

void WriteBareInternet(CQUARNDataBase& document, const CString& name) {
  FileReplacement target(name);
  WriteDeflatedBody(document, target.GetFile(), name, true);
  target.Commit();
}

void WriteHeaderForm(CQUARNDataBase& document, const CString& name, bool compressed) {
  // The target is made first: a folder that takes no file fails before the
  // body is made.
  FileReplacement target(name);
  CFile& file = target.GetFile();
  CKxArchive archive(&file, kStoreMode, kWriteBufferBytes);
  Prepare(archive, document, name);
  archive << static_cast<LONG>(document.GetMajorVersion()) << static_cast<LONG>(document.GetMinorVersion());
  WriteTag(archive);
  WritePreview(archive, document, KxPreviewRule::kContainer);
  archive.SetOldFloats(compressed);
  archive << static_cast<LONG>(compressed ? 1 : 0);
  if (archive.IsAtLeast(4, 1)) document.WriteFileProperties(archive);
  if (compressed) {
    archive.Flush();
    WriteDeflatedBody(document, file, name, false);
  } else {
    document.SerializeNative(archive);
  }
  archive.Close();
  target.Commit();
}

}  // namespace kxfile
