#pragma once

// What figures use of the control that shows their document: its switches,
// its palette and grip settings, its view, and the events figures fire. A
// document without a control gives none, and then nothing is fired.

#include "platform/com/Dispatch.h"
#include "platform/win32/Types.h"

class KxFigureView;
class KxPalette;
class kxCmEntityColor;

// Bits of the control's action-validation flags that figures test.
inline constexpr DWORD kKxActionNoRepaint = 0x2;
inline constexpr DWORD kKxActionNoUndoRecords = 0x80;

class KxFigureControl {
 public:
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
  virtual const kxCmEntityColor& GetGripColor() const = 0;
  // Set before a partial invalidation of the view.
  virtual void SetPartialRedraw() = 0;
  // The drawing view, or null.
  virtual KxFigureView* GetView() const = 0;

 protected:
  ~KxFigureControl() = default;
};
