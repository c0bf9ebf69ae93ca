/*
 * Implements a single extended property: its lifetime under an owning list, its native and undo
 * records, its value conversions and its COM accessors. The value is an optional KxXValue, and an
 * absent value reads as code 0 throughout. Values go through KxXValueRecord on their way to and
 * from variants, and names are reduced to what the name field holds before they are stored. The
 * owner list field links the property to a document, which supplies the code page for texts and
 * receives the modified mark, and it also decides whether the last release frees the object.
 */
#include "core/xproperty/XProperty.h"

#include <algorithm>
#include <vector>

#include "core/archive/Archive.h"
#include "core/object/ObjectFactory.h"
#include "core/xproperty/XInterfaces.h"
#include "core/xproperty/XPropertyList.h"
#include "core/xproperty/XPropertyText.h"
#include "core/xproperty/XRecord.h"
#include "core/xproperty/XText.h"
#include "core/xproperty/XTransform.h"
#include "core/xproperty/XValueVariant.h"
#include "platform/mfc/File.h"
#include "platform/win32/CodePage.h"

IMPLEMENT_DYNCREATE(CKxXProperty, CKxObject)

namespace {
const KxObjectFactoryRegistration registration(kxTypeXProperty, &CKxXProperty::CreateObject);
}  // namespace

// The body runs after m_xProperty has been constructed, so the address entered in the register is
// that of a finished interface part.
CKxXProperty::CKxXProperty() : m_value(KxXValue::Zero(XD_LONG)) {
  SetTypeCode(kxTypeXProperty);
  KxXEnterLiveProperty(m_xProperty, *this);
}

CKxXProperty::~CKxXProperty() { KxXLeaveLiveProperty(m_xProperty); }

CKxXProperty* CKxXProperty::Copy(const CKxXProperty& source) {
  auto* copy = new CKxXProperty;
  KxXValueRecord record;
  // The value is copied by way of a record, so a value that has no record form leaves the copy
  // without a value.
  copy->m_value = GetValueRecord(source.m_value, record) ? MakeValue(record) : std::nullopt;
  copy->m_name = source.m_name;
  copy->m_ownerXList = source.m_ownerXList;
  return copy;
}

// Runs when the reference count has dropped to zero. As long as the owner list owns its objects,
// one reference is put back and the object lives on. To really free a property, its owner field
// must be cleared before the last release, as CKxXPropertyList::ReleaseAll does.
void CKxXProperty::OnFinalRelease() {
  if (m_ownerXList && m_ownerXList->IsOwningObjects()) {
    ExternalAddRef();
    return;
  }
  CKxObject::OnFinalRelease();
}

// Only a property list is recorded as owner. Joining another kind of object list, or null, leaves
// the field as it was.
void CKxXProperty::OnJoinOwningList(CKxObList* list) {
  if (list && list->IsKindOf(RUNTIME_CLASS(CKxXPropertyList))) m_ownerXList = static_cast<CKxXPropertyList*>(list);
}

void CKxXProperty::OnLeaveOwningList() { SetDeleted(FALSE); }

void CKxXProperty::SerializeInternet(CKxArchive& /*archive*/) {}

void CKxXProperty::SerializeNative(CKxArchive& archive) {
  const KxXRecordForm form = KxXRecordFormFor(archive.GetMajorVersion(), archive.GetMinorVersion());
  if (archive.IsStoring()) {
    KxXWriteRecord(archive, form, {m_name, m_value});
    return;
  }
  // Reading starts from the present name and no value, so a name the record does not supply is
  // kept, while a value it does not supply ends up absent.
  KxXRecordData data{m_name, std::nullopt};
  KxXReadRecord(archive, form, data);
  m_name = std::move(data.name);
  m_value = std::move(data.value);
}

// ---- undo form ----

