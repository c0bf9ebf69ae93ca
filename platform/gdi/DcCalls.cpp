/*
 * Creates device contexts as memory, screen or printer kinds, hands them to the GDI object table
 * and answers questions about them from there. Each context carries its own KxDeviceCaps, filled
 * at creation, and GetDeviceCaps looks an index up first in the table of per-device fields, then
 * in the table of fixed values. The other calls resolve the handle with KxFindDc first and report
 * failure when it is not a live DC.
 */
#include "platform/gdi/DcCalls.h"

#include <cmath>

namespace {

HDC Insert(std::unique_ptr<KxDeviceContext> context) { return KxInsertGdiObject(std::move(context)); }

// Rounds to the nearest millimetre, 25.4 to the inch: 2380 pixels at 300 DPI are 201.5 mm and give
// 202. A DPI of zero or less gives 0 instead of a division by it.
LONG Millimetres(LONG pixels, LONG dpi) {
  return dpi <= 0 ? 0 : static_cast<LONG>(std::lround(static_cast<double>(pixels) * 25.4 / dpi));
}

KxDeviceCaps PrinterCaps(const KxTestPrinter& p) {
  KxDeviceCaps caps;
  caps.technology = DT_RASPRINTER;
  caps.horzRes = p.printableWidthPixels;
  caps.vertRes = p.printableHeightPixels;
  caps.dpiX = p.dpiX;
  caps.dpiY = p.dpiY;
  // The size in millimetres follows the printable area, not the paper, so it matches horzRes and
  // vertRes.
  caps.horzSizeMm = Millimetres(p.printableWidthPixels, p.dpiX);
  caps.vertSizeMm = Millimetres(p.printableHeightPixels, p.dpiY);
  caps.bitsPixel = 24;
  caps.physicalWidth = p.paperWidthPixels;
  caps.physicalHeight = p.paperHeightPixels;
  caps.physicalOffsetX = p.offsetX;
  caps.physicalOffsetY = p.offsetY;
  return caps;
}

// The capabilities read from the device's description; the physical page
// answers 0 on anything but a printer.
struct CapsField {
  int index;
  // A pointer to member lets one lookup loop serve every field, so a new capability needs only a
  // table row.
  int KxDeviceCaps::*field;
  bool printerOnly = false;
};
constexpr CapsField kCapsFields[] = {
    {TECHNOLOGY, &KxDeviceCaps::technology},
    {HORZSIZE, &KxDeviceCaps::horzSizeMm},
    {VERTSIZE, &KxDeviceCaps::vertSizeMm},
    {HORZRES, &KxDeviceCaps::horzRes},
    {VERTRES, &KxDeviceCaps::vertRes},
    {BITSPIXEL, &KxDeviceCaps::bitsPixel},
    {COLORRES, &KxDeviceCaps::bitsPixel},
    {LOGPIXELSX, &KxDeviceCaps::dpiX},
    {LOGPIXELSY, &KxDeviceCaps::dpiY},
    {PHYSICALWIDTH, &KxDeviceCaps::physicalWidth, true},
    {PHYSICALHEIGHT, &KxDeviceCaps::physicalHeight, true},
    {PHYSICALOFFSETX, &KxDeviceCaps::physicalOffsetX, true},
    {PHYSICALOFFSETY, &KxDeviceCaps::physicalOffsetY, true},
};

// The capabilities every device answers alike (NUMCOLORS -1: more than 8 bits
// per pixel).
struct CapsValue {
  int index;
  int value;
};
// ASPECTXY is the diagonal of the other two: the root of 36² + 36² is 50.9, rounded to 51.
constexpr CapsValue kCapsValues[] = {{DRIVERVERSION, 0x4000}, {PLANES, 1},   {NUMCOLORS, -1},
                                     {ASPECTX, 36},           {ASPECTY, 36}, {ASPECTXY, 51}};

}  // namespace

HDC CreateCompatibleDC(HDC like) {
  KxDeviceCaps caps;
  if (like != nullptr) {
    const KxDeviceContext* model = KxFindDc(like);
    if (model == nullptr) return nullptr;
    // Only the capabilities carry over; colours, clip and other state start at their defaults. A
    // memory DC made like a printer therefore also has the printer's technology, and GetDeviceCaps
    // answers for it as for a printer.
    caps = model->caps;
  }
  auto context = std::make_unique<KxDeviceContext>(KxDcKind::kMemory);
  context->caps = caps;
  return Insert(std::move(context));
}

BOOL DeleteDC(HDC dc) {
  // The table holds other GDI objects too, so this keeps a pen or region handle from being erased
  // as a DC.
  if (KxFindDc(dc) == nullptr) return FALSE;
  return KxEraseGdiObject(dc) == KxEraseResult::kErased ? TRUE : FALSE;
}

HDC GetDC(HWND window) {
  if (window != nullptr) return nullptr;
  // Every call makes a new context, so each one needs its own ReleaseDC.
  return Insert(std::make_unique<KxDeviceContext>(KxDcKind::kScreen));
}

int ReleaseDC(HWND, HDC dc) {
  const KxDeviceContext* context = KxFindDc(dc);
  // Memory and printer DCs are refused and stay alive; those end with DeleteDC.
  if (context == nullptr || context->kind != KxDcKind::kScreen) return 0;
  return DeleteDC(dc) ? 1 : 0;
}

int SaveDC(HDC dc) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return 0;
  context->Save();
  return static_cast<int>(context->saved.size());
}

BOOL RestoreDC(HDC dc, int level) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return FALSE;
  const int depth = static_cast<int>(context->saved.size());
  // With three saves, -1 gives level 3 and -3 gives level 1. A level of 0, or -4 here, reaches
  // RestoreTo as 0.
  const int target = level < 0 ? depth + 1 + level : level;
  return context->RestoreTo(target) ? TRUE : FALSE;
}

BOOL GdiFlush() { return TRUE; }  // every call draws at once

BOOL GdiComment(HDC dc, UINT size, const BYTE* data) {
  if (KxFindDc(dc) == nullptr || (size > 0 && data == nullptr)) return FALSE;
  return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
  const KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return 0;
  const KxDeviceCaps& c = context->caps;
  const bool printer = c.technology == DT_RASPRINTER;
  for (const CapsField& f : kCapsFields)
    if (f.index == index) return f.printerOnly && !printer ? 0 : c.*f.field;
  for (const CapsValue& v : kCapsValues)
    if (v.index == index) return v.value;
  if (index == RASTERCAPS)
    return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB |
           (printer ? RC_BANDING | RC_SCALING : 0);
  // An unlisted index such as SIZEPALETTE ends here, so 0 can mean unknown, a dead DC or a true
  // zero.
  return 0;
}

HDC KxCreateTestPrinterDC(const KxTestPrinter& printer) {
  // Positive resolutions are required before PrinterCaps divides by them.
  if (printer.dpiX <= 0 || printer.dpiY <= 0 || printer.printableWidthPixels <= 0 || printer.printableHeightPixels <= 0)
    return nullptr;
  auto context = std::make_unique<KxDeviceContext>(KxDcKind::kPrinter);
  context->caps = PrinterCaps(printer);
  return Insert(std::move(context));
}
