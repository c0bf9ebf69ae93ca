#pragma once

// A document for property tests: the least of the document services, with
// the code page and the modified flag visible; and a figure that counts its
// undo records and stores its extended properties as its record.

#include "core/DocumentInterface.h"
#include "core/archive/Archive.h"
#include "core/figure/Figure.h"
#include "core/xproperty/XPropertyList.h"
#include "platform/win32/CodePage.h"
#include "tests/support/PlainDocumentServices.h"

// The test programs of this folder link only the core layer, so the
// document class is theirs to define.
class CQUARNDataBase : public quarn::test::PlainDocumentServices {
 public:
  explicit CQUARNDataBase(UINT codePage = CP_ACP) : codePage(codePage) {}

  UINT GetWindowsCodePage() const override { return codePage; }
  void SetModifiedFlag(BOOL value) override { modified = value != 0; }

  UINT codePage;
  bool modified = false;
};

namespace quarn::test {

// Record: u16 tag, then the extended-property list record.
class PropertyFigure : public CKxFigure {
 public:
  static constexpr DWORD kCode = 4;  // stands in for a circle
  static inline int liveCount = 0;

  explicit PropertyFigure(WORD tag = 0) : CKxFigure(kCode, u"KXTEST"), tag(tag) { ++liveCount; }
  ~PropertyFigure() override { --liveCount; }
  static CObject* Create() { return new PropertyFigure; }

  LONG SaveUndo(int mode) override {
    ++undoRecords;
    lastUndoMode = mode;
    return 1;
  }

  void SerializeNative(CKxArchive& archive) override {
    if (archive.IsStoring()) {
      archive << tag;
    } else {
      archive >> tag;
    }
    GetXProperties().SerializeNative(archive);
  }

  WORD tag;
  int undoRecords = 0;
  int lastUndoMode = -1;
};

}  // namespace quarn::test
