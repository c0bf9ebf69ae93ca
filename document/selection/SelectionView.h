#pragma once

// What the selection engine asks of the view that shows a drawing. The view
// lives above the document and implements this; the control hands it out
// (KxDocumentControl::GetSelectionView). Without a view the engine tests
// figures in model coordinates: by their boxes and by their crossings with
// the window's edges.

#include <vector>

#include "core/geometry/Extents.h"
#include "core/geometry/Point3d.h"
#include "platform/com/Dispatch.h"
#include "platform/win32/Types.h"

class CKxFigure;
class CQUARNDataBase;

// The largest side of a picture of a selection, in pixels.
inline constexpr UINT kKxMaxSelectionPictureSide = 8192;

class KxSelectionView {
 public:
  // The view of document's control, or null.
  static KxSelectionView* Of(const CQUARNDataBase& document);

  // Whether figure, drawn in pick mode into a window of width by height
  // drawing units centred on centre, is hit (the crossing test).
  virtual bool HitTestFigure(CKxFigure& figure, const KxPoint3d& centre, double width, double height) = 0;
  // The window selection's second test over the same window.
  virtual bool HitTestList(CKxFigure& figure, const KxPoint3d& centre, double width, double height) = 0;
  // The half side of the control's pick box around a point, in drawing units.
  virtual double GetPickAperture() const = 0;
  // Runs the interactive rubber band from base; false when it was cancelled,
  // else the corner picked.
  virtual bool TrackRubberBand(const KxPoint3d& base, KxPoint3d& picked) = 0;
  // The figures drawn into a 24-bit picture of width by height pixels (both
  // checked by the caller) showing box, as IPictureDisp's IDispatch with the
  // caller's reference; null when none can be made.
  virtual IDispatch* DrawPicture(const std::vector<CKxFigure*>& figures, const C_extents& box, UINT width,
                                 UINT height) = 0;

 protected:
  ~KxSelectionView() = default;
};
