#pragma once

// What the document's drawing services ask of a render object made for one
// drawing pass. The render layer implements it and the control hands out
// the maker; a document without a control (or a control without a drawing
// view) gets none and draws nothing.

#include <array>
#include <memory>

#include "core/geometry/Extents.h"
#include "core/geometry/Point3d.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/win32/Types.h"

class CKxObList;
class KxDocumentInterface;
class kxCmEntityColor;

// The view a pass draws: the target's pixel width and height, the pixel
// offset of its top-left corner, and the drawing window (its height and
// centre in drawing units).
struct KxDrawingPassView {
  LONG width = 0;
  LONG pixelHeight = 0;
  LONG left = 0;
  LONG top = 0;
  double viewHeight = 0.0;
  KxPoint3d centre;
};

class KxDrawingPass {
 public:
  virtual ~KxDrawingPass() = default;

  // The view's render settings (view, size, curve resolution, matrix,
  // palette, the wide-pen switch). ownList: the caller's list is drawn, so
  // the render's state is reset; otherwise it is prepared for the drawn
  // layout as the view prepares its own.
  virtual void TakeViewSettings(bool ownList) = 0;
  virtual void SetDrawFlags(DWORD actionValidates) = 0;
  // The target device; a memory device is asked for a 3D context as well.
  virtual void AttachDevice(HDC dc, HDC attributeDc, bool memoryDevice) = 0;
  // False when the render refuses the view (nothing is drawn then).
  virtual bool SetView(const KxDrawingPassView& view) = 0;
  virtual void SetClip(const RECT& clip) = 0;
  virtual void SetPrintMode(LONG mode) = 0;
  // A print pass: the render's palette turns entry 7 black and entry 0
  // white, and it takes the pen widths and the black-and-white switch.
  virtual void BeginPrintPass(const std::array<double, 256>& penWidths, LONG blackWhite) = 0;
  virtual void SetExtents(const C_extents& box) = 0;
  virtual void SetRenderMode(LONG mode) = 0;
  // Realises the palette and stores the target rectangle.
  virtual void SetTargetRect(const RECT& target) = 0;
  // Fills the view with colour, with palette entry 0 when it is null.
  virtual void FillBackground(const kxCmEntityColor* colour) = 0;
  // Draws the live, visible figures of list; -1 when the draw was cut short.
  virtual int DrawList(CKxObList& list) = 0;
  // Lets go of the attached device.
  virtual void ReleaseDevice() = 0;
};

class KxDrawingPassMaker {
 public:
  // A render object for one pass over document; bound to its drawn layout
  // unless ownList.
  virtual std::unique_ptr<KxDrawingPass> MakePass(KxDocumentInterface& document, bool ownList) = 0;

 protected:
  ~KxDrawingPassMaker() = default;
};
