#pragma once

// What figures use of the render object, the drawing view and the device
// context they draw grips into. The render subsystem and the control
// implement these; core only declares them, so nothing here reaches upwards.

#include <vector>

#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"
#include "platform/com/Dispatch.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/win32/Types.h"

class CKxFigure;
class kxCmEntityColor;

// A rectangle in pixels, laid out as the platform's RECT.
struct KxPixelRect {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};

// The device context grips are outlined in.
class KxGripCanvas {
 public:
  virtual void MoveTo(LONG x, LONG y) = 0;
  virtual void LineTo(LONG x, LONG y) = 0;
  // Whether any part of the rectangle lies in the context's visible area.
  virtual bool RectVisible(const KxPixelRect& rect) const = 0;

 protected:
  ~KxGripCanvas() = default;
};

class KxFigureRender {
 public:
  // 2 or more while drawing, below 2 while picking.
  virtual int GetRenderMode() const = 0;
  virtual bool IsPicking() const = 0;
  virtual LONG GetCurveResolution() const = 0;
  virtual double GetViewHeight() const = 0;
  virtual LONG GetPixelWidth() const = 0;
  virtual LONG GetPixelHeight() const = 0;
  virtual LONG GetPixelOffsetX() const = 0;
  virtual LONG GetPixelOffsetY() const = 0;
  virtual KxPoint3d GetViewCenter() const = 0;
  // The top of the render's matrix stack.
  virtual const KxMatrix& GetCurrentMatrix() const = 0;
  // The render object as the host sees it in events (no reference added).
  virtual IDispatch* GetDispatch() = 0;
  virtual void SelectPen(int penStyle, const kxCmEntityColor& colour, double width, int flag) = 0;
  virtual KxGripCanvas* GetDeviceContext() = 0;

 protected:
  ~KxFigureRender() = default;
};

// Drawing units per pixel of a render: its view height over its pixel
// height, at least 1e-8.
double KxRenderPixelSize(const KxFigureRender& render);
// The render's own pixel rectangle: its size at its offsets.
KxPixelRect KxRenderPixelRect(const KxFigureRender& render);
// The device region of a closed polygon (points in the current matrix's
// object coordinates, the first not repeated) under the render's matrix and
// pixel mapping, with the alternate fill rule, cut to the render's pixel
// rectangle: empty when none of it is in view or it has fewer than three
// points. The caller deletes it.
HRGN KxRenderPolygonRegion(const KxFigureRender& render, const std::vector<KxPoint3d>& polygon);

class KxFigureView {
 public:
  virtual void Invalidate(const KxPixelRect& rect, bool erase) = 0;
  // World point to the active layout's view frame, in place.
  virtual void WorldPointToView(KxPoint3d& point) const = 0;
  // Drawing units per pixel, at least 1e-8.
  virtual double GetPixelSize() const = 0;
  virtual KxPoint3d GetViewCenter() const = 0;
  virtual KxPixelRect GetClientRect() const = 0;
  // The view's render object, or null.
  virtual KxFigureRender* GetRender() const = 0;
  // Draws figure's grip squares in the control's grip colour, unless the
  // figure is erased, invisible or on a locked layer.
  virtual void DrawGrips(CKxFigure& figure) = 0;
  // While a scroll or pan redraws the view, the list drawer lets input
  // interrupt it only after the pan wait time (milliseconds) has passed.
  virtual bool IsPanRedraw() const { return false; }
  virtual LONG GetPanWaitTime() const { return 0; }

 protected:
  ~KxFigureView() = default;
};
