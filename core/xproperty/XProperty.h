#pragma once

// CKxXProperty: one extended property -- a name (8-bit text in the thread's
// ANSI code page, compared without regard to case), a group code that fixes
// the kind of its value, and the value. Properties travel with their object in
// its native record, its undo record and its copies, and follow its
// transformations where their kind is geometric.

#include <optional>
#include <string>
#include <string_view>

#include "core/automation/AutomationPart.h"
#include "core/automation/BuiltInDispatch.h"
#include "core/geometry/Matrix.h"
#include "core/object/Object.h"
#include "core/xproperty/XValue.h"
#include "platform/com/Guid.h"
#include "platform/com/Variant.h"
#include "typelib/generated/xproperty.h"

class CFile;
class CKxArchive;
class CKxXPropertyList;
class KxDocumentInterface;

class CKxXProperty : public KxBuiltInDispatch<CKxObject> {
  DECLARE_DYNCREATE(CKxXProperty)

 public:
  static constexpr const char* kDefaultName = "KX_XPROPERTIES";

  // Free, named "KX_XPROPERTIES", holding XD_LONG 0.
  CKxXProperty();
  ~CKxXProperty() override;

  // A new free property (one reference, the caller's) with source's value,
  // name and owner-list field.
  static CKxXProperty* Copy(const CKxXProperty& source);

  // While an owning list holds the property, the last release keeps it.
  void OnFinalRelease() override;
  void OnJoinOwningList(CKxObList* list) override;
  // Leaving a list forgets the erased mark, so the last release frees it.
  void OnLeaveOwningList() override;

  // Properties are not part of the internet variant.
  void SerializeInternet(CKxArchive& archive) override;
  // The property record in the form of the archive's version.
  void SerializeNative(CKxArchive& archive) override;

  // The undo form of the property: u32 name length, name, u32 code, u16
  // length, bytes. ReadUndo is false when the stream gives fewer bytes than
  // asked (nothing is changed then); lengths are checked against what the
  // stream still holds before anything is allocated.
  void WriteUndo(CFile& stream) const;
  bool ReadUndo(CFile& stream);

  // --- value ----------------------------------------------------------------
  const std::optional<KxXValue>& GetXValue() const { return m_value; }
  // No value for a code that is not a value kind.
  DWORD GetCode() const { return m_value ? m_value->Code() : 0; }
  void SetXValue(std::optional<KxXValue> value) { m_value = std::move(value); }
  void FreeValue() { m_value.reset(); }

  static bool GetValueRecord(const std::optional<KxXValue>& value, KxXValueRecord& record);
  static std::optional<KxXValue> MakeValue(const KxXValueRecord& record);
  // document: the drawing whose code page texts use; null for the system's.
  static bool ValueFromVariant(const KxDocumentInterface* document, DWORD code, const VARIANT& value,
                               KxXValueRecord& record);
  CVariant GetValue() const;

  // --- name -----------------------------------------------------------------
  const std::string& GetName() const { return m_name; }
  // Keeps at most 511 bytes, up to the first NUL.
  void SetName(std::string_view name);
  bool HasName(std::string_view name) const;

  // --- owner ----------------------------------------------------------------
  CKxXPropertyList* GetOwnerXList() const { return m_ownerXList; }
  void SetOwnerXList(CKxXPropertyList* list) { m_ownerXList = list; }
  // The owner list's document; null for a free property.
  KxDocumentInterface* GetDocument() const;

  // Soft delete: the property stays a node of its list.
  void MarkDeleted() { SetDeleted(TRUE); }

  // --- geometry (flag has no effect) ---------------------------------------
  void TransformBy(const KxMatrix& m, int flag);
  void Move(const KxPoint3d& from, const KxPoint3d& to);
  void Rotate(const KxPoint3d& base, double angle);
  void Scale(const KxPoint3d& base, double sx, double sy, double sz, double angle);

  // --- kxXProperty ----------------------------------------------------------
  // Each returns S_OK; a null output pointer gives E_POINTER.
  HRESULT get_objectptr(LONG_PTR* out);
  HRESULT get_Name(BSTR* out);
  HRESULT put_Name(BSTR name);
  HRESULT get_Value(VARIANT* out);
  HRESULT put_Value(VARIANT value);
  HRESULT get_Type(LONG* out);
  HRESULT put_Type(LONG code);

  // The interface clients hold, on the property's own reference count; no
  // reference added.
  kxXProperty* GetXPropertyInterface() { return &m_xProperty; }
  // IUnknown, IDispatch, kxObject and kxXProperty are the interface part.
  LPUNKNOWN GetInterfaceHook(const void* iid) override { return m_xProperty.AnswerFor(iid); }

  // The property of this module behind an interface a client handed in: the
  // candidate is asked for kxXProperty, and the answer counts only when it is
  // the interface of a live property. Null otherwise; no reference is kept.
  static CKxXProperty* FromInterface(IUnknown* candidate);

 private:
  // The built-in IDispatch that lists hand around answers by name as well.
  IDispatch& DispatchPart() override { return m_xProperty; }
  void MarkDocumentModified() const;

  std::optional<KxXValue> m_value;
  CKxXPropertyList* m_ownerXList = nullptr;
  std::string m_name{kDefaultName};
  KxAutomationPart<kxXProperty, CKxXProperty> m_xProperty{*this};
};

// The 8-bit name of the automation side's text (thread ANSI code page), cut
// to what the name field holds.
std::string KxXNameFromText(std::u16string_view text);
