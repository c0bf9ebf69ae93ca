// The components of the drawing behind the services an object holds, for
// code that needs one of them and not the whole document.

#include <type_traits>

#include "document/DataBase.h"
#include "document/DataBaseControl.h"

// The one friend of the document's members that its parts hand out: which
// member holds each part, and the part of a document or of the document
// services an object holds (none for services that are not a drawing's).
class KxDocumentParts {
 public:
  // Part is named by the caller and Document is deduced, so constness follows the argument:
  // Held<KxFileRoads> on a const CQUARNDataBase gives a const KxFileRoads&, on a mutable one a
  // KxFileRoads&. A part type without its own Member overload below does not compile.
  template <class Part, class Document>
  static auto& Held(Document& document) {
    // The empty type_identity tag picks the overload by type alone, without constructing a Part.
    // The call binds tighter than .*, so Member runs first and the pointer to member it returns is
    // then applied to this document.
    return document.*Member(std::type_identity<Part>{});
  }

  // Returns the address of the member inside the drawing, not a copy: the document keeps
  // ownership, so the pointer must not be deleted or kept beyond the document's life.
  template <class Part, class Services>
  static auto* HeldBy(Services* document) {
    auto* drawing = CQUARNDataBase::From(document);
    // The null test has to come before Held, which dereferences the drawing to bind a reference.
    return drawing ? &Held<Part>(*drawing) : nullptr;
  }

 private:
  // One overload for each part type, pairing it with its member. Access to a member is checked
  // where it is named, so naming them here lets the Of functions below reach them without being
  // friends themselves. A new part needs a line here before its Of can compile.
  static constexpr auto Member(std::type_identity<KxDrawingTables>) { return &CQUARNDataBase::m_tables; }
  static constexpr auto Member(std::type_identity<KxDocumentSettings>) { return &CQUARNDataBase::m_settings; }
  static constexpr auto Member(std::type_identity<KxExternalReferences>) { return &CQUARNDataBase::m_references; }
  static constexpr auto Member(std::type_identity<KxDocumentHandles>) { return &CQUARNDataBase::m_handles; }
  static constexpr auto Member(std::type_identity<KxDocumentCodePage>) { return &CQUARNDataBase::m_codePage; }
  static constexpr auto Member(std::type_identity<KxFileRoads>) { return &CQUARNDataBase::m_fileRoads; }
  static constexpr auto Member(std::type_identity<CKxLights>) { return &CQUARNDataBase::m_lights; }
  static constexpr auto Member(std::type_identity<KxInstalledFonts>) { return &CQUARNDataBase::m_installedFonts; }
  static constexpr auto Member(std::type_identity<KxDocumentPictures>) { return &CQUARNDataBase::m_pictures; }
};

// The pointer forms of Of take the services an object holds and can return null, so callers test
// the result.
KxDrawingTables* KxDrawingTables::Of(KxDocumentInterface* document) {
  return KxDocumentParts::HeldBy<KxDrawingTables>(document);
}

// The reference forms start from the document itself, so they have no null case to report.
KxDrawingTables& KxDrawingTables::Of(CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxDrawingTables>(document);
}

const KxDrawingTables& KxDrawingTables::Of(const CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxDrawingTables>(document);
}

const KxDocumentSettings& KxDocumentSettings::Of(const CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxDocumentSettings>(document);
}

// A const pointer in gives a const pointer out: code holding read-only services cannot change the
// settings through it.
const KxDocumentSettings* KxDocumentSettings::Of(const KxDocumentInterface* document) {
  return KxDocumentParts::HeldBy<KxDocumentSettings>(document);
}

const KxExternalReferences* KxExternalReferences::Of(const KxDocumentInterface* document) {
  return KxDocumentParts::HeldBy<KxExternalReferences>(document);
}

KxExternalReferences& KxExternalReferences::Of(CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxExternalReferences>(document);
}

const KxExternalReferences& KxExternalReferences::Of(const CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxExternalReferences>(document);
}

// The root is no part with a Member overload, so the drawing is asked for it directly. Null when
// the services are not a drawing's.
KxDocumentInterface* KxExternalReferences::RootOf(KxDocumentInterface* document) {
  CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? drawing->GetRootDocument() : nullptr;
}

KxDocumentHandles& KxDocumentHandles::Of(CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxDocumentHandles>(document);
}

const KxDocumentHandles& KxDocumentHandles::Of(const CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxDocumentHandles>(document);
}

KxDocumentCodePage& KxDocumentCodePage::Of(CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxDocumentCodePage>(document);
}

const KxDocumentCodePage& KxDocumentCodePage::Of(const CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxDocumentCodePage>(document);
}

const KxDocumentCodePage* KxDocumentCodePage::Of(const KxDocumentInterface* document) {
  return KxDocumentParts::HeldBy<KxDocumentCodePage>(document);
}

KxFileRoads& KxFileRoads::Of(CQUARNDataBase& document) { return KxDocumentParts::Held<KxFileRoads>(document); }

const KxFileRoads& KxFileRoads::Of(const CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxFileRoads>(document);
}

CKxLights& CKxLights::Of(CQUARNDataBase& document) { return KxDocumentParts::Held<CKxLights>(document); }

const CKxLights& CKxLights::Of(const CQUARNDataBase& document) { return KxDocumentParts::Held<CKxLights>(document); }

KxInstalledFonts& KxInstalledFonts::Of(CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxInstalledFonts>(document);
}

const KxInstalledFonts* KxInstalledFonts::Of(const KxDocumentInterface* document) {
  return KxDocumentParts::HeldBy<KxInstalledFonts>(document);
}

KxDocumentPictures& KxDocumentPictures::Of(CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxDocumentPictures>(document);
}

const KxDocumentPictures& KxDocumentPictures::Of(const CQUARNDataBase& document) {
  return KxDocumentParts::Held<KxDocumentPictures>(document);
}

KxDocumentPictures* KxDocumentPictures::Of(KxDocumentInterface* document) {
  return KxDocumentParts::HeldBy<KxDocumentPictures>(document);
}

const KxDocumentPictures* KxDocumentPictures::Of(const KxDocumentInterface* document) {
  return KxDocumentParts::HeldBy<KxDocumentPictures>(document);
}

// Null has two causes the caller cannot tell apart: the services are not a drawing's, or the
// drawing has no control.
KxDocumentControl* KxDocumentControl::Of(KxDocumentInterface* document) {
  CQUARNDataBase* drawing = CQUARNDataBase::From(document);
  return drawing ? drawing->GetControl() : nullptr;
}

// The document itself implements this interface, so nothing is looked up. The implicit conversion
// to the base class adjusts the address where needed and keeps null as null; it needs the full
// class definition from DataBase.h.
KxReferencedFiles* KxReferencedFiles::Of(KxDocumentInterface* document) { return CQUARNDataBase::From(document); }

// Converted to a base of the document in the same way, with null passed through.
KxActiveEntryChanges* KxActiveEntryChanges::Of(KxDocumentInterface* document) { return CQUARNDataBase::From(document); }
