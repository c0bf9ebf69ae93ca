// OpenByExtension: finds the file and reads it with the registry's reader for
// the last four characters of the path found; the host converts a kind the
// registry does not know, and a kind it knows without a reader in this build
// is an unsupported file type.

#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/convert/ConverterBridge.h"
#include "document/defaults/BlockTableServices.h"
#include "document/formats/FileFormats.h"
#include "document/layouts/LayOut.h"
#include "document/roads/ControlGuards.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

constexpr WORD kChildFileNotFound = 2;
constexpr WORD kChildFileAttempted = 1;

CKxLayOut& DrawnLayout(const CQUARNDataBase& document) { return KxDrawingTables::Of(document).GetDrawnLayout(); }

}  // namespace

int CQUARNDataBase::OpenByExtension(const CString& name, SHORT fileChecking) {
  DeleteExtractedFiles();
  SetNativeVersion(kNewDrawingMajorVersion, kNewDrawingMinorVersion);
  if (m_control) m_control->ResetToolTip();

  CString found;
  if (!FindFile(name, found)) {
    SetFileError(KX_ERR_FILE_FILENOTFOUND);
    m_references.SetChildFileFound(kChildFileNotFound);
    return 0;
  }
  const CString previousName = m_fileName;
  m_fileName = name;
  DeleteUndoStream();

  m_codePage.SetId(static_cast<SHORT>(CodePageIdFromName(nullptr)));
  if (m_control) SetProgress(0.0);

  int result = 0;
  {
    const KxViewTimersStopped timers(m_control);
    const KxFileFormat* format = KxFileFormats::Get().FindForPath(found);
    if (!format) {
      result = KxOpenByHostConversion(this, found);
    } else if (format->read) {
      result = format->read(*this, found, static_cast<WORD>(fileChecking));
    }
  }

  if (!result) {
    if (GetFileError() == 0) SetFileError(KX_ERR_FILE_UNSUPPORTEDFILETYPE);
    m_fileName = previousName;
  } else {
    CKxLayOut& layout = DrawnLayout(*this);
    if (layout.GetDrawMode() <= kxc_PLANW) layout.SetDrawModeValue(kxc_PLANW);
    KxLoadAllXrefs(*this, nullptr);
    KxRemoveSelfReferences(*this);
    DeleteUndoStream();
    if (m_control && m_control->GetUndoMode()) CreateUndoStream();
    m_fileName = name;
    if (m_control) m_control->UpdateRenderExtents();
  }
  m_references.SetChildFileFound(kChildFileAttempted);
  return result;
}
