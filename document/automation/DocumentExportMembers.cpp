// kxDocument's ExportDistributionFiles and ExportToFile: the drawing written
// somewhere else without changing the document, by the kind's export where
// the registry gives it one, else by its save.

#include <filesystem>
#include <system_error>

#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/automation/DocumentAutomation.h"
#include "document/formats/FileFormats.h"
#include "document/persist/NativeVersionKept.h"
#include "document/roads/SaveTarget.h"
#include "platform/com/HResult.h"

namespace {

// The length comes from the BSTR itself, so text after an embedded null is kept; a null BSTR gives
// an empty string.
CString FromBstr(BSTR text) { return text ? CString(text, static_cast<int>(SysStringLen(text))) : CString(); }

// Makes only the last folder of the path: with a missing parent create_directory fails and the
// answer is false. The error_code overloads report file system errors without throwing.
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
        m_version(document),
        m_modified(document.GetModifiedFlag()) {}
  // The modified flag goes back last, so that nothing the two setters before it do to the flag can
  // remain.
  ~SavedStateKept() {
    m_document.SetFileName(m_fileName);
    m_document.SetCadSaveVersion(m_cadSaveVersion);
    m_document.SetModifiedFlag(static_cast<BOOL>(m_modified));
  }
  // A copy would give the state back a second time, at a moment of its own.
  SavedStateKept(const SavedStateKept&) = delete;
  SavedStateKept& operator=(const SavedStateKept&) = delete;

 private:
  CQUARNDataBase& m_document;
  CString m_fileName;
  WORD m_cadSaveVersion;
  KxNativeVersionKept m_version;
  DWORD m_modified;
};

}  // namespace

HRESULT KxDocumentAutomation::ExportDistributionFiles(BSTR folderText, BSTR extensionText, LONG cadVersion,
                                                      LONG /*flag*/, VARIANT* files) {
  const CString folder = FromBstr(folderText);
  const CString extension = FromBstr(extensionText);
  if (!files) return E_POINTER;
  VariantClear(files);
  // A released document or a folder that cannot be made still answers S_OK, with files left empty
  // by the clear above.
  if (KxDrawingTables::Of(m_document).IsReleased() || !EnsureFolder(folder)) return S_OK;
  CStringArray written;
  m_document.ExportDistributionPackage(folder, extension, static_cast<int>(cadVersion), written);
  StringArrayToVariant(written, *files);
  return S_OK;
}

HRESULT KxDocumentAutomation::ExportToFile(BSTR fileNameText, LONG fileVersion, const VARIANT& fileProperties,
                                           VARIANT_BOOL* result) {
  const CString fileName = FromBstr(fileNameText);
  if (!result) return E_POINTER;
  *result = VARIANT_FALSE;
  // From here on the answer is S_OK even when nothing is written; the caller has to read result,
  // which is already false.
  if (KxDrawingTables::Of(m_document).IsReleased()) return S_OK;
  const KxFileFormat* format = KxFileFormats::Get().FindForPath(fileName);
  if (format && format->exportTo) {
    // The export's converter or host writes by the name itself.
    if (!KxSaveTargetIsFit(m_document, fileName)) return S_OK;
    *result = format->exportTo(m_document, fileName, fileVersion, fileProperties) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  // Must stand before SetFileVersion, which overwrites the versions kept here. Its destructor runs
  // on return, after the save's outcome is in result. The export branch above needs no such guard
  // for the version, as it passes fileVersion along as an argument.
  const SavedStateKept kept(m_document);
  m_document.SetFileVersion(static_cast<int>(fileVersion));
  *result = m_document.SaveByExtension(fileName) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}
