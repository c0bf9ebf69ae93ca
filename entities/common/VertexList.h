#pragma once

// The vertex list a figure keeps: its blocks come from the drawing's object
// storage (core/storage/StorageAllocator.h), so a load of many polylines
// fills memory that is already in place.

#include <span>
#include <vector>

#include "core/geometry/PlineVertex.h"
#include "core/storage/StorageAllocator.h"

using KxVertexList = KxStorageVector<PlineVertex>;

// A kept list of the vertices of any list.
inline KxVertexList KxKeptVertices(std::span<const PlineVertex> vertices) {
  return KxVertexList(vertices.begin(), vertices.end());
}
