#include "entities/EntityClasses.h"

#include "core/object/ObjectFactory.h"
#include "document/entities/EntityMakers.h"
#include "entities/line/Line.h"

namespace {

CKxFigure* MakeLine(const KxLineValues& values) { return new CKxLine(values.startPoint, values.endPoint); }

}  // namespace

void KxRegisterEntityClasses() {
  KxRegisterObjectFactory(kxTypeLine, &CKxLine::CreateObject);
  KxRegisterEntityMaker<KxLineValues>(&MakeLine);
}
