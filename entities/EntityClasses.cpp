#include "entities/EntityClasses.h"

#include "core/object/ObjectFactory.h"
#include "document/entities/EntityMakers.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"

namespace {

CKxFigure* MakeLine(const KxLineValues& values) { return new CKxLine(values.startPoint, values.endPoint); }

CKxFigure* MakePoint(const KxPointValues& values) { return new CKxPoint(values.insertionPoint); }

}  // namespace

void KxRegisterEntityClasses() {
  KxRegisterObjectFactory(kxTypeLine, &CKxLine::CreateObject);
  KxRegisterEntityMaker<KxLineValues>(&MakeLine);
  KxRegisterObjectFactory(kxTypePoint, &CKxPoint::CreateObject);
  KxRegisterEntityMaker<KxPointValues>(&MakePoint);
}
