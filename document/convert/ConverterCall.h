#pragma once

// The frame around every call into a converter library: the callbacks act on
// the calling document's control, the C runtime formats numbers with "." for
// the call (the thread's own locale, so the process locale never changes),
// and an exception out of the library is a failed call.

#include <clocale>
#include <string>
#include <utility>

#include "document/convert/ConverterEntries.h"
#include "platform/mfc/String.h"

class KxDocumentControl;

class KxConverterCall {
 public:
  explicit KxConverterCall(KxDocumentControl* control);
  ~KxConverterCall();
  KxConverterCall(const KxConverterCall&) = delete;
  KxConverterCall& operator=(const KxConverterCall&) = delete;

  // result of entry(arguments...), or failed when it throws.
  template <class Result, class Entry, class... Arguments>
  Result Run(Result failed, Entry* entry, Arguments&&... arguments) {
    if (!entry) return failed;
    try {
      return entry(std::forward<Arguments>(arguments)...);
    } catch (...) {
      return failed;
    }
  }

  static KxConverterProgress* Progress();
  static KxConverterPassword* Password();

 private:
  KxDocumentControl* m_previousControl;
  locale_t m_neutral = nullptr;
  locale_t m_previousLocale = nullptr;
};

// path in the thread's ANSI code page, as the libraries take it; false when
// it cannot be converted.
bool KxConverterPath(const CString& path, std::string& ansi);
