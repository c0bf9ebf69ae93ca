/*
 * Answers the client's calls on one line type by looking its record up afresh through m_place, so
 * no record pointer is kept between calls. Whole-record members use the record itself, while the
 * per-dash numbers go through ElementAt to one KxLineTypeElement. The small templates hold the
 * shared rule: without a record or element, a read gives an empty or zero value, and a write
 * changes nothing and still gives S_OK. Names, comments, dash lengths, shape styles and texts are
 * written through the record's own setters; the other per-dash numbers are stored straight into
 * the element.
 */
#include "document/tables/automation/LineType.h"

#include <string_view>

#include "document/tables/automation/LineTypes.h"
#include "platform/com/Bstr.h"
#include "typelib/runtime/MemberCall.h"

namespace {

// The length comes from the BSTR itself, and SysStringLen gives 0 for null, so a null text becomes
// an empty string.
CString FromBstr(BSTR text) { return CString(std::u16string_view(text ? text : u"", SysStringLen(text))); }

using Record = KxLineTypeRecord;
using Element = KxLineTypeElement;

// A text get(*record) gives; empty without a record.
template <class Get>
HRESULT AnswerRecordText(BSTR* out, const Record* record, Get get) {
  return KxCallForResult(out, [&] { return record ? get(*record) : CString(); });
}

// The client's text handed to set(*record, text); nothing without a record.
template <class Set>
HRESULT PutRecordText(Record* record, BSTR text, Set set) {
  return KxGuardedMember([&] {
    // The text is converted only when there is a record to take it, and inside the guarded call,
    // since building the string may need memory.
    if (record) set(*record, FromBstr(text));
    return S_OK;
  });
}

// A number of an element as Value; 0 without the element.
template <class Value, class Field>
HRESULT AnswerElement(Value* out, const Element* element, Field Element::*field) {
  return KxCallForResult(out, [&] { return element ? static_cast<Value>(element->*field) : Value{}; });
}

// A number into an element; nothing without the element.
template <class Field, class Value>
HRESULT PutElement(Element* element, Field Element::*field, Value value) {
  // The value takes the field's own type on the way in, so a later read gives back what that type
  // could hold.
  if (element) element->*field = static_cast<Field>(value);
  return S_OK;
}

}  // namespace

CkxLineType::CkxLineType(CkxLineTypes* owner, int index) : m_place(owner, index) {}

// Defined here, where CkxLineTypes is a complete type, because destroying m_place releases the
// collection.
CkxLineType::~CkxLineType() = default;

KxLineTypeRecord* CkxLineType::GetRecord() const { return m_place.Record(); }

// The index is passed on unchecked: GetElement decides which ones exist, and its null is what
// AnswerElement and PutElement take as a missing element.
KxLineTypeElement* CkxLineType::ElementAt(LONG index) const {
  KxLineTypeRecord* record = GetRecord();
  return record != nullptr ? record->GetElement(static_cast<int>(index)) : nullptr;
}

HRESULT CkxLineType::get_Name(BSTR* name) {
  return AnswerRecordText(name, GetRecord(), [](const Record& record) { return record.GetName(); });
}

HRESULT CkxLineType::put_Name(BSTR name) {
  return PutRecordText(GetRecord(), name, [](Record& record, const CString& text) { record.SetName(text); });
}

HRESULT CkxLineType::get_Comments(BSTR* comments) {
  return AnswerRecordText(comments, GetRecord(), [](const Record& record) { return record.GetComments(); });
}

HRESULT CkxLineType::put_Comments(BSTR comments) {
  return PutRecordText(GetRecord(), comments, [](Record& record, const CString& text) { record.SetComments(text); });
}

HRESULT CkxLineType::get_NumDashes(LONG* count) {
  const KxLineTypeRecord* record = GetRecord();
  return KxCallForResult(count, [&] { return record ? record->dashCount : 0; });
}

HRESULT CkxLineType::put_NumDashes(LONG count) {
  if (KxLineTypeRecord* record = GetRecord()) record->SetDashCount(static_cast<int>(count));
  return S_OK;
}

HRESULT CkxLineType::SetDashAt(LONG index, double value) {
  if (KxLineTypeRecord* record = GetRecord()) record->SetDashAt(static_cast<int>(index), value);
  return S_OK;
}

HRESULT CkxLineType::GetDashAt(LONG index, double* value) {
  const KxLineTypeRecord* record = GetRecord();
  return KxCallForResult(value, [&] { return record ? record->GetDashAt(static_cast<int>(index)) : 0.0; });
}

HRESULT CkxLineType::get_SegmentLength(double* length) {
  const KxLineTypeRecord* record = GetRecord();
  return KxCallForResult(length, [&] { return record ? record->segmentLength : 0.0; });
}

HRESULT CkxLineType::get_Index(LONG* index) {
  // The place keeps its index even after the record is gone, so the record is tested first: an
  // item made at index 4 of a table that now holds 3 records answers -1, not 4.
  return KxCallForResult(index, [&] { return GetRecord() ? m_place.GetIndex() : -1; });
}

