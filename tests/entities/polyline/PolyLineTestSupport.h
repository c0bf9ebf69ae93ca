#pragma once

// Comparing polyline vertex lists in the polyline tests.

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "core/geometry/PlineVertex.h"

namespace quarn::test {

// Points and bulges, vertex by vertex (flags are not compared).
inline void ExpectVertices(std::span<const PlineVertex> actual, const std::vector<PlineVertex>& expected,
                           double tolerance = 1e-9) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(actual[i].x, expected[i].x, tolerance);
    EXPECT_NEAR(actual[i].y, expected[i].y, tolerance);
    EXPECT_NEAR(actual[i].z, expected[i].z, tolerance);
    EXPECT_NEAR(actual[i].bulge, expected[i].bulge, tolerance);
  }
}

}  // namespace quarn::test
