// SaveProjectFile: packages the drawing into a fresh folder and packs that
// folder's files into a member archive, deflated on its way into the
// project file behind the native header.

#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

#include "core/archive/Archive.h"
#include "core/util/NativePath.h"
#include "document/DataBase.h"
#include "document/compress/CompressedBody.h"
#include "document/compress/ZlibResult.h"
#include "document/persist/FileContainer.h"
#include "document/persist/FileReplacement.h"
#include "document/project/DrawingPackage.h"
#include "document/project/MemberArchiveWrite.h"
#include "document/project/ProjectFile.h"
#include "document/project/ProjectFormat.h"
#include "document/project/ProjectHeaderWrite.h"
#include "document/roads/FileErrorOf.h"
#include "document/roads/SaveTarget.h"
#include "platform/mfc/File.h"

namespace {

// The package folder lives only during the save; the progress starts and
// ends at 0.
class PackageScope {
 public:
  PackageScope(CQUARNDataBase& document, const CString& folder) : m_document(document), m_folder(folder) {
    m_document.SetProgress(0.0);
  }
  ~PackageScope() {
    try {
      if (const auto native = KxToNativePath(m_folder)) {
        std::error_code ignored;  // nothing to report from a destructor; the folder is ours alone
        std::filesystem::remove_all(*native, ignored);
      }
    } catch (const std::bad_alloc&) {
      // The marked folder stays; the next save or read of the project clears it.
    }
    m_document.SetProgress(0.0);
  }
  PackageScope(const PackageScope&) = delete;
  PackageScope& operator=(const PackageScope&) = delete;

 private:
  CQUARNDataBase& m_document;
  CString m_folder;
};

// The drawing and what it refers to, written into the package folder from a
// copy (the drawing keeps its name and modified flag); files receives their
// names. A drawing that could not be written gives its own save's code (a
// full disk is a full disk in every form), any other failure 23.
LONG ExportPackage(CQUARNDataBase& document, const CString& folder, CStringArray& files) {
  const int packaged =
      ExportReferencedDrawing(document, nullptr, CString(), CString(), files, folder, CString(u".qnw"), 100, 0);
  if (packaged && !files.IsEmpty()) return KX_ERR_FILE_NONE;
  const LONG saveError = document.GetFileError();
  return saveError != KX_ERR_FILE_NONE ? saveError : KX_ERR_FILE_EXTRACTERROR;
}

// Written beside the target and renamed over it only when complete, so a
// failed save never destroys the file that was there; the member archive is
// packed straight into the compressed payload. A target that cannot be made
// gives its cause; failures while writing raise the file or archive
// exception for the save road.
LONG WriteProjectFile(CQUARNDataBase& document, const CString& name, const CString& folder, const CStringArray& files) {
  std::optional<kxfile::FileReplacement> replacement;
  try {
    replacement.emplace(name);
  } catch (const CFileException& failure) {
    return KxFileErrorOf(failure);
  } catch (const kxfile::FileErrorException& refusal) {
    return refusal.code;
  }
  CFile& file = replacement->GetFile();
  {
    CKxArchive archive(&file, CArchive::store, kKxProjectWriteBuffer);
    archive.SetDocument(&document);
    KxWriteProjectHeader(archive, document);
    archive.Close();
  }
  LONG packed = KX_ERR_FILE_NONE;
  const KxStreamedWrite payload = KxWriteLengthAndCompressed(
      file, kKxProjectCompressionLevel,
      [&](CFile& memberArchive) { packed = KxPackMembers(document, folder, files, memberArchive); });
  if (packed != KX_ERR_FILE_NONE) return packed;
  if (payload.result != kZlibOk) return KX_ERR_FILE_COMPRESSERROR;
  replacement->Commit();
  return KX_ERR_FILE_NONE;
}

}  // namespace

int SaveProjectFile(CQUARNDataBase& document, const CString& name) {
  // What may not be replaced is refused before anything is packed.
  if (!KxSaveTargetIsFit(document, name)) return 0;
  CString folder;
  if (!MakePackageFolder(name, folder)) {
    document.SetFileError(KX_ERR_FILE_DIRECTORYCREATIONERR);
    return 0;
  }
  const PackageScope scope(document, folder);
  CStringArray files;
  LONG error = ExportPackage(document, folder, files);
  if (error == KX_ERR_FILE_NONE) error = WriteProjectFile(document, name, folder, files);
  if (error != KX_ERR_FILE_NONE) {
    document.SetFileError(error);
    return 0;
  }
  return 1;
}
