/*
 * Gives a freshly read drawing its previous selection set with handle assignment switched off
 * around the lookup, then restores the switch to its earlier state.
 */
#include "document/roads/ReadDrawingDefaults.h"

#include "document/DataBase.h"
#include "document/defaults/DefaultTables.h"

void KxSetReadPreviousSelectionSet(CQUARNDataBase& document) {
  KxNamedTable<CKxObject>& sets = document.GetSelections();
  const bool assigning = sets.IsAssigningHandles();
  sets.SetAssignHandles(false);
  document.GetTables().SetPreviousSelectionSet(
      KxFindOrCreateTableEntry(sets, CQUARNDataBase::kPreviousSelectionSetName, 0, u"KXSELSET"));
  sets.SetAssignHandles(assigning);
}
