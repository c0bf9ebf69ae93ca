// The drawing surface's two hottest roads, each against a plain loop writing
// the same pixels into a plain buffer in the same run: cosmetic lines through
// MoveToEx/LineTo, and filled polygons through Polygon. The counter "ratio"
// is surface time over plain time (targets: lines 1.5, polygons 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/region/RegionBands.h"

namespace {

// Times GDI-style line and polygon drawing into a 24-bit bitmap against hand-written loops that
// store the same colours in a byte vector. Each benchmark makes its random shapes before timing
// starts, then walks them in slices, drawing a slice through the DC and then through the plain
// loop, and adds the two durations to separate totals. The shapes are kept inside the square of
// kSide pixels, because the plain loops write without bounds checks. The polygon benchmark also
// compares the two pictures row by row once timing is over.
constexpr LONG kSide = 2048;

struct Line {
  POINT a;
  POINT b;
};

// Draws candidates until count of them pass the test in the loop, so the result has exactly count
// lines. The fixed seed repeats the same sequence from run to run.
std::vector<Line> RandomLines(size_t count) {
  std::mt19937 random(42);
  std::uniform_int_distribution<LONG> coordinate(0, kSide - 1);
  std::uniform_int_distribution<LONG> length(1, 200);
  std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
  std::vector<Line> lines;
  lines.reserve(count);
  while (lines.size() < count) {
    const POINT a{coordinate(random), coordinate(random)};
    const double t = angle(random);
    const LONG n = length(random);
    const POINT b{a.x + static_cast<LONG>(n * std::cos(t)), a.y + static_cast<LONG>(n * std::sin(t))};
    // Rejects ends outside the buffer, which PlainLine would write past, and lines without length.
    // The casts truncate towards zero, so length 1 at angle 1.0 gives offsets 0.54 and 0.84, both
    // 0, and is drawn again.
    if (b.x < 0 || b.y < 0 || b.x >= kSide || b.y >= kSide || (a.x == b.x && a.y == b.y)) continue;
    lines.push_back(Line{a, b});
  }
  return lines;
}

// A 24-bit DIB section selected into a memory DC.
struct Canvas {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  void* bits = nullptr;
  Canvas() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kSide;
    // A positive height makes the DIB bottom-up: the first row in memory is the lowest row of the
    // picture.
    info.bmiHeader.biHeight = kSide;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    old = SelectObject(dc, bitmap);
  }
  ~Canvas() {
    // The bitmap must leave the DC before it is deleted, so the object selected at construction
    // goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

// The reference: Bresenham, end pixel left out, three bytes a pixel.
void PlainLine(std::vector<std::uint8_t>& buffer, size_t stride, POINT a, POINT b, std::uint32_t raw) {
  const LONG dx = std::abs(b.x - a.x);
  const LONG dy = std::abs(b.y - a.y);
  const LONG sx = b.x < a.x ? -1 : 1;
  const LONG sy = b.y < a.y ? -1 : 1;
  LONG x = a.x;
  LONG y = a.y;
  const auto put = [&](LONG px, LONG py) {
    std::uint8_t* p = buffer.data() + static_cast<size_t>(py) * stride + static_cast<size_t>(px) * 3;
    // Lowest byte first, which is the DIB's blue, green, red order: 0x00C8285A stores 5A, 28, C8,
    // the same colour as RGB(200, 40, 90).
    p[0] = static_cast<std::uint8_t>(raw);
    p[1] = static_cast<std::uint8_t>(raw >> 8);
    p[2] = static_cast<std::uint8_t>(raw >> 16);
  };
  if (dx >= dy) {
    // The sign of error tells when to step the shorter axis. From (0,0) to (4,2) it starts at 0
    // and runs 4, 0, 4, 0, giving (0,0), (1,0), (2,1), (3,1); the end (4,2) is not written.
    LONG error = 2 * dy - dx;
    for (LONG i = 0; i < dx; ++i, x += sx) {
      put(x, y);
      if (error > 0) {
        y += sy;
        error -= 2 * dx;
      }
      error += 2 * dy;
    }
  } else {
    LONG error = 2 * dx - dy;
    for (LONG i = 0; i < dy; ++i, y += sy) {
      put(x, y);
      if (error > 0) {
        x += sx;
        error -= 2 * dy;
      }
      error += 2 * dx;
    }
  }
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_CosmeticLinesAgainstPlainLoop(benchmark::State& state) {
  const std::vector<Line> lines = RandomLines(static_cast<size_t>(state.range(0)));
  Canvas canvas;
  HPEN pen = CreatePen(PS_SOLID, 0, RGB(200, 40, 90));
  SelectObject(canvas.dc, pen);
  // DIB rows are padded to a multiple of four bytes. At 2048 pixels, 6144 is already one, so no
  // padding is added.
  const size_t stride = (static_cast<size_t>(kSide) * 3 + 3) & ~size_t{3};
  std::vector<std::uint8_t> plain(stride * kSide);
  double surface = 0.0;
  double reference = 0.0;
  // Slices of the work alternate between the two, so that both see the same
  // load on a shared machine.
  constexpr size_t kSlice = 10000;
  for (auto _ : state) {
    for (size_t begin = 0; begin < lines.size(); begin += kSlice) {
      const size_t end = std::min(lines.size(), begin + kSlice);
      const auto t0 = std::chrono::steady_clock::now();
      for (size_t i = begin; i < end; ++i) {
        MoveToEx(canvas.dc, lines[i].a.x, lines[i].a.y, nullptr);
        LineTo(canvas.dc, lines[i].b.x, lines[i].b.y);
      }
      const auto t1 = std::chrono::steady_clock::now();
      for (size_t i = begin; i < end; ++i) PlainLine(plain, stride, lines[i].a, lines[i].b, 0x00C8285A);
      const auto t2 = std::chrono::steady_clock::now();
      // Keeps the compiler from dropping pixel writes that nothing reads afterwards; it sits after
      // t2, so it adds to neither total.
      benchmark::DoNotOptimize(plain.data());
      benchmark::DoNotOptimize(canvas.bits);
      benchmark::ClobberMemory();
      surface += Seconds(t1 - t0);
      reference += Seconds(t2 - t1);
    }
  }
  state.counters["ratio"] = surface / reference;
  state.counters["surface_s"] = surface / static_cast<double>(state.iterations());
  state.counters["plain_s"] = reference / static_cast<double>(state.iterations());
  // A stock pen replaces the created one, so that the pen is no longer selected when it is
  // deleted.
  SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}
BENCHMARK(BM_CosmeticLinesAgainstPlainLoop)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Centres lie in 80..1967 and offsets stay below 60, so vertices fall in 21..2026 and need no
// clipping. Angles are not sorted, so edges may cross and the fill rule matters.
std::vector<std::vector<POINT>> RandomPolygons(size_t count) {
  std::mt19937 random(7);
  std::uniform_int_distribution<LONG> centre(80, kSide - 81);
  std::uniform_int_distribution<int> vertices(3, 12);
  std::uniform_real_distribution<double> radius(4.0, 60.0);
  std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
  std::vector<std::vector<POINT>> polygons(count);
  for (auto& polygon : polygons) {
    const POINT c{centre(random), centre(random)};
    const int n = vertices(random);
    for (int i = 0; i < n; ++i) {
      const double t = angle(random);
      const double r = radius(random);
      polygon.push_back(POINT{c.x + static_cast<LONG>(r * std::cos(t)), c.y + static_cast<LONG>(r * std::sin(t))});
    }
  }
  return polygons;
}

void BM_FilledPolygonsAgainstPlainSpans(benchmark::State& state) {
  const auto polygons = RandomPolygons(static_cast<size_t>(state.range(0)));
  // The reference writes the very spans the surface fills, found beforehand.
  struct Span {
    // x1 is exclusive, as the fill loop below stops before it.
    LONG y, x0, x1;
  };
  // Each polygon's spans, found beforehand.
  std::vector<Span> spans;
  // Polygon i owns the spans from firstSpan[i] up to firstSpan[i + 1]. Span counts of 4, 0 and 6
  // would give 0, 4, 4, 10.
  std::vector<size_t> firstSpan;
  const auto scanStart = std::chrono::steady_clock::now();
  for (const auto& polygon : polygons) {
    firstSpan.push_back(spans.size());
    const INT counts[1] = {static_cast<INT>(polygon.size())};
    const auto region = KxRegionBands::FromPolygons(polygon, counts, ALTERNATE);
    if (region) region->ForEachSpan([&](LONG y, LONG x0, LONG x1) { spans.push_back(Span{y, x0, x1}); });
  }
  // The closing entry lets the last slice read firstSpan[end] when end equals the number of
  // polygons.
  firstSpan.push_back(spans.size());
  // How much of the surface's time goes to finding the pixels (with the span list built).
  state.counters["scan_s"] = Seconds(std::chrono::steady_clock::now() - scanStart);
  Canvas canvas;
  HBRUSH brush = CreateSolidBrush(RGB(30, 160, 220));
  SelectObject(canvas.dc, brush);
  // Without an outline, Polygon leaves just the brush's interior, which is what the spans
  // describe.
  SelectObject(canvas.dc, GetStockObject(NULL_PEN));
  const size_t stride = (static_cast<size_t>(kSide) * 3 + 3) & ~size_t{3};
  std::vector<std::uint8_t> plain(stride * kSide);
  double surface = 0.0;
  double reference = 0.0;
  constexpr size_t kSlice = 1000;
  for (auto _ : state) {
    for (size_t begin = 0; begin < polygons.size(); begin += kSlice) {
      const size_t end = std::min(polygons.size(), begin + kSlice);
      const auto t0 = std::chrono::steady_clock::now();
      for (size_t i = begin; i < end; ++i) Polygon(canvas.dc, polygons[i].data(), static_cast<int>(polygons[i].size()));
      const auto t1 = std::chrono::steady_clock::now();
      for (size_t k = firstSpan[begin]; k < firstSpan[end]; ++k) {
        const Span& sp = spans[k];
        std::uint8_t* p = plain.data() + static_cast<size_t>(sp.y) * stride + static_cast<size_t>(sp.x0) * 3;
        for (LONG x = sp.x0; x < sp.x1; ++x, p += 3) {
          // Blue, green, red again: DC, A0, 1E are 220, 160, 30, matching the brush's RGB(30, 160,
          // 220).
          p[0] = 0xDC;
          p[1] = 0xA0;
          p[2] = 0x1E;
        }
      }
      const auto t2 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(plain.data());
      benchmark::DoNotOptimize(canvas.bits);
      benchmark::ClobberMemory();
      surface += Seconds(t1 - t0);
      reference += Seconds(t2 - t1);
    }
  }
  // The reference is honest only if it wrote what the surface did: the DIB
  // is bottom-up, the plain buffer top-down.
  for (LONG y = 0; y < kSide; ++y) {
    // Row 0 of the plain buffer is compared with row 2047 of the DIB's memory. Whole rows are
    // compared, so a pixel the surface painted outside the spans also counts as a difference.
    const auto* drawn = static_cast<const std::uint8_t*>(canvas.bits) + static_cast<size_t>(kSide - 1 - y) * stride;
    if (!std::equal(drawn, drawn + stride, plain.data() + static_cast<size_t>(y) * stride)) {
      state.SkipWithError("the surface and the plain loop wrote different pixels");
      break;
    }
  }
  state.counters["ratio"] = surface / reference;
  state.counters["surface_s"] = surface / static_cast<double>(state.iterations());
  state.counters["plain_s"] = reference / static_cast<double>(state.iterations());
  // Both stock objects go in before the brush is deleted; the canvas itself is torn down
  // afterwards, when it leaves scope.
  SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));
  SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
  DeleteObject(brush);
}
BENCHMARK(BM_FilledPolygonsAgainstPlainSpans)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
