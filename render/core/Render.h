#pragma once

// KxgeoRender: the object everything is drawn through. It maps world points
// to device pixels (view, matrix stack), owns or borrows the device context
// (a memory DC with a 24-bit DIB section as back buffer, or an attached one),
// keeps the pen, fill and override state that pens and fills read, draws the
// line, polyline and curve primitives, and is the COM object kxRender that
// draw-event handlers receive.
//
// Nothing here is module-wide: every working value is a local or a member,
// so two renders can draw at the same time on different threads. One render
// is used by one thread at a time.

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/automation/TypedDispatch.h"
#include "core/color/EntityColor.h"
#include "core/figure/FigureRender.h"
#include "core/geometry/Extents.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"
#include "core/geometry/PointList.h"
#include "core/geometry/RenderGeometry.h"
#include "core/object/ObjectRef.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/dib/DibTypes.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"
#include "render/colour/ColorTable.h"
#include "render/draw/DrawMemo.h"
#include "typelib/generated/layouts_constants.h"
#include "typelib/generated/render.h"

class CKxFigure;
class CKxLayOut;
class CKxViewPort;
class COpenGLImage;
class KxDocumentInterface;
class KxLineTypeTable;
struct KxLineTypePlacement;

// The x-y box of a segment's two ends, lows and highs as std::minmax
// orders them (an unordered pair keeps its order).
struct KxSegmentBox {
  KxSegmentBox(const KxPoint3d& a, const KxPoint3d& b)
      : lowX(b.x < a.x ? b.x : a.x),
        highX(b.x < a.x ? a.x : b.x),
        lowY(b.y < a.y ? b.y : a.y),
        highY(b.y < a.y ? a.y : b.y) {}
  double lowX;
  double highX;
  double lowY;
  double highY;
};

// The output modes of printing and bitmap output (printMode).
enum KxConstPrintMode : LONG {
  SCREEN = 0,
  PRINT_PREVIEW = 1,
  PRINT_PRINTER = 2,
  PRINT_PREVIEW_PAPER = 3,
  PRINT_PRINTER_PAPER = 4,
};

// Render mode bits of the 3D back end (renderMode 5 and above): the
// interface description's KxConstDrawMode, and the two transparency passes
// it does not name.
inline constexpr LONG kxc_RENDER_TRANSPARARENT_FRONT = 128;
inline constexpr LONG kxc_RENDER_TRANSPARARENT_BACK = 256;

// The output DC as figures and callers that draw through a canvas see it
// (grips, the drawing unit's direct strokes). Its handle follows hdc.
class KxRenderCanvas final : public KxGripCanvas {
 public:
  void MoveTo(LONG x, LONG y) override;
  void LineTo(LONG x, LONG y) override;
  bool RectVisible(const KxPixelRect& rect) const override;

  HDC m_hDC = nullptr;
};

// The drawing unit's object-snap state (its pick road).
struct KxRenderSnapState {
  // The segment, edge or face a primitive reported as hit.
  LONG hitSubElement = 0;
  KxPoint3d reference;
  // KxConstOsnap kinds asked for, plus 1024 for intersections.
  WORD mask = 0;
  // Snap points found, each node's flag the kind.
  PointList chain;
};

// A raw pixel buffer the pixel writers could draw into. Nothing creates one:
// the render's pixelSurface stays null and every test of it finds none.
struct PixelDrawingSurface {
  LONG rowWidth = 0;  // pixels, a multiple of 4
  LONG height = 0;
  BYTE* pixels = nullptr;
  LONG bytesPerPixel = 0;
  BYTE* cursor = nullptr;
  LONG rowStride = 0;
  LONG pixelCounter = -1;
};

class KxgeoRender : public KxTypedDispatch<kxRender, kxRender>, public KxFigureRender, public KxgeoRenderGeometry {
 public:
  static constexpr int kStackSize = 50;
  static constexpr int kMaxCurveResolution = 20000;
  static constexpr double kMinPixelSize = 1e-8;
  // The copy and XOR pen raster operations (R2_COPYPEN, R2_XORPEN, R2_NOTXORPEN).
  static constexpr LONG kRopCopy = 13;
  static constexpr LONG kRopXor = 7;
  static constexpr LONG kRopNotXor = 10;

