/*
 * Keeps a drawing object's handle, seldom-used strings and extended properties, and moves them to
 * and from archives. The handle has two forms, a number in m_handle or a text in the rare record,
 * and the text wins wherever both could answer. SetHandleText and ReadHandle choose the form;
 * GetHandle and WriteHandle follow that choice. The rare record and its property list are made on
 * first need, so the read paths here first test whether there is anything to keep.
 */
#include "core/object/Primary.h"

#include <optional>
#include <string_view>

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/util/HandleBytes.h"
#include "core/xproperty/XPropertyList.h"

IMPLEMENT_DYNCREATE(CKxPrimary, CKxObject)

void KxXPropertiesRelease::operator()(CKxXPropertyList* list) const {
  list->SetOwner(nullptr);
  list->ReleaseAllIfOwner();
  // Comes last: giving back this reference may end the list, and the two calls above still use it.
  list->ExternalRelease();
}

CKxPrimary::CKxPrimary() = default;

CKxPrimary::~CKxPrimary() = default;

bool CKxPrimary::ReadUndo(CUndo* /*undo*/) { return false; }

LONG CKxPrimary::SaveUndo(int /*mode*/) { return 0; }

void CKxPrimary::AssignHandle(KxDocumentInterface* document) {
  if (!document) document = GetDocument();
  if (!document || !GetHandle().IsEmpty()) return;
  SetHandle(document);
}

// Replaces any handle already there; the test for an existing one is in AssignHandle.
void CKxPrimary::SetHandle(KxDocumentInterface* document) {
  if (document) SetHandleText(document->NewHandle(1));
}

CString CKxPrimary::GetHandle() const {
  if (m_rare && m_rare->handleText) return *m_rare->handleText;
  return KxHandleTextOf(m_handle);
}

bool CKxPrimary::KeepHandleAsNumber(std::u16string_view handle) {
  if (!KxParseHandleText(handle, m_handle)) return false;
  // A text left from an earlier handle would hide the new number in GetHandle and WriteHandle.
  if (m_rare) m_rare->handleText.reset();
  return true;
}

void CKxPrimary::SetHandleText(const CString& handle) {
  if (KeepHandleAsNumber(handle.View())) return;
  m_handle = 0;
  Rare().handleText = handle;
}

void CKxPrimary::ReadHandle(CKxArchive& archive) {
  // Every record holds a handle: a short one the buffer holds is parsed in
  // place, and a text is made only for one that no number gives back.
  UINT characters = 0;
  // Peeking consumes nothing, so when the parse fails the general path below reads the same string
  // from its start.
  if (const BYTE* bytes = PeekShortWideString(archive, characters)) {
    if (KxParseHandleLittleEndian(bytes, characters, m_handle)) {
      if (m_rare) m_rare->handleText.reset();
      SkipShortWideString(archive, characters);
      return;
    }
  }
  CString handle;
  KxExchangeString(archive, handle);
  SetHandleText(handle);
}

void CKxPrimary::WriteHandle(CKxArchive& archive) const {
  if (m_rare && m_rare->handleText) {
    WriteCStringToArchive(*m_rare->handleText, archive);
    return;
  }
  KxHandleDigits room;
  WriteShortString(archive, KxHandleCharacters(m_handle, room));
}

void CKxPrimary::ExchangeRareString(CKxArchive& archive, CString KxRareParts::*field,
                                    void (*exchange)(CKxArchive&, CString&)) {
  if (archive.IsLoading() && SkipEmptyString(archive)) {
    if (m_rare) SetRareString(field, CString());
    return;
  }
  if (archive.IsStoring() && RareString(field).IsEmpty()) {
    // An empty string is written alike in both forms.
    WriteShortString(archive, {});
    return;
  }
  // The exchange takes a changeable string, so a store hands it a copy rather than the kept or
  // shared empty text.
  CString text = archive.IsStoring() ? RareString(field) : CString();
  exchange(archive, text);
  if (archive.IsLoading()) SetRareString(field, text);
}

KxRareParts& CKxPrimary::Rare() const {
  // The virtual call picks the derived record only once the derived constructor has begun; a first
  // use in a base constructor would fix the plain record for good.
  if (!m_rare) m_rare = MakeRareParts();
  return *m_rare;
}

std::unique_ptr<KxRareParts> CKxPrimary::MakeRareParts() const { return std::make_unique<KxRareParts>(); }

const CString& CKxPrimary::RareString(CString KxRareParts::*field) const {
  static const CString kNone;
  return m_rare ? (*m_rare).*field : kNone;
}

void CKxPrimary::SetRareString(CString KxRareParts::*field, const CString& text) {
  if (!m_rare && text.IsEmpty()) return;
  Rare().*field = text;
}

void CKxPrimary::AttachDocument(KxDocumentInterface* document) {
  // A loaded figure is attached by its record and again by the list it
  // joins: the second costs no change of the link's count.
  if (m_document.Get() != document) m_document = document;
  // Runs even when the link is unchanged, so the list follows the object's document.
  if (HasXProperties()) m_rare->xproperties->SetDocument(document);
}

CKxXPropertyList& CKxPrimary::GetXProperties() const {
  auto& list = Rare().xproperties;
  if (!list) {
    list.reset(new CKxXPropertyList);
    list->SetOwner(const_cast<CKxPrimary*>(this));
    list->SetDocument(GetDocument());
  }
  return *list;
}

void CKxPrimary::SerializeXPropertiesNative(CKxArchive& archive) {
  if (HasXProperties()) {
    m_rare->xproperties->SerializeNative(archive);
    return;
  }
  // What an empty list writes and what it reads without changing.
  if (archive.IsStoring()) {
    archive << DWORD{0};
    return;
  }
  LONG count;
  archive >> count;
  // The count is already consumed, so it is passed on: 3 makes the list and loads three members,
  // while 0 or a negative count leaves the object without one.
  if (count > 0) GetXProperties().LoadMembers(archive, count, false);
}
