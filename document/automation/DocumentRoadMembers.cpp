// kxDocument's Open, Save and SaveAs: the file dialogs, the version a save
// writes and the outcome in FileError, around the document's file roads
// (OpenFileGuarded, SaveDocument). Each answers S_OK whatever happened.

#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "core/util/FileDialogHost.h"
#include "core/util/FileSearch.h"
#include "core/util/StringLists.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/automation/DocumentAutomation.h"
#include "document/convert/ConverterBridge.h"
#include "document/formats/DialogFilters.h"
#include "document/formats/FileKey.h"
#include "document/formats/SaveVersions.h"
#include "document/roads/FileErrorOf.h"
#include "platform/com/HResult.h"
#include "platform/mfc/FileException.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

constexpr const char16_t* kDefaultSaveName = u"Quarnel.qnb";
constexpr int kKeyLength = 4;

CString FromBstr(BSTR text) { return text ? CString(text, static_cast<int>(SysStringLen(text))) : CString(); }

// A writer's exception is a failed save, never an escape from the member:
// a file exception leaves its cause, anything else the generic code.
int SaveCaught(CQUARNDataBase& document, const CString& name) {
  try {
    return document.SaveDocument(name);
  } catch (const CFileException& error) {
    if (document.GetFileError() == KX_ERR_FILE_NONE) {
      document.SetFileError(KxFileErrorOf(error));
    }
  } catch (const std::exception&) {
    if (document.GetFileError() == KX_ERR_FILE_NONE) document.SetFileError(KX_ERR_FILE_GENERIC);
  }
  return 0;
}

// The leading integer of text, 0 when there is none (as _wtoi reads it).
LONG LeadingInteger(const CString& text) {
  const std::u16string_view digits(text.GetString(), static_cast<std::size_t>(text.GetLength()));
  std::size_t at = 0;
  while (at < digits.size() && (digits[at] == u' ' || digits[at] == u'\t')) ++at;
  bool negative = false;
  if (at < digits.size() && (digits[at] == u'-' || digits[at] == u'+')) negative = digits[at++] == u'-';
  long long value = 0;
  for (; at < digits.size() && digits[at] >= u'0' && digits[at] <= u'9'; ++at) {
    value = value * 10 + (digits[at] - u'0');
    if (value > INT32_MAX) return KxCaddefault;  // no code of any entry
  }
  return static_cast<LONG>(negative ? -value : value);
}

// The version code of the chosen save-dialog entry (1-based), from the codes
// that follow the filter's first "?".
LONG CodeOfEntry(const CString& filter, int chosenIndex) {
  const int mark = filter.Find(u'?');
  CStringArray codes;
  if (mark >= 0) KxSplitString(filter.Mid(mark), codes, u"?");
  if (mark >= 0 && codes.GetSize() == 0) codes.Add(u"100");
  const INT_PTR index = chosenIndex - 1;
  if (index >= codes.GetSize()) return KxCaddefault;
  return LeadingInteger(codes[index < 0 ? 0 : index]);
}

}  // namespace

HRESULT KxDocumentAutomation::Save(VARIANT_BOOL* result) {
  if (!result) return E_POINTER;
  m_document.SetNativeVersion(CQUARNDataBase::kNewDrawingMajorVersion, CQUARNDataBase::kNewDrawingMinorVersion);
  m_document.SetFileError(KX_ERR_FILE_NONE);
  *result = static_cast<VARIANT_BOOL>(SaveCaught(m_document, m_document.GetFileName()));
  if (*result == 0 && m_document.GetFileError() == KX_ERR_FILE_NONE) m_document.SetFileError(KX_ERR_FILE_GENERIC);
  return S_OK;
}

HRESULT KxDocumentAutomation::SaveAs(BSTR fileName, LONG cadVersion, VARIANT_BOOL* result) {
  if (!result) return E_POINTER;
  *result = 0;
  m_document.SetFileError(KX_ERR_FILE_NONE);
  CString name = FromBstr(fileName);
  LONG code = cadVersion;

  if (name.IsEmpty()) {
    CString offered = m_document.GetFileName().IsEmpty() ? CString(kDefaultSaveName) : m_document.GetFileName();
    const CString defaultExtension = offered.Right(kKeyLength);
    const CString initialName = offered.Left(offered.GetLength() - defaultExtension.GetLength());
    const CString filter =
        KxGetSaveFilter(dynamic_cast<KxFileDialogHost*>(m_document.GetControl()), KxGetLoadedConverters());
    const WORD cad = m_document.GetCadSaveVersion();
    const LONG major = m_document.GetMajorVersion();
    const LONG minor = m_document.GetMinorVersion();
    if (code != KxCaddefault) m_document.SetFileVersion(code);
    const int preselected = KxFilterIndexFromFileName(filter, offered, m_document.GetCadSaveVersion(),
                                                      m_document.GetMajorVersion(), m_document.GetMinorVersion());
    m_document.SetCadSaveVersion(cad);
    m_document.SetNativeVersion(major, minor);

    CString chosen;
    int chosenIndex = 0;
    if (!m_document.GetControl() || !m_document.GetControl()->ShowSaveFileDialog(filter, defaultExtension, initialName,
                                                                                 preselected, chosen, chosenIndex)) {
      m_document.SetFileError(KX_ERR_FILE_FILENOTFOUND);
      return S_OK;
    }
    name = chosen;
    code = CodeOfEntry(filter, chosenIndex);
  }

  const std::optional<KxSaveVersions> versions = KxSaveAsVersions(
      KxFileKey(name), code,
      KxSaveVersions{m_document.GetCadSaveVersion(), m_document.GetMajorVersion(), m_document.GetMinorVersion()});
  if (!versions) {
    // A native version newer than 5.1 would be a file no reader opens.
    m_document.SetFileError(KX_ERR_FILE_UNSUPPORTEDFILETYPE);
    return S_OK;
  }
  m_document.SetCadSaveVersion(versions->cadSaveVersion);
  m_document.SetNativeVersion(versions->major, versions->minor);

  *result = static_cast<VARIANT_BOOL>(SaveCaught(m_document, name));
  if (*result == 0 && m_document.GetFileError() == KX_ERR_FILE_NONE) m_document.SetFileError(KX_ERR_FILE_GENERIC);
  return S_OK;
}

HRESULT KxDocumentAutomation::Open(BSTR fileName, LONG windowHandle, SHORT fileChecking, VARIANT_BOOL* result) {
  if (!result) return E_POINTER;
  m_document.SetFileError(KX_ERR_FILE_NONE);
  *result = 0;
  const CString name = FromBstr(fileName);

  CString chosen;
  if (name.IsEmpty() && m_document.GetControl() && m_document.GetControl()->ShowOpenFileDialog(chosen)) {
    if (chosen.IsEmpty()) return S_OK;  // cancelled
    *result = static_cast<VARIANT_BOOL>(m_document.OpenFileGuarded(chosen, windowHandle, fileChecking));
    if (*result == 0 && !KxFileExists(chosen)) {
      // A name typed into the dialog that names no file yet makes a new,
      // empty drawing under that name.
      m_document.NewDocument(true, false, false);
      BSTR target = SysAllocString(chosen.GetString());
      const HRESULT saved = SaveAs(target, KxCaddefault, result);
      SysFreeString(target);
      return saved;
    }
  } else {
    *result = static_cast<VARIANT_BOOL>(m_document.OpenFileGuarded(name, windowHandle, fileChecking));
  }
  if (*result == 0 && m_document.GetFileError() == KX_ERR_FILE_NONE) m_document.SetFileError(KX_ERR_FILE_GENERIC);
  return S_OK;
}
