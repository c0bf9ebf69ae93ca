#include "document/tables/automation/LineType.h"

#include <string_view>

#include "document/tables/automation/LineTypes.h"
#include "platform/com/Bstr.h"
#include "platform/mfc/OleLock.h"

namespace {

CString FromBstr(BSTR text) { return CString(std::u16string_view(text ? text : u"", SysStringLen(text))); }

template <class T>
HRESULT Answer(T* out, T value) {
  if (out == nullptr) return E_POINTER;
  *out = value;
  return S_OK;
}

HRESULT AnswerText(BSTR* out, const CString& text) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  return KxGuardedMember([&] {
    *out = text.AllocSysString();
    return S_OK;
  });
}

}  // namespace

CkxLineType::CkxLineType(CkxLineTypes* owner, int index) : m_owner(owner), m_index(index) {
  if (m_owner != nullptr) m_owner->AddRef();
  AfxOleLockApp();
}

CkxLineType::~CkxLineType() {
  if (m_owner != nullptr) m_owner->Release();
  AfxOleUnlockApp();
}

KxLineTypeRecord* CkxLineType::GetRecord() const {
  if (m_owner == nullptr || m_owner->GetTable() == nullptr) return nullptr;
  return m_owner->GetTable()->GetAt(m_index);
}

KxLineTypeElement* CkxLineType::ElementAt(LONG index) const {
  KxLineTypeRecord* record = GetRecord();
  return record != nullptr ? record->GetElement(static_cast<int>(index)) : nullptr;
}

HRESULT CkxLineType::get_Name(BSTR* name) {
  const KxLineTypeRecord* record = GetRecord();
  return KxGuardedMember([&] { return AnswerText(name, record ? record->GetName() : CString()); });
}

HRESULT CkxLineType::put_Name(BSTR name) {
  return KxGuardedMember([&] {
    if (KxLineTypeRecord* record = GetRecord()) record->SetName(FromBstr(name));
    return S_OK;
  });
}

HRESULT CkxLineType::get_Comments(BSTR* comments) {
  const KxLineTypeRecord* record = GetRecord();
  return KxGuardedMember([&] { return AnswerText(comments, record ? record->GetComments() : CString()); });
}

HRESULT CkxLineType::put_Comments(BSTR comments) {
  return KxGuardedMember([&] {
    if (KxLineTypeRecord* record = GetRecord()) record->SetComments(FromBstr(comments));
    return S_OK;
  });
}

HRESULT CkxLineType::get_NumDashes(LONG* count) {
  const KxLineTypeRecord* record = GetRecord();
  return Answer<LONG>(count, record ? record->dashCount : 0);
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
  return Answer(value, record ? record->GetDashAt(static_cast<int>(index)) : 0.0);
}

HRESULT CkxLineType::get_SegmentLength(double* length) {
  const KxLineTypeRecord* record = GetRecord();
  return Answer(length, record ? record->segmentLength : 0.0);
}

HRESULT CkxLineType::get_Index(LONG* index) { return Answer<LONG>(index, GetRecord() ? m_index : -1); }

HRESULT CkxLineType::CopyFrom(IDispatch* from, LONG* success) {
  if (success == nullptr) return E_POINTER;
  *success = 0;
  KxLineTypeRecord* target = GetRecord();
  const CkxLineType* source = FromUnknown(from);
  if (target == nullptr || source == nullptr) return S_OK;
  return KxGuardedMember([&] {
    // A copy first: the source may be this very record.
    const KxLineTypeRecord* sourceRecord = source->GetRecord();
    const KxLineTypeRecord copy = sourceRecord ? *sourceRecord : KxLineTypeRecord{};
    target->SetComments(copy.GetComments());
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
      target->SetDashAt(i, in.dashLength);
    }
    *success = 1;
    return S_OK;
  });
}

HRESULT CkxLineType::GetFlagAt(LONG index, LONG* value) {
  const KxLineTypeElement* element = ElementAt(index);
  return Answer<LONG>(value, element ? element->flag : 0);
}

HRESULT CkxLineType::SetFlagAt(LONG index, LONG value) {
  if (KxLineTypeElement* element = ElementAt(index)) element->flag = static_cast<WORD>(value);
  return S_OK;
}

HRESULT CkxLineType::GetShapeStyleAt(LONG index, BSTR* value) {
  const KxLineTypeRecord* record = GetRecord();
  return KxGuardedMember(
      [&] { return AnswerText(value, record ? record->GetShapeStyleAt(static_cast<int>(index)) : CString()); });
}

HRESULT CkxLineType::SetShapeStyleAt(LONG index, BSTR value) {
  return KxGuardedMember([&] {
    if (KxLineTypeRecord* record = GetRecord()) record->SetShapeStyleAt(static_cast<int>(index), FromBstr(value));
    return S_OK;
  });
}

HRESULT CkxLineType::GetShapeNumberAt(LONG index, LONG* value) {
  const KxLineTypeElement* element = ElementAt(index);
  return Answer<LONG>(value, element ? element->shapeNumber : 0);
}

HRESULT CkxLineType::SetShapeNumberAt(LONG index, LONG value) {
  if (KxLineTypeElement* element = ElementAt(index)) element->shapeNumber = static_cast<WORD>(value);
  return S_OK;
}

HRESULT CkxLineType::GetShapeOffsetAt(LONG index, double* x, double* y) {
  if (x == nullptr || y == nullptr) return E_POINTER;
  const KxLineTypeElement* element = ElementAt(index);
  *x = element ? element->shapeOffsetX : 0.0;
  *y = element ? element->shapeOffsetY : 0.0;
  return S_OK;
}

HRESULT CkxLineType::SetShapeOffsetAt(LONG index, double x, double y) {
  if (KxLineTypeElement* element = ElementAt(index)) {
    element->shapeOffsetX = x;
    element->shapeOffsetY = y;
  }
  return S_OK;
}

HRESULT CkxLineType::GetShapeScaleAt(LONG index, double* value) {
  const KxLineTypeElement* element = ElementAt(index);
  return Answer(value, element ? element->shapeScale : 0.0);
}

HRESULT CkxLineType::SetShapeScaleAt(LONG index, double value) {
  if (KxLineTypeElement* element = ElementAt(index)) element->shapeScale = value;
  return S_OK;
}

HRESULT CkxLineType::GetShapeRotationAt(LONG index, double* value) {
  const KxLineTypeElement* element = ElementAt(index);
  return Answer(value, element ? element->shapeRotation : 0.0);
}

HRESULT CkxLineType::SetShapeRotationAt(LONG index, double value) {
  if (KxLineTypeElement* element = ElementAt(index)) element->shapeRotation = value;
  return S_OK;
}

HRESULT CkxLineType::GetTextAt(LONG index, BSTR* value) {
  const KxLineTypeRecord* record = GetRecord();
  return KxGuardedMember(
      [&] { return AnswerText(value, record ? record->GetTextAt(static_cast<int>(index)) : CString()); });
}

HRESULT CkxLineType::SetTextAt(LONG index, BSTR value) {
  return KxGuardedMember([&] {
    if (KxLineTypeRecord* record = GetRecord()) record->SetTextAt(static_cast<int>(index), FromBstr(value));
    return S_OK;
  });
}