  // Reference count 1, render mode 2, no device, no context, a new palette.
  KxgeoRender();
  // Releases the device and the palette. Renders that live inside another
  // object are destroyed by their owner; heap ones by the last Release.
  virtual ~KxgeoRender();
  KxgeoRender(const KxgeoRender&) = delete;
  KxgeoRender& operator=(const KxgeoRender&) = delete;

  // --- IUnknown (IDispatch answers from kxRender's type information) -------
  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  // --- lifecycle and device ------------------------------------------------
  // Every default not set by the constructor alone; the device, the 3D
  // context, the palette, the render mode, the print mode and the pixel size
  // stay.
  void ResetState();
  // Refused (false) while a different DC is attached.
  bool AttachDC(HDC dc, bool createContext, HANDLE context);
  // An owned memory DC with a back buffer of that size; nothing when one is
  // already owned and in place. For a size CreateBackBuffer refuses the DC
  // is made without a back buffer (backBits stays null).
  void CreateMemoryDC(LONG width, LONG height);
  // The back buffer of the owned memory DC, filled with palette entry 0.
  // Refused (false, nothing changed) for a size whose 24-bit pixels a DIB
  // header cannot describe, and when the pixels cannot be had.
  bool CreateBackBuffer(LONG width, LONG height);
  // A 24-bit DIB section (width rounded up to 4) selected into dc; 0 takes the
  // device's size. Null without a DC or for an impossible size.
  static HBITMAP CreateDib(HDC dc, LONG width, LONG height, BITMAPINFO* info, void** bits);
  bool CopyToWindow(LONG x, LONG y, const RECT* source, HDC target);
  // Returns everything made for the device; an attached DC is let go, never
  // deleted, so AttachDC works again afterwards.
  void ReleaseDevice();
  void CopyViewFrom(const KxgeoRender* source);
  HPALETTE CreateLogicalPalette() const;
  void RealizePalette();
  double GetDpi() const;
  // |n| clamped to 1..20000.
  LONG SetCurveResolution(LONG n);
  void SetDrawFlags(DWORD flags);
  // The DC's previous mode when there is a DC, else the previously stored one.
  LONG SetRop(LONG rop);
  LONG GetRop() const { return rop; }
  void NoOp() {}
  LONG GetPrintMode() const { return printMode; }
  // 3D mode: a 3D context exists and the render mode is 5 or more.
  bool Is3DMode() const { return glContext != nullptr && renderMode > 4; }

  // --- 3D back end: no entry points are bound, so no context is ever made --
  bool CreateContext();
  void Setup3DView();
  bool ShareLists(KxgeoRender* other);

