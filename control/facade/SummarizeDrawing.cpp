/*
 * Gathers a document's contents into one plain KxDrawingSummary. The document must already be
 * loaded: the file path is used only for the summary's file name and for a separate look at the
 * file's head, while everything else comes from the document's own tables. Layouts go through
 * SummarizeLayout, which relies on KxTallyEntities for counts and boxes, and only the model layout
 * is measured.
 */
#include "control/facade/SummarizeDrawing.h"

#include <vector>

#include "control/facade/EntityTally.h"
#include "core/geometry/Extents.h"
#include "core/object/ObList.h"
#include "core/object/ObjectKind.h"
#include "core/object/Primary.h"
#include "core/util/HandleBytes.h"
#include "document/DataBase.h"
#include "document/formats/FileFormats.h"
#include "document/layers/Layer.h"
#include "document/layouts/LayOut.h"
#include "document/persist/NativeFileHead.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"

namespace {

// Prefers the type name the object gives itself; an object that is no CKxPrimary, or whose type
// name is empty, goes by its runtime class name.
std::string TypeName(const CKxObject& object) {
  if (const auto* primary = KxObjectAs<const CKxPrimary>(&object)) {
    if (!primary->GetTypeName().IsEmpty()) return primary->GetTypeName().ToUtf8();
  }
  return object.GetRuntimeClass()->m_lpszClassName;
}

// The layout's live members counted by kind and, with box, the union of the
// figures' boxes. The list's own box walk asks each figure whether it is
// visible, which a drawing without a view never is.
KxLayoutSummary SummarizeLayout(const CString& name, const CKxObList& entities, C_extents* box) {
  KxLayoutSummary summary;
  summary.name = name.ToUtf8();
  // Measuring is asked for only when the caller wants a box, which spares the paper layouts that
  // work.
  const KxEntityTally tally = KxTallyEntities(entities, box != nullptr);
  summary.entityCount = tally.entityCount;
  // Adds rather than assigns, because kinds that differ in code or class may share a name: counts
  // of 3 and 2 under one name give 5.
  for (const KxKindTally& kind : tally.kinds) summary.entityKinds[TypeName(*kind.member)] += kind.count;
  if (box) C_extents::Unite(*box, tally.box);
  return summary;
}

std::vector<std::string> PropertyTexts(const VARIANT& properties) {
  std::vector<std::string> texts;
  // Anything but a one-dimensional array of strings, an empty variant included, gives an empty
  // list rather than an error.
  if (properties.vt != (VT_ARRAY | VT_BSTR) || !properties.parray || SafeArrayGetDim(properties.parray) != 1) {
    return texts;
  }
  // These starting bounds describe an empty array, so if the bound calls fail the loop below runs
  // zero times.
  LONG lower = 0;
  LONG upper = -1;
  SafeArrayGetLBound(properties.parray, 1, &lower);
  SafeArrayGetUBound(properties.parray, 1, &upper);
  void* data = nullptr;
  if (FAILED(SafeArrayAccessData(properties.parray, &data))) return texts;
  const BSTR* strings = static_cast<const BSTR*>(data);
  // The data pointer stands at the first element whatever the lower bound is, so the index starts
  // at 0: bounds 1 to 3 read strings[0] to strings[2].
  for (LONG i = 0; i <= upper - lower; ++i) {
    const BSTR text = strings[i];
    // A null BSTR is a valid empty string and keeps its place in the list; the explicit length
    // keeps text beyond an embedded null character.
    texts.push_back(text ? CString(text, static_cast<int>(SysStringLen(text))).ToUtf8() : std::string());
  }
  SafeArrayUnaccessData(properties.parray);
  return texts;
}

// The head of a native container's file, plain or compressed.
std::optional<KxFileHeader> NativeHeader(const std::string& file) {
  const CString path = CString::FromUtf8(file);
  const KxFileFormat* format = KxFileFormats::Get().FindForPath(path);
  // Other formats have no native head to read; the summary then goes without a header and the rest
  // is still filled in.
  if (!format || (format->form != KxFileForm::kPlain && format->form != KxFileForm::kCompressed)) return std::nullopt;
  const std::optional<KxNativeFileHead> head = KxPeekNativeFile(path, format->form);
  if (!head) return std::nullopt;
  return KxFileHeader{head->major, head->minor, head->form == KxNativeForm::kHeader,
                      static_cast<std::uint32_t>(head->previewBytes), head->compressed};
}

}  // namespace

KxDrawingSummary KxSummarizeDrawing(const std::string& file, CQUARNDataBase& document) {
  KxDrawingSummary summary;
  summary.file = file;
  summary.header = NativeHeader(file);
  summary.major = document.GetMajorVersion();
  summary.minor = document.GetMinorVersion();
  summary.versionText = document.GetFileVersionString().ToUtf8();
  summary.properties = PropertyTexts(document.GetFileProperties());

  const CKxLayerList& layers = document.GetLayers();
  POSITION position = layers.GetHeadPosition();
  while (position) {
    const auto* layer = KxObjectAs<const CKxLayer>(layers.GetNext(position));
    if (layer) summary.layers.push_back({layer->GetLayerName().ToUtf8(), layer->GetFlags()});
  }

  // Collects the model layout's box only; it is copied into modelExtents at the end.
  C_extents box;
  // The model layout comes first in summary.layouts, followed by the members of the layout list in
  // list order.
  summary.layouts.push_back(
      SummarizeLayout(KxDrawingTables::Of(document).GetModelLayout().GetName(), document.GetModelEntities(), &box));
  const CKxLayOutList& layouts = KxDrawingTables::Of(document).GetLayouts();
  position = layouts.GetHeadPosition();
  while (position) {
    const auto* layout = KxObjectAs<const CKxLayOut>(layouts.GetNext(position));
    if (layout) summary.layouts.push_back(SummarizeLayout(layout->GetName(), layout->GetEntities(), nullptr));
  }

  summary.lineTypes = static_cast<std::size_t>(KxDrawingTables::Of(document).GetLineTypes().GetCount());
  summary.hatchPatterns = static_cast<std::size_t>(KxDrawingTables::Of(document).GetHatchPatterns().GetCount());
  summary.lights = static_cast<std::size_t>(CKxLights::Of(document).GetCount());
  summary.pictures = static_cast<std::size_t>(KxDocumentPictures::Of(document).GetList().GetCount());
  // The same handle bytes are given twice, as text and as a number.
  summary.handleCounter = KxHandleText(KxDocumentHandles::Of(document).GetBytes()).ToUtf8();
  summary.handleValue = KxHandleBytesToU64(KxDocumentHandles::Of(document).GetBytes());

  summary.modelExtents.empty = box.IsEmpty();
  // With an empty box the corners keep their initial values, so readers must check the empty flag
  // first.
  if (!box.IsEmpty()) {
    summary.modelExtents.min[0] = box.minX;
    summary.modelExtents.min[1] = box.minY;
    summary.modelExtents.min[2] = box.minZ;
    summary.modelExtents.max[0] = box.maxX;
    summary.modelExtents.max[1] = box.maxY;
    summary.modelExtents.max[2] = box.maxZ;
  }
  return summary;
}
