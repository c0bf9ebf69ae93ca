/*
 * Checks that reporting an error returns an HRESULT derived from the code and leaves a description
 * in the thread's COM error information. The tests report first and then fetch the information
 * with GetErrorInfo, which hands it out once, so a second fetch finds nothing. The detailed form
 * is checked for its own result, its text and its greatest length.
 */
#include "core/errors/RunTimeError.h"

#include <gtest/gtest.h>

#include "platform/com/ErrorInfo.h"

namespace {

// The description the thread's error information carries; consumes it.
std::u16string TakeThreadDescription() {
  IErrorInfo* info = nullptr;
  // Without error information the marker makes the comparison fail with a readable message instead
  // of reading through a null pointer.
  if (GetErrorInfo(0, &info) != S_OK || info == nullptr) return u"<none>";
  CBstr description;
  info->GetDescription(description.out());
  // GetErrorInfo passes a reference to the caller, which has to give it back.
  info->Release();
  return description.str();
}

struct ErrorCase {
  int code;
  DWORD result;
  const char16_t* description;
};

TEST(ReportRunTimeError, PublishesTheTextAndReturnsTheCodesResult) {
  // The result is 0x80040200 plus the code, kept to the low 16 bits: 10 gives 8004020A, and for
  // -600 the sum 512 - 600 = -88 becomes FFA8 there.
  const ErrorCase cases[] = {
      {1, 0x80040201, u"\nQuarnel Run Time Error: (80040201)\nKxBlock_SetName"},
      {2, 0x80040202, u"\nQuarnel Run Time Error: (80040202)\nKxDimStyle_SetArrowName"},
      {3, 0x80040203, u"\nQuarnel Run Time Error: (80040203)\nKxDimStyle_SetTextStyle"},
      {4, 0x80040204, u"\nQuarnel Run Time Error: (80040204)\nKxDimStyle_SetStyleName"},
      {5, 0x80040205, u"\nQuarnel Run Time Error: (80040205)\nKxDimension_SetStyleName"},
      {6, 0x80040206, u"\nQuarnel Run Time Error: (80040206)\nKxFigure_SetLayerName"},
      {7, 0x80040207, u"\nQuarnel Run Time Error: (80040207)\nKxText_SetStyleName"},
      {8, 0x80040208, u"\nQuarnel Run Time Error: (80040208)\nKxLayer_SetLayerName"},
      {9, 0x80040209, u"\nQuarnel Run Time Error: (80040209)\nKxTextStyle_SetStyleName"},
      // Codes without a text end after the second line break.
      {0, 0x80040200, u"\nQuarnel Run Time Error: (80040200)\n"},
      {10, 0x8004020A, u"\nQuarnel Run Time Error: (8004020A)\n"},
      // A negative code stays inside the low bits instead of spilling into
      // the severity and facility.
      {-600, 0x8004FFA8, u"\nQuarnel Run Time Error: (8004FFA8)\n"},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(ReportRunTimeError(c.code), static_cast<HRESULT>(c.result)) << c.code;
    EXPECT_EQ(TakeThreadDescription(), c.description) << c.code;
  }
}

TEST(ReportRunTimeError, TheErrorInformationIsCollectedOnce) {
  ReportRunTimeError(KX_ERR_LAYER_SETLAYERNAME);
  IErrorInfo* info = nullptr;
  ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
  CBstr source;
  info->GetSource(source.out());
  EXPECT_TRUE(source.empty()) << "no source is set";
  info->Release();
  EXPECT_EQ(GetErrorInfo(0, &info), S_FALSE);
}

TEST(ReportRunTimeErrorDetail, DetailedForm) {
  // Code 3 gives 80040303 here, where the short form gives 80040203, so the two forms can be told
  // apart by the result.
  EXPECT_EQ(ReportRunTimeErrorDetail(3, u"kxDimstyle::TextStyle", u"no such style"), static_cast<HRESULT>(0x80040303));
  EXPECT_EQ(TakeThreadDescription(), u"\nQuarnel Run Time Error: 3(80040303)kxDimstyle::TextStyle->no such style");
}

TEST(ReportRunTimeErrorDetail, DescriptionFitsItsBuffer) {
  const std::u16string longText(1000, u'x');
  // The text alone has 1000 characters, so the whole description, heading included, is cut to 399.
  EXPECT_EQ(KxRunTimeErrorDetailDescription(1, longText, u"").size(), 399u);
}

}  // namespace