  // --- view mapping --------------------------------------------------------
  // max(1e-8, view height / pixel height); NaN stays NaN.
  double GetPixelSize() const {
    const double size = viewHeight / static_cast<double>(pixelHeight);
    return size < kMinPixelSize ? kMinPixelSize : size;
  }
  void ComputeWorldWindow();
  // False once a refused view has emptied the window.
  bool HasViewWindow() const { return worldWindow[0] <= worldWindow[2] && worldWindow[1] <= worldWindow[3]; }
  // An empty window every point lies outside of.
  void EmptyWorldWindow();
  // Whether a view of that size can be mapped: a pixel height above 0, a
  // width not below 0 and a finite view height.
  static bool IsDrawableView(LONG width, LONG height, double visibleHeight);
  // Refused (false) for a pixel height of 0 or below, or a view height that
  // is not finite: no such view ever reaches the mapping. The mapping stays
  // as it was and the world window becomes empty, so nothing is drawn until
  // a view is set that can be.
  bool SetView(LONG width, LONG height, LONG offsetX, LONG offsetY, double visibleHeight, double cx, double cy,
               double cz, const RECT* rect);
  void UpdateWorldWindow();
  // ResetState, then the view and its rotation; a view SetView refuses is
  // refused before anything is reset, and empties the world window.
  bool SetupView(WORD caps, LONG resolution, LONG width, LONG height, LONG offsetX, LONG offsetY, double visibleHeight,
                 double cx, double cy, double cz, double rotX, double rotY, double rotZ, double tx, double ty,
                 double tz, const RECT* rect);
  void SetViewRotation(double ax, double ay, double az, double tx, double ty, double tz);
  void RestrictViewToRect(const RECT* rect);
  // Truncation toward zero into 32 bits; what does not fit is clamped (the
  // mapping does not define such pixels, and a clamp keeps them harmless).
  static LONG TruncatePixel(double value) {
    if (!(value > -2147483648.0)) return std::isnan(value) ? 0 : INT32_MIN;
    if (!(value < 2147483647.0)) return INT32_MAX;
    return static_cast<LONG>(value);
  }
  // The pixel of a world point for the pixel size s, with the 0.499 term.
  POINT PixelAt(double x, double y, double s) const {
    return POINT{Offset(TruncatePixel((x - viewCentre.x) / s + 0.499 + pixelWidth * 0.5), pixelOffsetX),
                 Offset(TruncatePixel((viewCentre.y - y) / s + 0.499 + pixelHeight * 0.5), pixelOffsetY)};
  }
  // pixel + offset, clamped as TruncatePixel clamps: a far pixel moved by
  // the view's offset stays far instead of wrapping round.
  static LONG Offset(LONG pixel, LONG offset) {
    LONG sum = 0;
    if (__builtin_add_overflow(pixel, offset, &sum)) return offset > 0 ? INT32_MAX : INT32_MIN;
    return sum;
  }
  // Automation road of the pixel mapping (slots 7, 8, 53).
  HRESULT WorldToPixel(double x, double y, LONG* px, LONG* py) override;
  HRESULT PixelToWorld(LONG px, LONG py, double* x, double* y) override;
  HRESULT IsPointInView(VARIANT point, SHORT* inside) override;
  // The point-test of IsPointInView for a world point.
  bool IsWorldPointInView(const KxPoint3d& point) const;

  // --- matrix stack --------------------------------------------------------
  const KxMatrix& CurrentMatrix() const { return matrixStack[stackDepth % kStackSize]; }
  // True when the current matrix is the exact identity; kept with each level
  // so that the primitives do not compare the matrix for every point.
  bool CurrentMatrixIsIdentity() const { return matrixIsIdentity[stackDepth % kStackSize]; }
  void SetCurrentMatrix(const KxMatrix& m);
  // Pushes a copy of the current level.
  void PushCurrentMatrix();
  // p through the current matrix.
  void TransformByCurrent(const KxPoint3d& p, KxPoint3d& out) const {
    if (CurrentMatrixIsIdentity()) {
      out = p;
    } else {
      KxMatrix::MultiplyPoint(CurrentMatrix(), p, out);
    }
  }
  // Depth + 1, at most 49; the new level is set by the caller.
  HRESULT PushMatrix() override;
  // Depth - 1; a pop at depth 0 moves to 49.
  HRESULT PopMatrix() override;
  // Pushes and sets current * object (object applied first).
  void PushObjectMatrix(const KxMatrix& object);
  using KxgeoRenderGeometry::TransformPoint;
  static void ResetWorldTransform(HDC dc);
  static void SetImageWorldTransform(double sx, double sy, double angle, double tx, double ty, HDC dc);
  static void SetViewWorldTransform(HDC dc, double cx, double cy, double s, LONG width, LONG height, LONG offsetX,
                                    LONG offsetY);

