#pragma once

// The kinds that can be filled (arc, circle, ellipse, polyline, rectangle,
// polyhatch), drawn as their outlines: sampled at the render's precision and
// drawn through the render's polyline primitive; a wide solid pen strokes
// the outline as one device path. Fills come with the fill roads.

#include "core/geometry/Point3d.h"
#include "core/geometry/PointList.h"
#include "platform/win32/Types.h"

class CKxFigure;
class CKxPolyHatch;
class CKxRect;
class KxgeoRender;

namespace KxDraw {

// The precision curves are sampled with for the render: its pixel size,
// taken back through the y scale of its current matrix.
double SamplePrecision(const KxgeoRender& render);
// The figure's sample points for this render, in its object plane.
PointList SampleForRender(const KxgeoRender& render, CKxFigure& figure);
// The rectangle's outline P0, P1, P2, P3, P0 in its object plane, tagged
// 1, 2, 3, 4 and 0.
PointList RectOutline(const CKxRect& rect);

// The fill word read as signed (positive: filled); 0 for kinds without fill.
SHORT FillModeOf(const CKxFigure& figure);
// Whether the outline alone is drawn, without a device path or inside test:
// in snap pick, and for an unfilled figure while picking or with a thin pen.
bool OutlineOnly(const KxgeoRender& render, SHORT fillMode);

// Each returns the polyline primitive's result (the segment reached or hit).
// In pick mode 1 a filled figure is also hit inside its outline.
long DrawClosedOutline(KxgeoRender& render, const CKxFigure& figure, const PointList& outline, bool closes);
// The same for an outline in the plane of extrusion rather than the figure's.
long DrawClosedOutline(KxgeoRender& render, const CKxFigure& figure, const PointList& outline,
                       const KxVector& extrusion, bool closes);
// In pick mode 1, before anything is hit: hit when the pick point lies
// inside the outline (closed by its chord when open).
void PickInside(KxgeoRender& render, const PointList& outline, const KxVector& extrusion);
long DrawCurveOutline(KxgeoRender& render, CKxFigure& figure);
long DrawRectOutline(KxgeoRender& render, const CKxRect& rect);
// The loops, without thickness: in list order for an outline only, else the
// outer loops before the holes. Picking a filled hatch, a point inside an
// outer loop hits unless it lies in a hole. False when a pick hit a
// boundary before the inside test (the hatch is then not counted).
bool DrawPolyHatchOutline(KxgeoRender& render, const CKxPolyHatch& hatch);

}  // namespace KxDraw
