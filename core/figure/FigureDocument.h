#pragma once

// What a figure needs of its document beyond the services every core object
// uses (KxDocumentInterface) and those of the undo stream (KxUndoDocument):
// the control, the model layout, the layer table and the active layout's
// view. The document class implements it beside the other two, and its
// GetFigureDocument hands it to the figures.

#include "core/geometry/Extents.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxFigure;
class CKxObject;
class CKxLayer;
class KxFigureControl;
class KxSharedName;

// Layer flags the figure tests read.
inline constexpr WORD kKxLayerFrozen = 0x1;
inline constexpr WORD kKxLayerLocked = 0x4;

class KxFigureDocument {
 public:
  // The control showing the document, or null.
  virtual KxFigureControl* GetFigureControl() const = 0;
  virtual bool IsModelLayout(const CKxFigure& figure) const = 0;

  // The layer of that exact name, or null.
  virtual CKxLayer* FindLayer(const CString& name) const = 0;
  virtual WORD GetLayerFlags(const CKxLayer& layer) const = 0;
  // The name text of the layer whose name is name to the letter (case and
  // all), which the figures on it share; null when there is none.
  virtual const KxSharedName* FindLayerNameText(const CString& name) const = 0;
  // Makes sure the layer table has a layer of that name.
  virtual void RegisterLayer(const CString& name) = 0;

  // Whether an object of the drawing other than except carries handle
  // (compared without regard to case).
  virtual bool IsHandleHeld(const CString& handle, const CKxObject& except) const = 0;

  // The active layout's view box; false when there is none.
  virtual bool GetActiveViewExtents(C_extents& box) const = 0;
  // A box taken into the active layout's view frame.
  virtual void TransformToActiveView(C_extents& box) const = 0;

 protected:
  ~KxFigureDocument() = default;
};
