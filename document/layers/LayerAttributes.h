#pragma once

// What a layer rename needs of an insert: its attributes, which carry layer
// names of their own. The insert class implements it; an entity without it
// has no attributes to rename.

class CKxObList;

class KxLayerAttributeOwner {
 public:
  // The insert's attribute list, or null when it has none.
  virtual CKxObList* GetAttributeList() const = 0;

 protected:
  ~KxLayerAttributeOwner() = default;
};
