// A drawing with something in every table written, read into a new document
// and written again gives the same bytes, at each version whose gates change
// the body's layout; what the document shows after the read is checked once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "document/defaults/DefaultTables.h"
#include "document/layers/Layer.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "document/settings/SettingFields.h"
#include "entities/line/Line.h"
#include "tests/document/persist/BodyTestSupport.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::Bytes;
using quarn::test::LoadBody;
using quarn::test::StoreBody;
using quarn::test::ToHex;

struct Version {
  int major;
  int minor;
};

// A drawing as a user leaves it: settings away from their defaults, a layer
// "L", text style "T1" and dimension style "D1" active, a line in the Model
// layout and one in paper layout "P1", which is active and has a view of its
// own.
KxObjectRef<CQUARNDataBase> FilledDrawing(Version version) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  document->SetNativeVersion(version.major, version.minor);
  document->ChangeDescribedSetting(KxSettingNamed<u"PtMode">(), LONGLONG{3});
  document->ChangeDescribedSetting(KxSettingNamed<u"PtSize">(), 2.0);
  document->SetBasePointValue({1.0, 2.0, 3.0});
  document->SetGridMode(1);
  document->SetGridSpace({0.5, 0.5});
  document->ChangeDescribedSetting(KxSettingNamed<u"SnapMode">(), LONGLONG{1});
  document->SetSnapSpace({2.0, 2.0});
  document->ChangeDescribedSetting(KxSettingNamed<u"SnapAngle">(), 0.5);
  document->ChangeDescribedSetting(KxSettingNamed<u"SnapStyle">(), LONGLONG{1});
  document->ChangeDescribedSetting(KxSettingNamed<u"SnapIso">(), LONGLONG{2});
  document->SetSnapBase({1.0, 2.0});
  document->ChangeDescribedSetting(KxSettingNamed<u"Angbase">(), 1.5);
  document->ChangeDescribedSetting(KxSettingNamed<u"Aunits">(), LONGLONG{2});
  document->ChangeDescribedSetting(KxSettingNamed<u"Luprec">(), LONGLONG{6});
  document->ChangeDescribedSetting(KxSettingNamed<u"DefaultLineWeight">(), LONGLONG{25});
  document->ChangeDescribedSetting(KxSettingNamed<u"OrthoMode">(), LONGLONG{1});
  document->ChangeDescribedSetting(KxSettingNamed<u"LineTypeScale">(), 2.0);
  document->SetActiveColorValue(0xC3000003);
  document->SetActivePenStyle(2);
  document->GetLayers().Add(CString(u"L"));
  KxFindOrCreateTableEntry(document->GetTextStyles(), u"T1", kxTypeTextStyle, u"KXTEXTSTYLE");
  document->SetActiveTextStyle(u"T1");
  KxFindOrCreateTableEntry(document->GetDimStyles(), u"D1", kxTypeDimStyle, u"KXDIMSTYLE");
  document->SetActiveDimStyle(u"D1");
  document->GetModelEntities().Add(new CKxLine({0.0, 0.0, 0.0}, {1.0, 1.0, 0.0}));
  CKxLayOut* paper = KxDrawingTables::Of(*document).GetLayouts().Add(u"P1");
  paper->GetEntities().Add(new CKxLine({2.0, 0.0, 0.0}, {3.0, 0.5, 0.0}));
  paper->SetViewCenterValue({4.0, 5.0, 6.0});
  paper->SetViewSizeValue(20.0);
  document->SetActiveLayOut(paper);
  return document;
}

class BodyRoundTrip : public ::testing::TestWithParam<Version> {};

TEST_P(BodyRoundTrip, WriteReadWriteGivesTheSameBytes) {
  // Files before 3.3 carry no layouts: their entities are not counted in
  // the progress total either, so the read drawing writes the same total.
  auto written = FilledDrawing(GetParam());
  const Bytes first = StoreBody(*written);

  auto read = KxMakeObject<CQUARNDataBase>();
  EXPECT_EQ(0u, LoadBody(*read, first));
  EXPECT_EQ(GetParam().major, read->GetMajorVersion());
  EXPECT_EQ(GetParam().minor, read->GetMinorVersion());
  const Bytes second = StoreBody(*read);
  EXPECT_EQ(first.size(), second.size());
  const auto [a, b] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
  EXPECT_TRUE(a == first.end() && b == second.end())
      << "first difference at byte " << (a - first.begin()) << ": "
      << ToHex(std::span(first).subspan(a - first.begin(), std::min<std::size_t>(32, first.end() - a))) << " against "
      << ToHex(std::span(second).subspan(b - second.begin(), std::min<std::size_t>(32, second.end() - b)));
}

