#pragma once

// What the document asks of the control that owns it. The control implements
// this; a document without a control (conversion, block import, external
// reference children) has none, and each of these effects is then skipped.

#include <optional>

#include "document/fonts/AlternativeFont.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxFigure;
class KxDocumentInterface;
class KxFigureControl;
class KxPalette;
class KxDrawingPassMaker;
class KxPictureFiles;
class KxSelectionView;
struct C_extents;
struct KxMaterialRecords;
struct KxMatrix;
struct KxPoint3d;

// What the document's automation asks of the drawing view: its height,
// the last point a command stored, the pickers and drawing into devices.
// Points are in the active layout's view frame unless said otherwise.
class KxDocumentView {
 public:
  // The active layout's view height becomes height and the view redraws.
  virtual void SetViewHeight(double height) = 0;
  virtual void Redraw() = 0;
  // The reference point of the last interactive command (view frame).
  virtual KxPoint3d GetReferencePoint() const = 0;
  // The top-most entity hit at point; null for none.
  virtual CKxFigure* GetEntityAtPoint(const KxPoint3d& point) = 0;
  // As GetEntityAtPoint; a hit inside a block reference gives the nested
  // entity and its matrix (else identity).
  virtual CKxFigure* GetEntityAndMatrixAtPoint(const KxPoint3d& point, KxMatrix& matrix) = 0;
  virtual CKxFigure* GetEntityAtPoint3D(const KxPoint3d& point) = 0;
  // The entity whose grip gripIndex lies under point; null for none.
  virtual CKxFigure* GetGripAtPoint(const KxPoint3d& point, SHORT& gripIndex) = 0;
  // False when no nested entity lies under point.
  virtual bool GetNestedEntityAtPoint(const KxPoint3d& point, CKxFigure*& entity, CKxFigure*& nested,
                                      KxMatrix& matrix) = 0;
  // An OLE picture of the drawing window lo-hi (drawing coordinates) of
  // width x height pixels (both above 0), with a reference for the caller;
  // null when no bitmap was made.
  virtual IDispatch* MakePicture(LONG width, LONG height, const KxPoint3d& lo, const KxPoint3d& hi) = 0;
  // True only for a device handle this module made and still holds: a
  // client's number is never taken for an address.
  virtual bool IsLiveDevice(LONG device) const = 0;
  // Draws the window lo-hi into a live device, fitted into width x height
  // pixels (both above 0).
  virtual void DrawIntoDevice(LONG device, const KxPoint3d& lo, const KxPoint3d& hi, LONG width, LONG height) = 0;

 protected:
  ~KxDocumentView() = default;
};

class KxDocumentControl {
 public:
  // The control of the drawing behind document, or null without one.
  static KxDocumentControl* Of(KxDocumentInterface* document);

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
  // A new object of the kind typeName names ("KXLINE", "KXLAYER", ...,
  // compared exactly), with its defaults and the control's document, as
  // kxPrimary (kxXProperty for "KXXPROPERTY") carrying its only reference;
  // null for any other name.
  virtual IDispatch* CreateNewKxFigure(const CString& /*typeName*/) { return nullptr; }
  // What the document's figures ask of the control (events, repaint), or null.
  virtual KxFigureControl* GetFigureControl() const { return nullptr; }
  // The alternative TrueType font new text styles take; none when the
  // control keeps none.
  virtual std::optional<KxAlternativeFont> GetAlternativeTrueTypeFont() const { return std::nullopt; }
  // The material records (colour indices 1 to 255) a drawing carries; null
  // when the control keeps none: a drawing then writes default materials and
  // reads them into scratch.
  virtual KxMaterialRecords* GetMaterials() { return nullptr; }
  // A drawing read brings the 256 palette entries for the control's palette.
  virtual void SetPaletteEntries(const DWORD* /*entries*/) {}
  // The view's pick tests for the selection engine, or null without a view.
  virtual KxSelectionView* GetSelectionView() { return nullptr; }
  // What makes the render objects the document draws into devices with, or
  // null when the control cannot draw.
  virtual KxDrawingPassMaker* GetDrawingPassMaker() { return nullptr; }
  // Who reads and writes image files of every format the control knows, or
  // null (the pictures are then bitmap files only).
  virtual const KxPictureFiles* GetPictureFiles() const { return nullptr; }
  // The drawing view's services for automation, or null without a view.
  virtual KxDocumentView* GetDocumentView() { return nullptr; }
  // The box of the view's current render object; false when there is none.
  virtual bool GetRenderExtents(C_extents& /*box*/) const { return false; }

  // --- file roads: what the open and save roads ask of the control ---------
  // The prompt text of the status bar.
  virtual void SetPrompt(const CString& /*text*/) {}
  // The wait cursor around an open or a save.
  virtual void BeginWaitCursor() {}
  virtual void EndWaitCursor() {}
  // BeforeOpenDocument (3007) and AfterOpenDocument (3008): fired only while
  // the control may fire events, the control locked around each.
  virtual void FireBeforeOpenDocument() {}
  virtual void FireAfterOpenDocument() {}
  // The view's render object is set up from the view for the document.
  virtual void PrepareRender() {}
  // The view's timers stop while a drawing is read and start afterwards.
  virtual void StopViewTimers() {}
  virtual void StartViewTimers() {}
  // The render's extents box takes the active layout's extents.
  virtual void UpdateRenderExtents() {}
  // The DwgCodePage property after an open.
  virtual void SetDwgCodePage(const CString& /*name*/) {}
  // After a successful open the render takes the active layout; for the
  // control's main document also its 3D state, the palette and the layout's
  // view rotations.
  virtual void ShowOpenedDrawing(bool /*mainDocument*/) {}
  virtual void RedrawView(bool /*update*/) {}
  // The caption of the host window windowHandle (0: none).
  virtual void SetWindowCaption(LONG /*windowHandle*/, const CString& /*text*/) {}
  // The utility object's open dialog: false when the control has none;
  // otherwise path is empty after a cancel.
  virtual bool ShowOpenFileDialog(CString& /*path*/) { return false; }
  // The save dialog with filter and the 1-based entry filterIndex preselected;
  // false when it was cancelled or there is none, else path and the chosen
  // entry's index.
  virtual bool ShowSaveFileDialog(const CString& /*filter*/, const CString& /*defaultExtension*/,
                                  const CString& /*initialName*/, int /*filterIndex*/, CString& /*path*/,
                                  int& /*chosenIndex*/) {
    return false;
  }
  // The control's own dispatch interface with a reference for the caller, as
  // the outside XML and DXF servers are given it; null when there is none.
  virtual IDispatch* GetControlDispatch() { return nullptr; }
  // The host's conversion (event 5052) of source into target at version;
  // source and target come back as the host left them and savedDrawing as
  // the drawing the host reports it wrote (the user value
  // "DrawingConvertAppSavedDrawing", empty when none). False without a host.
  virtual bool ConvertByHost(CString& /*source*/, CString& /*target*/, LONG /*version*/, CString& /*savedDrawing*/) {
    return false;
  }
  // The password of a protected file a converter reads: the control's
  // password event, then its dialog. False after a cancel or without a host.
  virtual bool GetPassword(const CString& /*fileName*/, CString& /*password*/) { return false; }

 protected:
  ~KxDocumentControl() = default;
};
