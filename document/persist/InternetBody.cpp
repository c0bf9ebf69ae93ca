// The internet body: the bare .qnw form of versions below 3.6. Its gates
// compare the version code major x 100 + minor, computed in floating point
// as the format always did. Its own doubles are 8 bytes and its strings are
// plain archive strings; the tables travel in their internet records.

#include "core/color/EntityColor.h"
#include "document/DataBase.h"
#include "document/defaults/DefaultTables.h"
#include "document/layouts/LayOut.h"
#include "document/persist/BodyFields.h"
#include "document/persist/DocumentBody.h"
#include "document/persist/ViewBlock.h"
#include "document/settings/SettingRows.h"

namespace {

constexpr const char16_t* kInternetTag = u"QaurnelInternetFormat";
constexpr double kActiveNamesCode = 301.0;
constexpr double kLayoutsCode = 303.0;

double VersionCode(const CKxArchive& archive) {
  return (static_cast<double>(archive.GetMinorVersion()) / 100.0 + archive.GetMajorVersion()) * 100.0;
}

}  // namespace

void KxDocumentBody::SerializeInternet(CQUARNDataBase& document, CKxArchive& archive) {
  if (archive.IsLoading()) {
    archive.SetDocument(document.GetRootDocument());
  } else if (!archive.GetDocument()) {
    archive.SetDocument(&document);
  }
  ExchangeVersion(document, archive);
  TakeVersion(document, archive);
  const double versionCode = VersionCode(archive);
  // The tag is not compared, and the body string is dropped.
  KxExchangeDroppedString(archive, kInternetTag);
  KxExchangeDroppedString(archive, CString());
  if (archive.IsStoring()) {
    document.m_pictures.GetList().WritePictureList(archive, (document.GetActionValidates() & kSaveNoPictures) != 0);
  } else {
    document.m_pictures.GetList().ReadPictureList(archive, document.m_pictures.GetContext());
  }
  ExchangeInternetSettings(document, archive, versionCode);
  ExchangeInternetTables(document, archive, versionCode);
}

void KxDocumentBody::ExchangeInternetSettings(CQUARNDataBase& document, CKxArchive& archive, double versionCode) {
  KxDocumentSettings& settings = document.m_settings;
  KxExchangeSettingRun(archive, settings, KxSettingRun::kInternetPoints);
  KxSerializeViewBlock(archive, DrawnLayout(document), archive.IsStoring() || ReadsIntoOwnView(document));
  KxExchangeSettingRun(archive, settings, KxSettingRun::kInternetAids);
  KxSerializeLimits(archive, DrawnLayout(document));
  KxExchangeSettingRun(archive, settings, KxSettingRun::kInternetModes);
  settings.GetActiveColor().Serialize(archive);
  // The pen style travels with the names, from a version code of its own.
  if (versionCode >= kActiveNamesCode) {
    KxExchange(archive, settings.Values().activePenStyle);
    // Written for other readers; this one sets the defaults active.
    KxExchangeDroppedString(archive, document.GetActiveLayerName());
    KxExchangeDroppedString(archive, document.GetActiveTextStyleName());
    KxExchangeDroppedString(archive, document.GetActiveDimStyleName());
  }
  ExchangeProgressTotal(document, archive);
}

void KxDocumentBody::ExchangeInternetTables(CQUARNDataBase& document, CKxArchive& archive, double versionCode) {
  document.GetLayers().SerializeInternet(archive);
  document.GetTextStyles().SerializeInternet(archive);
  document.GetDimStyles().SerializeInternet(archive);
  document.GetBlocks().SerializeInternet(archive);
  if (archive.IsLoading()) {
    ApplyActiveEntries(document, {kKxDefaultLayerName, kKxStandardStyleName, kKxStandardStyleName});
  }
  document.GetModelEntities().SerializeInternet(archive);
  document.m_lights.SerializeInternet(archive);
  if (archive.IsLoading()) {
    EmptyLayouts(document);
    document.SetActiveLayOut(nullptr);
  }
  if (versionCode < kLayoutsCode) return;
  KxDrawingTables::Of(document).GetLayouts().SerializeInternet(archive);
  CString activeLayoutName = archive.IsStoring() ? DrawnLayout(document).GetName() : CString();
  KxExchangeString(archive, activeLayoutName);
  if (archive.IsLoading()) ApplyActiveLayout(document, activeLayoutName);
}
