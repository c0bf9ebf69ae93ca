// Measuring text as the text entity does: a font made for the measurement,
// selected, the string measured, the font deleted. Every font opens its face
// again, so this is the cost each text pays to keep its box.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/gdi/Gdi.h"

namespace {

void BM_MeasureWithAFreshFont(benchmark::State& state) {
  HDC dc = CreateCompatibleDC(nullptr);
  const std::u16string text = u"Quarn 1234";
  LONG height = -1000;
  for (auto _ : state) {
    HFONT font =
        CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, 0, 0, 0, u"Arial");
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &size);
    benchmark::DoNotOptimize(size);
    SelectObject(dc, old);
    DeleteObject(font);
  }
  DeleteDC(dc);
}
BENCHMARK(BM_MeasureWithAFreshFont)->Unit(benchmark::kMicrosecond);

}  // namespace
