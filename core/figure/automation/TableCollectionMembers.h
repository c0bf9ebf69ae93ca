#pragma once

// The members the layer and text-style tables answer alike: a client's
// entry joining the table, a live entry erased, and the raw forms of
// _NewEnum, Add and RemoveItem (CollectionAnswers.h). List derives from this
// and from its KxNamedTable<Entry>, and names these with using-declarations
// beside its own overloads.

#include <vector>

#include "core/DocumentInterface.h"
#include "core/figure/automation/CollectionAnswers.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectKind.h"
#include "core/variant/EnumVariant.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"
#include "typelib/runtime/InterfaceTraits.h"
#include "typelib/runtime/MemberCall.h"

template <class List, class Entry, class EntryInterface>
class KxTableCollectionMembers {
 public:
  // Appends a client's entry (the reference it came with passes to the
  // list) in the table's document; no name test. False for anything else
  // and for an entry already in this list: it would be counted, stored and
  // released twice.
  bool AddItem(IDispatch* object) {
    auto* entry = KxObjectAs<Entry>(FromDispatch(object));
    if (!entry || Self().GetMembers().Find(entry)) return false;
    if (KxDocumentInterface* root = Self().GetEntryDocument()) entry->AttachDocument(root);
    entry->ExternalAddRef();
    Self().Add(static_cast<CKxObject*>(entry));
    return true;
  }

  // Erases a live member, which stays in the list; false for anything else.
  bool RemoveItem(IDispatch* object) {
    auto* entry = KxObjectAs<Entry>(FromDispatch(object));
    if (!entry || !Self().Find(entry)) return false;
    entry->Erase();
    return true;
  }

  // The live entries, in table order.
  HRESULT get__NewEnum(IUnknown** enumerator) {
    std::vector<Entry*> entries;
    for (Entry& entry : KxLiveMembers<Entry>(Self())) entries.push_back(&entry);
    return KxEnumerateObjects(entries, KxInterfaceTraits<EntryInterface>::kDescribed, enumerator);
  }

  HRESULT Add(BSTR name, EntryInterface** entry) {
    return KxAnswerMade(entry, KxInterfaceTraits<EntryInterface>::kDescribed,
                        [&] { return Self().Add(CString(KxBstrArgument(name))); });
  }

  // A null object leaves the result as it was.
  HRESULT RemoveItem(IDispatch* object, VARIANT_BOOL* removed) {
    return KxAnswerDone(object, removed, [this](IDispatch* entry) { return RemoveItem(entry); });
  }

 protected:
  KxTableCollectionMembers() = default;
  ~KxTableCollectionMembers() = default;

 private:
  List& Self() { return static_cast<List&>(*this); }
};
