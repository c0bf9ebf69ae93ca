#pragma once

// Document services that do nothing: no handles, no code page, no control,
// no palette. A test derives from it and overrides only what it watches.

#include "core/DocumentInterface.h"

namespace quarn::test {

class PlainDocumentServices : public KxDocumentInterface {
 public:
  PlainDocumentServices() = default;

  CString NewHandle(int) override { return CString(u"1"); }
  void CorrectMaxHandle(const CString&) override {}
  UINT GetWindowsCodePage() const override { return 0; }
  void ConvertToCodePage(CString&, const CKxArchive*) const override {}
  void SetModifiedFlag(BOOL) override {}
  bool HasControl() const override { return false; }
  void SetProgress(double) override {}
  LONG GetExpectedObjectCount() const override { return 0; }
  KxPalette* GetControlPalette() const override { return nullptr; }
};

}  // namespace quarn::test
