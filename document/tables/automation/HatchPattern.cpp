/*
 * Lets automation clients read and edit one hatch pattern. The members work on the record
 * GetPattern returns, which is the table's record for an item and m_own for a detached pattern.
 * Reading decodes the record's data into line families and turns their offsets into the line's
 * frame. Adding lines goes through definition text handed to the record's AddDefinitionLine.
 */
#include "document/tables/automation/HatchPattern.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/variant/OleArrays.h"
#include "core/variant/VariantLists.h"
#include "document/tables/HatchFamily.h"
#include "document/tables/HatchPatternTransform.h"
#include "document/tables/TableText.h"
#include "document/tables/automation/HatchPatterns.h"
#include "platform/com/Bstr.h"
#include "platform/mfc/StringArray.h"
#include "typelib/runtime/MemberCall.h"

namespace {

// Families hold their angle in radians, while the definition texts built here carry degrees.
constexpr double kDegreesPerRadian = 180.0 / 3.1415926535898;

// A family's offset measured along its lines and at right angles to them.
struct LineFrameOffset {
  double along;
  double across;
};

// The stored offset turned back by the family's angle.
LineFrameOffset ToLineFrame(const KxHatchLineFamily& family) {
  // This is a rotation by -angle. For a family at 90 degrees with the stored offset (-0.125, 0), c
  // is 0 and s is 1, which gives along 0 and across 0.125.
  const double c = std::cos(family.angle);
  const double s = std::sin(family.angle);
  return {family.offsetX * c + family.offsetY * s, -family.offsetX * s + family.offsetY * c};
}

// The record's families; empty for a record whose data does not hold exactly
// its line count of families.
std::vector<KxHatchLineFamily> FamiliesOf(const KxHatchPatternRecord& record) {
  std::vector<KxHatchLineFamily> families;
  // Whatever was decoded before a failure is dropped, so callers see either the whole pattern or
  // no lines.
  if (!KxDecodeHatchFamilies(record.data, record.lineCount, families)) families.clear();
  return families;
}

}  // namespace

CkxHatchPattern::CkxHatchPattern() = default;

CkxHatchPattern::CkxHatchPattern(KxHatchPatternRecord record) : m_own(std::move(record)) {}

CkxHatchPattern::CkxHatchPattern(CkxHatchPatterns* owner, int index) : m_place(owner, index) {}

CkxHatchPattern::~CkxHatchPattern() = default;

KxHatchPatternRecord& CkxHatchPattern::GetPattern() {
  // Looked up anew on each call, so an item follows its index rather than a particular record.
  // When the place has no record, m_own stands in and callers need no null check.
  KxHatchPatternRecord* record = m_place.Record();
  return record ? *record : m_own;
}

HRESULT CkxHatchPattern::get_Name(BSTR* name) {
  return KxCallForResult(name, [&] { return GetPattern().GetName(); });
}

HRESULT CkxHatchPattern::put_Name(BSTR name) {
  return KxGuardedMember([&] {
    // SysStringLen gives 0 for a null BSTR, so a null name is handled as an empty one.
    GetPattern().SetName(CString(std::u16string_view(name ? name : u"", SysStringLen(name))));
    return S_OK;
  });
}

HRESULT CkxHatchPattern::get_PatternLines(VARIANT* lines) {
  if (lines == nullptr) return E_POINTER;
  // The variant is purely an output: it is initialised without freeing earlier content, so it may
  // arrive uninitialised.
  VariantInit(lines);
  return KxGuardedMember([&] {
    CStringArray texts;
    for (const KxHatchLineFamily& family : FamiliesOf(GetPattern())) {
      const LineFrameOffset offset = ToLineFrame(family);
      CString text;
      // Angle 0, origin (1, 2), offset (0, 0.125) and dashes 0.5 and -0.25 give
      // "0.000000,1.000000,2.000000,0.000000,0.125000,2,0.500000,-0.250000".
      text.Format(u"%f,%f,%f,%f,%f,%i", family.angle * kDegreesPerRadian, family.originX, family.originY, offset.along,
                  offset.across, static_cast<int>(family.dashes.size()));
      for (const double dash : family.dashes) text.AppendFormat(u",%f", dash);
      texts.Add(text);
    }
    StringArrayToVariant(texts, *lines);
    return S_OK;
  });
}

