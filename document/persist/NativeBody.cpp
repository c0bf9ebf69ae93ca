// The native body: its rows in file order, each behind the version gate at
// which it entered the format.

#include <limits>

#include "core/color/EntityColor.h"
#include "core/geometry/Extents.h"
#include "core/util/HandleCounter.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/layouts/LayOut.h"
#include "document/persist/BlockDirectory.h"
#include "document/persist/BodyFields.h"
#include "document/persist/DocumentBody.h"
#include "document/persist/MaterialsBlock.h"
#include "document/persist/ViewBlock.h"
#include "document/pictures/DibBlock.h"
#include "document/tables/HatchPatternTableRecord.h"
#include "document/tables/LineTypeTableRecord.h"
#include "document/tables/TableArchive.h"

namespace {

constexpr const char16_t* kNativeTag = u"QaurnelFormat";
// Bit 23 of the action-validation flags: pictures are saved as none.
constexpr DWORD kSaveNoPictures = 0x800000;
constexpr int kExtentsDoubles = 6;

bool IsStoredMajor2(const CKxArchive& archive) { return archive.GetMajorVersion() >= 2; }

// Only the preview's size is checked; its bytes are dropped.
void SkipPreview(CKxArchive& archive) { (void)KxReadDibBlock(archive); }

void ExchangeExtents(CKxArchive& archive, const KxDocumentControl* control) {
  double values[kExtentsDoubles] = {};
  if (archive.IsStoring()) {
    C_extents box;
    if (control && control->GetRenderExtents(box) && !box.IsEmpty()) {
      const double held[kExtentsDoubles] = {box.minX, box.minY, box.minZ, box.maxX, box.maxY, box.maxZ};
      for (int i = 0; i < kExtentsDoubles; ++i) values[i] = held[i];
    }
  }
  for (double& value : values) KxExchange(archive, value);
}

// A counter beyond 32 bits is written as the largest u32 rather than wrapped.
DWORD TruncatedCounter(double counter) {
  constexpr double kLargest = static_cast<double>(std::numeric_limits<DWORD>::max());
  if (!(counter > 0.0)) return 0;
  return counter >= kLargest ? std::numeric_limits<DWORD>::max() : static_cast<DWORD>(counter);
}

void ExchangeHandleBytes(CKxArchive& archive, BYTE* bytes) {
  if (archive.IsStoring()) {
    archive.Write(bytes, kKxHandleByteCount);
  } else {
    KxReadExact(archive, bytes, kKxHandleByteCount);
  }
}

}  // namespace

CKxLayOut& KxDocumentBody::ActiveLayOut(const CQUARNDataBase& document) {
  auto* active = dynamic_cast<CKxLayOut*>(document.GetActiveLayOut());
  return active ? *active : document.GetModelLayout();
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
        document.m_pictures.WritePictureList(archive, (document.GetActionValidates() & kSaveNoPictures) != 0);
      } else {
        document.m_pictures.ReadPictureList(archive, document.GetPictureContext());
      }
    }
    ExchangeUnits(document, archive);
    KxSerializeViewBlock(archive, ActiveLayOut(document), archive.IsStoring() || ReadsIntoOwnView(document));
    ExchangeDrawingAids(document, archive);
    KxActiveNames names;
    ExchangeActiveNames(document, archive, names);
    ExchangeTableHeads(document, archive);
    CString activeLayOutName;
    ExchangeTables(document, archive, activeLayOutName);
    if (archive.IsAtLeast(4, 5)) ExchangeHandleBytes(archive, document.m_handleSeed);
    if (archive.IsLoading()) {
      ApplyActiveEntries(document, names);
      ApplyActiveLayOut(document, activeLayOutName);
    }
    // Before 4.5 the line types close the body (4.0 to 4.4; older files
    // carry none and get the predefined set).
    if (!archive.IsAtLeast(4, 5)) SerializeLineTypeTable(archive, document.m_lineTypes);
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
}

void KxDocumentBody::TakeVersion(CQUARNDataBase& document, const CKxArchive& archive) {
  if (!archive.IsLoading()) return;
  document.m_majorVersion = archive.GetMajorVersion();
  document.m_minorVersion = archive.GetMinorVersion();
}

