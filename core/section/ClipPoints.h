#pragma once
// How the section clips take points from and hand points to automation
// clients: as kxxyz value objects. Arguments are read through the interface,
// so any kxxyz serves; new points come from the maker the value objects
// register, since those objects live with their own code.

#include "core/geometry/Point3d.h"
#include "platform/com/HResult.h"
#include "typelib/generated/values.h"

enum class KxXyzArgument {
  absent,   // a null pointer
  invalid,  // its Flag is 0, or it cannot be read
  valid,
};

// The point's x, y and z into out when it is valid.
KxXyzArgument KxReadXyzArgument(kxxyz* point, KxPoint3d& out);

// Makes a new point (Flag 1) with one reference for the caller, or null when
// there is no memory.
using KxXyzMaker = kxxyz* (*)(const KxPoint3d& value);

// The maker of new points; null takes it away.
void KxSetXyzMaker(KxXyzMaker maker);

// *out := a new point holding value; E_NOTIMPL while no maker is registered,
// E_OUTOFMEMORY when the maker fails.
HRESULT KxMakeXyz(const KxPoint3d& value, kxxyz** out);
