// The writing roads of the container. Every road writes the whole file into
// a new file beside the target and renames it into place at the end; a body
// that is compressed is made in memory first.

#include <climits>
#include <vector>

#include "core/archive/Archive.h"
#include "document/DataBase.h"
#include "document/persist/FileContainer.h"
#include "document/persist/FileInflate.h"
#include "document/persist/FileReplacement.h"
#include "platform/mfc/MemFile.h"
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

// The body made in memory and deflated; a failing compression is 19, and so
// is a failing native body.
std::vector<BYTE> DeflatedBody(CQUARNDataBase& document, const CString& name, bool internet) {
  CMemFile memory(kWriteBufferBytes);
  try {
    CKxArchive archive(&memory, kStoreMode, kWriteBufferBytes);
    Prepare(archive, document, name);
    if (internet) {
      document.SerializeInternet(archive);
    } else {
      archive.SetOldFloats(true);
      document.SerializeNative(archive);
    }
    archive.Close();
  } catch (const CException&) {
    // The internet body's failure is a write failure like any other.
    if (internet) throw;
    throw FileErrorException(KX_ERR_FILE_UNCOMPRESSERROR);
  }
  std::vector<BYTE> stream;
  if (!DeflateBytes(memory.GetData(), stream) || stream.size() > static_cast<std::size_t>(LONG_MAX)) {
    throw FileErrorException(KX_ERR_FILE_UNCOMPRESSERROR);
  }
  return stream;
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
  const std::vector<BYTE> stream = DeflatedBody(document, name, true);
  target.GetFile().Write(stream.data(), static_cast<UINT>(stream.size()));
  target.Commit();
}

void WriteHeaderForm(CQUARNDataBase& document, const CString& name, bool compressed) {
  // The target is made first: a folder that takes no file fails before the
  // body is made.
  FileReplacement target(name);
  const std::vector<BYTE> stream = compressed ? DeflatedBody(document, name, false) : std::vector<BYTE>();
  CKxArchive archive(&target.GetFile(), kStoreMode, kWriteBufferBytes);
  Prepare(archive, document, name);
  archive << static_cast<LONG>(document.GetMajorVersion()) << static_cast<LONG>(document.GetMinorVersion());
  WriteTag(archive);
  WritePreview(archive);
  archive.SetOldFloats(compressed);
  archive << static_cast<LONG>(compressed ? 1 : 0);
  if (archive.IsAtLeast(4, 1)) document.WriteFileProperties(archive);
  if (compressed) {
    archive << static_cast<LONG>(stream.size());
    archive.Write(stream.data(), static_cast<UINT>(stream.size()));
  } else {
    document.SerializeNative(archive);
  }
  archive.Close();
  target.Commit();
}

}  // namespace kxfile
