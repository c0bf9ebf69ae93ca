#include "entities/EntityClasses.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/figure/FigurePolyFace.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "core/variant/VariantPoints.h"
#include "document/entities/EntityMakers.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/face3d/3DFace.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyface/FigurePolyFace.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "platform/mfc/Array.h"

namespace {

CKxFigure* MakeLine(const KxLineValues& values) { return new CKxLine(values.startPoint, values.endPoint); }

CKxFigure* MakePoint(const KxPointValues& values) { return new CKxPoint(values.insertionPoint); }

CKxFigure* MakeArc(const KxArcValues& values) {
  return new CKxArc(values.centerPoint, values.radius, values.startAngle, values.endAngle);
}

CKxFigure* MakeCircle(const KxCircleValues& values) { return new CKxCircle(values.centerPoint, values.radius); }

CKxFigure* MakeEllipse(const KxEllipseValues& values) {
  auto* ellipse = new CKxEllipse;
  ellipse->SetCenterValue(values.centerPoint);
  ellipse->SetAxesValue(values.majorAngle.value_or(ellipse->GetMajorAngle()), values.majorLength, values.minorLength);
  return ellipse;
}

CKxFigure* MakePolyLine(const KxPolyLineValues& values) {
  CArray<PlineVertex> read;
  if (!values.vertexArray || !VariantToPlineVertices(*values.vertexArray, read)) return nullptr;
  std::vector<PlineVertex> vertices(read.GetData(), read.GetData() + read.GetSize());
  return new CKxPolyLine(std::move(vertices));
}

// A side that is not finite makes no rectangle.
CKxFigure* MakeRect(const KxRectValues& values) {
  if (!std::isfinite(values.width) || !std::isfinite(values.height)) return nullptr;
  return new CKxRect(values.insertionPoint, values.width, values.height);
}

CKxFigure* MakePolyHatch(const KxPolyHatchValues& values) {
  auto* hatch = new CKxPolyHatch;
  hatch->SetDocument(values.document);
  return hatch;
}

CKxFigure* Make3DFace(const Kx3DFaceValues& values) {
  auto* face = new CKx3DFace;
  face->SetDocument(values.document);
  if (values.vertexList) face->SetVertexList(*values.vertexList);
  return face;
}

// A face list naming vertices the mesh does not have makes no mesh.
CKxFigure* MakePolyFace(const KxPolyFaceValues& values) {
  KxObjectRef<CKxPolyFace> mesh = KxMakeObject<CKxPolyFace>();
  mesh->SetDocument(values.document);
  if (values.vertexList) mesh->SetVertexList(*values.vertexList);
  if (values.faceList && !mesh->SetFaceList(*values.faceList)) return nullptr;
  return mesh.release();
}

}  // namespace

void KxRegisterEntityClasses() {
  KxRegisterObjectFactory(kxTypeLine, &CKxLine::CreateObject);
  KxRegisterEntityMaker<KxLineValues>(&MakeLine);
  KxRegisterObjectFactory(kxTypePoint, &CKxPoint::CreateObject);
  KxRegisterEntityMaker<KxPointValues>(&MakePoint);
  KxRegisterObjectFactory(kxTypeArc, &CKxArc::CreateObject);
  KxRegisterEntityMaker<KxArcValues>(&MakeArc);
  KxRegisterObjectFactory(kxTypeCircle, &CKxCircle::CreateObject);
  KxRegisterEntityMaker<KxCircleValues>(&MakeCircle);
  KxRegisterObjectFactory(kxTypeEllipse, &CKxEllipse::CreateObject);
  KxRegisterEntityMaker<KxEllipseValues>(&MakeEllipse);
  KxRegisterObjectFactory(kxTypePolyLine, &CKxPolyLine::CreateObject);
  KxRegisterEntityMaker<KxPolyLineValues>(&MakePolyLine);
  KxRegisterObjectFactory(kxTypeRect, &CKxRect::CreateObject);
  KxRegisterEntityMaker<KxRectValues>(&MakeRect);
  KxRegisterObjectFactory(kxTypePolyHatch, &CKxPolyHatch::CreateObject);
  KxRegisterEntityMaker<KxPolyHatchValues>(&MakePolyHatch);
  KxRegisterObjectFactory(kxType3DFace, &CKx3DFace::CreateObject);
  KxRegisterEntityMaker<Kx3DFaceValues>(&Make3DFace);
  KxRegisterObjectFactory(kxTypePolyFace, &CKxPolyFace::CreateObject);
  KxRegisterEntityMaker<KxPolyFaceValues>(&MakePolyFace);
  KxSetPolyFaceBuilder(&KxMakeFigurePolyFace);
}
