#pragma once

// What the fill group asks of the entity that holds it, which is the entity
// the document hands its fill settings (KxFilledEntity): KxFillMembers
// answers both for the closed entities, through the entity's one table of
// virtual functions; a test may answer them on its own.

#include "document/entities/EntitySettingsTargets.h"

class CKxXPropertyList;
class KxDocumentInterface;
class KxColorOwner;

class KxHatchFillOwner : public KxFilledEntity {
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
