#pragma once

// What the file search asks of the control beyond KxDocumentControl: the
// control's main document (whose folders are searched too) and the host's
// NoFileFind event. The control implements both interfaces; the document
// finds this one by a cast, so a control without it simply has no main
// document and fires nothing.

#include "platform/com/Bstr.h"
#include "platform/win32/Types.h"

class CQUARNDataBase;

inline constexpr int kKxNoFileFindDispId = 20;

class KxFileSearchHost {
 public:
  // The document the control owns; null when it has none.
  virtual CQUARNDataBase* GetMainDocument() const = 0;
  virtual bool CanFireEvents() const = 0;
  // NoFileFind (dispatch id 20) with the control locked around the call. The
  // host may replace *fileName and sets *result: 1 found, 0 not found, any
  // other value a path that does not count as found.
  virtual void FireNoFileFind(BSTR* fileName, SHORT* result) = 0;

 protected:
  ~KxFileSearchHost() = default;
};
