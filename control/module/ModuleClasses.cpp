#include "control/module/ModuleClasses.h"

#include "annotation/AnnotationClasses.h"
#include "core/values/ValueClasses.h"
#include "entities/EntityClasses.h"

void KxRegisterModuleClasses() {
  // A second call finds the value classes taken; that is no failure here.
  KxRegisterValueClasses();
  KxRegisterEntityClasses();
  KxRegisterAnnotationClasses();
}