namespace {

// The low byte goes first, whatever the machine's own order: 1071 (0x42F) is written as 2F 04 00
// 00.
void WriteU32(CFile& stream, DWORD value) {
  const BYTE bytes[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                         static_cast<BYTE>(value >> 24)};
  stream.Write(bytes, 4);
}

// Gives 0 at or beyond the end, since the unsigned subtraction would otherwise wrap to a huge
// number.
ULONGLONG Remaining(const CFile& stream) {
  const ULONGLONG length = stream.GetLength();
  const ULONGLONG position = stream.GetPosition();
  return length > position ? length - position : 0;
}

// The count comes from the stream itself, so it is compared with what is left before resize
// allocates. A count of 0 succeeds without a read.
bool ReadBytes(CFile& stream, std::vector<BYTE>& bytes, ULONGLONG count) {
  if (count > Remaining(stream)) return false;
  bytes.resize(static_cast<size_t>(count));
  return count == 0 || stream.Read(bytes.data(), static_cast<UINT>(count)) == count;
}

bool ReadU32(CFile& stream, DWORD& value) {
  BYTE bytes[4];
  if (stream.Read(bytes, 4) != 4) return false;
  // Each byte is widened to DWORD before the shift. As a plain int, a top byte of 0x80 or more
  // would be shifted into the sign bit.
  value = DWORD{bytes[0]} | (DWORD{bytes[1]} << 8) | (DWORD{bytes[2]} << 16) | (DWORD{bytes[3]} << 24);
  return true;
}

}  // namespace

