#pragma once

// The kinds that can be filled (arc, circle, ellipse, polyline, rectangle,
// polyhatch), drawn as their outlines: sampled at the render's precision and
// drawn through the render's polyline primitive; a wide solid pen strokes
// the outline as one device path. Fills come with the fill roads.

#include "core/geometry/PointList.h"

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

// Each returns the polyline primitive's result (the segment reached or hit).
long DrawCurveOutline(KxgeoRender& render, CKxFigure& figure);
long DrawRectOutline(KxgeoRender& render, const CKxRect& rect);
// Every loop in list order, without thickness.
void DrawPolyHatchOutline(KxgeoRender& render, const CKxPolyHatch& hatch);

}  // namespace KxDraw
