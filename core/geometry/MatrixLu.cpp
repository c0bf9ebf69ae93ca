#include <cmath>

#include "core/geometry/Matrix.h"

// Crout's LU decomposition with partial pivoting and implicit row scaling. Pivot
// magnitudes are compared in single precision and ties go to the later row, which
// decides the row order for nearly equal candidates.
void KxMatrix::LuDecompose(KxMatrix& a, std::array<int, 4>& index, int& parity) {
  constexpr int n = 4;
  constexpr float tiny = 1.0e-20f;
  float scale[n];
  parity = 1;
  for (int i = 0; i < n; ++i) {
    float largest = 0.0f;
    for (int j = 0; j < n; ++j) {
      const float magnitude = static_cast<float>(std::fabs(a(i, j)));
      if (magnitude > largest) largest = magnitude;
    }
    // A zero row has no scale; weighting it 0 keeps 0 * infinity (NaN) out of
    // the pivot search, and its zero pivot is replaced below.
    scale[i] = largest == 0.0f ? 0.0f : 1.0f / largest;
  }

  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < j; ++i) {
      double sum = a(i, j);
      for (int k = 0; k < i; ++k) sum -= a(i, k) * a(k, j);
      a(i, j) = sum;
    }
    float best = 0.0f;
    int pivot = j;
    for (int i = j; i < n; ++i) {
      double sum = a(i, j);
      for (int k = 0; k < j; ++k) sum -= a(i, k) * a(k, j);
      a(i, j) = sum;
      const float weighted = static_cast<float>(scale[i] * std::fabs(sum));
      if (weighted >= best) {
        best = weighted;
        pivot = i;
      }
    }
    if (pivot != j) {
      for (int k = 0; k < n; ++k) {
        const double t = a(pivot, k);
        a(pivot, k) = a(j, k);
        a(j, k) = t;
      }
      parity = -parity;
      scale[pivot] = scale[j];
    }
    index[j] = pivot;
    if (a(j, j) == 0.0) a(j, j) = static_cast<double>(tiny);
    if (j != n - 1) {
      const double reciprocal = 1.0 / a(j, j);
      for (int i = j + 1; i < n; ++i) a(i, j) *= reciprocal;
    }
  }
}

void KxMatrix::LuBackSubstitute(const KxMatrix& a, const std::array<int, 4>& index, std::array<double, 4>& b) {
  constexpr int n = 4;
  int firstNonZero = -1;
  for (int i = 0; i < n; ++i) {
    const int row = index[i];
    double sum = b[row];
    b[row] = b[i];
    if (firstNonZero >= 0) {
      for (int j = firstNonZero; j < i; ++j) sum -= a(i, j) * b[j];
    } else if (sum != 0.0) {
      firstNonZero = i;
    }
    b[i] = sum;
  }
  for (int i = n - 1; i >= 0; --i) {
    double sum = b[i];
    for (int j = i + 1; j < n; ++j) sum -= a(i, j) * b[j];
    b[i] = sum / a(i, i);
  }
}
