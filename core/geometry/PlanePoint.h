#pragma once

// A point of a plane: two doubles, compared exactly.
struct KxPlanePoint {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const KxPlanePoint&) const = default;
};
