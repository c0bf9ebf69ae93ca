// Drawing at scale: the 1,000,000 lines on 10 layers of the open benchmark,
// opened from a plain 5.1 .qnb and drawn by the document into a 2048 x 2048
// 24-bit bitmap, as a host's picture is made.
//
// BM_Targets measures in one run (the best of a few rounds each, so that a
// busy machine disturbs the ratios less) and reports ratios: the draw against
// the floor of this road, the same lines drawn by the drawing surface's
// MoveToEx and LineTo straight into a bitmap of the same size; the draw
// against the open of the same drawing (reported only); and the memory the
// draw takes beside the bitmap against a tenth of what the opened drawing
// holds.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchMeasures.h"
#include "control/headless/HeadlessControl.h"
#include "control/module/ModuleClasses.h"
#include "document/layers/LayerList.h"
#include "document/tables/DrawingTables.h"
#include "entities/line/Line.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr int kLineCount = 1'000'000;
constexpr int kLayerCount = 10;
constexpr LONG kSide = 2048;
constexpr int kRounds = 3;

using quarn::bench::ResidentBytes;

double BestSeconds(const std::function<void()>& work) { return quarn::bench::BestSeconds(work, kRounds); }

// The drawing of the open benchmark: a 1000 x 1000 grid of short diagonals.
KxPoint3d Start(int i) { return {static_cast<double>(i % 1000), static_cast<double>(i / 1000), 0.0}; }
KxPoint3d End(int i) { return {i % 1000 + 0.5, i / 1000 + 0.5, 0.0}; }
constexpr double kDrawingWidth = 1000.5;
constexpr double kDrawingHeight = 1000.0;

std::filesystem::path DrawingPath() {
  static const std::filesystem::path path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "quarn-render-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    setenv("QUARN_TEMP_DIR", pattern.c_str(), 1);
    return std::filesystem::path(pattern) / "lines.qnb";
  }();
  return path;
}

void SaveDrawing() {
  KxRegisterModuleClasses();
  KxHeadlessControl control;
  CQUARNDataBase& document = control.GetDocument();
  document.NewDocument(true, false, false);
  std::vector<CString> layers;
  for (int i = 0; i < kLayerCount; ++i) {
    layers.push_back(CString::FromUtf8("LAYER" + std::to_string(i)));
    KxDrawingTables::Of(document).GetLayers().Add(layers.back());
  }
  CKxObList& entities = KxDrawingTables::Of(document).GetModelEntities();
  for (int i = 0; i < kLineCount; ++i) {
    auto* line = new CKxLine(Start(i), End(i));
    line->SetDocument(&document);
    line->SetLayerNameText(layers[static_cast<std::size_t>(i % kLayerCount)]);
    if (!entities.Add(line)) {
      line->ExternalRelease();
      throw std::runtime_error("line not added");
    }
  }
  document.SetNativeVersion(5, 1);
  if (!document.SaveFile(CString::FromUtf8(DrawingPath().string()))) throw std::runtime_error("save failed");
}

std::unique_ptr<KxHeadlessControl> OpenDrawing() {
  auto control = std::make_unique<KxHeadlessControl>();
  if (!control->GetDocument().OpenFile(CString::FromUtf8(DrawingPath().string())))
    throw std::runtime_error("open failed");
  return control;
}

// The window the bitmap shows: the whole grid, centred.
void Window(KxPoint3d& lo, KxPoint3d& hi) {
  const double margin = 1.0;
  const double half = std::max(kDrawingWidth, kDrawingHeight) / 2.0 + margin;
  lo = {kDrawingWidth / 2.0 - half, kDrawingHeight / 2.0 - half, 0.0};
  hi = {kDrawingWidth / 2.0 + half, kDrawingHeight / 2.0 + half, 0.0};
}

HBITMAP DrawDocument(CQUARNDataBase& document) {
  KxPoint3d lo;
  KxPoint3d hi;
  Window(lo, hi);
  HBITMAP bitmap = document.RenderToDIB(0, lo, hi, kSide, kSide, nullptr, false);
  if (bitmap == nullptr) throw std::runtime_error("no bitmap");
  return bitmap;
}

// The floor: each line's ends mapped to pixels and drawn by MoveToEx and
// LineTo with one pen, into a bitmap of the same size.
void DrawFloor(const std::vector<KxPoint3d>& ends) {
  KxPoint3d lo;
  KxPoint3d hi;
  Window(lo, hi);
  const double scale = kSide / (hi.y - lo.y);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = kSide;
  info.bmiHeader.biHeight = kSide;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  HDC dc = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HPEN pen = CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
    MoveToEx(dc, static_cast<int>((ends[i].x - lo.x) * scale), static_cast<int>((hi.y - ends[i].y) * scale), nullptr);
    LineTo(dc, static_cast<int>((ends[i + 1].x - lo.x) * scale), static_cast<int>((hi.y - ends[i + 1].y) * scale));
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBitmap);
  DeleteObject(pen);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

void BM_Draw(benchmark::State& state) {
  SaveDrawing();
  const auto control = OpenDrawing();
  for (auto _ : state) DeleteObject(DrawDocument(control->GetDocument()));
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kLineCount, benchmark::Counter::kIsRate);
}

void BM_Targets(benchmark::State& state) {
  SaveDrawing();
  std::vector<KxPoint3d> ends;
  ends.reserve(2 * kLineCount);
  for (int i = 0; i < kLineCount; ++i) {
    ends.push_back(Start(i));
    ends.push_back(End(i));
  }
  const double bitmapBytes = static_cast<double>(kSide) * kSide * 3;

  for (auto _ : state) {
    const double open = BestSeconds([] { OpenDrawing(); });
    const double empty = ResidentBytes();
    const auto control = OpenDrawing();
    const double opened = ResidentBytes();
    CQUARNDataBase& document = control->GetDocument();
    const double draw = BestSeconds([&] { DeleteObject(DrawDocument(document)); });
    const double floor = BestSeconds([&] { DrawFloor(ends); });
    // What a draw leaves resident beside the bitmap it hands back.
    HBITMAP kept = DrawDocument(document);
    const double drawn = ResidentBytes();
    DeleteObject(kept);

    state.counters["floor ms"] = floor * 1e3;
    state.counters["draw ms"] = draw * 1e3;
    state.counters["open ms"] = open * 1e3;
    state.counters["draw/floor (<=1.5)"] = draw / floor;
    state.counters["draw/open"] = draw / open;
    state.counters["draw memory/(bitmap+10% open) (<=1)"] =
        std::max(0.0, drawn - opened) / (bitmapBytes + 0.1 * (opened - empty));
  }
}

}  // namespace

BENCHMARK(BM_Targets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond)->Iterations(1);
