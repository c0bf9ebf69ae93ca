// OpenByExtension: finds the file and picks its reader by the last four
// characters of the path found.

#include <exception>

#include "core/util/FileFilters.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/convert/ConverterBridge.h"
#include "document/defaults/BlockTableServices.h"
#include "document/entities/EntityList.h"
#include "document/layouts/LayOut.h"
#include "document/project/ProjectFile.h"
#include "document/roads/ControlGuards.h"
#include "document/roads/FileErrors.h"
#include "document/roads/FileKey.h"
#include "document/roads/OutsideServers.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"

namespace {

constexpr WORD kChildFileNotFound = 2;
constexpr WORD kChildFileAttempted = 1;

// The origin as a client point, the image's insertion point.
CVariant OriginPoint() {
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, 3);
  if (!array) return CVariant();
  return CVariant::AttachArray(array, VT_R8);
}

CKxLayOut& ActiveLayOut(const CQUARNDataBase& document) { return document.GetDrawnLayOut(); }

// The native and project readers' exceptions are a plain failure.
template <class Reader>
int ReadCaught(const Reader& reader) {
  try {
    return reader();
  } catch (const std::exception&) {
    return 0;
  }
}

// A new drawing of one image entity at the origin, scale 1, in the Model.
int OpenImageDrawing(CQUARNDataBase& document, const CString& path) {
  document.InitDefaultTables();
  document.SetActiveLayOut(nullptr);
  CKxEntityList* entities = &document.GetActiveEntities();
  const CVariant origin = OriginPoint();
  if (!entities || !entities->AddImage(path, origin.get(), 1.0, true)) {
    document.SetFileError(KX_ERR_FILE_ACCESSDENIED);
    return 0;
  }
  return 1;
}

}  // namespace

int CQUARNDataBase::OpenByExtension(const CString& name, SHORT fileChecking) {
  DeleteExtractedFiles();
  SetNativeVersion(kNewDrawingMajorVersion, kNewDrawingMinorVersion);
  if (m_control) m_control->ResetToolTip();

  CString found;
  if (!FindFile(name, found)) {
    SetFileError(KX_ERR_FILE_FILENOTFOUND);
    SetChildFileFound(kChildFileNotFound);
    return 0;
  }
  const CString previousName = m_fileName;
  m_fileName = name;
  DeleteUndoStream();

  const CString key = KxFileKey(found);
  SetCodePageId(static_cast<SHORT>(CodePageIdFromName(nullptr)));
  if (m_control) SetProgress(0.0);

  int result = 0;
  {
    const KxViewTimersStopped timers(m_control);
    const WORD checking = static_cast<WORD>(fileChecking);
    if (KxIsImageFile(found)) {
      result = OpenImageDrawing(*this, found);
    } else if (key == u".EMF" || key == u".WMF") {
      // No metafile loader is part of this build: the metafile cannot be loaded.
      SetFileError(KX_ERR_FILE_UNSUPPORTEDFILETYPE);
      result = 0;
    } else if (key == u".QNJ") {
      result = ReadCaught([&] { return OpenProjectFile(*this, found); });
    } else if (key == u".QNB" || key == u".QNW") {
      result = ReadCaught([&] { return static_cast<int>(OpenFile(found)); });
    } else if (key == u".XML") {
      result = KxOpenXML(*this, found);
    } else if (key == u".DGN") {
      result = KxOpenWithConverter(true, this, checking, found);
    } else if (key == u".DWG") {
      result = KxOpenWithConverter(false, this, checking, found);
    } else if (key == u".DXF") {
      result = KxCanReadDXF(*this) ? KxOpenDXF(*this, found) : KxOpenWithConverter(false, this, checking, found);
    } else {
      result = KxOpenByHostConversion(this, found);
    }
  }

  if (!result) {
    if (GetFileError() == 0) SetFileError(KX_ERR_FILE_UNSUPPORTEDFILETYPE);
    m_fileName = previousName;
  } else {
    CKxLayOut& layout = ActiveLayOut(*this);
    if (layout.GetDrawMode() <= kKxDrawModePlan) layout.SetDrawModeValue(kKxDrawModePlan);
    KxLoadAllXrefs(*this, nullptr);
    KxRemoveSelfReferences(*this);
    DeleteUndoStream();
    if (m_control && m_control->GetUndoMode()) CreateUndoStream();
    m_fileName = name;
    if (m_control) m_control->UpdateRenderExtents();
  }
  SetChildFileFound(kChildFileAttempted);
  return result;
}
