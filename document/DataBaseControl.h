#pragma once

// What the document asks of the control that owns it. The control implements
// this; a document without a control (conversion, block import, external
// reference children) has none, and each of these effects is then skipped.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class KxFigureControl;
class KxPalette;
struct C_extents;
struct KxMaterialRecords;

class KxDocumentControl {
 public:
  // The action-validation flags (ActionValidates).
  virtual DWORD GetActionValidates() const = 0;
  // UndoMode: a new drawing gets an undo stream while it is on.
  virtual bool GetUndoMode() const = 0;
  // The "DwgCodePage" text a new drawing takes its code page from.
  virtual CString GetDwgCodePage() const = 0;
  // The CAD save version of the control's settings.
  virtual WORD GetCadSaveVersion() const = 0;
  // Events are frozen while a new drawing's settings are reset.
  virtual void FreezeEvents(bool freeze) = 0;
  // Resets the tool tip when tool tips are enabled.
  virtual void ResetToolTip() = 0;
  // The active layout changed: palette and scroll bars follow.
  virtual void OnActiveLayoutChanged() = 0;
  // The view's cross-hair cursor is hidden until the next cursor move.
  virtual void HideCrossHair() = 0;
  // The status bar's panes follow the drawing aids when it is shown.
  virtual bool IsStatusBarOn() const = 0;
  virtual void RefreshStatusBarPanes() = 0;
  // Progress of a file road, and the palette colour lookups go through.
  virtual void ReportProgress(double fraction) = 0;
  virtual KxPalette* GetPalette() const = 0;
  // The undo stream switched itself off after a failed write (a CFileException
  // cause); the change went ahead without its record.
  virtual void OnUndoStreamFailed(int cause) = 0;
  // What the document's figures ask of the control (events, repaint), or null.
  virtual KxFigureControl* GetFigureControl() const { return nullptr; }
  // The material records (colour indices 1 to 255) a drawing carries; null
  // when the control keeps none: a drawing then writes default materials and
  // reads them into scratch.
  virtual KxMaterialRecords* GetMaterials() { return nullptr; }
  // A drawing read brings the 256 palette entries for the control's palette.
  virtual void SetPaletteEntries(const DWORD* /*entries*/) {}
  // The box of the view's current render object; false when there is none.
  virtual bool GetRenderExtents(C_extents& /*box*/) const { return false; }

 protected:
  ~KxDocumentControl() = default;
};
