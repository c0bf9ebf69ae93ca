#pragma once

// A small figure for list tests: a tag as its record, a box of its own, and
// a count of the live instances so that tests see which ones were freed.

#include "core/archive/Archive.h"
#include "core/figure/Figure.h"

namespace quarn::test {

class TestFigure : public CKxFigure {
 public:
  static constexpr DWORD kCode = 7;
  static inline int liveCount = 0;

  explicit TestFigure(WORD tag = 0) : CKxFigure(kCode, u"KXTEST"), m_tag(tag) { ++liveCount; }
  ~TestFigure() override { --liveCount; }

  static CObject* Create() { return new TestFigure; }

  // Record: u16 tag, then the handle.
  void SerializeNative(CKxArchive& archive) override {
    if (archive.IsStoring()) {
      archive << m_tag << GetHandle();
    } else {
      CString handle;
      archive >> m_tag >> handle;
      SetHandleText(handle);
    }
  }
  // Internet record: the tag only.
  void SerializeInternet(CKxArchive& archive) override {
    if (archive.IsStoring()) {
      archive << m_tag;
    } else {
      archive >> m_tag;
    }
  }

  BOOL GetExtents(C_extents& box, BOOL /*filter*/) override {
    box = m_box;
    return box.IsEmpty() ? FALSE : TRUE;
  }

  WORD m_tag;
  C_extents m_box;
};

}  // namespace quarn::test
