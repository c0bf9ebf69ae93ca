// The handle counter a drawing owns: reset, new handles, and raising it to
// handles met elsewhere (signed) or to a value (as it is).

#include "document/handles/DocumentHandles.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentHandles, NewHandlesCountUpFromTheReset) {
  KxDocumentHandles handles;
  handles.Reset(2);
  EXPECT_EQ(2u, handles.GetValue());
  EXPECT_EQ(CString(u"3"), handles.NewHandle(1));
  EXPECT_EQ(CString(u"3"), handles.NewHandle(0));  // nothing below one
  EXPECT_EQ(CString(u"A"), handles.NewHandle(7));
  handles.Reset(0);
  EXPECT_EQ(0u, handles.GetValue());
}

// The counter rises to a greater handle and never falls; handles compare as
// signed numbers, so one with its top bit set counts as below every other.
TEST(DocumentHandles, CorrectMaxRaisesTheCounterToGreaterHandlesOnly) {
  struct Case {
    const char16_t* handle;
    ULONGLONG after;
  };
  const Case cases[] = {{u"1F", 0x1F}, {u"A", 0x1F}, {u"1f", 0x1F}, {u"100", 0x100}, {u"8000000000000000", 0x100}};
  KxDocumentHandles handles;
  handles.Reset(16);
  for (const Case& c : cases) {
    handles.CorrectMax(c.handle);
    EXPECT_EQ(c.after, handles.GetValue()) << CString(c.handle).ToUtf8();
  }
}

TEST(DocumentHandles, TheBytesAreTheValueMostSignificantFirst) {
  KxDocumentHandles handles;
  handles.SetValue(0x0102030405060708ULL);
  const BYTE* bytes = handles.GetBytes();
  for (int i = 0; i < kKxHandleByteCount; ++i) EXPECT_EQ(i + 1, bytes[i]) << i;
  handles.GetBytes()[7] = 0x10;
  EXPECT_EQ(0x0102030405060710ULL, handles.GetValue());
}

}  // namespace
