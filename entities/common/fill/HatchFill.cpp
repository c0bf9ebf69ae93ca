// The fill group's fields, its setters and its pattern copy.

#include "entities/common/fill/HatchFill.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/DocumentInterface.h"
#include "core/color/EntityColor.h"
#include "core/figure/RecordedChange.h"
#include "core/xproperty/XPropertyList.h"
#include "document/tables/DrawingTables.h"
#include "document/tables/HatchFamily.h"
#include "document/tables/HatchPatternTransform.h"
#include "entities/common/fill/FillWord.h"
#include "entities/common/fill/HatchFillOwner.h"

// A client may still hold the colour: it is released, not deleted, and
// forgets its owner first.
void KxHatchFill::ColorRelease::operator()(kxCmEntityColor* colour) const {
  colour->SetOwner(nullptr, 0);
  colour->SetPalette(nullptr);
  colour->Release();
}

KxHatchFill::KxHatchFill(KxHatchFillOwner& owner) : m_owner(owner) {}

KxHatchFill::~KxHatchFill() = default;

// One shared constant record stands in for groups without parts, so the getters need no null test
// and may return references into it.
const KxHatchFill::HatchParts& KxHatchFill::DefaultParts() {
  static const HatchParts parts;
  return parts;
}

// Const, so that a const getter can make a colour object. A new record holds the defaults, so
// making it changes no value the getters report.
KxHatchFill::HatchParts& KxHatchFill::EditParts() const {
  if (!m_parts) m_parts = KxMakeStorageUnique<HatchParts>();
  return *m_parts;
}

void KxHatchFill::AssignBlock(const CString& name) { EditParts().block = name; }

void KxHatchFill::StorePattern(std::span<const BYTE> data) {
  // Without a record the copy already reads as empty, so none is made just to store nothing.
  if (!m_parts && data.empty()) return;
  auto& pattern = EditParts().pattern;
  // A group's own copy is already in place (and assign may not read from it).
  if (data.data() != pattern.data()) pattern.assign(data.begin(), data.end());
}

// The first call hands the packed value to a new object. From then on ColorValue and SetColorValue
// go to the object, and the packed field is no longer read.
kxCmEntityColor& KxHatchFill::ColorObject(ColorSlot slot) const {
  OwnedColor& colour = EditParts().colours[slot];
  if (!colour) {
    colour.reset(new kxCmEntityColor);
    colour->SetColorValue(m_colorValues[slot]);
    colour->SetOwner(&m_owner.GetFillColorOwner(),
                     slot == kFill ? kxCmEntityColor::kFillColorTag : kxCmEntityColor::kFillBackgroundColorTag);
  }
  return *colour;
}

const KxPalette* KxHatchFill::OwnPalette(ColorSlot slot) const {
  const kxCmEntityColor* colour = ColorObjectIfMade(slot);
  return colour ? colour->GetPalette() : nullptr;
}

void KxHatchFill::SetColorPalette(ColorSlot slot, KxPalette* palette) {
  if (palette || ColorObjectIfMade(slot)) ColorObject(slot).SetPalette(palette);
}

// The store helpers keep a plain fill plain: a source with only defaults makes no record here. A
// colour object of the source passes on its value and palette, not itself, so the two groups never
// share one.
void KxHatchFill::CopyFrom(const KxHatchFill& source) {
  m_fillWord = source.m_fillWord;
  for (const ColorSlot slot : {kFill, kBackground}) {
    SetColorValue(slot, source.ColorValue(slot));
    SetColorPalette(slot, const_cast<KxPalette*>(source.OwnPalette(slot)));
  }
  StoreBlock(source.Parts().block);
  StoreDouble(&HatchParts::scale, source.Parts().scale);
  StoreDouble(&HatchParts::angle, source.Parts().angle);
  m_familyCount = source.m_familyCount;
  StorePattern(source.Parts().pattern);
}

void KxHatchFill::SetFillSettings(WORD fillMode, const kxCmEntityColor* fillColor, const kxCmEntityColor* fillBkColor) {
  m_fillWord = fillMode;
  for (auto [slot, from] : {std::pair{kFill, fillColor}, std::pair{kBackground, fillBkColor}}) {
    if (!from) continue;
    SetColorValue(slot, from->GetColorValue());
    SetColorPalette(slot, from->GetPalette());
  }
}

// A setter passes its whole edit as one change, so a new name and the pattern reload it causes
// fall under the same undo record.
template <class Change>
void KxHatchFill::Modify(Change change) {
  if (!m_owner.GetFillDocument()) {
    change();
    return;
  }
  // The owner's record and mark, under the names the shared order calls.
  struct OwnerRecord {
    KxHatchFillOwner& owner;
    void RecordModification() { owner.RecordFillChange(); }
    void MarkModified() { owner.MarkFillModified(); }
  } record{m_owner};
  KxRecordedChange(record, change);
}

// --- fields ------------------------------------------------------------------------

void KxHatchFill::SetFillMode(WORD word) {
  Modify([&] { m_fillWord = word; });
}

WORD KxHatchFill::GetFillBase() const { return KxFillBase(m_fillWord); }

