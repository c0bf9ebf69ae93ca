// OpenProjectFile: unpacks a project file beside itself and opens its first
// member, the drawing, through the whole open road.

#include "document/DataBase.h"
#include "document/formats/FileFormats.h"
#include "document/project/ExtractionFolder.h"
#include "document/project/ProjectFile.h"
#include "document/project/ProjectFormat.h"
#include "document/project/ProjectUnpack.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

// The file search looks in the container path while the member is opened;
// afterwards it must not any more, whatever the open did.
class ContainerPathScope {
 public:
  ContainerPathScope(CQUARNDataBase& document, const CString& path) : m_document(document) {
    KxFileRoads::Of(m_document).GetUnpackedFiles().containerPath = path;
  }
  ~ContainerPathScope() { KxFileRoads::Of(m_document).GetUnpackedFiles().containerPath.Empty(); }
  ContainerPathScope(const ContainerPathScope&) = delete;
  ContainerPathScope& operator=(const ContainerPathScope&) = delete;

 private:
  CQUARNDataBase& m_document;
};

// A project as the drawing of a project would be opened by this reader
// again, one folder deeper each time: a file that holds itself never ends.
bool IsProjectName(const CString& name) {
  const KxFileFormat* format = KxFileFormats::Get().FindForPath(name);
  return format && format->form == KxFileForm::kProject;
}

}  // namespace

int OpenProjectFile(CQUARNDataBase& document, const CString& name) {
  CString folderName;
  if (!MakeExtractionFolder(name, folderName)) {
    document.SetFileError(KX_ERR_FILE_DIRECTORYCREATIONERR);
    return 0;
  }
  // From here on every way out but success removes what was unpacked.
  KxExtractionFolder folder(folderName);
  CString firstMember;
  LONG error = KxUnpackProject(name, folder, firstMember);
  if (error == KX_ERR_FILE_NONE && IsProjectName(firstMember)) error = KX_ERR_FILE_FILEDATAERROR;
  if (error != KX_ERR_FILE_NONE) {
    document.SetFileError(error);
    return 0;
  }

  int opened = 0;
  {
    const ContainerPathScope scope(document, folderName + u"/");
    opened = document.OpenDocument(folder.PathOf(firstMember), 0, 0);
  }
  if (!opened) return 0;

  document.DeleteExtractedFiles();
  KxFileRoads::Of(document).GetUnpackedFiles().folder = folderName;
  for (const CString& path : folder.GetFiles()) KxFileRoads::Of(document).GetUnpackedFiles().files.Add(path);
  folder.Keep();
  return 1;
}
