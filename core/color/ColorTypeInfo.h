#pragma once

// The module's cached type information of kxColor, through which colour
// objects answer GetTypeInfo, GetIDsOfNames and Invoke. The module entry
// loads it with the rest of the type library; until then the slot is empty
// and late-bound calls fail with TYPE_E_LIBNOTREGISTERED.

#include "platform/com/TypeInfo.h"

// No reference added; null while the type library is not loaded.
ITypeInfo* KxGetColorTypeInfo();
// A reference is added to typeInfo and the previous one released; null empties the slot.
void KxSetColorTypeInfo(ITypeInfo* typeInfo);
