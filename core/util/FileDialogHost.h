#pragma once

// What the file-dialog helpers need of the control that hosts them: the host
// may replace the dialog filters and accept further file kinds through control
// events. The control implements this; the helpers take it as a pointer that
// may be null (no control, no events).

#include "platform/com/Bstr.h"
#include "platform/com/Dispatch.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

inline constexpr DISPID kKxEventGetOpenFileFilterFormat = 5054;
inline constexpr DISPID kKxEventIsValidOpenFormat = 5055;
inline constexpr DISPID kKxEventGetSaveFileFilterFormat = 5058;
inline constexpr LONG kKxEventTraceCode = 111111;

class KxFileDialogHost {
 public:
  virtual ~KxFileDialogHost() = default;

  // Empties every result value the host may set from an event handler.
  virtual void ClearResultValues() = 0;
  virtual BOOL CanFireEvents() = 0;
  virtual void TraceEvent(LONG code, const CString& className, const CString& eventName) = 0;
  virtual void LockControl(BOOL lock) = 0;

  // Fires 5054 (open) or 5058 (save); the handler may replace *filter.
  virtual void FireFileFilterEvent(DISPID id, BSTR* filter) = 0;
  // Fires 5055; the handler may set *accept.
  virtual void FireIsValidOpenFormat(BSTR* extension, SHORT* accept) = 0;

  // A copy of result value index, which the caller frees, when it holds a
  // string; *value is left as it is otherwise.
  virtual void GetResultValue(int index, BSTR* value) = 0;
  // The integer value of result value index when it holds a string; *value is
  // left as it is otherwise.
  virtual void GetResultString(int index, SHORT* value) = 0;
};

// Which converter modules are loaded: their file kinds exist only while they are.
struct KxConverterModules {
  bool dwg = false;
  bool dgn = false;
};
