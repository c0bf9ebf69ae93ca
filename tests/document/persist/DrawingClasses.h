#pragma once

// The entity and annotation classes entered before any test of a suite that
// reads whole drawings: include once per test program.

#include <gtest/gtest.h>

#include "annotation/AnnotationClasses.h"
#include "entities/EntityClasses.h"

namespace quarn::test {

class DrawingClassesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    KxRegisterEntityClasses();
    KxRegisterAnnotationClasses();
  }
};

inline const auto* const kDrawingClasses = ::testing::AddGlobalTestEnvironment(new DrawingClassesEnvironment);

}  // namespace quarn::test
