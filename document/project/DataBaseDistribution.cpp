// kxDocument's ExportDistributionFiles and ExportToFile: the drawing written
// somewhere else without changing the document, by the kind's export where
// the registry gives it one, else by its save.

#include <filesystem>
#include <system_error>

#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/formats/FileFormats.h"
#include "document/project/DrawingPackage.h"
#include "document/project/PackageFolder.h"
#include "document/roads/SaveTarget.h"
#include "platform/com/HResult.h"

namespace {

bool EnsureFolder(const CString& folder) {
  const std::filesystem::path path = std::filesystem::u8path(folder.ToUtf8());
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return true;
  return !folder.IsEmpty() && std::filesystem::create_directory(path, error);
}

// What the save dispatcher changes of a document it writes, given back.
class SavedStateKept {
 public:
  explicit SavedStateKept(CQUARNDataBase& document)
      : m_document(document),
        m_fileName(document.GetFileName()),
        m_cadSaveVersion(document.GetCadSaveVersion()),
        m_major(document.GetMajorVersion()),
        m_minor(document.GetMinorVersion()),
        m_modified(document.GetModifiedFlag()) {}
  ~SavedStateKept() {
    m_document.SetFileName(m_fileName);
    m_document.SetCadSaveVersion(m_cadSaveVersion);
    m_document.SetNativeVersion(m_major, m_minor);
    m_document.SetModifiedFlag(static_cast<BOOL>(m_modified));
  }
  SavedStateKept(const SavedStateKept&) = delete;
  SavedStateKept& operator=(const SavedStateKept&) = delete;

 private:
  CQUARNDataBase& m_document;
  CString m_fileName;
  WORD m_cadSaveVersion;
  LONG m_major;
  LONG m_minor;
  DWORD m_modified;
};

}  // namespace

int CQUARNDataBase::ExportDistributionPackage(const CString& folder, const CString& extension, int code,
                                              CStringArray& files) {
  KxPackageFolder package(folder, extension, code, files);
  return KxExportDrawingPackage(*this, GetFileName(), package);
}

HRESULT CQUARNDataBase::ExportDistributionFiles(const CString& folder, const CString& extension, LONG cadVersion,
                                                LONG /*flag*/, VARIANT* files) {
  if (!files) return E_POINTER;
  VariantClear(files);
  if (m_tables.IsReleased() || !EnsureFolder(folder)) return S_OK;
  CStringArray written;
  ExportDistributionPackage(folder, extension, static_cast<int>(cadVersion), written);
  StringArrayToVariant(written, *files);
  return S_OK;
}

HRESULT CQUARNDataBase::ExportToFile(const CString& fileName, LONG fileVersion, const VARIANT& fileProperties,
                                     VARIANT_BOOL* result) {
  if (!result) return E_POINTER;
  *result = VARIANT_FALSE;
  if (m_tables.IsReleased()) return S_OK;
  const KxFileFormat* format = KxFileFormats::Get().FindForPath(fileName);
  if (format && format->exportTo) {
    // The export's converter or host writes by the name itself.
    if (!KxSaveTargetIsFit(*this, fileName)) return S_OK;
    *result = format->exportTo(*this, fileName, fileVersion, fileProperties) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  const SavedStateKept kept(*this);
  SetFileVersion(static_cast<int>(fileVersion));
  *result = SaveByExtension(fileName) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}
