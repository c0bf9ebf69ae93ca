#pragma once

// Points and fixed runs of numbers out of client VARIANTs. A point arrives as
// an array of three numbers, a point list as an n x 3 array (first dimension
// the points), a flat run of numbers or an array of point arrays. Every array
// is checked (element type, dimensions, bounds) before it is read; a shape the
// reader does not take gives false and leaves the outputs as they were.

#include <vector>

#include "core/geometry/PlineVertex.h"
#include "core/geometry/Point3d.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Array.h"

// The first up-to-three numbers of an R8 or VARIANT array (missing ones 0),
// other array types through SafeArrayToPoint; written only on success.
bool VariantToPoint(const VARIANT& value, KxPoint3d& point);
bool VariantToXYZ(const VARIANT& value, double& x, double& y, double& z);
// One dimension of exactly three R8, R4, I2 or I4 elements; E_INVALIDARG
// otherwise. variantType is the VT_ARRAY type the array arrived under.
HRESULT SafeArrayToPoint(SAFEARRAY* array, double& x, double& y, double& z, VARTYPE variantType);

// Exactly count numbers (R8 or VARIANT array).
bool VariantToDoubles(const VARIANT& value, int count, double* out);
// The first four numbers (drawing limits, print margins).
bool VariantToDoubleArray(const VARIANT& value, double (&out)[4]);
// Exactly count points in any point-list shape.
bool VariantToPoints(const VARIANT& value, int count, KxPoint3d* out);
// Appends every point of a point list: flat numbers read as whole triples,
// an n x (1..3) array row by row, or an array of point arrays.
bool VariantToPointList(const VARIANT& value, std::vector<KxPoint3d>& points);
// Appends one vertex (bulge 0, flags 0) per point of any point-list shape.
bool VariantToPlineVertices(const VARIANT& value, CArray<PlineVertex>& vertices);
