/*
 * Implements the ordered list of extended properties, both for native callers and for automation
 * clients. Native setters look a property up by name and exact code and append one when none
 * matches. Automation calls first turn the client's interface into a live property through the
 * register, then save the owner's undo record where one is due, and only then change the list.
 * Lookups go through AsProperty, so members of another class are passed over. The undo record is
 * read back into the existing properties when the counts agree, and the list is rebuilt otherwise.
 */
#include "core/xproperty/XPropertyList.h"

#include <limits>
#include <optional>
#include <vector>

#include "core/geometry/Matrix.h"
#include "core/object/Primary.h"
#include "core/variant/EnumVariant.h"
#include "core/xproperty/XInterfaces.h"
#include "core/xproperty/XProperty.h"
#include "core/xproperty/XPropertyText.h"
#include "core/xproperty/XText.h"
#include "core/xproperty/XTransform.h"
#include "platform/mfc/File.h"
#include "platform/win32/CodePage.h"

IMPLEMENT_DYNCREATE(CKxXPropertyList, CKxObList)

namespace {

constexpr int kUndoModified = 2;
// The smallest undo record of one property: name length, code, value length.
constexpr ULONGLONG kMinUndoRecord = 4 + 4 + 2;

// Gives null both for a null object and for a member of another class, so callers need just one
// test.
CKxXProperty* AsProperty(CKxObject* object) {
  return object && object->IsKindOf(RUNTIME_CLASS(CKxXProperty)) ? static_cast<CKxXProperty*>(object) : nullptr;
}

// A searched name is not cut to the name field: a longer one matches nothing,
// and so does one that does not convert.
std::optional<std::string> SearchName(BSTR name) {
  return KxXTextToBytes(CP_ACP, {name ? name : u"", SysStringLen(name)}, std::numeric_limits<size_t>::max());
}

// Hands a property out as a COM out-parameter: one reference added.
HRESULT HandOut(CKxXProperty* property, kxXProperty** out) {
  if (!out) return E_POINTER;
  *out = property ? property->GetXPropertyInterface() : nullptr;
  if (*out) (*out)->AddRef();
  return S_OK;
}

ULONGLONG Remaining(const CFile& stream) {
  const ULONGLONG length = stream.GetLength();
  const ULONGLONG position = stream.GetPosition();
  return length > position ? length - position : 0;
}

}  // namespace

// Entering the interface address lets FromInterface and other lookups recognise this list later.
CKxXPropertyList::CKxXPropertyList() : KxBuiltInDispatch(2) { KxXEnterLiveList(m_xProperties, *this); }

CKxXPropertyList::~CKxXPropertyList() {
  // Taken out of the register before anything else, so that no lookup finds a list that is being
  // torn down.
  KxXLeaveLiveList(m_xProperties);
  // Members that outlive the list (a client holds them) must not point back at it.
  for (POSITION pos = GetMembers().GetHeadPosition(); pos;) {
    CKxXProperty* property = AsProperty(static_cast<CKxObject*>(GetMembers().GetNext(pos)));
    if (property && property->GetOwnerXList() == this) property->SetOwnerXList(nullptr);
  }
  ReleaseAllIfOwner();
}

void CKxXPropertyList::SerializeInternet(CKxArchive& /*archive*/) {}

void CKxXPropertyList::ReleaseAll() {
  // The members are gathered first because RemoveAll drops the nodes, and the releases below must
  // not walk a list that is changing. With the list already empty, code run by a release cannot
  // meet a member that is on its way out.
  std::vector<CKxObject*> members;
  for (POSITION pos = GetMembers().GetHeadPosition(); pos;)
    members.push_back(static_cast<CKxObject*>(GetMembers().GetNext(pos)));
  RemoveAll();
  for (CKxObject* member : members) {
    CKxXProperty* property = AsProperty(member);
    // This has to precede the release. With the owner field still set, OnFinalRelease could put
    // the reference back and the property would never be freed. A field that names another list is
    // left alone.
    if (property && property->GetOwnerXList() == this) property->SetOwnerXList(nullptr);
    member->OnLeaveOwningList();
    member->ExternalRelease();
  }
}

