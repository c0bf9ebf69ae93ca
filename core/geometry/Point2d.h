#pragma once

// The view's four-value record. The view keeps its object-snap marker in it:
// x, y, the snap kind (a 16-bit value held as a double) and z.
class CKxPoint2d {
 public:
  virtual ~CKxPoint2d() = default;

  double x = 0.0;
  double y = 0.0;
  double kind = 0.0;
  double z = 0.0;
};