  // --- primitives ----------------------------------------------------------
  void MoveTo(const KxPoint3d& p);
  bool LineTo(const KxPoint3d& p);
  // MoveTo(a), then LineTo(b).
  void MoveLineTo(const KxPoint3d& a, const KxPoint3d& b);
  // 0 inside, 1 entirely outside, 2 clipped; the outputs get the ends.
  LONG ClipSegment(const KxPoint3d& a, const KxPoint3d& b, double* ax, double* ay, double* bx, double* by) const;
  // Starts a run of lines at pixel, counted as a move. held: the render's
  // DC found once by a caller drawing many lines, or null to find it now.
  void MoveToPixel(POINT pixel, KxHeldDcLines* held = nullptr) {
    ++moveCount;
    lastPixel = pixel;
    if (held) {
      held->MoveTo(pixel.x, pixel.y);
    } else {
      MoveToEx(hdc, pixel.x, pixel.y, nullptr);
    }
  }
  void LineToPixel(LONG x, LONG y, KxHeldDcLines* held = nullptr) {
    if (x == lastPixel.x && y == lastPixel.y) {
      // A line of no pixel length draws nothing on the device: set its pixel.
      SetPenPixel(x, y);
    } else if (held) {
      held->LineTo(x, y);
    } else {
      ::LineTo(hdc, x, y);
    }
    lastPixel = POINT{x, y};
  }
  // One pixel in the colour of the pen selected into the DC (nothing for a
  // null pen), combined by the DC's raster operation.
  void SetPenPixel(LONG x, LONG y);
  bool DrawExtrudedLine(double x1, double y1, double z1, double x2, double y2, double z2, const KxVector& n,
                        double thickness);
  // DrawExtrudedLine's road for the default extrusion and no thickness.
  void DrawWorldSegment(const KxPoint3d& a, const KxPoint3d& b);
  // Whether DrawPlainSegment may stand in for DrawWorldSegment: a drawing
  // mode without a 3D context, through the identity, below the top of the
  // stack (where DrawWorldSegment's push and pop move the level).
  bool CanDrawPlainSegments() const {
    return renderMode > 1 && !Is3DMode() && stackDepth < kStackSize - 1 && CurrentMatrixIsIdentity();
  }
  // DrawWorldSegment while CanDrawPlainSegments holds, with the box of a-b,
  // the pixel size s (GetPixelSize()) and the render's DC held (found once)
  // that the caller has at hand: the same pixels, pen position and counts,
  // without asking again what that answers.
  // Inline: it stands for most of what a large drawing draws.
  void DrawPlainSegment(const KxPoint3d& a, const KxPoint3d& b, const KxSegmentBox& box, double s,
                        KxHeldDcLines& held) {
    if (DrawLineTypedSegment(a, b)) return;
    // MoveLineTo's steps for a drawing mode through the identity.
    currentPosition = b;
    // Both ends mapped together, sharing what the mapping reads; the end
    // goes unused when the segment is clipped.
    const POINT start = PixelAt(a.x, a.y, s);
    const POINT end = PixelAt(b.x, b.y, s);
    MoveToPixel(start, &held);
    if (pathFilled == 0) {
      const double margin = (penWidthPixels + 1.0) * s;
      if (!(box.lowX >= worldWindow[0] - margin && box.highX <= worldWindow[2] + margin &&
            box.lowY >= worldWindow[1] - margin && box.highY <= worldWindow[3] + margin)) {
        DrawClippedPlainSegment(a, b, s);
        return;
      }
    }
    LineToPixel(end.x, end.y, &held);
  }
  // DrawPlainSegment's end for a segment that reaches out of the window.
  void DrawClippedPlainSegment(const KxPoint3d& a, const KxPoint3d& b, double s);
  // The tag of the last vertex reached (in snap mode of the first hit); -1
  // for no list.
  LONG DrawPolyline(const PointList* points, const KxVector& n, double thickness);
  // 1, or in snap mode the index of the first visible edge.
  LONG Draw3DFaceEdges(const KxPoint3d corners[4], WORD invisibleEdges);
  LONG Fill3DFace(const KxPoint3d corners[4]);
  // A GDI polygon of the pixels with a solid brush selected only for the call.
  void FillPixelPolygon(const std::vector<POINT>& pixels, COLORREF colour);
  LONG DrawFilledPolygon(const PointList* points, const KxVector& n);
  bool IsViewCentreInPolygon(const PointList* points, const KxVector& n) const;
  bool IsViewCentreInQuad(const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& p3, const KxPoint3d& p4,
                          const KxVector& n) const;
  // The line-type roads; they decline (false) until line types are drawn.
  bool DrawLineTypedSegment(const KxPoint3d& /*a*/, const KxPoint3d& /*b*/) { return false; }
  bool DrawLineTypedPolyline(const PointList& /*points*/) { return false; }
  // The pen colour as a device colour under the render's palette.
  COLORREF PenColorRef() const;
  // A colour as a device colour under the render's palette (its own dropped).
  COLORREF ColorRefOf(const kxCmEntityColor& color) const;

