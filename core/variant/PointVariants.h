#pragma once

// Points and numbers handed out to clients: a point as a one-dimensional R8
// array of x, y, z, a point list as an n x 3 R8 array (first dimension the
// points), no points as an empty VARIANT. Lower bounds are 0.

#include "core/geometry/DoublePoint.h"
#include "core/geometry/Point3d.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Array.h"

// out is cleared first; false (and out empty) when the array cannot be made.
bool PointToVariant(VARIANT& out, const KxPoint3d& point);
// Returns 0, as its callers expect; out is cleared first.
int PointArrayToVariant(const CArray<CKxDoublePoint>& points, VARIANT& out);
// The point-list shape of count points.
bool PointsToVariant(const KxPoint3d* points, std::size_t count, VARIANT& out);
// A one-dimensional array of count elements of type vt copied from data (R8,
// R4, I2 or I4 data); out is cleared first.
bool DoublesToVariant(VARIANT& out, const void* data, std::size_t count, VARTYPE vt);
