#pragma once

// CKxPrimary: what every drawing object has beside its geometry -- the
// document it belongs to, a handle (its identity inside one drawing, kept in
// the files), a type name, a free label and a list of extended properties.
//
// A drawing holds hundreds of thousands of these, so the common case is kept
// small: the handle as its number, the type name as the number of the
// class's own text, and the label (with the figure's URL and tool tip) and
// the extended properties in one record beside the object, made only for the
// objects that carry one of them.

#include <memory>
#include <optional>
#include <string_view>

#include "core/DocumentLink.h"
#include "core/object/Object.h"
#include "core/object/RareParts.h"
#include "core/object/TypeNames.h"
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

  // The text as it was set; a handle of a document's counter is kept as its
  // number and its text made when asked for.
  CString GetHandle() const;
  // The handle as its number (0: none) unless it is kept as a text of its
  // own, which no number gives back.
  // Inline: the list asks it of every member it takes.
  std::optional<ULONGLONG> GetHandleValue() const {
    if (m_rare && m_rare->handleText) return std::nullopt;
    return m_handle;
  }
  // Sets the text only (a handle read from a file or given by a client).
  void SetHandleText(const CString& handle);
  // SetHandleText of the next string of a loading archive (its own form).
  void ReadHandle(CKxArchive& archive);
  // The handle as the next string of a storing archive (its own form).
  void WriteHandle(CKxArchive& archive) const;
  CString GetTypeName() const { return CString(KxTypeNames::NameOf(m_typeName)); }
  const CString& GetLabel() const { return RareString(&KxRareParts::label); }
  void SetLabelText(const CString& label) { SetRareString(&KxRareParts::label, label); }

  // Made on first use: most objects of a large drawing never carry extended
  // properties, and a list is an automation object with registry entries of
  // its own.
  CKxXPropertyList& GetXProperties() const;
  bool HasXProperties() const { return m_rare && m_rare->xproperties; }
  // The native record of the extended properties (a count and the members),
  // without making a list when there is nothing to read or write.
  void SerializeXPropertiesNative(CKxArchive& archive);

 protected:
  // The record beside the object, made on first use by MakeRareParts.
  KxRareParts& Rare() const;
  KxRareParts* RareIfMade() const { return m_rare.get(); }
  // A class with seldom fields of its own makes a record derived from
  // KxRareParts that holds them.
  virtual std::unique_ptr<KxRareParts> MakeRareParts() const;

  // The class's own text, which outlives every object (a literal).
  void SetTypeName(const char16_t* name) { m_typeName = KxTypeNames::NumberOf(name); }
  // One of the rare strings: the empty text while none is kept, and setting
  // an empty text keeps none.
  const CString& RareString(CString KxRareParts::*field) const;
  void SetRareString(CString KxRareParts::*field, const CString& text);
  // A rare string through one of the archive's string exchanges.
  void ExchangeRareString(CKxArchive& archive, CString KxRareParts::*field, void (*exchange)(CKxArchive&, CString&));

 private:
  // Keeps the handle as its number when text is exactly that number's text.
  bool KeepHandleAsNumber(std::u16string_view handle);
  // First, so that it takes the byte the root's fields leave free.
  BYTE m_typeName = 0;  // the number of the class's text (KxTypeNames)
  KxDocumentLink m_document;
  ULONGLONG m_handle = 0;  // unless the rare strings hold its text
  mutable std::unique_ptr<KxRareParts> m_rare;
};