  // --- line-type elements (render/text/LineTypeText.cpp) --------------------
  // One shape of the style's shape font, or one text in the style, placed on
  // a dash repetition in world coordinates (the current matrix is set aside)
  // and drawn with a hair-line pen of the pen's colour, or only measured into
  // the element's extents. False (nothing drawn) without a document, a style,
  // or for a shape, a loaded shape font holding the glyph.
  bool DrawLineTypeShape(const CString& styleName, WORD shapeNumber, const KxLineTypePlacement& element);
  bool DrawLineTypeText(const CString& styleName, const CString& text, const KxLineTypePlacement& element);

  // --- pens (render/colour/RenderPen.cpp) ----------------------------------
  // Makes the requested pen current; scaleByTransform non-zero scales the
  // width by the current matrix.
  void SelectPen(int style, const kxCmEntityColor& color, double width, int scaleByTransform) override;
  // The same for a packed colour value: the dispatcher makes no colour object.
  void SelectPenValue(int style, DWORD colorValue, double width, int scaleByTransform) {
    // A hair line asking for the pen already selected has nothing to scale,
    // map or make: what a figure after another of its kind asks most.
    if (width == 0.0 && overrideActive == 0 && !Is3DMode() && penStyle == style && penWidthPixels == 0 &&
        penColor.GetColorValue() == colorValue) {
      return;
    }
    SelectChangedPen(style, colorValue, width, scaleByTransform);
  }
  // SelectPenValue past its test for the pen already selected.
  void SelectChangedPen(int style, DWORD colorValue, double width, int scaleByTransform);
  // The colour drawn for color (the black-and-white rule).
  kxCmEntityColor ResolveDrawColor(const kxCmEntityColor& color) const;
  // The palette index of the pen colour under the render's palette.
  SHORT GetPenColor() const;
  // Printing's pen width in device pixels for a palette index (0 outside the table).
  LONG PrintPenWidthPixels(int index) const;
  // The colour an XOR pen draws rgb with; style becomes 5 when rgb is the background.
  COLORREF XorContrastColor(COLORREF rgb, LONG& style) const;
  void SelectPen3D();

