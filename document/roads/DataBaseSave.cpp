// The save road: kxDocument's Save and SaveAs, SaveDocument and
// SaveByExtension, which writes with the registry's writer for the name's
// last four characters (the host converts a kind the registry does not know),
// and the FileVersion text. A target no writer takes is an unsupported file
// type with the reason in words.

#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "core/util/FileDialogHost.h"
#include "core/util/StringLists.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/convert/ConverterBridge.h"
#include "document/formats/DialogFilters.h"
#include "document/formats/FileFormats.h"
#include "document/formats/FileKey.h"
#include "document/formats/SaveVersions.h"
#include "document/roads/ControlGuards.h"
#include "document/roads/FileErrorOf.h"
#include "document/roads/MissingWriter.h"
#include "document/roads/SaveTarget.h"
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
    if (value > INT32_MAX) return kKxCadDefault;  // no code of any entry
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
  if (index >= codes.GetSize()) return kKxCadDefault;
  return LeadingInteger(codes[index < 0 ? 0 : index]);
}

}  // namespace

HRESULT CQUARNDataBase::Save(VARIANT_BOOL* result) {
  if (!result) return E_POINTER;
  SetNativeVersion(kNewDrawingMajorVersion, kNewDrawingMinorVersion);
  SetFileError(KX_ERR_FILE_NONE);
  *result = static_cast<VARIANT_BOOL>(SaveCaught(*this, m_fileName));
  if (*result == 0 && GetFileError() == KX_ERR_FILE_NONE) SetFileError(KX_ERR_FILE_GENERIC);
  return S_OK;
}

HRESULT CQUARNDataBase::SaveAs(BSTR fileName, LONG cadVersion, VARIANT_BOOL* result) {
  if (!result) return E_POINTER;
  *result = 0;
  SetFileError(KX_ERR_FILE_NONE);
  CString name = FromBstr(fileName);
  LONG code = cadVersion;

  if (name.IsEmpty()) {
    CString offered = m_fileName.IsEmpty() ? CString(kDefaultSaveName) : m_fileName;
    const CString defaultExtension = offered.Right(kKeyLength);
    const CString initialName = offered.Left(offered.GetLength() - defaultExtension.GetLength());
    const CString filter = KxGetSaveFilter(dynamic_cast<KxFileDialogHost*>(m_control), KxGetLoadedConverters());
    const WORD cad = m_cadSaveVersion;
    const LONG major = m_majorVersion;
    const LONG minor = m_minorVersion;
    if (code != kKxCadDefault) SetFileVersion(code);
    const int preselected =
        KxFilterIndexFromFileName(filter, offered, m_cadSaveVersion, m_majorVersion, m_minorVersion);
    m_cadSaveVersion = cad;
    SetNativeVersion(major, minor);

    CString chosen;
    int chosenIndex = 0;
    if (!m_control ||
        !m_control->ShowSaveFileDialog(filter, defaultExtension, initialName, preselected, chosen, chosenIndex)) {
      SetFileError(KX_ERR_FILE_FILENOTFOUND);
      return S_OK;
    }
    name = chosen;
    code = CodeOfEntry(filter, chosenIndex);
  }

  const std::optional<KxSaveVersions> versions =
      KxSaveAsVersions(KxFileKey(name), code, KxSaveVersions{m_cadSaveVersion, m_majorVersion, m_minorVersion});
  if (!versions) {
    // A native version newer than 5.1 would be a file no reader opens.
    SetFileError(KX_ERR_FILE_UNSUPPORTEDFILETYPE);
    return S_OK;
  }
  m_cadSaveVersion = versions->cadSaveVersion;
  SetNativeVersion(versions->major, versions->minor);

  *result = static_cast<VARIANT_BOOL>(SaveCaught(*this, name));
  if (*result == 0 && GetFileError() == KX_ERR_FILE_NONE) SetFileError(KX_ERR_FILE_GENERIC);
  return S_OK;
}

int CQUARNDataBase::SaveDocument(const CString& name) {
  int result = 0;
  {
    const KxWaitCursor wait(m_control);
    result = SaveByExtension(name);
  }
  if (result) {
    m_fileName = name;
    SetModifiedFlag(FALSE);
  }
  return result;
}

int CQUARNDataBase::SaveByExtension(const CString& name) {
  const KxFileFormat* format = KxFileFormats::Get().FindForPath(name);
  if (format && !format->write) {
    KxReportWriterNotBuilt(*this, format->key.Mid(1));
    return 0;
  }
  // The native writers refuse such a target themselves; the outside ones
  // would write into whatever the name points at.
  if (!KxSaveTargetIsFit(*this, name)) return 0;
  if (!format) return KxSaveByHostOrReport(*this, name);
  return format->write(*this, name);
}

CString CQUARNDataBase::GetFileVersionString() const {
  return KxFileVersionText(m_fileName, KxSaveVersions{m_cadSaveVersion, m_majorVersion, m_minorVersion});
}
