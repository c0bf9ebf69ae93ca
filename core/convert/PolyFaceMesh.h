#pragma once
// The solid a figure's outline sweeps along its thickness, as the vertex and
// face arrays of a polyface mesh: the outline at the bottom, the same outline
// raised by the thickness at the top, a side face per outline segment and,
// for filled outlines, bottom and top caps from the outline's triangulation.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/geometry/Point3d.h"
#include "platform/win32/Types.h"

// Four 1-based vertex indices (negative: the edge from this corner is not
// drawn) and a colour value.
using KxPolyFaceFace = std::array<LONG, 5>;

struct KxPolyFaceMesh {
  std::vector<KxPoint3d> vertices;  // world coordinates
  std::vector<KxPolyFaceFace> faces;
};

// Colour value of the faces that take the entity's own colour.
inline constexpr LONG kKxPolyFaceByEntity = 256;

// Arcs, circles, polylines, ellipses and rectangles are filled when their fill
// mode is above 0; no other figure kind is.
bool KxOutlineMayBeFilled(DWORD typeCode);

// The caps' colour from the render-side index of the fill colour: the index
// when it lies in 1..255, else the entity's own colour.
LONG KxPolyFaceCapColor(int renderColorIndex);

// The outline of a line: its two end points in the object plane of extrusion.
std::vector<KxPoint3d> KxLineOutline(const KxPoint3d& start, const KxPoint3d& end, const KxVector& extrusion);

// The mesh of an outline given in the object plane of extrusion (the figure's
// sample points). Nothing for fewer than 2 points. Caps are made only when
// filled is set and the outline triangulates; they are drawn without edges.
// The mesh is not compacted: merging coincident vertices is the polyface's own.
std::optional<KxPolyFaceMesh> KxPolyFaceFromOutline(std::span<const KxPoint3d> outline, const KxVector& extrusion,
                                                    double thickness, bool filled, LONG capColor);
