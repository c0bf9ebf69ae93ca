#pragma once

// A pattern copy carried through an entity's transformation.

#include <span>

#include "platform/win32/Types.h"

struct KxMatrix;

// In place: m is decomposed into scale factors kx, ky, kz, a rotation about
// z and a translation, and L = RotationZ * Scaling(kx, ky, kz) is formed (the
// extrusion part is not used). Each family's angle becomes the direction of
// L's image of its direction in [0, 2pi), its origin L * origin plus the
// translation, its offset L * offset, and its dashes are multiplied by |kx|.
// Nothing for empty data or no lines; the walk never passes the data.
void TransformHatchPattern(const KxMatrix& m, std::span<BYTE> data, int lineCount);