  // --- kxRender slots 7-54 -------------------------------------------------
  HRESULT GetPrintMode(LONG* mode) override;
  HRESULT GetRenderMode(LONG* mode) override;
  HRESULT SetRenderMode(LONG mode) override;
  HRESULT GetDC(LONG* dc) override;
  HRESULT GetPixelSize(double* size) override;
  HRESULT GetOffsetX(LONG* x) override;
  HRESULT GetOffsetY(LONG* y) override;
  HRESULT GetWidth(LONG* width) override;
  HRESULT GetHeight(LONG* height) override;
  HRESULT SelectPenByIndex(SHORT style, SHORT colorIndex, double width) override;
  HRESULT SelectPenByColor(SHORT style, IDispatch* color, double width) override;
  HRESULT MoveTo(double x, double y, double z) override;
  HRESULT LineTo(double x, double y, double z) override;
  HRESULT SetRopMode(LONG rop, LONG* previous) override;
  HRESULT DrawLine(double x1, double y1, double z1, double x2, double y2, double z2, double thickness) override;
  HRESULT DrawPolylineXyz(kxxyzlist* points, double width) override;
  HRESULT DrawTextAt(BSTR text, double x, double y, double z, IDispatch* textStyle, double height, double rotation,
                     LONG horizontalJustification, LONG verticalJustification) override;
  HRESULT GetTextExtent(BSTR text, IDispatch* textStyle, double height, double* width, double* textHeight,
                        SHORT* done) override;
  HRESULT DrawArc(double cx, double cy, double cz, double radius, double startAngle, double endAngle) override;
  HRESULT DrawCircle(double cx, double cy, double cz, double radius) override;
  HRESULT ClearByIndex(LONG colorIndex) override;
  HRESULT ClearByColor(IDispatch* color) override;
  HRESULT GetOutputRect(LONG* left, LONG* top, LONG* right, LONG* bottom) override;
  HRESULT SetIdentity() override;
  HRESULT TransformPoint(double* x, double* y, double* z) override;
  HRESULT InverseTransformPoint(double* x, double* y, double* z) override;
  HRESULT GetViewCentre(double* x, double* y, double* z) override;
  HRESULT GetCurveResolution(LONG* resolution) override;
  // Slot 39: at most 20000, no lower limit (the arc sampler reads below 1 as 1).
  HRESULT StoreCurveResolution(LONG resolution) override;
  HRESULT BeginFillByIndex(SHORT colorIndex, LONG fillMode) override;
  HRESULT BeginFillByColor(IDispatch* color, LONG fillMode) override;
  HRESULT EndClipPath(SHORT exclude) override;
  HRESULT FillPath() override;
  HRESULT EndFillPath() override;
  HRESULT GetMatrix(kxmatrix** matrix) override;
  HRESULT SetMatrix(kxmatrix* matrix) override;
  HRESULT DrawImage(IDispatch* picture, kxxyz* point, double height, SHORT flags) override;
  HRESULT DrawEntity(kxFigure* figure) override;
  HRESULT SetOverrideByIndex(LONG penColor, LONG fillColor, LONG fillBackgroundColor, LONG penStyle,
                             double penWidth) override;
  HRESULT SetOverrideByColor(IDispatch* penColor, IDispatch* fillColor, IDispatch* fillBackgroundColor, LONG penStyle,
                             double penWidth) override;
  HRESULT ClearOverride() override;
  HRESULT GetPalette(kxPalette** result) override;
  HRESULT EndFill() override;

  // --- what figures see of the render (KxFigureRender) ---------------------
  int GetRenderMode() const override { return renderMode; }
  bool IsPicking() const override { return renderMode < 2; }
  LONG GetCurveResolution() const override { return curveResolution; }
  double GetViewHeight() const override { return viewHeight; }
  LONG GetPixelWidth() const override { return pixelWidth; }
  LONG GetPixelHeight() const override { return pixelHeight; }
  LONG GetPixelOffsetX() const override { return pixelOffsetX; }
  LONG GetPixelOffsetY() const override { return pixelOffsetY; }
  KxPoint3d GetViewCenter() const override { return viewCentre; }
  const KxMatrix& GetCurrentMatrix() const override { return CurrentMatrix(); }
  IDispatch* GetDispatch() override { return static_cast<kxRender*>(this); }
  KxGripCanvas* GetDeviceContext() override { return &cdc; }

  // The pixel of a world point already through the current matrix.
  POINT MapToPixel(const KxPoint3d& world);
  // The direction the view looks along, in the current matrix's object
  // coordinates: the direction (0, 0, 1) through the inverse, normalised.
  KxVector ViewDirection() const;

