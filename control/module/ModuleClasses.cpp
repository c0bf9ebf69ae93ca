#include "control/module/ModuleClasses.h"

#include <new>

#include "annotation/AnnotationClasses.h"
#include "core/section/ClipPoints.h"
#include "core/values/PointValue.h"
#include "core/values/ValueClasses.h"
#include "entities/EntityClasses.h"

namespace {

// The points section clips hand out: plain point objects of this module.
kxxyz* MakeClipPoint(const KxPoint3d& value) {
  try {
    return Ckxxyz::Create(value.x, value.y, value.z);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void KxRegisterModuleClasses() {
  // A second call finds the value classes taken; that is no failure here.
  KxRegisterValueClasses();
  KxSetXyzMaker(&MakeClipPoint);
  KxRegisterEntityClasses();
  KxRegisterAnnotationClasses();
}