HRESULT CkxLineType::CopyFrom(IDispatch* from, LONG* success) {
  if (success == nullptr) return E_POINTER;
  *success = 0;
  KxLineTypeRecord* target = GetRecord();
  const CkxLineType* source = FromUnknown(from);
  // A missing target or a source that is no CkxLineType is not an error: the call gives S_OK and
  // *success stays 0.
  if (target == nullptr || source == nullptr) return S_OK;
  return KxGuardedMember([&] {
    // A copy first: the source may be this very record.
    const KxLineTypeRecord* sourceRecord = source->GetRecord();
    // A source object that has lost its record counts as a default-made record, which is then
    // copied like any other.
    const KxLineTypeRecord copy = sourceRecord ? *sourceRecord : KxLineTypeRecord{};
    target->SetComments(copy.GetComments());
    // The count goes first, so that the loop fills dashes the target already has; with a count of
    // 3 it writes elements 0, 1 and 2.
    target->SetDashCount(copy.dashCount);
    for (int i = 0; i < copy.dashCount; ++i) {
      const KxLineTypeElement& in = copy.elements[static_cast<std::size_t>(i)];
      KxLineTypeElement& out = target->elements[static_cast<std::size_t>(i)];
      out.flag = in.flag;
      out.shapeStyle = in.shapeStyle;
      out.shapeNumber = in.shapeNumber;
      out.shapeOffsetX = in.shapeOffsetX;
      out.shapeOffsetY = in.shapeOffsetY;
      out.shapeScale = in.shapeScale;
      out.shapeRotation = in.shapeRotation;
      out.text = in.text;
      // The length goes through the record's setter, as in the SetDashAt member, and not straight
      // into the element like the fields above.
      target->SetDashAt(i, in.dashLength);
    }
    *success = 1;
    return S_OK;
  });
}

HRESULT CkxLineType::GetFlagAt(LONG index, LONG* value) {
  return AnswerElement(value, ElementAt(index), &Element::flag);
}

HRESULT CkxLineType::SetFlagAt(LONG index, LONG value) { return PutElement(ElementAt(index), &Element::flag, value); }

HRESULT CkxLineType::GetShapeStyleAt(LONG index, BSTR* value) {
  const int at = static_cast<int>(index);
  // Works on the record and not through ElementAt, so the record's accessor decides what an index
  // without a dash gives.
  return AnswerRecordText(value, GetRecord(), [at](const Record& record) { return record.GetShapeStyleAt(at); });
}

HRESULT CkxLineType::SetShapeStyleAt(LONG index, BSTR value) {
  const int at = static_cast<int>(index);
  return PutRecordText(GetRecord(), value,
                       [at](Record& record, const CString& text) { record.SetShapeStyleAt(at, text); });
}

HRESULT CkxLineType::GetShapeNumberAt(LONG index, LONG* value) {
  return AnswerElement(value, ElementAt(index), &Element::shapeNumber);
}

HRESULT CkxLineType::SetShapeNumberAt(LONG index, LONG value) {
  return PutElement(ElementAt(index), &Element::shapeNumber, value);
}

HRESULT CkxLineType::GetShapeOffsetAt(LONG index, double* x, double* y) {
  // Both pointers are checked before either is written, so a failed call leaves no half answer.
  if (x == nullptr || y == nullptr) return E_POINTER;
  const KxLineTypeElement* element = ElementAt(index);
  *x = element ? element->shapeOffsetX : 0.0;
  *y = element ? element->shapeOffsetY : 0.0;
  return S_OK;
}

HRESULT CkxLineType::SetShapeOffsetAt(LONG index, double x, double y) {
  // The two offsets change together or, without the element, not at all.
  if (KxLineTypeElement* element = ElementAt(index)) {
    element->shapeOffsetX = x;
    element->shapeOffsetY = y;
  }
  return S_OK;
}

HRESULT CkxLineType::GetShapeScaleAt(LONG index, double* value) {
  return AnswerElement(value, ElementAt(index), &Element::shapeScale);
}

HRESULT CkxLineType::SetShapeScaleAt(LONG index, double value) {
  return PutElement(ElementAt(index), &Element::shapeScale, value);
}

HRESULT CkxLineType::GetShapeRotationAt(LONG index, double* value) {
  return AnswerElement(value, ElementAt(index), &Element::shapeRotation);
}

HRESULT CkxLineType::SetShapeRotationAt(LONG index, double value) {
  return PutElement(ElementAt(index), &Element::shapeRotation, value);
}

HRESULT CkxLineType::GetTextAt(LONG index, BSTR* value) {
  const int at = static_cast<int>(index);
  return AnswerRecordText(value, GetRecord(), [at](const Record& record) { return record.GetTextAt(at); });
}

HRESULT CkxLineType::SetTextAt(LONG index, BSTR value) {
  const int at = static_cast<int>(index);
  return PutRecordText(GetRecord(), value, [at](Record& record, const CString& text) { record.SetTextAt(at, text); });
}
