// The native body: its rows in file order, each behind the version gate at
// which it entered the format. The rows themselves are exchanged by the
// NativeBody*.cpp files beside this one.

#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "document/persist/BodyFields.h"
#include "document/persist/DocumentBody.h"
#include "document/persist/MaterialsBlock.h"
#include "document/persist/ViewBlock.h"
#include "document/tables/LineTypeTableRecord.h"
#include "document/tables/TableArchive.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

constexpr LONG kOldestMajor = 1;

}  // namespace

CKxLayOut& KxDocumentBody::DrawnLayout(const CQUARNDataBase& document) {
  return KxDrawingTables::Of(document).GetDrawnLayout();
}

void KxDocumentBody::SerializeNative(CQUARNDataBase& document, CKxArchive& archive) {
  // Records reached while loading find the root's tables, control and code page.
  if (archive.IsLoading()) {
    archive.SetDocument(document.GetRootDocument());
  } else if (!archive.GetDocument()) {
    archive.SetDocument(&document);
  }
  try {
    ExchangeVersion(document, archive);
    ExchangeHead(document, archive);
    // Only a body past its tag is taken for a drawing of that version.
    TakeVersion(document, archive);
    if (archive.IsAtLeast(4, 2)) KxSerializeMaterialsBlock(archive, document.m_control, ReadsIntoOwnView(document));
    if (archive.IsAtLeast(4, 0)) {
      if (archive.IsStoring()) {
        document.m_pictures.GetList().WritePictureList(archive, (document.GetActionValidates() & kSaveNoPictures) != 0);
      } else {
        document.m_pictures.GetList().ReadPictureList(archive, document.m_pictures.GetContext());
      }
    }
    ExchangeUnits(document, archive);
    KxSerializeViewBlock(archive, DrawnLayout(document), archive.IsStoring() || ReadsIntoOwnView(document));
    ExchangeDrawingAids(document, archive);
    KxActiveNames names;
    ExchangeActiveNames(document, archive, names);
    ExchangeTableHeads(document, archive);
    CString activeLayoutName;
    ExchangeTables(document, archive, activeLayoutName);
    if (archive.IsAtLeast(4, 5)) KxExchangeHandleBytes(archive, document.m_handles.GetBytes());
    if (archive.IsLoading()) {
      ApplyActiveEntries(document, names);
      ApplyActiveLayout(document, activeLayoutName);
    }
    // Before 4.5 the line types close the body (4.0 to 4.4; older files
    // carry none and get the predefined set).
    if (!archive.IsAtLeast(4, 5)) SerializeLineTypeTable(archive, KxDrawingTables::Of(document).GetLineTypes());
  } catch (...) {
    document.SetProgress(0.0);
    throw;
  }
  document.SetProgress(0.0);
}

void KxDocumentBody::ExchangeVersion(CQUARNDataBase& document, CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive.SetVersion(document.m_majorVersion, document.m_minorVersion);
    archive << document.m_majorVersion << document.m_minorVersion;
    return;
  }
  LONG major = 0;
  LONG minor = 0;
  archive >> major >> minor;
  archive.SetVersion(major, minor);
  // Nothing newer than 5.1 is read as a drawing: its rows are unknown.
  if (archive.CompareVersion(5, 1) > 0) KxThrowDamagedRecord(archive);
  // Every drawing has a major version of 1 or more; bytes whose first i32 is
  // 0 or negative (a body of zeros above all) would otherwise read as an
  // empty drawing of version 0.0.
  if (major < kOldestMajor) {
    archive.SetReadError(KX_ERR_FILE_FILEDATAERROR);
    KxThrowDamagedRecord(archive);
  }
}

void KxDocumentBody::TakeVersion(CQUARNDataBase& document, const CKxArchive& archive) {
  if (!archive.IsLoading()) return;
  document.m_majorVersion = archive.GetMajorVersion();
  document.m_minorVersion = archive.GetMinorVersion();
}