// ---- helpers ----

void CKxXPropertyList::SaveOwnerUndo() const {
  // Does nothing for a list without an owner or without a document. Callers run it before their
  // change, so that the record holds the state to go back to.
  if (m_owner && GetDocument()) m_owner->SaveUndo(kUndoModified);
}

void CKxXPropertyList::MarkDocumentModified() const { KxXMarkModified(GetDocument()); }

// The code must match exactly, so one name may occur once for each code and the lookups stay
// independent. Among equal entries the first in list order wins.
CKxXProperty* CKxXPropertyList::FindTyped(std::string_view name, DWORD code) const {
  for (POSITION pos = GetHeadPosition(); pos;) {
    CKxXProperty* property = AsProperty(GetNext(pos));
    if (property && property->GetCode() == code && property->HasName(name)) return property;
  }
  return nullptr;
}

// The new property holds the constructor's XD_LONG 0 until the caller replaces it. Its creation
// reference passes to the list, or is dropped here when Add refuses it. Callers must expect null.
CKxXProperty* CKxXPropertyList::AppendNew(std::string_view name) {
  auto* property = new CKxXProperty;
  property->SetName(name);
  if (!Add(property)) {
    property->ExternalRelease();
    return nullptr;
  }
  property->SetOwnerXList(this);
  return property;
}

CKxXProperty* CKxXPropertyList::PropertyFromDispatch(IDispatch* object) { return CKxXProperty::FromInterface(object); }

// ---- native operations ----

CKxXProperty* CKxXPropertyList::AddValueProperty(std::u16string_view name, DWORD code, const VARIANT& value) {
  KxXValueRecord record;
  // Conversion comes first, so a variant that does not fit the code leaves the list, the undo
  // record and the modified flag untouched.
  if (!CKxXProperty::ValueFromVariant(GetDocument(), code, value, record)) return nullptr;
  auto* property = new CKxXProperty;
  property->SetXValue(CKxXProperty::MakeValue(record));
  property->SetName(KxXNameFromText(name));
  // The undo record is saved while the new property is still outside the list, so undoing the call
  // takes it away again.
  SaveOwnerUndo();
  MarkDocumentModified();
  if (!Add(property)) {
    property->ExternalRelease();
    return nullptr;
  }
  property->SetOwnerXList(this);
  return property;
}

IDispatch* CKxXPropertyList::AddValue(std::u16string_view name, DWORD code, const VARIANT& value) {
  CKxXProperty* property = AddValueProperty(name, code, value);
  return property ? property->GetXPropertyInterface() : nullptr;
}

std::optional<KxXValueRecord> CKxXPropertyList::FindValueRecord(std::string_view name, DWORD code) const {
  const CKxXProperty* property = FindTyped(name, code);
  KxXValueRecord record;
  // No such property and a value without a record form look the same to the caller, and GetInt and
  // GetReal answer both with the default.
  if (!property || !CKxXProperty::GetValueRecord(property->GetXValue(), record)) return std::nullopt;
  return record;
}

BOOL CKxXPropertyList::GetInt(std::string_view name, LONG defaultValue, LONG& out) const {
  const auto record = FindValueRecord(name, XD_INT);
  out = record ? record->Integer() : defaultValue;
  return record ? TRUE : FALSE;
}

BOOL CKxXPropertyList::GetReal(std::string_view name, double defaultValue, double& out) const {
  const auto record = FindValueRecord(name, XD_REAL);
  out = record ? record->Real() : defaultValue;
  return record ? TRUE : FALSE;
}

