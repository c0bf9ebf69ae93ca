/*
 * Edits a line type held in fixed-size fields and keeps its segment length in step with the
 * dashes. Access by index goes through GetElement, whose null for a bad index makes setters do
 * nothing and getters return 0 or an empty string. Code that changes a dash length through the
 * returned pointer has to call RecomputeSegmentLength itself.
 */
#include "document/tables/LineType.h"

#include <algorithm>
#include <cmath>

#include "document/tables/TableText.h"

std::string KxLineTypeRecord::GetNameText() const { return KxFieldText(name); }

CString KxLineTypeRecord::GetName() const { return KxFieldToString(name); }

CString KxLineTypeRecord::GetComments() const { return KxFieldToString(comments); }

bool KxLineTypeRecord::SetName(const CString& text) { return KxSetFieldString(name, text); }

bool KxLineTypeRecord::SetComments(const CString& text) {
  // The comments field is larger, but a text keeps to the name's limit.
  std::string ansi;
  if (!KxStringToAnsi(text, ansi) || ansi.size() > kNameBytes - 1) return false;
  return KxSetFieldText(comments, ansi);
}

void KxLineTypeRecord::RecomputeSegmentLength() {
  // dashCount is a public field and may hold any value, so it is clamped before it bounds the
  // array walk.
  const int count = std::clamp(static_cast<int>(dashCount), 0, kMaxDashes);
  segmentLength = 0.0;
  // Gaps are negative, hence the absolute value: 12, -6, 0 add up to 18.
  for (int i = 0; i < count; ++i) segmentLength += std::fabs(elements[static_cast<std::size_t>(i)].dashLength);
}

void KxLineTypeRecord::SetDashCount(int count) {
  count = std::clamp(count, 0, kMaxDashes);
  const int oldCount = dashCount;
  // Set before the loop, because SetDashAt ignores an index at or beyond dashCount. Going from 2
  // to 4 zeroes the dash lengths of elements 2 and 3, but their shapes and texts stay as they
  // were.
  dashCount = count;
  for (int i = oldCount; i < count; ++i) SetDashAt(i, 0.0);
  // Needed when the count shrinks or stays the same, as the loop then does not run.
  RecomputeSegmentLength();
}

KxLineTypeElement* KxLineTypeRecord::GetElement(int index) {
  // The test against kMaxDashes protects the array when dashCount itself is above 30.
  return index >= 0 && index < dashCount && index < kMaxDashes ? &elements[static_cast<std::size_t>(index)] : nullptr;
}

const KxLineTypeElement* KxLineTypeRecord::GetElement(int index) const {
  return index >= 0 && index < dashCount && index < kMaxDashes ? &elements[static_cast<std::size_t>(index)] : nullptr;
}

void KxLineTypeRecord::SetDashAt(int index, double length) {
  if (KxLineTypeElement* element = GetElement(index)) {
    element->dashLength = length;
    RecomputeSegmentLength();
  }
}

double KxLineTypeRecord::GetDashAt(int index) const {
  const KxLineTypeElement* element = GetElement(index);
  return element != nullptr ? element->dashLength : 0.0;
}

bool KxLineTypeRecord::SetShapeStyleAt(int index, const CString& style) {
  KxLineTypeElement* element = GetElement(index);
  return element != nullptr && KxSetFieldString(element->shapeStyle, style);
}

bool KxLineTypeRecord::SetTextAt(int index, const CString& text) {
  KxLineTypeElement* element = GetElement(index);
  return element != nullptr && KxSetFieldString(element->text, text);
}

CString KxLineTypeRecord::GetShapeStyleAt(int index) const {
  const KxLineTypeElement* element = GetElement(index);
  return element != nullptr ? KxFieldToString(element->shapeStyle) : CString();
}

CString KxLineTypeRecord::GetTextAt(int index) const {
  const KxLineTypeElement* element = GetElement(index);
  return element != nullptr ? KxFieldToString(element->text) : CString();
}
