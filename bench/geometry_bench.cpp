// Main roads of the geometry: moving points through a matrix (every figure's
// transform and every sample point drawn) and sampling arcs at the curve
// resolutions the control uses.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/geometry/ArcSampling.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"
#include "core/geometry/PointList.h"

namespace {

KxMatrix CompositeTransform() {
  KxMatrix m;
  KxMatrix step;
  KxMatrix::RotationZ(0.3, step);
  KxMatrix::Multiply(m, step, m);
  KxMatrix::Scaling(2.0, 2.0, 1.0, step);
  KxMatrix::Multiply(m, step, m);
  KxMatrix::Translation(10.0, -5.0, 1.0, step);
  KxMatrix::Multiply(m, step, m);
  return m;
}

void BM_TransformPoints(benchmark::State& state) {
  const KxMatrix m = CompositeTransform();
  std::vector<KxPoint3d> points(static_cast<std::size_t>(state.range(0)));
  for (std::size_t i = 0; i < points.size(); ++i)
    points[i] = KxPoint3d{static_cast<double>(i), static_cast<double>(i % 97), 0.5};
  for (auto _ : state) {
    for (KxPoint3d& p : points) KxMatrix::TransformPoint(m, p, p);
    benchmark::DoNotOptimize(points.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TransformPoints)->Arg(1000)->Arg(100000);

void BM_TransformPointList(benchmark::State& state) {
  const KxMatrix m = CompositeTransform();
  PointList chain;
  for (int i = 0; i < state.range(0); ++i) chain.Append(i, i % 97, 0.5);
  for (auto _ : state) {
    chain.Transform(m);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TransformPointList)->Arg(1000)->Arg(100000);

// A full circle of radius 100 drawn at 0.01 world units per pixel, at the
// default resolution 500 and at the low, high and maximum settings.
void BM_SampleCircle(benchmark::State& state) {
  const auto resolution = static_cast<std::int32_t>(state.range(0));
  std::size_t points = 0;
  for (auto _ : state) {
    PointList chain;
    KxAddArcPoints(resolution, 0.01, KxPoint3d{0, 0, 0}, 100.0, 0.0, 0.0, chain);
    points = chain.Count();
    benchmark::DoNotOptimize(chain.Head());
  }
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_SampleCircle)->Arg(1)->Arg(500)->Arg(5000)->Arg(20000);

void BM_SampleBulgeSegments(benchmark::State& state) {
  const auto resolution = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    PointList chain;
    for (int i = 0; i < 100; ++i)
      KxAddBulgeArcPoints(resolution, 0.01, KxPoint3d{i * 10.0, 0, 0}, KxPoint3d{i * 10.0 + 10.0, 0, 0}, 0.4, chain, i);
    benchmark::DoNotOptimize(chain.Head());
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SampleBulgeSegments)->Arg(64)->Arg(500)->Arg(5000);

}  // namespace
