#pragma once

// What the fill group asks of the entity that holds it. KxFigureFillOwner
// answers it for any figure; a test may answer it on its own.

class CKxXPropertyList;
class KxDocumentInterface;
class KxColorOwner;

class KxHatchFillOwner {
 public:
  // The drawing the entity belongs to; null for a free entity.
  virtual KxDocumentInterface* GetFillDocument() const = 0;
  // The entity's whole undo record (mode 2), before a fill field changes.
  // Called only while the entity belongs to a document.
  virtual void RecordFillChange() = 0;
  virtual void MarkFillModified() = 0;
  // Where the solid fill's transparency is kept.
  virtual CKxXPropertyList& GetFillXProperties() const = 0;
  // Asked by the two fill colours before a client changes them.
  virtual KxColorOwner& GetFillColorOwner() = 0;

 protected:
  ~KxHatchFillOwner() = default;
};