HRESULT CkxHatchPattern::put_PatternLines(VARIANT lines) {
  return KxGuardedMember([&] {
    if (IsDetached()) m_own.RemoveAllLines();
    CStringArray texts;
    // An item of a table still has its old lines at this point; they go only once the whole array
    // has been converted.
    if (!VariantToStringArray(lines, texts)) return S_OK;
    // Converted up front so a text that has no 8-bit form leaves the record as it was.
    std::vector<std::string> definitions(static_cast<std::size_t>(texts.GetSize()));
    for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
      if (!KxStringToAnsi(texts.GetAt(i), definitions[static_cast<std::size_t>(i)])) return S_OK;
    }
    KxHatchPatternRecord& record = GetPattern();
    record.RemoveAllLines();
    for (const std::string& definition : definitions) record.AddDefinitionLine(definition.c_str());
    return S_OK;
  });
}

HRESULT CkxHatchPattern::get_NumLines(LONG* count) {
  // This is the record's stored count, not the number of decoded families, so it can be non-zero
  // while get_PatternLines returns no texts.
  return KxCallForResult(count, [&] { return GetPattern().lineCount; });
}

HRESULT CkxHatchPattern::AddLineDefinition(double angle, double baseX, double baseY, double offsetX, double offsetY,
                                           VARIANT dashes) {
  return KxGuardedMember([&] {
    const COleDoubleArray dashLengths(dashes);
    CString text;
    // %f keeps six decimals, so finer differences in the arguments are lost. An angle of pi / 2 is
    // written as 90.000000.
    text.Format(u"%f, %f, %f, %f, %f", angle * kDegreesPerRadian, baseX, baseY, offsetX, offsetY);
    for (INT_PTR i = 0; i < dashLengths.GetSize(); ++i) text.AppendFormat(u", %f", dashLengths.GetAt(i));
    std::string definition;
    if (KxStringToAnsi(text, definition)) GetPattern().AddDefinitionLine(definition.c_str());
    return S_OK;
  });
}

HRESULT CkxHatchPattern::GetLineDefinitionAt(LONG lineIndex, double* angle, double* baseX, double* baseY,
                                             double* offsetX, double* offsetY, VARIANT* dashes, LONG* success) {
  if (angle == nullptr || baseX == nullptr || baseY == nullptr || offsetX == nullptr || offsetY == nullptr ||
      dashes == nullptr || success == nullptr) {
    return E_POINTER;
  }
  *success = 0;
  return KxGuardedMember([&] {
    const std::vector<KxHatchLineFamily> families = FamiliesOf(GetPattern());
    // An index out of range is no error to the caller: the call succeeds and *success stays 0.
    // With 3 families, 0 to 2 are accepted.
    if (lineIndex < 0 || static_cast<std::size_t>(lineIndex) >= families.size()) return S_OK;
    const KxHatchLineFamily& family = families[static_cast<std::size_t>(lineIndex)];
    COleDoubleArray dashLengths;
    for (const double dash : family.dashes) dashLengths.Add(dash);
    // Frees what the caller's variant held, so unlike in get_PatternLines it must arrive
    // initialised.
    VariantClear(dashes);
    const HRESULT copied = VariantCopy(dashes, &dashLengths.GetVariant());
    // The copy is the step that can fail, so it comes before the numbers are stored; on failure
    // they keep their old values and *success stays 0.
    if (FAILED(copied)) return copied;
    const LineFrameOffset offset = ToLineFrame(family);
    *angle = family.angle;
    *baseX = family.originX;
    *baseY = family.originY;
    *offsetX = offset.along;
    *offsetY = offset.across;
    *success = 1;
    return S_OK;
  });
}

HRESULT CkxHatchPattern::RemoveAllLines() {
  GetPattern().RemoveAllLines();
  return S_OK;
}

HRESULT CkxHatchPattern::Transformby(double rotationAngle, double scaleFactor) {
  // One reference serves both arguments, so the data and the line count changed together belong to
  // the same record.
  KxHatchPatternRecord& record = GetPattern();
  RotateScaleHatchPattern(rotationAngle, scaleFactor, record.data, record.lineCount);
  return S_OK;
}
