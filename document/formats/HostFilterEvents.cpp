/*
 * Fires the file dialog events at the host and collects its answers. Result values are cleared
 * before the event and read after it, so an answer left by an earlier event cannot pass for this
 * one. When the control cannot fire events, the event is skipped but the result values are still
 * read.
 */
#include "document/formats/HostFilterEvents.h"

#include <string_view>

namespace {

// A BSTR handed to an event by reference: the handler may replace it, and
// whatever it holds afterwards is freed once, here.
struct EventString {
  // The explicit length keeps embedded nulls, which the filter text may hold.
  explicit EventString(const CString& text)
      : value(SysAllocStringLen(text.GetString(), static_cast<UINT>(text.GetLength()))) {}
  ~EventString() { SysFreeString(value); }
  EventString(const EventString&) = delete;
  EventString& operator=(const EventString&) = delete;
  // A handler may leave null here; SysStringLen gives 0 for it, so the view is empty.
  std::u16string_view view() const { return {value ? value : u"", SysStringLen(value)}; }
  BSTR value;
};

// Locks the control for the time an event runs, also when the handler throws.
class ControlLock {
 public:
  explicit ControlLock(KxFileDialogHost& control) : control_(control) { control_.LockControl(TRUE); }
  ~ControlLock() { control_.LockControl(FALSE); }
  ControlLock(const ControlLock&) = delete;
  ControlLock& operator=(const ControlLock&) = delete;

 private:
  KxFileDialogHost& control_;
};

CString AskHostForFilter(KxFileDialogHost& control, const CString& filter, DISPID event, const char16_t* eventName) {
  EventString argument(filter);
  control.ClearResultValues();
  if (control.CanFireEvents()) {
    control.TraceEvent(kKxEventTraceCode, u"CQUARN4Ctrl", eventName);
    // The inner block ends the lock before the result values are read.
    ControlLock lock(control);
    control.FireFileFilterEvent(event, &argument.value);
  }
  CBstr result;
  control.GetResultValue(0, result.out());
  // Null means no answer, while an empty string that is not null still replaces the filter.
  if (result.get() != nullptr) return CString(result.view());
  // Without an event this is the filter as it was passed in.
  return CString(argument.view());
}

}  // namespace

CString KxOfferOpenFilterToHost(KxFileDialogHost& control, const CString& filter) {
  return AskHostForFilter(control, filter, kKxEventGetOpenFileFilterFormat, u"FireGetOpenFileFilterFormat");
}

CString KxOfferSaveFilterToHost(KxFileDialogHost& control, const CString& filter) {
  return AskHostForFilter(control, filter, kKxEventGetSaveFileFilterFormat, u"FireGetSaveFileFilterFormat");
}

BOOL KxAskHostToAcceptOpenFormat(KxFileDialogHost& control, const CString& extension) {
  SHORT accept = 0;
  control.ClearResultValues();
  if (control.CanFireEvents()) {
    control.TraceEvent(kKxEventTraceCode, u"CQUARN4Ctrl", u"FireIsvalidOpenFormat");
    EventString argument(extension);
    ControlLock lock(control);
    // Only accept is read back; a change the handler makes to the extension text is dropped.
    control.FireIsValidOpenFormat(&argument.value, &accept);
  }
  control.GetResultString(1, &accept);
  return accept != 0 ? TRUE : FALSE;
}
