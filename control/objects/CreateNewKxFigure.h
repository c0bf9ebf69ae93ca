#pragma once

// The control's objects made by type name, as kxEntities.Add and the
// control's CreateInstance ask for them: every kind whose class has
// registered its factory by object-type code (the entities, the table
// records and the extended property).

#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"

class KxDocumentInterface;

// A new object of the kind typeName names, compared exactly ("KXLINE",
// "KXPOINT", "KXLAYER", ..., "KXXPROPERTY"), with its defaults and document
// (null: none); as kxPrimary, or kxXProperty for "KXXPROPERTY", carrying the
// object's only reference. Null for any other name and for a kind whose
// class is not linked in.
IDispatch* KxCreateNewKxFigure(KxDocumentInterface* document, const CString& typeName);
