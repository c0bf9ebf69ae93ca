#pragma once

// The device context object: the surface it draws on, the objects selected
// into it and every drawing setting, with the stack SaveDC keeps.

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/RasterOps.h"
#include "platform/gdi/region/RegionCodes.h"

#include <memory>
#include <vector>

class KxClipRows;
class KxGdiPen;
class KxRegionBands;  // platform/gdi/region/RegionBands.h
class KxPathRecord;   // platform/gdi/path/PathRecord.h

// What GetDeviceCaps answers for the device behind a context.
struct KxDeviceCaps {
  int technology = 1;  // DT_RASDISPLAY
  LONG horzRes = 1920;
  LONG vertRes = 1080;
  LONG horzSizeMm = 508;
  LONG vertSizeMm = 286;
  LONG dpiX = 96;
  LONG dpiY = 96;
  int bitsPixel = 24;
  LONG physicalWidth = 0;
  LONG physicalHeight = 0;
  LONG physicalOffsetX = 0;
  LONG physicalOffsetY = 0;
};

inline constexpr int GM_COMPATIBLE = 1;
inline constexpr int GM_ADVANCED = 2;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr int BLACKONWHITE = 1;
inline constexpr int WHITEONBLACK = 2;
inline constexpr int COLORONCOLOR = 3;
inline constexpr int HALFTONE = 4;

inline constexpr XFORM kKxIdentityTransform{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

// The settings SaveDC saves and RestoreDC brings back.
struct KxDcState {
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  HGDIOBJ bitmap = nullptr;  // memory DCs only
  HGDIOBJ palette = nullptr;
  HGDIOBJ font = nullptr;
  POINT position{0, 0};
  int rop2 = R2_COPYPEN;
  int bkMode = OPAQUE;
  COLORREF bkColor = 0x00FFFFFF;
  COLORREF textColor = 0;
  int polyFillMode = ALTERNATE;
  int stretchMode = BLACKONWHITE;
  POINT brushOrigin{0, 0};
  int graphicsMode = GM_COMPATIBLE;
  XFORM world = kKxIdentityTransform;
  float miterLimit = 10.0f;
  UINT textAlign = 0;  // TA_LEFT | TA_TOP | TA_NOUPDATECP
  // The clip region in device pixels; null is no clip (the whole surface).
  std::shared_ptr<const KxRegionBands> clip;
};

enum class KxPathState { kNone, kOpen, kClosed };

enum class KxDcKind { kMemory, kScreen, kPrinter };

class KxDeviceContext : public KxGdiObject {
 public:
  explicit KxDeviceContext(KxDcKind kind);
  ~KxDeviceContext() override;

  KxDcKind kind;
  KxDeviceCaps caps;
  KxDcState state;
  std::vector<KxDcState> saved;

  // The path being recorded or ended, in device points.
  std::shared_ptr<KxPathRecord> path;
  KxPathState pathState = KxPathState::kNone;

  // Where a cosmetic pen's style pattern stands: it runs on across
  // consecutive lines of one pen and starts over when another pen is selected.
  HGDIOBJ styledPen = nullptr;
  DWORD styleStep = 0;

  // The bitmap pixels are written to: the selected bitmap of a memory DC, the
  // DC's own surface for a screen or printer DC (null when it has none).
  KxGdiBitmap* Surface() const { return kind == KxDcKind::kMemory ? bitmap_ : ownSurface.get(); }
  // The selected pen's object (null only if state.pen was set to no pen).
  const KxGdiPen* Pen() const { return pen_; }

  // The clip unpacked for the pixel writer, inside the surface; null when
  // there is no clip. Rebuilt when the clip or the surface's size changes.
  const KxClipRows* ClipRows();

  // Selects a handle into the slot, keeping selection counts; returns the old one.
  HGDIOBJ Swap(HGDIOBJ& slot, HGDIOBJ handle);

  void Save();
  // Pops back to the saved level (1 = the first SaveDC); false when there is none.
  bool RestoreTo(int level);

  std::unique_ptr<KxGdiBitmap> ownSurface;

 private:
  // Selected objects cannot be deleted, so their addresses stay good while selected.
  void RefreshSelected();
  KxGdiBitmap* bitmap_ = nullptr;
  const KxGdiPen* pen_ = nullptr;

  std::shared_ptr<const KxRegionBands> rowsRegion_;
  RECT rowsLimit_{0, 0, 0, 0};
  std::shared_ptr<const KxClipRows> rows_;
};

// The context behind a handle, or null.
inline KxDeviceContext* KxFindDc(HDC dc) { return KxFindGdiObject<KxDeviceContext>(dc); }

// *out := that setting of the context behind dc; FALSE, nothing written, when
// there is no context or no out.
template <class T>
BOOL KxGetDcSetting(HDC dc, T KxDcState::*setting, T* out) {
  const KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || out == nullptr) return FALSE;
  *out = context->state.*setting;
  return TRUE;
}