void KxDocumentBody::ExchangeHead(CQUARNDataBase& document, CKxArchive& archive) {
  // Rows 3-4: the tag and preview of the bodies that were whole files.
  if (archive.IsAtLeast(1, 8) && !archive.IsAtLeast(3, 6)) {
    if (archive.IsStoring()) {
      WriteCStringToArchive(kNativeTag, archive);
      KxWriteDibBlock(archive, nullptr);
    } else {
      CString tag;
      ReadCStringFromArchive(tag, archive);
      // Another text is no drawing of ours: reading on would misread it.
      if (tag != kNativeTag) KxThrowDamagedRecord(archive);
      SkipPreview(archive);
    }
  }

  // Row 5: the body string (written empty); its 15th character names the
  // code page of newer files.
  if (archive.IsAtLeast(2, 1)) {
    CString bodyString;
    KxExchangeString(archive, bodyString);
    if (archive.IsLoading()) document.m_bodyString = bodyString;
    archive.SetCodePageFromHeader(bodyString);
  } else {
    DWORD skipped = 0;
    KxExchange(archive, skipped);
    archive.SetCodePageFromHeader(CString());
    if (archive.IsLoading()) document.m_bodyString.Empty();
  }

  // Rows 6-7.
  if (archive.IsAtLeast(4, 3)) {
    WORD codePageId = static_cast<WORD>(document.m_codePageId);
    DWORD charSet = static_cast<DWORD>(document.m_charSet);
    KxExchange(archive, codePageId);
    KxExchange(archive, charSet);
    document.m_codePageId = static_cast<SHORT>(codePageId);
    document.m_charSet = static_cast<LONG>(charSet);
  }
  ExchangeWideStrings(document, archive);
}

void KxDocumentBody::ExchangeWideStrings(CQUARNDataBase& document, CKxArchive& archive) {
  if (!archive.IsAtLeast(4, 5)) {
    document.m_wideStrings = 0;
  } else if (archive.IsStoring()) {
    // Save mode 2 asks for strings in the drawing's code page.
    document.m_wideStrings = archive.GetSaveMode() == 2 ? 0 : 1;
    archive << document.m_wideStrings;
  } else {
    archive >> document.m_wideStrings;
  }
  archive.SetWideStrings(document.m_wideStrings != 0);
}

void KxDocumentBody::ExchangeUnits(CQUARNDataBase& document, CKxArchive& archive) {
  KxDrawingSettings& settings = document.m_settings;
  if (archive.IsAtLeast(3, 6)) {
    KxExchange(archive, settings.defaultLineWeight);
    KxExchange(archive, settings.lineWeightDisplay);
  }
  if (archive.IsAtLeast(3, 8)) {
    KxExchange(archive, settings.angbase);
    KxExchange(archive, settings.angdir);
    KxExchange(archive, settings.aunits);
    KxExchange(archive, settings.auprec);
    KxExchange(archive, settings.lunits);
    KxExchange(archive, settings.luprec);
  }
  ExchangeHandleCounter(document, archive);
  if (archive.IsAtLeast(2, 6)) {
    KxExchange(archive, settings.ptMode);
    KxExchange(archive, settings.ptSize);
  }
  KxExchange(archive, settings.basePoint.x);
  KxExchange(archive, settings.basePoint.y);
  if (archive.IsAtLeast(4, 4)) KxExchange(archive, settings.basePoint.z);
}

void KxDocumentBody::ExchangeHandleCounter(CQUARNDataBase& document, CKxArchive& archive) {
  BYTE* const counter = document.m_handleSeed;
  if (archive.IsAtLeast(4, 1)) {
    ExchangeHandleBytes(archive, counter);
  } else if (archive.IsAtLeast(4, 0)) {
    double value = KxHandleBytesToDouble(counter);
    KxExchange(archive, value);
    if (archive.IsLoading()) KxDoubleToHandleBytes(value, counter);
  } else if (archive.IsAtLeast(2, 5)) {
    DWORD value = TruncatedCounter(KxHandleBytesToDouble(counter));
    KxExchange(archive, value);
    if (archive.IsLoading()) KxDoubleToHandleBytes(static_cast<double>(value), counter);
  }
}

