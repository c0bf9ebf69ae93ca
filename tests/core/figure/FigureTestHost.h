/*
 * Answers the calls that figure code makes to its document, control, view, render and canvas from
 * plain public fields, which a test sets beforehand, and notes many of those calls in counters and
 * vectors to be checked afterwards. The objects are joined by raw pointers: the document leads to
 * the control, the undo stream and the entity list, the control to the view, and the view to the
 * render, which holds its canvas by value. None of these pointers owns its target, so the test
 * must keep the targets alive. They start out null, which stands for a service that is absent.
 */
#pragma once

// A document, control, view and render for figure tests. The test programs
// of this folder link only the core layer, so the document class is theirs
// to define: it offers every service a figure asks for and lets the test see
// what was asked (modified marks, registered layers, fired events, the
// invalidated rectangles and the lines drawn).

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/DocumentInterface.h"
#include "core/color/EntityColor.h"
#include "core/figure/Figure.h"
#include "core/figure/FigureControl.h"
#include "core/figure/FigureDocument.h"
#include "core/figure/FigureRender.h"
#include "core/object/ObList.h"
#include "core/undo/Undo.h"
#include "core/undo/UndoDocument.h"

// Layers are records of the document layer; here a name and its flags.
class CKxLayer {
 public:
  // Handed to the figure unchanged by GetLayerFlags of the document below.
  WORD flags = 0;
};

namespace quarn::test {

// Turns each pen movement into one string, so a test can compare a whole drawing in order:
// MoveTo(3, 4) and then LineTo(5, 4) leave "M3,4" and "L5,4" in calls.
class TestCanvas : public KxGripCanvas {
 public:
  void MoveTo(LONG x, LONG y) override { Note('M', x, y); }
  void LineTo(LONG x, LONG y) override { Note('L', x, y); }
  // The rectangle is ignored: the test decides through the field whether everything or nothing
  // counts as visible.
  bool RectVisible(const KxPixelRect&) const override { return visible; }

  bool visible = true;
  std::vector<std::string> calls;

 private:
  void Note(char kind, LONG x, LONG y) {
    char text[32];
    // %ld needs a long and LONG may be another type, hence the casts. Two 32-bit values of up to
    // 11 characters, the letter, the comma and the terminator take 25 bytes, so 32 are enough.
    std::snprintf(text, sizeof text, "%c%ld,%ld", kind, static_cast<long>(x), static_cast<long>(y));
    calls.emplace_back(text);
  }
};

class TestRender : public KxFigureRender {
 public:
  int GetRenderMode() const override { return mode; }
  bool IsPicking() const override { return picking; }
  LONG GetCurveResolution() const override { return 16; }
  double GetViewHeight() const override { return viewHeight; }
  LONG GetPixelWidth() const override { return width; }
  LONG GetPixelHeight() const override { return height; }
  LONG GetPixelOffsetX() const override { return 0; }
  LONG GetPixelOffsetY() const override { return 0; }
  KxPoint3d GetViewCenter() const override { return centre; }
  const KxMatrix& GetCurrentMatrix() const override { return matrix; }
  IDispatch* GetDispatch() override { return nullptr; }
  // Only the number of selections is kept; the colour, width and style asked for are dropped.
  void SelectPen(int, const kxCmEntityColor&, double, int) override { ++pens; }
  // The canvas is a member, so the pointer is never null and is valid as long as the render lives.
  KxGripCanvas* GetDeviceContext() override { return &canvas; }

  int mode = 2;
  bool picking = false;
  // 100 pixels show 100 units: one unit a pixel.
  double viewHeight = 100.0;
  // TestView::GetClientRect repeats this size in fixed numbers, so change both together.
  LONG width = 200;
  LONG height = 100;
  KxPoint3d centre{0.0, 0.0, 0.0};
  KxMatrix matrix;
  int pens = 0;
  TestCanvas canvas;
};

class TestView : public KxFigureView {
 public:
  void Invalidate(const KxPixelRect& rect, bool) override { invalidated.push_back(rect); }
  // The point stays as it is, which makes view coordinates equal to world coordinates.
  void WorldPointToView(KxPoint3d&) const override {}
  // Matches the defaults of TestRender: 100 units over 100 pixels give 1.0.
  double GetPixelSize() const override { return 1.0; }
  KxPoint3d GetViewCenter() const override { return {0.0, 0.0, 0.0}; }
  KxPixelRect GetClientRect() const override { return {0, 0, 200, 100}; }
  KxFigureRender* GetRender() const override { return render; }
  // Keeps the address and no reference, so an entry is good for comparison and should not be
  // followed once the figure is gone.
  void DrawGrips(CKxFigure& figure) override { gripsDrawn.push_back(&figure); }

