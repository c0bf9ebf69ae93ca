// The layout's native (.qnb, stream images), internet (.qnw) and undo
// records and its copy, from its field table. The layout's own doubles in
// the native record are 8 bytes at every version; the table-record head
// keeps its own rules.

#include "core/archive/Archive.h"
#include "core/color/EntityColor.h"
#include "core/section/SectionClips.h"
#include "core/undo/Undo.h"
#include "document/layouts/LayOut.h"
#include "document/tables/TableRecordMembers.h"

template class KxTableRecord<CKxLayOut, KxBuiltInDispatch<CKxFigure>>;

namespace {

// Old files knew a depth-less 3D mode (2): it reads as full 3D, and modes
// below the plan mode read as plan.
LONG CorrectLoadedDrawMode(LONG mode) {
  if ((mode & kxc_3D_NODEPTH) != 0) mode = (mode & ~kxc_3D_NODEPTH) | kxc_3D;
  return mode < kxc_PLANW ? kxc_PLANW : mode;
}

void WritePoint(CUndo& undo, const KxPoint3d& point) {
  undo.WriteDouble(point.x);
  undo.WriteDouble(point.y);
  undo.WriteDouble(point.z);
}

bool ReadPoint(CUndo& undo, KxPoint3d& point) {
  return undo.ReadValue(point.x) && undo.ReadValue(point.y) && undo.ReadValue(point.z);
}

}  // namespace

constexpr KxHookPart<CKxLayOut> CKxLayOut::BackgroundField() {
  return {
      [](CKxArchive& archive, CKxLayOut& layout, KxRecordForm) { layout.m_background->Serialize(archive); },
      [](CUndo& record, const CKxLayOut& layout) { record.WriteColor(*layout.m_background); },
      [](CUndo& record, CKxLayOut& layout) { return record.ReadColor(*layout.m_background); },
      [](CKxLayOut& target, const CKxLayOut& source) {
        target.m_background->SetColorValue(source.m_background->GetColorValue());
        target.m_background->SetPalette(source.m_background->GetPalette());
      },
  };
}

constexpr KxHookPart<CKxLayOut> CKxLayOut::UcsField() {
  return {
      nullptr,
      [](CUndo& record, const CKxLayOut& layout) {
        WritePoint(record, layout.m_ucs.origin);
        WritePoint(record, layout.m_ucs.xAxis);
        WritePoint(record, layout.m_ucs.yAxis);
      },
      [](CUndo& record, CKxLayOut& layout) {
        return ReadPoint(record, layout.m_ucs.origin) && ReadPoint(record, layout.m_ucs.xAxis) &&
               ReadPoint(record, layout.m_ucs.yAxis);
      },
      [](CKxLayOut& target, const CKxLayOut& source) { target.m_ucs = source.m_ucs; },
  };
}

const KxFieldTable<CKxLayOut>& CKxLayOut::StoredFields() {
  using L = CKxLayOut;
  // What the figure or the layout keeps apart from the table: nothing to copy.
  static constexpr void (*kNoCopy)(L&, const L&) = [](L&, const L&) {};
  // Native only from 4.0, in 8 bytes.
  static constexpr auto View = [](KxStoredField<L> field) { return field.RawNative().NativeFrom(4, 0).NotInternet(); };
  static constexpr auto UndoOnly = [](KxStoredField<L> field) { return field.NotNative().NotInternet(); };
  static constexpr KxHookPart<L> kPrint{
      [](CKxArchive& archive, L& layout, KxRecordForm) { layout.m_print.Serialize(archive); }, nullptr, nullptr,
      kNoCopy};
  // Written under the same condition it is read, so every file written here
  // reads back in step.
  static constexpr KxHookPart<L> kSections{[](CKxArchive& archive, L& layout, KxRecordForm) {
                                             if (KxRecordHoldsSectionClips(archive, 4, 2))
                                               layout.m_sections->Serialize(archive);
                                           },
                                           nullptr, nullptr, kNoCopy};
  static constexpr KxStoredField<L> kFields[] = {
      KxText("Name", &L::m_name).DrawingString(),
      KxField("ViewCenterX", &L::m_viewCenter, &KxPoint3d::x).RawNative(),
      KxField("ViewCenterY", &L::m_viewCenter, &KxPoint3d::y).RawNative(),
      KxField("ViewCenterZ", &L::m_viewCenter, &KxPoint3d::z).RawNative(),
      KxField("ViewSize", &L::m_viewSize).RawNative().Default(10.0),
      View(KxField("TargetX", &L::m_target, &KxPoint3d::x)),
      View(KxField("TargetY", &L::m_target, &KxPoint3d::y)),
      View(KxField("TargetZ", &L::m_target, &KxPoint3d::z)),
      View(KxField("RotationZ", &L::m_rotationZ)),
      View(KxField("RotationX", &L::m_rotationX)),
      View(KxField("RotationY", &L::m_rotationY)),
      View(KxField("DrawMode", &L::m_drawMode)).Default(kxc_PLANW),
      View(KxField("EdgeMode", &L::m_edgeMode)),
      View(KxField("PerspectiveMode", &L::m_perspectiveMode)),
      View(KxField("FocalLength", &L::m_focalLength)).Default(0.05),
      View(KxField("LensAngle", &L::m_lensAngle)).Default(45.0),
      View(KxField("LimitsLeft", &L::m_limits, 0)),
      View(KxField("LimitsBottom", &L::m_limits, 1)),
      View(KxField("LimitsRight", &L::m_limits, 2)).Default(12.0),
      View(KxField("LimitsTop", &L::m_limits, 3)).Default(9.0),
      KxHook("PrintSettings", kPrint).NativeFrom(4, 0).NotInternet().NotInUndo().NotCopied(),
      KxHook("SectionClips", kSections).NativeFrom(4, 0).NotInternet().NotInUndo().NotCopied(),
      KxHook("Background", BackgroundField()).NativeFrom(4, 2).NotInternet(),
      UndoOnly(KxHook("Ucs", UcsField())),
      UndoOnly(KxField("Elevation", &L::m_elevation)).NotCopied(),
  };
  // The undo record holds the UCS and elevation after the view size, the
  // background last (the print settings and clips, never in it, after).
  static constexpr std::size_t kUndoOrder[] = {0,  1,  2,  3,  4,  23, 24, 5,  6,  7,  8,  9, 10,
                                               11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 20, 21};
  static constexpr auto kTable = KxFieldTable<L>::Of<kFields, kUndoOrder>();
  return kTable;
}

void CKxLayOut::SerializeNativeHead(CKxArchive& archive) {
  KxSerializeTableRecordHead(*this, archive);
  if (archive.IsLoading()) AttachDocument(archive.GetDocument());
}

void CKxLayOut::SerializeAfterFields(CKxArchive& archive, KxRecordForm form) {
  if (archive.IsLoading()) m_entities->SetDocument(archive.GetDocument());
  if (form == KxRecordForm::kNative) {
    m_entities->SerializeNative(archive);
  } else {
    m_entities->SerializeInternet(archive);
  }
}

void CKxLayOut::AfterRecordRead(KxRecordForm form) {
  if (form == KxRecordForm::kNative) m_drawMode = CorrectLoadedDrawMode(m_drawMode);
}
