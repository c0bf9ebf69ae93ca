#pragma once

// KxNamedTable<T>: a named table of the drawing whose entries are Ts --
// KxNamedTable<CKxLayer>, KxNamedTable<CKxBlock>, KxNamedTable<CKxLight>. It
// is the table's face for everything that uses it: look-ups by name and by
// handle, the entry at a position, and the live entries in list order, each
// answering Ts only. How names are matched and kept in step is
// KxNamedTableBase's (NamedTableBase.h).
//
//   for (CKxLayer& layer : document.GetLayers().Entries()) ...
//   if (CKxBlock* block = blocks.FindName(name)) ...
//
// A table may hold other members besides its Ts (stand-in entries of a kind
// whose class is not linked in, figures a caller put there): the typed
// members pass them over. The class itself needs no complete T; each member
// does, where it is used.

#include "core/DocumentInterface.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectRef.h"
#include "document/tables/NamedTableBase.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

template <class T>
class KxNamedTable : public KxNamedTableBase {
 public:
  // spelledKind: see KxNamedTableBase; the tables that keep a spelling index
  // pass T's class.
  explicit KxNamedTable(const CRuntimeClass* spelledKind = nullptr) : KxNamedTableBase(spelledKind) {}

  // The live T of that name under the table's look-up, or null.
  T* FindName(const CString& name) const { return Typed(LookUp(name, T::GetThisClass())); }
  // The first live T of that name in list order, the spelling index aside.
  T* FindFirst(const CString& name) const { return Typed(FindEntry(name, T::GetThisClass())); }
  // The same as its IDispatch, no reference added.
  LPDISPATCH FindNameDispatch(const CString& name) const {
    T* entry = FindName(name);
    return entry ? entry->GetIDispatch(FALSE) : nullptr;
  }
  // The first live T whose handle equals handle without regard to case.
  T* FindByHandle(const CString& handle) const { return Typed(FindEntryByHandle(handle, T::GetThisClass())); }
  // The live member at a 0-based position when it is a T, else null.
  T* GetItem(INT_PTR index) const { return Typed(GetEntryAt(index, T::GetThisClass())); }
  // The live Ts in list order.
  KxListMembers<T, true> Entries() const { return KxLiveMembers<T>(*this); }

  // The live T of that name under the table's look-up; when there is none,
  // a new T in the table's entry document, set up (and named) by prepare,
  // joins the table, whose document is then marked modified. Null when the
  // table refuses it; added, when given, tells whether the entry is new.
  template <class Prepare>
  T* FindOrAdd(const CString& name, Prepare prepare, bool* added = nullptr) {
    if (added) *added = false;
    if (T* found = FindName(name)) return found;
    KxObjectRef<T> entry(new T);
    if (KxDocumentInterface* document = GetEntryDocument()) entry->SetDocument(document);
    prepare(*entry);
    if (!Add(entry.get())) return nullptr;
    if (KxDocumentInterface* document = GetDocument()) document->SetModifiedFlag(TRUE);
    if (added) *added = true;
    return entry.release();
  }

 private:
  // Only members the base checked to be of T's class come here.
  static T* Typed(CKxObject* member) { return static_cast<T*>(member); }
};
