#pragma once

// The entities the drawing records of a proxy graphics stream make, read
// from the record's fields. Each returns null when the fields do not fit in
// the record or describe no shape; the caller applies the stream's state.

#include <optional>

#include "annotation/proxy/ProxyBytes.h"
#include "core/convert/PolyFaceMesh.h"
#include "core/object/ObjectRef.h"
#include "platform/win32/Types.h"

class CKxFigure;

// Centre, radius, normal.
KxObjectRef<CKxFigure> KxProxyCircle(KxProxyFieldReader& fields);
// Three points on the circle; the default extrusion.
KxObjectRef<CKxFigure> KxProxyCircleThrough3Points(KxProxyFieldReader& fields);
// Centre, radius, normal, start vector, sweep, arc kind.
KxObjectRef<CKxFigure> KxProxyArc(KxProxyFieldReader& fields);
// First, middle and last point of the arc, arc kind.
KxObjectRef<CKxFigure> KxProxyArcThrough3Points(KxProxyFieldReader& fields);
// A count and that many points; closed for a polygon.
KxObjectRef<CKxFigure> KxProxyPolyline(KxProxyFieldReader& fields, bool closed, WORD fillWord);
// Two points.
KxObjectRef<CKxFigure> KxProxyLine(KxProxyFieldReader& fields);

// Rows, columns and the grid's points row after row: a quadrilateral face
// for every cell.
std::optional<KxPolyFaceMesh> KxReadProxyGridMesh(KxProxyFieldReader& fields);
// Points, then faces each given by a count and, for a negative count, that
// many vertex numbers.
std::optional<KxPolyFaceMesh> KxReadProxyShellMesh(KxProxyFieldReader& fields);
KxObjectRef<CKxFigure> KxProxyGridMesh(KxProxyFieldReader& fields);
KxObjectRef<CKxFigure> KxProxyShellMesh(KxProxyFieldReader& fields);