BOOL CKxXPropertyList::GetString(std::string_view name, const CString& defaultValue, CString& out) const {
  out = defaultValue;
  const CKxXProperty* property = FindTyped(name, XD_STRING);
  if (!property) return FALSE;
  // The value can be dereferenced without a test: a property without one has code 0, so FindTyped
  // cannot have matched it to XD_STRING.
  out = CString(KxXBytesToText(CP_ACP, property->GetXValue()->BytesAsText()));
  return TRUE;
}

void CKxXPropertyList::SetInt(std::string_view name, LONG value) { SetInteger(name, XD_INT, value); }

void CKxXPropertyList::SetLong(std::string_view name, LONG value) { SetInteger(name, XD_LONG, value); }

// XD_INT and XD_LONG share this path but stay separate entries. SetInt on a name that exists only
// with code 1071 appends a second property with code 1070 and leaves the first as it was.
void CKxXPropertyList::SetInteger(std::string_view name, DWORD code, LONG value) {
  KxXValueRecord record;
  record.code = code;
  record.SetInteger(value);
  SetValueRecord(name, record);
}

void CKxXPropertyList::SetReal(std::string_view name, double value) {
  KxXValueRecord record;
  record.code = XD_REAL;
  record.SetReal(value);
  SetValueRecord(name, record);
}

// The lookup uses the record's own code, so overwriting never changes a property's type. If
// nothing can be appended, the call ends silently.
void CKxXPropertyList::SetValueRecord(std::string_view name, const KxXValueRecord& record) {
  CKxXProperty* property = FindTyped(name, record.code);
  if (!property) property = AppendNew(name);
  if (property) property->SetXValue(CKxXProperty::MakeValue(record));
}

void CKxXPropertyList::SetString(std::string_view name, std::string_view text) {
  CKxXProperty* property = FindTyped(name, XD_STRING);
  if (!property) property = AppendNew(name);
  // The bytes are stored as given, without conversion. GetString reads them back in the thread's
  // ANSI code page, so callers should pass text in that page.
  if (property) property->SetXValue(KxXValue(XD_STRING, {text.begin(), text.end()}));
}

void CKxXPropertyList::CopyFrom(const CKxXPropertyList* source) {
  // Copying a list onto itself would release what it is about to copy.
  if (!source || source == this) return;
  // The old members go first, so the result holds only copies and is not a merge of both lists.
  ReleaseAllIfOwner();
  SetDocument(source->GetDocument());
  for (POSITION pos = source->GetHeadPosition(); pos;) {
    const CKxXProperty* member = AsProperty(source->GetNext(pos));
    if (!member) continue;
    CKxXProperty* copy = CKxXProperty::Copy(*member);
    // Copy returns an object with one reference. The list takes that over, and when Add fails it
    // is dropped here.
    if (!Add(copy)) copy->ExternalRelease();
  }
}

void CKxXPropertyList::TransformBy(const KxMatrix& m, int flag) {
  // A matrix that Classify rates as 0 ends the call before any member is visited.
  if (KxMatrix::Classify(m) == 0) return;
  for (POSITION pos = GetHeadPosition(); pos;) {
    if (CKxXProperty* property = AsProperty(GetNext(pos))) property->TransformBy(m, flag);
  }
}

// The matrix is built once and applied to all properties through TransformBy, so here
// KxXTransformValue decides which kinds of value move.
void CKxXPropertyList::Move(const KxPoint3d& from, const KxPoint3d& to) { TransformBy(KxXMoveMatrix(from, to), 1); }

void CKxXPropertyList::Rotate(const KxPoint3d& base, double angle) { TransformBy(KxXRotateMatrix(base, angle), 1); }

void CKxXPropertyList::Scale(const KxPoint3d& base, double sx, double sy, double sz, double angle) {
  if (const auto m = KxXScaleMatrix(base, sx, sy, sz, angle)) TransformBy(*m, 1);
}

HRESULT CKxXPropertyList::EraseAll() {
  MarkDocumentModified();
  // A property that a client still holds survives this, but without an owner list and so without a
  // document.
  ReleaseAllIfOwner();
  return S_OK;
}