void KxDocumentBody::ExchangeDrawingAids(CQUARNDataBase& document, CKxArchive& archive) {
  KxDrawingSettings& settings = document.m_settings;
  const bool bothSpacings = archive.IsAtLeast(4, 0);
  KxExchange(archive, settings.gridMode);
  KxExchange(archive, settings.gridSpace.x);
  if (bothSpacings) {
    KxExchange(archive, settings.gridSpace.y);
  } else if (archive.IsLoading()) {
    settings.gridSpace.y = settings.gridSpace.x;
  }
  if (IsStoredMajor2(archive)) {
    KxExchange(archive, settings.snapMode);
    KxExchange(archive, settings.snapSpace.x);
    if (bothSpacings) {
      KxExchange(archive, settings.snapSpace.y);
    } else if (archive.IsLoading()) {
      settings.snapSpace.y = settings.snapSpace.x;
    }
    if (archive.IsAtLeast(4, 5)) {
      KxExchange(archive, settings.snapAngle);
      KxExchange(archive, settings.snapStyle);
      KxExchange(archive, settings.snapIso);
      KxExchange(archive, settings.snapBase.x);
      KxExchange(archive, settings.snapBase.y);
    }
    KxSerializeLimits(archive, ActiveLayOut(document));
  }
  KxExchange(archive, settings.orthoMode);
  if (archive.IsAtLeast(2, 3)) KxExchange(archive, settings.lineTypeScale);
  kxCmEntityColor& colour = *document.m_activeColor;
  colour.Serialize(archive);
  if (archive.IsLoading() && !colour.IsTrueOrIndexed()) colour.SetColorIndex(kxCmEntityColor::kByLayerIndex);
  if (archive.IsAtLeast(2, 7)) KxExchange(archive, settings.activePenStyle);
}

// Read into names only: the active entries are set after the tables.
void KxDocumentBody::ExchangeActiveNames(CQUARNDataBase& document, CKxArchive& archive, KxActiveNames& names) {
  if (archive.IsStoring()) {
    names = {document.GetActiveLayerName(), document.GetActiveTextStyleName(), document.GetActiveDimStyleName()};
  }
  KxExchangeDrawingString(archive, names.layer);
  KxExchangeDrawingString(archive, names.textStyle);
  if (archive.IsAtLeast(2, 2)) KxExchangeDrawingString(archive, names.dimStyle);
}

void KxDocumentBody::ExchangeTableHeads(CQUARNDataBase& document, CKxArchive& archive) {
  ExchangeProgressTotal(document, archive);
  if (archive.IsAtLeast(4, 6)) ExchangeExtents(archive, document.m_control);
  // An older file keeps the hatch patterns the new drawing was given.
  if (archive.IsAtLeast(4, 7)) SerializeHatchPatternTable(archive, document.m_hatchPatterns);
  if (archive.IsAtLeast(4, 5)) {
    SerializeLineTypeTable(archive, document.m_lineTypes);
    if (archive.IsStoring()) {
      KxWriteBlockDirectory(archive, *document.m_blocks);
    } else {
      KxSkipBlockDirectory(archive);
    }
  }
}

void KxDocumentBody::ExchangeProgressTotal(CQUARNDataBase& document, CKxArchive& archive) {
  DWORD total = archive.IsStoring() ? document.CountDocumentObjects() : 0;
  KxExchange(archive, total);
  document.m_expectedObjectCount = static_cast<LONG>(total);
}

void KxDocumentBody::ExchangeTables(CQUARNDataBase& document, CKxArchive& archive, CString& activeLayOutName) {
  document.m_layers->SerializeNative(archive);
  document.m_textStyles->SerializeNative(archive);
  if (archive.IsAtLeast(2, 2)) document.m_dimStyles->SerializeNative(archive);
  document.m_blocks->SerializeNative(archive);
  if (archive.IsAtLeast(4, 0)) {
    document.m_modelLayout->SerializeNative(archive);
    if (archive.IsLoading()) EnsureModelHandle(document);
  } else {
    document.GetModelEntities().SerializeNative(archive);
  }
  if (archive.IsAtLeast(3, 0)) document.m_lights.SerializeNative(archive);
  // Every version: a file before 3.3 leaves no paper layouts.
  if (archive.IsLoading()) EmptyLayOuts(document);
  if (archive.IsAtLeast(3, 3)) {
    document.m_layouts->SerializeNative(archive);
    if (archive.IsStoring()) activeLayOutName = ActiveLayOut(document).GetName();
    KxExchangeDrawingString(archive, activeLayOutName);
  }
}
