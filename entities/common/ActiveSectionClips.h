#pragma once

// The section-clip test of entities whose clip points are their own world
// points (a line's ends, a point's position): clips count only in the 3D
// view modes of the active layout and only while one of them is enabled.

#include <initializer_list>

#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"

class CKxFigure;
class CkxSectionClips;

// The active layout's clips when they apply to figure; null without a
// document, in a plane view mode, or without an enabled clip.
const CkxSectionClips* KxActiveSectionClips(const CKxFigure& figure);

// True when no clip applies or one of points, taken through matrix first
// (null: as they are), survives the clips.
bool KxAnyPointInsideClips(const CKxFigure& figure, std::initializer_list<KxPoint3d> points, const KxMatrix* matrix);

// For a curve drawn from its cached object-plane sample points (arcs,
// circles, ellipses): true without clips in force, false without cached
// points, else whether one of them, taken through toWorld, survives.
bool KxCachedSamplesInsideClips(const CKxFigure& figure, const KxMatrix& toWorld, const KxMatrix* matrix);
