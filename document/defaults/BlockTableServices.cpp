#include "document/defaults/BlockTableServices.h"

// No block class yet: nothing to load and nothing to repair.
void KxLoadAllXrefs(CQUARNDataBase&, CStringArray*) {}
void KxRemoveSelfReferences(CQUARNDataBase&) {}
