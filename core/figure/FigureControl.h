#pragma once

// What figures use of the control that shows their document: its switches,
// its palette and grip settings, its view, and the events figures fire. A
// document without a control gives none, and then nothing is fired.

#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "platform/win32/Types.h"

class KxFigureView;
class KxPalette;
class kxCmEntityColor;

// Bits of the control's action-validation flags that figures test.
inline constexpr DWORD kKxActionNoRepaint = 0x2;
inline constexpr DWORD kKxActionNoUndoRecords = 0x80;

// The modify code of a client's transformation (BeforeModifyHook).
inline constexpr LONG kKxModifyTransform = 312;

class KxFigureControl {
 public:
  static constexpr SHORT kDefaultPickBoxSize = 10;

  virtual DWORD GetActionValidates() const = 0;
  // Nonzero suppresses the erase event.
  virtual WORD GetEntityEventSuppression() const = 0;
  // Both zero let the entity draw events fire.
  virtual WORD GetEntityDrawSwitch16() const = 0;
  virtual DWORD GetEntityDrawSwitch32() const = 0;

  virtual bool CanFireEvents() const = 0;
  virtual void LockControl(int lock) = 0;
  virtual void TraceEvent(LONG code, const char16_t* className, const char16_t* eventName) = 0;
  // Dispatch id 23: (entity, cancel flag by reference).
  virtual void FireEraseEntity(IDispatch* entity, SHORT* cancel) = 0;
  // Dispatch id 5: (render, entity, cancel flag by reference).
  virtual void FireDrawEntity(IDispatch* render, IDispatch* entity, SHORT* cancel) = 0;
  // Dispatch id 6: (render, entity).
  virtual void FireDrawAfterEntity(IDispatch* render, IDispatch* entity) = 0;
  // Event 4049; true when the host took over drawing the figure's grips.
  virtual bool FireEntityEvent4049(IDispatch* figure) = 0;

  virtual KxPalette* GetPalette() const = 0;
  virtual SHORT GetGripSize() const = 0;
  // The side of the pick box around the cursor, in pixels.
  virtual SHORT GetPickBoxSize() const { return kDefaultPickBoxSize; }
  virtual const kxCmEntityColor& GetGripColor() const = 0;
  // Set before a partial invalidation of the view.
  virtual void SetPartialRedraw() = 0;
  // The drawing view, or null.
  virtual KxFigureView* GetView() const = 0;

  // Around a change a client makes to figure: the before hook may veto it
  // (1) and the after hook hears of a change that happened. code: what
  // changes (312 a transformation); value: the new value, or empty. Nobody
  // vetoes here.
  virtual LONG BeforeModifyHook(IDispatch* /*figure*/, LONG /*code*/, const VARIANT& /*value*/) { return 0; }
  virtual LONG AfterModifyHook(IDispatch* /*figure*/, LONG /*code*/) { return 1; }

 protected:
  ~KxFigureControl() = default;
};
