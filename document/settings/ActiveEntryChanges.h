#pragma once

// KxActiveEntryChanges: making a table entry the drawing's active one as a
// client's setting does -- one settings undo record, the entry made active,
// the drawing marked modified. A name the table does not hold changes
// nothing and records nothing. The document implements it
// (DataBaseSettings.cpp); the tables' adds reach it from the table's
// document.

#include "platform/mfc/String.h"

class KxDocumentInterface;

class KxActiveEntryChanges {
 public:
  // The drawing behind the services; null for any other document.
  static KxActiveEntryChanges* Of(KxDocumentInterface* document);

  virtual void SetActiveLayer(const CString& name) = 0;
  virtual void SetActiveTextStyle(const CString& name) = 0;
  virtual void SetActiveDimStyle(const CString& name) = 0;

 protected:
  KxActiveEntryChanges() = default;
  KxActiveEntryChanges(const KxActiveEntryChanges&) = delete;
  KxActiveEntryChanges& operator=(const KxActiveEntryChanges&) = delete;
  ~KxActiveEntryChanges() = default;
};