LONG CKxXPropertyList::RemoveObject(IDispatch* object) {
  CKxXProperty* property = PropertyFromDispatch(object);
  // A live property is not enough, as it may belong to another list. Only one found in this list
  // is erased.
  if (!property || !Find(property)) return 0;
  SaveOwnerUndo();
  // The node stays in place and only the mark is set, so the list keeps its reference and the
  // object is not freed here.
  property->MarkDeleted();
  return 1;
}

CKxXProperty* CKxXPropertyList::GetItemProperty(LONG index) const {
  const POSITION pos = FindIndex(index);
  return pos ? AsProperty(GetAt(pos)) : nullptr;
}

IDispatch* CKxXPropertyList::GetItem(LONG index) const {
  CKxXProperty* property = GetItemProperty(index);
  return property ? property->GetXPropertyInterface() : nullptr;
}

// Unlike FindTyped this ignores the code, so with several properties of one name the first in list
// order is returned, whatever its type.
CKxXProperty* CKxXPropertyList::FindName(std::string_view name) const {
  for (POSITION pos = GetHeadPosition(); pos;) {
    CKxXProperty* property = AsProperty(GetNext(pos));
    if (property && property->HasName(name)) return property;
  }
  return nullptr;
}

// ---- undo record ----

void CKxXPropertyList::WriteStream(CFile& stream, int /*mode*/) const {
  // The count is written low byte first, and ReadStream puts it together in the same order.
  const auto count = static_cast<DWORD>(GetCount());
  const BYTE bytes[4] = {static_cast<BYTE>(count), static_cast<BYTE>(count >> 8), static_cast<BYTE>(count >> 16),
                         static_cast<BYTE>(count >> 24)};
  stream.Write(bytes, 4);
  for (POSITION pos = GetHeadPosition(); pos;) {
    if (const CKxXProperty* property = AsProperty(GetNext(pos))) property->WriteUndo(stream);
  }
}

bool CKxXPropertyList::ReadStream(CFile& stream, int /*mode*/) {
  BYTE bytes[4];
  if (stream.Read(bytes, 4) != 4) return false;
  const auto count =
      static_cast<LONG>(DWORD{bytes[0]} | (DWORD{bytes[1]} << 8) | (DWORD{bytes[2]} << 16) | (DWORD{bytes[3]} << 24));
  // With equal counts the records are read into the present objects in list order, so interfaces
  // that clients hold remain those of the list's members.
  if (count == GetCount()) {
    for (POSITION pos = GetHeadPosition(); pos;) {
      CKxXProperty* property = AsProperty(GetNext(pos));
      if (property && !property->ReadUndo(stream)) return false;
    }
    return true;
  }
  // With a different count the old members are released before the new count is checked, so the
  // list is no longer what it was even if the call then fails. With 25 bytes left, 25 / 10 allows
  // 2 records, and a count of 3 is refused before any property is made.
  ReleaseAllIfOwner();
  if (count < 1) return true;
  // Every record takes at least ten bytes: a larger count cannot be in the stream.
  if (static_cast<ULONGLONG>(count) > Remaining(stream) / kMinUndoRecord) return false;
  for (LONG i = 0; i < count; ++i) {
    // The default name is only a placeholder, as ReadUndo replaces both name and value.
    CKxXProperty* property = AppendNew(CKxXProperty::kDefaultName);
    if (!property || !property->ReadUndo(stream)) return false;
  }
  return true;
}

// ---- kxXProperties ----

HRESULT CKxXPropertyList::get_Start(kxXProperty** out) { return HandOut(AsProperty(Start()), out); }

HRESULT CKxXPropertyList::get_Last(kxXProperty** out) { return HandOut(AsProperty(Last()), out); }

HRESULT CKxXPropertyList::get_Next(kxXProperty** out) { return HandOut(AsProperty(Next()), out); }

HRESULT CKxXPropertyList::get_Previous(kxXProperty** out) { return HandOut(AsProperty(Prev()), out); }

