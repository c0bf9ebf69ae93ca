#pragma once

// CKxXPropertyList: the extended properties of one primary object, in order.
// It owns its members like every owning object list; its owner is the object
// that holds it, whose undo record automation changes write first. Erased
// (removed) members stay nodes and are skipped by every query and record.

#include <optional>
#include <string_view>

#include "core/automation/AutomationPart.h"
#include "core/automation/BuiltInDispatch.h"
#include "core/object/ObList.h"
#include "platform/com/Guid.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"
#include "typelib/generated/xproperty.h"

class CFile;
class CKxPrimary;
class CKxXProperty;
struct KxMatrix;
struct KxPoint3d;
struct KxXValueRecord;

class CKxXPropertyList : public KxBuiltInDispatch<CKxObList> {
  DECLARE_DYNCREATE(CKxXPropertyList)

 public:
  CKxXPropertyList();
  ~CKxXPropertyList() override;

  // The internet variant carries no extended properties.
  void SerializeInternet(CKxArchive& archive) override;
  // Each member's owner-list field is cleared when it names this list.
  void ReleaseAll() override;

  CKxPrimary* GetOwner() const { return m_owner; }
  void SetOwner(CKxPrimary* owner) { m_owner = owner; }

  // --- native operations ----------------------------------------------------
  // The new property's kxXProperty (no reference added), or null when value
  // does not convert for code or the append fails.
  IDispatch* AddValue(std::u16string_view name, DWORD code, const VARIANT& value);
  CKxXProperty* AddValueProperty(std::u16string_view name, DWORD code, const VARIANT& value);

  // The first live member named name (without regard to case) of exactly
  // code 1070 / 1040 / 1000. out is the default when there is none.
  BOOL GetInt(std::string_view name, LONG defaultValue, LONG& out) const;
  BOOL GetReal(std::string_view name, double defaultValue, double& out) const;
  BOOL GetString(std::string_view name, const CString& defaultValue, CString& out) const;
  // Overwrite that member's value, or append a new property; no undo record,
  // no modified flag.
  void SetInt(std::string_view name, LONG value);
  // The same for the 32-bit integer of code 1071.
  void SetLong(std::string_view name, LONG value);
  void SetReal(std::string_view name, double value);
  void SetString(std::string_view name, std::string_view text);

  // Releases the members, takes source's document and appends a copy of each
  // live member of source. Nothing for null.
  void CopyFrom(const CKxXPropertyList* source);

  void TransformBy(const KxMatrix& m, int flag);
  void Move(const KxPoint3d& from, const KxPoint3d& to);
  void Rotate(const KxPoint3d& base, double angle);
  void Scale(const KxPoint3d& base, double sx, double sy, double sz, double angle);

  // Marks the document modified and releases every member; no undo record.
  // Native callers and automation alike (always S_OK).
  HRESULT EraseAll();
  // 1 when object is a live member, which is then erased; 0 otherwise.
  LONG RemoveObject(IDispatch* object);
  // The live member's kxXProperty at index (no reference added), or null.
  IDispatch* GetItem(LONG index) const;
  CKxXProperty* GetItemProperty(LONG index) const;
  CKxXProperty* FindName(std::string_view name) const;

  // The undo record: the live members' count and records. ReadStream is false
  // when the stream ends early.
  void WriteStream(CFile& stream, int mode) const;
  bool ReadStream(CFile& stream, int mode);

  // --- kxXProperties ---------------------------------------------------------
  // Objects are handed out with one reference added, as COM out-parameters
  // are; a null output pointer gives E_POINTER.
  HRESULT get_Start(kxXProperty** out);
  HRESULT get_Last(kxXProperty** out);
  HRESULT get_Next(kxXProperty** out);
  HRESULT get_Previous(kxXProperty** out);
  HRESULT SetPosition(IDispatch* entity, VARIANT_BOOL* out);
  HRESULT get_Item(LONG index, kxXProperty** out);
  HRESULT get__NewEnum(IUnknown** out);
  HRESULT get_Count(LONG* out);
  HRESULT AddItem(IDispatch* object, VARIANT_BOOL* out);
  HRESULT RemoveItem(IDispatch* object, VARIANT_BOOL* out);
  HRESULT AddXProperty(BSTR name, LONG type, VARIANT value, kxXProperty** out);
  HRESULT GetFilterData(BSTR name, kxXProperties** out);
  HRESULT FindName(BSTR name, kxXProperty** out);

  // The interface clients hold, on the list's own reference count; no
  // reference added.
  kxXProperties* GetXPropertiesInterface() { return &m_xProperties; }
  // IUnknown, IDispatch, kxObject and kxXProperties are the interface part.
  LPUNKNOWN GetInterfaceHook(const void* iid) override { return m_xProperties.AnswerFor(iid); }

  // The member behind a client's interface, when it is a live extended
  // property of this module (asked for kxXProperty); null otherwise.
  static CKxXProperty* PropertyFromDispatch(IDispatch* object);
  // The list of this module behind a client's interface (asked for
  // kxXProperties); null otherwise. No reference is kept.
  static CKxXPropertyList* FromInterface(IUnknown* candidate);

 private:
  // The built-in IDispatch answers by name as well.
  IDispatch& DispatchPart() override { return m_xProperties; }
  CKxXProperty* FindTyped(std::string_view name, DWORD code) const;
  CKxXProperty* AppendNew(std::string_view name);
  // The value record of the property of that name and code, if it has one.
  std::optional<KxXValueRecord> FindValueRecord(std::string_view name, DWORD code) const;
  void SetInteger(std::string_view name, DWORD code, LONG value);
  // Into the property of the record's code and that name, made when missing.
  void SetValueRecord(std::string_view name, const KxXValueRecord& record);
  void SaveOwnerUndo() const;
  void MarkDocumentModified() const;

  CKxPrimary* m_owner = nullptr;
  KxAutomationPart<kxXProperties, CKxXPropertyList> m_xProperties{*this};
};
