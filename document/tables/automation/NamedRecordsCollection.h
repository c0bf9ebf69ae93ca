#pragma once

// The automation collection over a table of named records (the line types,
// the hatch patterns, the pictures). It refers to the table without owning
// it; whoever owns the table detaches the collection (SetTable(nullptr))
// before the table goes, after which it answers as an empty collection. The
// table answers GetCount(), Add(name) and FindName(name) with an index (-1
// for none); the collection class makes the item of an index (MakeItem).

#include "core/values/ValueObject.h"
#include "platform/mfc/OleLock.h"
#include "platform/mfc/String.h"
#include "typelib/runtime/MemberCall.h"

template <class Derived, class Interface, class Table, class ItemInterface>
class KxNamedRecordsCollection : public KxValueObject<Derived, Interface> {
 public:
  using TableType = Table;
  using InterfaceType = Interface;

  Table* GetTable() const { return m_table; }
  void SetTable(Table* table) { m_table = table; }

  // Null without a table or for an index outside 0 .. count - 1.
  HRESULT get_Item(LONG index, ItemInterface** item) override {
    if (item == nullptr) return E_POINTER;
    *item = nullptr;
    return KxGuardedMember([&] {
      *item = NewItem(static_cast<int>(index));
      return S_OK;
    });
  }

  // 0 without a table.
  HRESULT get_Count(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    *count = m_table != nullptr ? m_table->GetCount() : 0;
    return S_OK;
  }

  // The record of that name, appended when missing; null for a name the
  // table refuses, a full table or no table.
  HRESULT Add(BSTR name, ItemInterface** item) override {
    if (item == nullptr) return E_POINTER;
    *item = nullptr;
    if (m_table == nullptr) return S_OK;
    return KxGuardedMember([&] {
      *item = NewItem(m_table->Add(CString(KxBstrArgument(name))));
      return S_OK;
    });
  }

  // The first record of that name ignoring case, or null.
  HRESULT FindName(BSTR name, ItemInterface** item) override {
    if (item == nullptr) return E_POINTER;
    *item = nullptr;
    if (m_table == nullptr) return S_OK;
    return KxGuardedMember([&] {
      *item = NewItem(m_table->FindName(CString(KxBstrArgument(name))));
      return S_OK;
    });
  }

 protected:
  explicit KxNamedRecordsCollection(Table* table) : m_table(table) { AfxOleLockApp(); }
  ~KxNamedRecordsCollection() override { AfxOleUnlockApp(); }

 private:
  // A new item for index, or null when index is no record of the table.
  ItemInterface* NewItem(int index) {
    if (m_table == nullptr || index < 0 || index >= m_table->GetCount()) return nullptr;
    return static_cast<Derived*>(this)->MakeItem(index);
  }

  Table* m_table;  // not owned
};
