/*
 * Start-up registration for the entity classes of this layer: it goes through their static kind
 * objects one by one, and last installs the function that builds polyface figures.
 */
#include "entities/EntityClasses.h"

#include "core/figure/FigurePolyFace.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/common/EntityKind.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/face3d/3DFace.h"
#include "entities/image/Image.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyface/FigurePolyFace.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"

void KxRegisterEntityClasses() {
  CKxLine::kKind.Register();
  CKxPoint::kKind.Register();
  CKxArc::kKind.Register();
  CKxCircle::kKind.Register();
  CKxEllipse::kKind.Register();
  CKxPolyLine::kKind.Register();
  CKxRect::kKind.Register();
  CKxImage::kKind.Register();
  CKxPolyHatch::kKind.Register();
  CKx3DFace::kKind.Register();
  CKxPolyFace::kKind.Register();
  // The builder is installed separately, because it is a plain function pointer and not part of a
  // kind's registration.
  KxSetPolyFaceBuilder(&KxMakeFigurePolyFace);
}
