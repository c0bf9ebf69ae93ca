#pragma once

// The add of the text- and dimension-style tables, on any such table (the
// document's is a plain named table until the annotation classes are
// registered): the live style of that name, or a new one named name
// appended (in the root document of the table's document, which is marked
// modified) and made active through the document's activate, which finds it
// when table is the document's own. A new style of a document is handed to
// prepare before it is made active.
//
//   KxAddStyle(table, name, &KxActiveEntryChanges::SetActiveTextStyle);

#include "document/settings/ActiveEntryChanges.h"
#include "document/tables/NamedTable.h"
#include "platform/mfc/String.h"

template <class Style, class Prepare = void (*)(Style&)>
Style* KxAddStyle(
    KxNamedTable<Style>& table, const CString& name, void (KxActiveEntryChanges::*activate)(const CString&),
    Prepare prepare = [](Style&) {}) {
  bool added = false;
  Style* style = table.FindOrAdd(
      name, [&](Style& made) { made.SetStyleNameValue(name); }, &added);
  if (KxActiveEntryChanges* document = added ? KxActiveEntryChanges::Of(table.GetDocument()) : nullptr) {
    prepare(*style);
    (document->*activate)(name);
  }
  return style;
}
