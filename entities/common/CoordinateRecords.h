#pragma once

// The coordinates an entity's records carry after the common figure part,
// in record order: the native and internet archive records (each direction
// by the archive's mode) and the undo record's raw doubles.

#include <cstddef>
#include <initializer_list>
#include <span>

#include "core/geometry/PlineVertex.h"
#include "core/geometry/Point3d.h"
#include "entities/common/VertexList.h"

class CKxArchive;
class CUndo;

// Each double by the native rule (4 bytes below 4.6 with old floats only).
void KxExchangeNativeCoordinates(CKxArchive& archive, std::initializer_list<double*> values);
// The x, y, z of each point of a loading archive by the native rule: a list
// the archive's buffer holds whole in one step, any other point by point, so
// that a list cut short keeps what came before the cut and raises the
// archive's own error.
void KxReadNativePoints(CKxArchive& archive, std::span<KxPoint3d> points);
// A list of count vertices read the same way, x, y, z and, with bulge, the
// bulge of each. A list the buffer holds whole is made from it in one pass,
// without making count blank vertices first; a list cut short gives none.
KxVertexList KxReadNativeVertexList(CKxArchive& archive, std::size_t count, bool bulge);
// Each double by the internet rule (4 bytes whenever below 4.6).
void KxExchangeInternetCoordinates(CKxArchive& archive, std::initializer_list<double*> values);

// Raw 8-byte doubles into the undo stream.
void KxWriteUndoCoordinates(CUndo& undo, std::initializer_list<double> values);
// Each value is taken as it comes: false at the first that does not come
// back whole, the ones before it keeping what they read.
bool KxReadUndoCoordinates(CUndo& undo, std::initializer_list<double*> values);