INSTANTIATE_TEST_SUITE_P(Gates, BodyRoundTrip,
                         ::testing::Values(Version{3, 1}, Version{3, 3}, Version{3, 5}, Version{3, 6}, Version{3, 8},
                                           Version{4, 0}, Version{4, 1}, Version{4, 2}, Version{4, 3}, Version{4, 4},
                                           Version{4, 5}, Version{4, 6}, Version{4, 7}, Version{5, 0}, Version{5, 1}),
                         [](const auto& info) {
                           std::string name = "V";
                           name += std::to_string(info.param.major * 10 + info.param.minor);
                           return name;
                         });

class BodyInternetRoundTrip : public ::testing::TestWithParam<Version> {};

TEST_P(BodyInternetRoundTrip, WriteReadWriteGivesTheSameBytes) {
  auto written = FilledDrawing(GetParam());
  const Bytes first = StoreBody(*written, quarn::test::Form::kInternet);
  auto read = KxMakeObject<CQUARNDataBase>();
  EXPECT_EQ(0u, LoadBody(*read, first, quarn::test::Form::kInternet));
  // The internet body sets the defaults active, whatever was stored.
  read->SetActiveLayer(u"L");
  read->SetActiveTextStyle(u"T1");
  read->SetActiveDimStyle(u"D1");
  EXPECT_EQ(ToHex(first), ToHex(StoreBody(*read, quarn::test::Form::kInternet)));
}

INSTANTIATE_TEST_SUITE_P(Gates, BodyInternetRoundTrip, ::testing::Values(Version{3, 0}, Version{3, 1}, Version{3, 3}),
                         [](const auto& info) {
                           std::string name = "V";
                           name += std::to_string(info.param.major * 10 + info.param.minor);
                           return name;
                         });

TEST(BodyRoundTripContent, A51DrawingComesBackWithItsActiveEntriesAndEntities) {
  auto written = FilledDrawing({5, 1});
  auto read = KxMakeObject<CQUARNDataBase>();
  LoadBody(*read, StoreBody(*written));

  EXPECT_EQ(CString(u"L"), read->GetActiveLayerName());
  EXPECT_EQ(CString(u"T1"), read->GetActiveTextStyleName());
  EXPECT_EQ(CString(u"D1"), read->GetActiveDimStyleName());
  EXPECT_EQ(written->GetTextStyles().GetCount(), read->GetTextStyles().GetCount());
  EXPECT_EQ(written->GetBlocks().GetCount(), read->GetBlocks().GetCount());
  EXPECT_EQ(KxDocumentSettings::Of(*written).GetValues(), KxDocumentSettings::Of(*read).GetValues());
  EXPECT_EQ(1, read->GetModelEntities().GetCount());
  EXPECT_EQ(KxDrawingTables::Of(*written).GetModelLayout().GetHandle(),
            KxDrawingTables::Of(*read).GetModelLayout().GetHandle());
  auto* paper = dynamic_cast<CKxLayOut*>(read->GetActiveLayOut());
  ASSERT_NE(nullptr, paper);
  EXPECT_EQ(CString(u"P1"), paper->GetName());
  EXPECT_EQ(1, paper->GetEntities().GetCount());
  EXPECT_EQ(20.0, paper->GetViewSize());
  EXPECT_EQ(KxDrawingTables::Of(*written).GetLineTypes().GetCount(),
            KxDrawingTables::Of(*read).GetLineTypes().GetCount());
  EXPECT_EQ(KxDrawingTables::Of(*written).GetHatchPatterns().GetCount(),
            KxDrawingTables::Of(*read).GetHatchPatterns().GetCount());
}

// A file before 3.3 carries no layouts: the paper layout and its view are
// gone, the view the body carried lands in the Model layout.
TEST(BodyRoundTripContent, A31DrawingLeavesOnlyTheModelLayout) {
  auto written = FilledDrawing({3, 1});
  auto read = KxMakeObject<CQUARNDataBase>();
  KxDrawingTables::Of(*read).GetLayouts().Add(u"OLD");
  LoadBody(*read, StoreBody(*written));
  EXPECT_EQ(0, KxDrawingTables::Of(*read).GetLayouts().GetCount());
  EXPECT_EQ(nullptr, read->GetActiveLayOut());
  EXPECT_EQ(20.0, KxDrawingTables::Of(*read).GetModelLayout().GetViewSize());
}

}  // namespace
