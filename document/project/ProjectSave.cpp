// SaveProjectFile: packages the drawing into a fresh folder, packs that
// folder's files into a member archive and writes it compressed behind the
// native header.

#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "core/archive/Archive.h"
#include "core/util/NativePath.h"
#include "document/DataBase.h"
#include "document/compress/ZlibEngine.h"
#include "document/persist/FileReplacement.h"
#include "document/project/DrawingPackage.h"
#include "document/project/MemberArchiveWrite.h"
#include "document/project/ProjectFile.h"
#include "document/project/ProjectFormat.h"
#include "document/project/ProjectHeaderWrite.h"
#include "document/roads/FileErrorOf.h"
#include "platform/mfc/File.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

// The package folder lives only during the save; the progress starts and
// ends at 0.
class PackageScope {
 public:
  PackageScope(CQUARNDataBase& document, const CString& folder) : m_document(document), m_folder(folder) {
    m_document.SetProgress(0.0);
  }
  ~PackageScope() {
    if (const auto native = KxToNativePath(m_folder)) {
      std::error_code ignored;  // nothing to report from a destructor; the folder is ours alone
      std::filesystem::remove_all(*native, ignored);
    }
    m_document.SetProgress(0.0);
  }
  PackageScope(const PackageScope&) = delete;
  PackageScope& operator=(const PackageScope&) = delete;

 private:
  CQUARNDataBase& m_document;
  CString m_folder;
};

// Saving the drawing into the package folder renames it and clears its
// modified flag; neither may outlast the package, which is gone afterwards
// (the save road records the project's own name once the project is written).
class DrawingStateScope {
 public:
  explicit DrawingStateScope(CQUARNDataBase& document)
      : m_document(document), m_fileName(document.GetFileName()), m_modified(document.GetModifiedFlag()) {}
  ~DrawingStateScope() {
    m_document.SetFileName(m_fileName);
    m_document.SetModifiedFlag(static_cast<BOOL>(m_modified));
  }
  DrawingStateScope(const DrawingStateScope&) = delete;
  DrawingStateScope& operator=(const DrawingStateScope&) = delete;

 private:
  CQUARNDataBase& m_document;
  CString m_fileName;
  DWORD m_modified;
};

// The compressed member archive of the packaged drawing.
LONG PackageDrawing(CQUARNDataBase& document, const CString& folder, std::vector<BYTE>& compressed) {
  CStringArray files;
  {
    const DrawingStateScope state(document);
    const int packaged = ExportReferencedDrawing(document, nullptr, CString(), CString(), files, folder,
                                                 CString(u".qnw"), 100, 0);
    if (!packaged || files.IsEmpty()) return KX_ERR_FILE_EXTRACTERROR;
  }
  std::vector<BYTE> members;
  if (const LONG error = KxPackMembers(document, folder, files, members)) return error;
  if (ZlibEngine::CompressMemory(members, compressed, kKxProjectCompressionLevel) != 0 ||
      compressed.size() > static_cast<std::size_t>(std::numeric_limits<LONG>::max())) {
    return KX_ERR_FILE_COMPRESSERROR;
  }
  return KX_ERR_FILE_NONE;
}

// Written beside the target and renamed over it only when complete, so a
// failed save never destroys the file that was there. A target that cannot
// be made gives its cause; failures while writing raise the file or archive
// exception for the save road.
LONG WriteProjectFile(CQUARNDataBase& document, const CString& name, std::span<const BYTE> compressed) {
  std::optional<kxfile::FileReplacement> replacement;
  try {
    replacement.emplace(name);
  } catch (const CFileException& failure) {
    return KxFileErrorOf(failure);
  }
  {
    CKxArchive archive(&replacement->GetFile(), CArchive::store, kKxProjectWriteBuffer);
    archive.SetDocument(&document);
    KxWriteProjectFile(archive, document, compressed);
    archive.Close();
  }
  replacement->Commit();
  return KX_ERR_FILE_NONE;
}

}  // namespace

int SaveProjectFile(CQUARNDataBase& document, const CString& name) {
  CString folder;
  if (!MakeExtractionFolder(name, folder)) {
    document.SetFileError(KX_ERR_FILE_DIRECTORYCREATIONERR);
    return 0;
  }
  const PackageScope scope(document, folder);
  std::vector<BYTE> compressed;
  LONG error = PackageDrawing(document, folder, compressed);
  if (error == KX_ERR_FILE_NONE) error = WriteProjectFile(document, name, compressed);
  if (error != KX_ERR_FILE_NONE) {
    document.SetFileError(error);
    return 0;
  }
  return 1;
}