HRESULT CKxXPropertyList::SetPosition(IDispatch* entity, VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  // An interface that is not a live property of this module gives null, which leaves the list's
  // current position alone.
  CKxXProperty* property = PropertyFromDispatch(entity);
  *out = property && CKxObList::SetPosition(property) ? 1 : 0;
  return S_OK;
}

HRESULT CKxXPropertyList::get_Item(LONG index, kxXProperty** out) { return HandOut(GetItemProperty(index), out); }

HRESULT CKxXPropertyList::get__NewEnum(IUnknown** out) {
  // The members are collected once up front, so each item is reached by index without walking the
  // list again.
  std::vector<CKxXProperty*> members;
  for (POSITION pos = GetHeadPosition(); pos;) {
    CKxXProperty* member = AsProperty(GetNext(pos));
    if (!member) break;
    members.push_back(member);
  }
  return KxEnumerate(
      static_cast<ULONG>(GetCount()),
      [&](ULONG i, CVariant& item) {
        // An index beyond the collected members leaves the item as it came and still reports S_OK.
        if (i < members.size()) item = CVariant(static_cast<IDispatch*>(members[i]->GetXPropertyInterface()));
        return S_OK;
      },
      out);
}

HRESULT CKxXPropertyList::get_Count(LONG* out) {
  if (!out) return E_POINTER;
  *out = static_cast<LONG>(GetCount());
  return S_OK;
}

HRESULT CKxXPropertyList::AddItem(IDispatch* object, VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  *out = 0;
  CKxXProperty* property = PropertyFromDispatch(object);
  if (!property) return S_OK;
  // The client keeps its own reference, so the list needs one more. It is taken before Add and
  // given back when Add fails.
  property->ExternalAddRef();
  property->SetOwnerXList(this);
  SaveOwnerUndo();
  MarkDocumentModified();
  if (!Add(property)) property->ExternalRelease();
  return S_OK;
}

HRESULT CKxXPropertyList::RemoveItem(IDispatch* object, VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  *out = object ? static_cast<VARIANT_BOOL>(RemoveObject(object)) : 0;
  return S_OK;
}

HRESULT CKxXPropertyList::AddXProperty(BSTR name, LONG type, VARIANT value, kxXProperty** out) {
  if (!out) return E_POINTER;
  // An unsuitable value does not fail the call: the client gets S_OK with a null property and has
  // to test the pointer.
  CKxXProperty* property = AddValueProperty({name ? name : u"", SysStringLen(name)}, static_cast<DWORD>(type), value);
  return HandOut(property, out);
}

HRESULT CKxXPropertyList::GetFilterData(BSTR name, kxXProperties** out) {
  if (!out) return E_POINTER;
  const std::optional<std::string> wanted = SearchName(name);
  // The result is a separate list that shares this list's owner and document but holds the same
  // property objects, not copies. A value changed through it therefore changes in this list as
  // well.
  auto* filtered = new CKxXPropertyList;
  filtered->SetOwner(m_owner);
  filtered->SetDocument(GetDocument());
  for (POSITION pos = GetHeadPosition(); pos;) {
    CKxXProperty* property = AsProperty(GetNext(pos));
    // A name that does not convert matches nothing, so the client gets an empty list and not an
    // error.
    if (!property || !wanted || !property->HasName(*wanted)) continue;
    // The reference is for the filtered list, as this list keeps its own.
    property->ExternalAddRef();
    filtered->AddTail(property);
  }
  *out = filtered->GetXPropertiesInterface();  // its only reference
  return S_OK;
}

HRESULT CKxXPropertyList::FindName(BSTR name, kxXProperty** out) {
  const std::optional<std::string> wanted = SearchName(name);
  // The string argument selects the native overload. Both an unknown name and one that does not
  // convert give S_OK with a null property, and HandOut tests the output pointer.
  return HandOut(wanted ? FindName(*wanted) : nullptr, out);
}
