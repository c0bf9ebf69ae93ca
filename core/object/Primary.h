#pragma once

// CKxPrimary: what every drawing object has beside its geometry -- the
// document it belongs to, a handle (its identity inside one drawing, kept in
// the files), a type name, a free label and a list of extended properties.

#include <memory>

#include "core/DocumentLink.h"
#include "core/object/Object.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxArchive;
class CKxXPropertyList;
class CUndo;

class CKxPrimary : public CKxObject {
  DECLARE_DYNCREATE(CKxPrimary)

 public:
  CKxPrimary();
  // Releases the extended properties.
  ~CKxPrimary() override;

  virtual bool ReadUndo(CUndo* undo);
  // Writes the object's undo record; the base writes nothing and gives 0.
  virtual LONG SaveUndo(int mode);
  // Gives the object a handle when it has none, from document or, when that
  // is null, from its own document; nothing without either.
  virtual void AssignHandle(KxDocumentInterface* document);

  // handle := the next handle of document (nothing for a null document).
  void SetHandle(KxDocumentInterface* document);

  // Null without a document and once the document has gone.
  KxDocumentInterface* GetDocument() const { return m_document.Get(); }
  // The object's and its extended properties' document.
  void AttachDocument(KxDocumentInterface* document);

  const CString& GetHandle() const { return m_handle; }
  // Sets the text only (a handle read from a file or given by a client).
  void SetHandleText(const CString& handle) { m_handle = handle; }
  const CString& GetTypeName() const { return m_typeName; }
  const CString& GetLabel() const { return m_label; }
  void SetLabelText(const CString& label) { m_label = label; }

  // Made on first use: most objects of a large drawing never carry extended
  // properties, and a list is an automation object with registry entries of
  // its own.
  CKxXPropertyList& GetXProperties() const;
  bool HasXProperties() const { return m_xproperties != nullptr; }
  // The native record of the extended properties (a count and the members),
  // without making a list when there is nothing to read or write.
  void SerializeXPropertiesNative(CKxArchive& archive);

 protected:
  void SetTypeName(const CString& name) { m_typeName = name; }

 private:
  struct XPropertiesRelease {
    void operator()(CKxXPropertyList* list) const;
  };

  KxDocumentLink m_document;
  CString m_handle;
  CString m_typeName;
  CString m_label;
  mutable std::unique_ptr<CKxXPropertyList, XPropertiesRelease> m_xproperties;
};
