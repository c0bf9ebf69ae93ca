// A new polyline chained from the members of a selection set that meet end
// to end.

#include "core/object/ObjectRef.h"
#include "document/selection/SelectionSet.h"
#include "entities/polyline/PolyLine.h"

CKxPolyLine* CKxPolyLine::JoinSelection(CKxSelectionSet& set, double tolerance) {
  KxObjectRef<CKxPolyLine> chain = KxMakeObject<CKxPolyLine>();
  const KxObjectRef<CKxSelectionSet> pending = KxMakeObject<CKxSelectionSet>();
  for (CKxFigure* member : set.GetMembers()) pending->AddEntity(member);
  set.RemoveAll();

  bool first = true;
  while (!pending->IsEmpty()) {
    CKxFigure* joined = nullptr;
    // Each pass starts at the head again, so the chain grows at whichever
    // end the earliest remaining member meets.
    for (CKxFigure* member : pending->GetMembers()) {
      if (chain->JoinFigure(*member, tolerance)) {
        joined = member;
        break;
      }
    }
    if (!joined) break;
    if (first) {
      chain->CopyProperties(joined);
      chain->Update();
      first = false;
    }
    set.AddEntity(joined);
    pending->RemoveItem(joined);
  }
  if (chain->GetVertices().empty()) return nullptr;
  return chain.release();
}
