#include "core/geometry/Matrix.h"

#include <cmath>
#include <initializer_list>

void KxMatrix::Identity(KxMatrix& out) { out = KxMatrix{}; }

void KxMatrix::Zero(KxMatrix& out) {
  for (double& e : out.m) e = 0.0;
}

void KxMatrix::Copy(KxMatrix& dst, const KxMatrix& src) { dst = src; }

void KxMatrix::Translation(double x, double y, double z, KxMatrix& out) {
  Identity(out);
  out(0, 3) = x;
  out(1, 3) = y;
  out(2, 3) = z;
}

namespace {

// The turn by angle in the plane of axes from and to, from towards to: the
// rotation about the third axis.
void PlaneRotation(int from, int to, double angle, KxMatrix& out) {
  KxMatrix::Identity(out);
  const double c = std::cos(angle), s = std::sin(angle);
  out(from, from) = c;
  out(from, to) = -s;
  out(to, from) = s;
  out(to, to) = c;
}

}  // namespace

void KxMatrix::RotationX(double angle, KxMatrix& out) { PlaneRotation(1, 2, angle, out); }

void KxMatrix::RotationY(double angle, KxMatrix& out) { PlaneRotation(2, 0, angle, out); }

void KxMatrix::RotationZ(double angle, KxMatrix& out) { PlaneRotation(0, 1, angle, out); }

void KxMatrix::Scaling(double sx, double sy, double sz, KxMatrix& out) {
  Identity(out);
  if (sx == 0.0 || sy == 0.0 || sz == 0.0) return;
  out(0, 0) = sx;
  out(1, 1) = sy;
  out(2, 2) = sz;
}

void KxMatrix::FlipX(KxMatrix& out) {
  Identity(out);
  out(0, 0) = -1.0;
}

void KxMatrix::FlipY(KxMatrix& out) {
  Identity(out);
  out(1, 1) = -1.0;
}

void KxMatrix::Multiply(const KxMatrix& a, const KxMatrix& b, KxMatrix& out) {
  // Formed in a local so that out may be a or b.
  KxMatrix product;
  Zero(product);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k) product(i, j) += b(i, k) * a(k, j);
  out = product;
}

namespace {

// Determinant of the 3x3 minor of m without row r and column c.
double MinorDeterminant(const KxMatrix& m, int r, int c) {
  double e[9];
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    if (i == r) continue;
    for (int j = 0; j < 4; ++j) {
      if (j != c) e[n++] = m(i, j);
    }
  }
  return e[0] * (e[4] * e[8] - e[5] * e[7]) - e[1] * (e[3] * e[8] - e[5] * e[6]) + e[2] * (e[3] * e[7] - e[4] * e[6]);
}

bool AllFinite(const KxMatrix& m) {
  for (const double e : m.m) {
    if (!std::isfinite(e)) return false;
  }
  return true;
}

}  // namespace

bool KxMatrix::Invert(const KxMatrix& in, KxMatrix& out) {
  if (!AllFinite(in)) {
    Identity(out);
    return false;
  }
  // Adjugate: the transposed cofactors.
  KxMatrix adjugate;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      const double sign = ((i + j) % 2 == 0) ? 1.0 : -1.0;
      adjugate(j, i) = sign * MinorDeterminant(in, i, j);
    }
  double det = 0.0;
  for (int j = 0; j < 4; ++j) det += in(0, j) * adjugate(j, 0);

  // A singular matrix has no inverse; rather than spreading infinities or NaN
  // through every point transformed by it, hand back the finite adjugate.
  const double reciprocal = 1.0 / det;
  KxMatrix inverse;
  if (det != 0.0 && std::isfinite(reciprocal)) {
    for (int e = 0; e < 16; ++e) inverse.m[e] = adjugate.m[e] * reciprocal;
    if (AllFinite(inverse)) {
      out = inverse;
      return true;
    }
  }
  out = AllFinite(adjugate) ? adjugate : KxMatrix{};
  return false;
}

void KxMatrix::Transpose(const KxMatrix& in, KxMatrix& out) {
  KxMatrix t;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) t(j, i) = in(i, j);
  out = t;
}

bool KxMatrix::NotEqual(const KxMatrix& a, const KxMatrix& b) {
  for (int e = 0; e < 16; ++e) {
    if (!(a.m[e] == b.m[e])) return true;
  }
  return false;
}

namespace {

// True when m equals the identity with only the listed elements taken from m.
bool DiffersOnlyIn(const KxMatrix& m, std::initializer_list<int> elements) {
  KxMatrix probe;
  for (const int e : elements) probe.m[e] = m.m[e];
  return !KxMatrix::NotEqual(probe, m);
}

}  // namespace

int KxMatrix::Classify(const KxMatrix& m) {
  if (!NotEqual(m, KxMatrix{})) return 0;
  if (DiffersOnlyIn(m, {0, 5, 10})) return 5;
  if (DiffersOnlyIn(m, {5, 6, 9, 10})) return 1;
  if (DiffersOnlyIn(m, {0, 2, 8, 10})) return 2;
  if (DiffersOnlyIn(m, {0, 1, 4, 5})) return 3;
  if (DiffersOnlyIn(m, {3, 7, 11})) return 4;
  return 100;
}