  // --- fields, in declaration order ----------------------------------------
  double shadingFactor = 1.0;
  DWORD drawFlags = 0;
  // OR of the clip codes met while regionPick is set in pick mode; -1 none yet.
  LONG regionOutcode = -1;
  BYTE regionPick = 0;
  CKxFigure* currentFigure = nullptr;
  // While a list of this document is drawn and its control fires no draw
  // events, the dispatcher does not ask for them figure by figure.
  const KxDocumentInterface* silentDrawDocument = nullptr;
  BYTE pointsOnly = 0;
  KxDocumentInterface* document = nullptr;
  DWORD moveCount = 0;
  const KxLineTypeTable* lineTypeTable = nullptr;
  HDC hdc = nullptr;
  KxRenderCanvas cdc;
  LONG pixelWidth = 1;
  LONG pixelHeight = 1;
  LONG pixelOffsetX = 0;
  LONG pixelOffsetY = 0;
  double viewHeight = 1.0;
  KxPoint3d viewCentre;
  // min x, min y, max x, max y.
  std::array<double, 4> worldWindow{};
  LONG curveResolution = 500;
  kxCmEntityColor penColor{0};
  LONG penStyle = -100;
  LONG penWidthPixels = 0;
  LONG fillMode = 0;
  kxCmEntityColor fillColor{0};
  LONG fillFlags = 0;
  DWORD blackWhite = 0;
  std::array<double, kKxPaletteSize> penWidthByColor{};
  WORD penCaps = 1;
  DWORD perspective = 0;
  double perspectiveNear = 0.05;
  double lensAngle = 45.0;
  LONG renderMode = 2;
  DWORD allFaceEdges = 0;
  LONG printMode = SCREEN;
  BYTE pickHit = 0;
  HRGN fillRegion = nullptr;
  BYTE listsShared = 0;
  C_extents sceneExtents;
  KxRenderSnapState snapState;
  HDC referenceDc = nullptr;
  COpenGLImage* materials = nullptr;
  RECT outputRect{0, 0, 0, 0};
  // The previous snap sub-figure, owned.
  KxObjectRef<CKxFigure> auxObject;
  // The hit record's tooltip and URL.
  std::array<CString, 2> unitStrings;
  WORD lineWeightWidth = 0;
  HBITMAP backBitmap = nullptr;
  void* backBits = nullptr;
  BITMAPINFO backHeader{};
  CKxLayOut* drawLayout = nullptr;
  CKxViewPort* drawViewport = nullptr;
  CKxLayOut* paperLayout = nullptr;
  std::array<LONG, 2> pickPoint{0, 0};
  std::array<DWORD, 512> selectBuffer{};
  double pickAperture = 5.0;
  BYTE drawFlag18 = 0;
  // The viewport scale while a viewport's contents are drawn.
  double unitScale = 1.0;
  POINT lastPixel{0, 0};
  PixelDrawingSurface* pixelSurface = nullptr;
  LONG rop = kRopCopy;
  LONG imageKeyColor = -1;
  DWORD overrideActive = 0;
  kxCmEntityColor overridePenColor{7};
  kxCmEntityColor overrideFillColor{7};
  kxCmEntityColor overrideFillBkColor{0};
  LONG overridePenStyle = 0;
  double overridePenWidth = 0.0;
  BYTE pathOpen = 0;
  BYTE pathFilled = 0;
  ULONG refCount = 1;
  BYTE textured = 0;
  BYTE ownMemoryDc = 0;
  HRGN savedClipRegion = nullptr;
  HPEN currentPen = nullptr;
  HPALETTE logicalPalette = nullptr;
  KxColorTableRef palette;
  KxPoint3d currentPosition;
  double lineTypeScale = 1.0;
  std::array<KxMatrix, kStackSize> matrixStack{};
  // Whether each level of matrixStack is the exact identity.
  std::array<bool, kStackSize> matrixIsIdentity = [] {
    std::array<bool, kStackSize> all{};
    all.fill(true);
    return all;
  }();
  BYTE stackDepth = 0;
  BYTE ownContext = 1;
  HANDLE glContext = nullptr;

  // --- what the drawing unit keeps here besides -----------------------------
  // 1.0 or -1.0: faces are mirrored under a negative block scale.
  double mirrorSign = 1.0;
  // Set while a point's dot shape is drawn.
  BYTE singleDot = 0;
  // The hit record's first figure hit (not owned) and the matrix then.
  CKxFigure* hitFigure = nullptr;
  KxMatrix hitMatrix;
  // What the list drawer's walks settled for their figures.
  KxDrawMemo drawMemo;
};
