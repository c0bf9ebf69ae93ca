#include <cmath>
#include <cstddef>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/geometry/Ellipse.h"
#include "core/geometry/Intersect2d.h"
#include "core/geometry/Tolerance.h"

// The first ellipse is walked by its parameter t, P(t) = centre + R (a cos t, b sin t);
// g(t) is the second ellipse's implicit value u^2/a^2 + v^2/b^2 - 1 at P(t). Its
// sign changes bracket crossings, refined by bisection; a sample where |g| has a
// local minimum without a sign change may hide a tangency or two close crossings,
// so g is there minimised (or maximised) by golden section first.

namespace {
constexpr int kSamples = 720;
constexpr double kTangentValue = 1e-10;  // |g| of a touching point
constexpr double kCoincidentValue = 1e-12;
constexpr double kSamePoint = 1e-7;

struct Walk {
  const KxEllipse2d& first;
  const KxEllipse2d& second;

  KxPoint3d At(double t) const {
    KxPoint3d p{0.0, 0.0, first.centre.z};
    KxEllipseFrameToWorld(first.a * std::cos(t), first.b * std::sin(t), first.centre.x, first.centre.y, first.rotation,
                          p.x, p.y);
    return p;
  }

  double G(double t) const {
    const KxPoint3d p = At(t);
    double u = 0.0;
    double v = 0.0;
    KxWorldToEllipseFrame(p.x, p.y, second.centre.x, second.centre.y, second.rotation, u, v);
    return u * u / (second.a * second.a) + v * v / (second.b * second.b) - 1.0;
  }

  // A root of g in [lo, hi], g(lo) and g(hi) of opposite signs (or one 0).
  double Bisect(double lo, double hi) const {
    double glo = G(lo);
    for (int i = 0; i < 100 && hi - lo > 1e-15; ++i) {
      const double mid = 0.5 * (lo + hi);
      const double gmid = G(mid);
      if (gmid == 0.0) return mid;
      if ((gmid < 0.0) == (glo < 0.0)) {
        lo = mid;
        glo = gmid;
      } else {
        hi = mid;
      }
    }
    return 0.5 * (lo + hi);
  }

  // The t in [lo, hi] where sign * g is smallest.
  double Extremum(double lo, double hi, double sign) const {
    const double ratio = 0.6180339887498949;
    double x1 = hi - ratio * (hi - lo);
    double x2 = lo + ratio * (hi - lo);
    double f1 = sign * G(x1);
    double f2 = sign * G(x2);
    for (int i = 0; i < 100 && hi - lo > 1e-14; ++i) {
      if (f1 < f2) {
        hi = x2;
        x2 = x1;
        f2 = f1;
        x1 = hi - ratio * (hi - lo);
        f1 = sign * G(x1);
      } else {
        lo = x1;
        x1 = x2;
        f1 = f2;
        x2 = lo + ratio * (hi - lo);
        f2 = sign * G(x2);
      }
    }
    return 0.5 * (lo + hi);
  }
};

bool IsDegenerate(const KxEllipse2d& e) {
  return !(e.a > 0.0) || !(e.b > 0.0) || !std::isfinite(e.a) || !std::isfinite(e.b);
}

void AddRoot(const Walk& walk, double t, std::vector<double>& roots) {
  const KxPoint3d p = walk.At(t);
  for (const double other : roots)
    if (KxDistance2d(walk.At(other), p) < kSamePoint * (1.0 + walk.first.a)) return;
  roots.push_back(t);
}
}  // namespace

int KxIntersectEllipses2d(const KxEllipse2d& first, const KxEllipse2d& second, std::array<KxPoint3d, 4>& out) {
  if (IsDegenerate(first) || IsDegenerate(second)) return 0;
  const Walk walk{first, second};

  std::vector<double> t(kSamples + 1);
  std::vector<double> g(kSamples + 1);
  bool coincident = true;
  for (int i = 0; i <= kSamples; ++i) {
    t[i] = KX_2PI * i / kSamples;
    g[i] = walk.G(t[i]);
    if (std::fabs(g[i]) > kCoincidentValue) coincident = false;
  }
  if (coincident)  // the same curve: no isolated points to report
    return 0;

  std::vector<double> roots;
  for (int i = 0; i < kSamples; ++i) {
    if (g[i] == 0.0) {
      AddRoot(walk, t[i], roots);
      continue;
    }
    if ((g[i] < 0.0) != (g[i + 1] < 0.0) && g[i + 1] != 0.0) {
      AddRoot(walk, walk.Bisect(t[i], t[i + 1]), roots);
      continue;
    }
    // Local minimum of |g| at sample i (the curve is closed: sample 0 has
    // the last interval as its left neighbour).
    const int prev = i == 0 ? kSamples - 1 : i - 1;
    const double here = std::fabs(g[i]);
    if (here > std::fabs(g[prev]) || here > std::fabs(g[i + 1])) continue;
    if ((g[prev] < 0.0) != (g[i] < 0.0) || (g[i + 1] < 0.0) != (g[i] < 0.0))
      continue;  // a crossing next to it is bracketed already
    const double lo = t[i] - KX_2PI / kSamples;
    const double hi = t[i + 1];
    const double sign = g[i] > 0.0 ? 1.0 : -1.0;
    const double te = walk.Extremum(lo, hi, sign);
    const double ge = walk.G(te);
    if ((ge < 0.0) != (g[i] < 0.0) && ge != 0.0) {
      AddRoot(walk, walk.Bisect(lo, te), roots);
      AddRoot(walk, walk.Bisect(te, hi), roots);
    } else if (std::fabs(ge) < kTangentValue) {
      AddRoot(walk, te, roots);
    }
  }

  int count = 0;
  for (const double root : roots) {
    if (count == 4) break;
    out[static_cast<std::size_t>(count++)] = walk.At(root);
  }
  return count;
}

int KxIntersectEllipseArcs2d(const KxEllipse2d& self, const KxEllipse2d& other, int option,
                             std::array<KxPoint3d, 4>& out) {
  if (option < KxIntOnBothOperands || option > KxIntExtendBoth) return 0;
  std::array<KxPoint3d, 4> found;
  const int total = KxIntersectEllipses2d(self, other, found);
  const bool testSelf = option == KxIntOnBothOperands || option == KxIntExtendArg;
  const bool testOther = option == KxIntOnBothOperands || option == KxIntExtendThis;
  int count = 0;
  for (int i = 0; i < total; ++i) {
    const KxPoint3d& p = found[static_cast<std::size_t>(i)];
    if (testSelf && !KxIsPointOnEllipseArc(self.centre, self.rotation, self.a, self.b, self.start, self.end, p))
      continue;
    if (testOther && !KxIsPointOnEllipseArc(other.centre, other.rotation, other.a, other.b, other.start, other.end, p))
      continue;
    out[static_cast<std::size_t>(count++)] = p;
  }
  return count;
}
