// The layer's three records: native (.qnb and stream images), internet
// (.qnw) and undo, and its copy, from its field table. Its name, colour and
// pen live in the figure's properties: the native record's head holds them,
// the internet record has them as hooks. Every field a reader takes is
// stored without an undo record or a modified mark.

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/archive/ArchiveValues.h"
#include "core/color/EntityColor.h"
#include "core/geometry/LineWeight.h"
#include "core/xproperty/XPropertyList.h"
#include "document/layers/Layer.h"
#include "document/tables/TableRecordMembers.h"

template class KxTableRecord<CKxLayer>;

namespace {

constexpr int kShortRecordMajor = 4;
constexpr int kShortRecordMinor = 5;

// The figure's properties: its own copy takes them.
constexpr void (*kNoCopy)(CKxLayer&, const CKxLayer&) = [](CKxLayer&, const CKxLayer&) {};

// A property kept behind the layer's accessors: exchanged as a copy of its
// value and, when read, stored back through the setter.
template <auto Get, auto Set, auto Exchange>
constexpr KxHookPart<CKxLayer> kByAccessors{[](CKxArchive& archive, CKxLayer& layer, KxRecordForm) {
                                              auto value = (layer.*Get)();
                                              Exchange(archive, value);
                                              if (archive.IsLoading()) (layer.*Set)(value);
                                            },
                                            nullptr, nullptr, kNoCopy};

}  // namespace

const KxFieldTable<CKxLayer>& CKxLayer::StoredFields() {
  using L = CKxLayer;
  static constexpr auto Internet = [](const char* name, KxHookPart<L> hook) {
    return KxHook(name, hook).NotNative().NotInUndo().NotCopied();
  };
  // By hand: the name's setter is overloaded for a shared name.
  static constexpr KxHookPart<L> kName{[](CKxArchive& archive, L& layer, KxRecordForm) {
                                         CString name = layer.GetLayerName();
                                         KxExchangeString(archive, name);
                                         if (archive.IsLoading()) layer.SetLayerNameText(name);
                                       },
                                       nullptr, nullptr, kNoCopy};
  static constexpr KxHookPart<L> kPenColor{
      [](CKxArchive& archive, L& layer, KxRecordForm) { KxExchangeColorIndex(archive, layer.PenColor()); }, nullptr,
      nullptr, kNoCopy};
  static constexpr KxStoredField<L> kFields[] = {
      Internet("Name", kName),
      KxField("Flags", &L::m_flags),
      Internet("PenWidth", kByAccessors<&L::GetPenWidth, &L::SetPenWidthValue, KxExchangeDouble>),
      Internet("PenColor", kPenColor),
      Internet("PenStyle", kByAccessors<&L::GetPenStyle, &L::SetPenStyleValue, KxExchange<WORD>>),
      Internet("Thickness", kByAccessors<&L::GetThickness, &L::SetThicknessValue, KxExchangeDouble>),
  };
  static constexpr auto kTable = KxFieldTable<L>::Of<kFields>();
  return kTable;
}

// Below 4.5 the common figure record; from 4.5 a short record of its own.
void CKxLayer::SerializeNativeHead(CKxArchive& archive) {
  if (!archive.IsAtLeast(kShortRecordMajor, kShortRecordMinor)) {
    CKxFigure::SerializeNative(archive);
    return;
  }
  archive.CountFigureRecord();
  if (archive.IsStoring()) {
    WriteU16ToArchive(GetLineWeight(), archive);
    archive.WriteString(CKxPrimary::GetLabel());
    WriteCStringToArchive(GetHandle(), archive);
    PenColor().Serialize(archive);
    WriteU16ToArchive(GetPenStyle(), archive);
    archive.WriteString(GetLayerName());
    SerializeXPropertiesNative(archive);
    return;
  }

  AttachDocument(archive.GetDocument());
  WORD lineWeight = 0;
  ReadU16FromArchive(lineWeight, archive);
  KxValidateLineWeight(lineWeight);
  SetLineWeightValue(lineWeight);
  CString label;
  archive.ReadString(label);
  SetLabelText(label);
  CString handle;
  ReadCStringFromArchive(handle, archive);
  SetHandleText(handle);
  PenColor().Serialize(archive);
  WORD penStyle = 0;
  ReadU16FromArchive(penStyle, archive);
  SetPenStyleValue(penStyle);
  CString name;
  archive.ReadString(name);
  SetLayerNameText(name);
  SerializeXPropertiesNative(archive);
}
