#pragma once

// A client's change of what a figure or table entry stores, in the one order
// every setter keeps: the undo record (mode 2) of the object as it was, the
// change, then the document's modified mark -- the record and the mark only
// with a document (CKxFigure::RecordModification, MarkModified).

#include <utility>

template <class Recorded, class Change>
void KxRecordedChange(Recorded& object, Change&& change) {
  object.RecordModification();
  std::forward<Change>(change)();
  object.MarkModified();
}