// A property without a value is written with code 0 and length 0, so the layout is the same for
// both cases. A two-letter name with four value bytes takes 4 + 2 + 4 + 2 + 4 = 16 bytes.
void CKxXProperty::WriteUndo(CFile& stream) const {
  WriteU32(stream, static_cast<DWORD>(m_name.size()));
  if (!m_name.empty()) stream.Write(m_name.data(), static_cast<UINT>(m_name.size()));
  const std::vector<BYTE> none;
  const std::vector<BYTE>& bytes = m_value ? m_value->Bytes() : none;
  WriteU32(stream, GetCode());
  const auto length = static_cast<WORD>(bytes.size());
  const BYTE lengthBytes[2] = {static_cast<BYTE>(length), static_cast<BYTE>(length >> 8)};
  stream.Write(lengthBytes, 2);
  if (!bytes.empty()) stream.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

// Everything is read into locals first, and the members are assigned only after the last read has
// succeeded. That is what leaves the property unchanged on a short stream.
bool CKxXProperty::ReadUndo(CFile& stream) {
  DWORD nameLength = 0, code = 0;
  std::vector<BYTE> name, bytes, lengthBytes;
  if (!ReadU32(stream, nameLength) || !ReadBytes(stream, name, nameLength)) return false;
  if (!ReadU32(stream, code) || !ReadBytes(stream, lengthBytes, 2)) return false;
  // Low byte first, matching WriteUndo: the bytes 04 01 give 4 + 256 = 260.
  const WORD length = static_cast<WORD>(lengthBytes[0] | (lengthBytes[1] << 8));
  if (!ReadBytes(stream, bytes, length)) return false;
  m_name = KxXNameFromField({reinterpret_cast<const char*>(name.data()), name.size()});
  m_value = KxXValue(code, std::move(bytes));
  return true;
}

// ---- value ----

bool CKxXProperty::GetValueRecord(const std::optional<KxXValue>& value, KxXValueRecord& record) {
  if (!value) {
    record.Clear();
    return false;
  }
  return value->ToRecord(record);
}

std::optional<KxXValue> CKxXProperty::MakeValue(const KxXValueRecord& record) { return KxXValue::FromRecord(record); }

bool CKxXProperty::ValueFromVariant(const KxDocumentInterface* document, DWORD code, const VARIANT& value,
                                    KxXValueRecord& record) {
  return KxXValueFromVariant(KxXDrawingCodePage(document), code, value, record);
}

CVariant CKxXProperty::GetValue() const { return KxXValueToVariant(m_value, KxXDrawingCodePage(GetDocument())); }

// ---- name and owner ----

void CKxXProperty::SetName(std::string_view name) { m_name = KxXNameFromField(name); }

bool CKxXProperty::HasName(std::string_view name) const {
  // Identical bytes need no conversion, which spares the two wide strings in the common case.
  if (name.size() == m_name.size() && name == m_name) return true;
  // Case is folded on the wide text, so letters beyond ASCII compare too.
  const CString mine(KxXBytesToText(CP_ACP, m_name));
  const CString other(KxXBytesToText(CP_ACP, name));
  return mine.CompareNoCase(other) == 0;
}

KxDocumentInterface* CKxXProperty::GetDocument() const { return m_ownerXList ? m_ownerXList->GetDocument() : nullptr; }

void CKxXProperty::MarkDocumentModified() const { KxXMarkModified(GetDocument()); }

// ---- geometry ----

void CKxXProperty::TransformBy(const KxMatrix& m, int /*flag*/) {
  if (!m_value) return;
  // An empty result from KxXTransformValue means the value stays as it is.
  if (auto moved = KxXTransformValue(*m_value, m)) m_value = std::move(moved);
}

void CKxXProperty::Move(const KxPoint3d& from, const KxPoint3d& to) {
  // Move, Rotate and Scale ask first whether the value's kind follows transformations. A direct
  // TransformBy leaves that decision to KxXTransformValue.
  if (m_value && kxxvalue::FollowsTransformations(m_value->Code())) TransformBy(KxXMoveMatrix(from, to), 1);
}

void CKxXProperty::Rotate(const KxPoint3d& base, double angle) {
  if (m_value && kxxvalue::FollowsTransformations(m_value->Code())) TransformBy(KxXRotateMatrix(base, angle), 1);
}

void CKxXProperty::Scale(const KxPoint3d& base, double sx, double sy, double sz, double angle) {
  if (!m_value || !kxxvalue::FollowsTransformations(m_value->Code())) return;
  // When KxXScaleMatrix gives no matrix for these factors, the value is left alone.
  if (const auto m = KxXScaleMatrix(base, sx, sy, sz, angle)) TransformBy(*m, 1);
}

// ---- kxXProperty ----

HRESULT CKxXProperty::get_objectptr(LONG_PTR* out) {
  if (!out) return E_POINTER;
  *out = GetObjectPtr();  // names the property to the registry, as every object does
  return S_OK;
}

HRESULT CKxXProperty::get_Name(BSTR* out) {
  if (!out) return E_POINTER;
  const std::u16string text = KxXBytesToText(CP_ACP, m_name);
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return S_OK;
}

HRESULT CKxXProperty::put_Name(BSTR name) {
  // A null BSTR counts as the empty string in COM. SysStringLen gives 0 for it, and u"" keeps the
  // view's pointer valid.
  m_name = KxXNameFromText({name ? name : u"", SysStringLen(name)});
  return S_OK;
}

HRESULT CKxXProperty::get_Value(VARIANT* out) {
  if (!out) return E_POINTER;
  GetValue().Detach(out);
  return S_OK;
}

HRESULT CKxXProperty::put_Value(VARIANT value) {
  KxXValueRecord record;
  // The present code decides how the variant is converted, so assigning a value never changes the
  // type. A variant that does not convert is ignored: the caller still gets S_OK, the old value
  // stays and the document is not marked.
  if (!ValueFromVariant(GetDocument(), GetCode(), value, record)) return S_OK;
  MarkDocumentModified();
  m_value = MakeValue(record);
  return S_OK;
}

HRESULT CKxXProperty::get_Type(LONG* out) {
  if (!out) return E_POINTER;
  *out = static_cast<LONG>(GetCode());
  return S_OK;
}

// Changing the type discards the value and starts from the zero of the new code, even when the
// code is the same as before. Clients must therefore set the type first and the value second.
HRESULT CKxXProperty::put_Type(LONG code) {
  MarkDocumentModified();
  m_value = KxXValue::Zero(static_cast<DWORD>(code));
  return S_OK;
}

std::string KxXNameFromText(std::u16string_view text) {
  if (text.empty()) return {};
  // The Windows call counts in int, so a longer text is clamped to the largest int.
  const auto length = static_cast<int>(std::min<size_t>(text.size(), 0x7FFFFFFF));
  // The first call only measures and the second one fills the buffer. As the length is passed
  // explicitly, no terminating NUL is counted or written. A result of 0 means failure and gives an
  // empty name.
  const int needed = WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return {};
  std::string bytes(static_cast<size_t>(needed), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), length, bytes.data(), needed, nullptr, nullptr);
  return KxXNameFromField(bytes);
}