  KxFigureRender* render = nullptr;
  std::vector<const CKxFigure*> gripsDrawn;
  std::vector<KxPixelRect> invalidated;
};

// The erase and draw events count the call and hand back the cancel value the test has chosen, so
// one class serves both the permitted and the cancelled path.
class TestControl : public KxFigureControl {
 public:
  DWORD GetActionValidates() const override { return validates; }
  WORD GetEntityEventSuppression() const override { return suppression; }
  WORD GetEntityDrawSwitch16() const override { return drawSwitch16; }
  DWORD GetEntityDrawSwitch32() const override { return 0; }
  bool CanFireEvents() const override { return canFire; }
  // A nonzero argument adds one and zero takes one away, so matched pairs bring locks back to 0.
  void LockControl(int lock) override { locks += lock ? 1 : -1; }
  void TraceEvent(LONG, const char16_t*, const char16_t* name) override { traced.emplace_back(name); }
  void FireEraseEntity(IDispatch*, SHORT* cancel) override {
    ++erases;
    // True only when exactly one lock is held at the moment of the event. A second erase
    // overwrites the answer of the first.
    lockedDuringEvent = locks == 1;
    *cancel = cancelErase;
  }
  void FireDrawEntity(IDispatch*, IDispatch*, SHORT* cancel) override {
    ++draws;
    *cancel = cancelDraw;
  }
  void FireDrawAfterEntity(IDispatch*, IDispatch*) override { ++drawsAfter; }
  bool FireEntityEvent4049(IDispatch*) override { return hostDrawsGrips; }
  KxPalette* GetPalette() const override { return nullptr; }
  SHORT GetGripSize() const override { return gripSize; }
  const kxCmEntityColor& GetGripColor() const override { return gripColour; }
  void SetPartialRedraw() override { ++partialRedraws; }
  KxFigureView* GetView() const override { return view; }
  // Returning 1 vetoes the change. Of the value only its type tag is stored, so the variant need
  // not outlive the call.
  LONG BeforeModifyHook(IDispatch* figure, LONG code, const VARIANT& value) override {
    hooks.push_back({figure, code, true, value.vt});
    return vetoModify ? 1 : 0;
  }
  LONG AfterModifyHook(IDispatch* figure, LONG code) override {
    // This hook is given no value, so VT_EMPTY merely fills the field; the false tells the entry
    // from one of BeforeModifyHook.
    hooks.push_back({figure, code, false, VT_EMPTY});
    return 1;
  }

  // One hook call, kept in the order of arrival. The figure pointer is not counted as a reference
  // and serves for comparison only.
  struct Hook {
    IDispatch* figure;
    LONG code;
    bool before;
    VARTYPE value;
  };

  DWORD validates = 0;
  WORD suppression = 0;
  WORD drawSwitch16 = 0;
  bool canFire = true;
  SHORT cancelErase = 0;
  SHORT cancelDraw = 0;
  bool hostDrawsGrips = false;
  SHORT gripSize = 6;
  kxCmEntityColor gripColour;
  KxFigureView* view = nullptr;
  int locks = 0;
  bool lockedDuringEvent = false;
  int erases = 0;
  int draws = 0;
  int drawsAfter = 0;
  int partialRedraws = 0;
  std::vector<std::u16string> traced;
  bool vetoModify = false;
  std::vector<Hook> hooks;
};

}  // namespace quarn::test

// One object plays all three document roles, which is why GetUndoDocument and GetFigureDocument
// return this.
class CQUARNDataBase : public KxDocumentInterface, public KxUndoDocument, public KxFigureDocument {
 public:
  CQUARNDataBase() = default;

