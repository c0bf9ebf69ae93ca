#include "platform/gdi/StockObjects.h"

#include "platform/gdi/GdiPen.h"

#include <array>

namespace {

HGDIOBJ Stock(std::unique_ptr<KxGdiObject> object) {
  object->stock = true;
  return KxInsertGdiObject(std::move(object));
}

HGDIOBJ StockBrush(UINT style, COLORREF colour) {
  KxBrushPaint paint;
  paint.style = style;
  paint.colour = colour;
  return Stock(std::make_unique<KxGdiBrush>(std::move(paint)));
}

HGDIOBJ StockPen(UINT style, COLORREF colour) {
  auto pen = std::make_unique<KxGdiPen>(OBJ_PEN);
  pen->style = style;
  pen->brush.colour = colour;
  return Stock(std::move(pen));
}

struct StockTable {
  std::array<HGDIOBJ, NULL_PEN + 1> objects{};
  HGDIOBJ bitmap = nullptr;
  StockTable() {
    objects[WHITE_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
    objects[LTGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(192, 192, 192));
    objects[GRAY_BRUSH] = StockBrush(BS_SOLID, RGB(128, 128, 128));
    objects[DKGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(64, 64, 64));
    objects[BLACK_BRUSH] = StockBrush(BS_SOLID, RGB(0, 0, 0));
    objects[NULL_BRUSH] = StockBrush(BS_NULL, 0);
    objects[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255));
    objects[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
    objects[NULL_PEN] = StockPen(PS_NULL, 0);
    bitmap = Stock(std::make_unique<KxGdiBitmap>());
  }
};

const StockTable& Table() {
  static const StockTable table;
  return table;
}

}  // namespace

HGDIOBJ GetStockObject(int index) {
  if (index < 0 || static_cast<size_t>(index) >= Table().objects.size()) return nullptr;
  return Table().objects[static_cast<size_t>(index)];
}

HGDIOBJ KxStockBitmap() { return Table().bitmap; }
