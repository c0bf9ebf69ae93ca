#pragma once

// The document's own collection over one of its tables of named records (the
// line types, the hatch patterns, the pictures): made with the document, handed out with a
// reference for the caller, and cut off from the table before the table goes,
// so a client still holding it sees an empty collection.

template <class Collection>
class KxCollectionHolder {
 public:
  explicit KxCollectionHolder(typename Collection::TableType* table) : m_collection(new Collection(table)) {}
  KxCollectionHolder(const KxCollectionHolder&) = delete;
  KxCollectionHolder& operator=(const KxCollectionHolder&) = delete;
  ~KxCollectionHolder() {
    m_collection->SetTable(nullptr);
    m_collection->Release();
  }

  // With a reference added for the caller.
  typename Collection::InterfaceType* Get() const {
    m_collection->AddRef();
    return m_collection;
  }

 private:
  Collection* m_collection;  // one reference
};
