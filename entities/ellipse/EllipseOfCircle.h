#pragma once

// The ellipse an arc or a circle becomes under a scale that differs between
// x and y: its circle as an ellipse of equal lengths over the same sweep,
// carrying the source's common properties (layer, colour, pen, thickness,
// extrusion, extended properties) and its fill. A new object for the caller.

class CKxEllipse;
class CKxFigure;
class KxHatchFill;
struct KxPoint3d;

CKxEllipse* KxEllipseOfCircle(const CKxFigure& source, const KxHatchFill& fill, const KxPoint3d& centre, double radius,
                              double startAngle, double endAngle);