kxCmEntityColor* KxHatchFill::HandOut(ColorSlot slot) const {
  kxCmEntityColor& colour = ColorObject(slot);
  const KxDocumentInterface* document = m_owner.GetFillDocument();
  if (document && document->HasControl()) colour.SetPalette(document->GetControlPalette());
  colour.AddRef();
  return &colour;
}

kxCmEntityColor* KxHatchFill::GetFillColor() { return HandOut(kFill); }

kxCmEntityColor* KxHatchFill::GetFillBkColor() { return HandOut(kBackground); }

void KxHatchFill::SetHatchBlock(const CString& name) {
  Modify([&] {
    StoreBlock(name);
    // When the table lacks the name, the old copy is emptied, as its lines belong to the previous
    // name.
    if (m_owner.GetFillDocument() && !LoadPattern(name)) TakePattern(0, {});
  });
}

void KxHatchFill::SetHatchScale(double scale) {
  Modify([&] {
    const double old = GetHatchScale();
    // From scale 2 to 3 the copy grows by 1.5. An old scale of 0 gives no ratio, and a tiny one
    // can overflow it: 1 / 1e-310 is infinite. Both cases reload by name instead.
    const double ratio = old != 0.0 ? scale / old : 0.0;
    const bool fromZero = old == 0.0 || !std::isfinite(ratio);
    // Stored before the reload, because LoadPattern asks the table for the pattern at the stored
    // scale.
    StoreDouble(&HatchParts::scale, scale);
    if (fromZero) {
      LoadPattern(GetHatchBlock());
    } else {
      RotateScalePattern(0.0, ratio);
    }
  });
}

void KxHatchFill::SetHatchAngle(double angle) {
  Modify([&] {
    // The turn needs the old angle, so it comes before the store: going from 0.5 to 0.75 turns the
    // copy by 0.25.
    RotateScalePattern(angle - GetHatchAngle(), 1.0);
    StoreDouble(&HatchParts::angle, angle);
  });
}

LONG KxHatchFill::GetSolidFillTransparency() const {
  LONG transparency = kOpaque;
  m_owner.GetFillXProperties().GetInt(kTransparencyProperty, kOpaque, transparency);
  return transparency;
}

void KxHatchFill::SetSolidFillTransparency(LONG transparency) {
  m_owner.GetFillXProperties().SetInt(kTransparencyProperty, transparency < 1 ? 0 : std::min(transparency, kOpaque));
}

// --- the pattern copy ---------------------------------------------------------------

void KxHatchFill::TakePattern(WORD familyCount, std::vector<BYTE> data) {
  // Every walk and every record reads the copy by its family count: a copy
  // they disagree on would be written into a file that cannot be read back.
  if (!KxIsWholeHatchPattern(data, familyCount)) {
    familyCount = 0;
    data.clear();
  }
  m_familyCount = familyCount;
  StorePattern(data);
}

// The table is asked at the stored scale and angle, so a caller changing either stores it first.
// The result lands in locals, which leaves the present copy and count alone on a miss. True means
// the table had the name, even if TakePattern then drops the data.
bool KxHatchFill::LoadPattern(const CString& name) {
  const KxDrawingTables* tables = KxDrawingTables::Of(m_owner.GetFillDocument());
  if (!tables) return false;
  WORD familyCount = 0;
  std::vector<BYTE> data;
  if (!tables->GetHatchPatterns().GetHatchPatternData(name, GetHatchScale(), GetHatchAngle(), familyCount, data)) {
    return false;
  }
  TakePattern(familyCount, std::move(data));
  return true;
}

void KxHatchFill::RotateScalePattern(double angle, double scale) {
  // Works on the copy in place; without a record there is no copy to turn.
  if (m_parts) RotateScaleHatchPattern(angle, scale, m_parts->pattern, m_familyCount);
}

void KxHatchFill::SetHatchPattern(const KxHatchPatternRecord& record) {
  Modify([&] {
    StoreBlock(record.GetName());
    TakePattern(record.lineCount, record.data);
    // Of the old word only the boundary flag survives: 1024 + 64 + 1 becomes 12 + 64 = 76.
    m_fillWord = static_cast<WORD>(KxFillModeUnknown | (m_fillWord & kKxFillBoundaryHidden));
    // The copy was just replaced by the record's data, so the full angle and scale are applied,
    // not a difference from earlier values as in the setters. It must follow TakePattern, or it
    // would turn the copy about to be replaced.
    RotateScalePattern(GetHatchAngle(), GetHatchScale());
  });
}

std::optional<KxHatchPatternRecord> KxHatchFill::GetHatchPatternRecord() const {
  if (GetFillBase() != KxFillModeUnknown || Parts().pattern.empty()) return std::nullopt;
  KxHatchPatternRecord record;
  // A name too long for the record leaves it unnamed, as the pattern's own
  // name setter does.
  record.SetName(Parts().block);
  record.lineCount = m_familyCount;
  // The bytes go out as the group keeps them, with scale and angle already worked in; neither
  // number is set on the record here.
  record.data.assign(Parts().pattern.begin(), Parts().pattern.end());
  return record;
}
