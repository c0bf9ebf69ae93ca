#include "core/undo/UndoDocument.h"

#include "core/DocumentInterface.h"

// The document derives from both interfaces, so its undo services are a cross
// cast away from the registered document services.
KxUndoDocument* KxUndoServices(const CQUARNDataBase* document) {
  return dynamic_cast<KxUndoDocument*>(KxDocumentServices(document));
}