  // --- KxDocumentInterface --------------------------------------------------
  CString NewHandle(int) override { return CString(std::to_string(++handles).c_str()); }
  // The handle is only noted here; the counter behind NewHandle does not move and goes on with 1,
  // 2, 3.
  void CorrectMaxHandle(const CString& handle) override { corrected.push_back(handle.ToUtf8()); }
  UINT GetWindowsCodePage() const override { return 0; }
  void ConvertToCodePage(CString&, const CKxArchive*) const override {}
  void SetModifiedFlag(BOOL value) override { modified = value != 0; }
  bool HasControl() const override { return control != nullptr; }
  void SetProgress(double fraction) override { progress.push_back(fraction); }
  LONG GetExpectedObjectCount() const override { return expectedObjects; }
  KxPalette* GetControlPalette() const override { return nullptr; }
  KxUndoDocument* GetUndoDocument() override { return this; }
  KxFigureDocument* GetFigureDocument() override { return this; }

  // --- KxUndoDocument -------------------------------------------------------
  CUndo* GetUndo() const override { return undo; }
  SHORT GetUndoLimit() const override { return undoLimit; }
  // Without a control the answer is 0, so no validation bit is set.
  DWORD GetActionValidates() const override { return control ? control->validates : 0; }
  // The call is counted even when no entity list is set, so purges tells that the purge was asked
  // for, not that something was removed.
  void ClearDeletedObjects() override {
    ++purges;
    if (entities) entities->PurgeDeleted();
  }
  void OnUndoStreamFailed(int cause) override { undoFailures.push_back(cause); }

  // --- KxFigureDocument -----------------------------------------------------
  KxFigureControl* GetFigureControl() const override { return control; }
  // Compares addresses, so a null modelLayout matches no figure.
  bool IsModelLayout(const CKxFigure& figure) const override { return &figure == modelLayout; }
  // The name must match exactly, case included. The interface wants a mutable layer from a const
  // method, hence the const_cast. Map nodes do not move, so the pointer stays valid while other
  // layers are added.
  CKxLayer* FindLayer(const CString& name) const override {
    const auto found = layers.find(name.ToUtf8());
    return found == layers.end() ? nullptr : const_cast<CKxLayer*>(&found->second);
  }
  WORD GetLayerFlags(const CKxLayer& layer) const override { return layer.flags; }
  const KxSharedName* FindLayerNameText(const CString& /*name*/) const override { return nullptr; }
  void RegisterLayer(const CString& name) override { registered.push_back(name.ToUtf8()); }
  // The object that asks is left out, and holders that are not a CKxPrimary are skipped. With
  // holders "2A" and "10", "2a" asked for by the second is held, while "10" asked for by the
  // second is free.
  bool IsHandleHeld(const CString& handle, const CKxObject& except) const override {
    for (const CKxObject* holder : handleHolders) {
      const auto* primary = dynamic_cast<const CKxPrimary*>(holder);
      if (holder != &except && primary && primary->GetHandle().CompareNoCase(handle.GetString()) == 0) return true;
    }
    return false;
  }
  // Succeeds even if the test has not filled viewBox.
  bool GetActiveViewExtents(C_extents& box) const override {
    box = viewBox;
    return true;
  }
  void TransformToActiveView(C_extents&) const override {}

  bool modified = false;
  int handles = 0;
  std::vector<std::string> corrected;
  std::vector<double> progress;
  LONG expectedObjects = 0;
  // Null means that there is no stream to record into.
  CUndo* undo = nullptr;
  SHORT undoLimit = 5;
  int purges = 0;
  std::vector<int> undoFailures;
  // Must be set by the test for ClearDeletedObjects to reach the erased figures.
  CKxObList* entities = nullptr;
  quarn::test::TestControl* control = nullptr;
  const CKxFigure* modelLayout = nullptr;
  // Layer "0" exists from the start; a test that needs another one has to insert it.
  std::map<std::string, CKxLayer> layers{{"0", CKxLayer{}}};
  std::vector<std::string> registered;
  // The objects whose handles count as taken.
  std::vector<const CKxObject*> handleHolders;
  C_extents viewBox;
};
