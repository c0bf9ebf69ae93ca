#pragma once

// Helpers of the fill-group tests: an owner that counts what the group asks
// of it, a sample group and its record fixtures, and the families of a copy.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/color/ColorOwner.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "core/xproperty/XPropertyList.h"
#include "document/DataBase.h"
#include "document/tables/HatchFamily.h"
#include "entities/common/fill/HatchFill.h"
#include "entities/common/fill/HatchFillOwner.h"

namespace quarn::test {

class AllowingColorOwner final : public KxColorOwner {
 public:
  bool HasDocumentAndHandle() const override { return false; }
  bool AllowColorChange(kxCmEntityColor* /*colour*/) override { return true; }
};

// Counts undo records and modified marks; onRecord runs at each undo record,
// so a test can see the group as it was before the change.
class TestFillOwner final : public KxHatchFillOwner {
 public:
  // The group alone is under test: no document hands it settings.
  void SetFillSettings(WORD /*fillMode*/, const kxCmEntityColor* /*fillColor*/,
                       const kxCmEntityColor* /*fillBkColor*/) override {}
  KxDocumentInterface* GetFillDocument() const override { return document; }
  void RecordFillChange() override {
    ++undoRecords;
    if (onRecord) onRecord();
  }
  void MarkFillModified() override { ++modifiedMarks; }
  CKxXPropertyList& GetFillXProperties() const override { return *xProperties; }
  KxColorOwner& GetFillColorOwner() override { return colourOwner; }

  CQUARNDataBase* document = nullptr;
  int undoRecords = 0;
  int modifiedMarks = 0;
  std::function<void()> onRecord;
  KxObjectRef<CKxXPropertyList> xProperties = KxMakeObject<CKxXPropertyList>();
  AllowingColorOwner colourOwner;
};

inline std::vector<KxHatchLineFamily> FamiliesOf(const KxHatchFill& fill) {
  std::vector<KxHatchLineFamily> families;
  EXPECT_TRUE(KxDecodeHatchFamilies(fill.GetPattern(), fill.GetFamilyCount(), families))
      << "the copy is not " << fill.GetFamilyCount() << " families";
  return families;
}

inline std::vector<BYTE> Packed(std::initializer_list<KxHatchLineFamily> families) {
  std::vector<BYTE> data;
  for (const KxHatchLineFamily& family : families) KxAppendHatchFamily(data, family);
  return data;
}

inline void ExpectFamily(const KxHatchLineFamily& actual, const KxHatchLineFamily& expected, double tolerance) {
  EXPECT_NEAR(actual.angle, expected.angle, tolerance);
  EXPECT_NEAR(actual.originX, expected.originX, tolerance);
  EXPECT_NEAR(actual.originY, expected.originY, tolerance);
  EXPECT_NEAR(actual.offsetX, expected.offsetX, tolerance);
  EXPECT_NEAR(actual.offsetY, expected.offsetY, tolerance);
  ASSERT_EQ(actual.dashes.size(), expected.dashes.size());
  for (std::size_t i = 0; i < actual.dashes.size(); ++i) EXPECT_NEAR(actual.dashes[i], expected.dashes[i], tolerance);
}

// A pattern record named "ANSI" with one family: angle 0, origin (1, 0),
// offset (0, 2), one dash 0.5.
inline KxHatchPatternRecord SampleRecord() {
  KxHatchPatternRecord record;
  record.SetName(CString(u"ANSI"));
  record.lineCount = 1;
  record.data = Packed({KxHatchLineFamily{0.0, 1.0, 0.0, 0.0, 2.0, {0.5}}});
  return record;
}

// The sample group: word 76 (a named pattern, boundary hidden), fill colour
// index 1, background index 5, name "ANSI", scale 2, angle 0, and the copy
// of SampleRecord at scale 2: origin (2, 0), offset (0, 4), dash 1.
inline void MakeSample(KxHatchFill& fill) {
  fill.SetFillMode(64);
  fill.FillColor().SetColorIndex(1);
  fill.FillBkColor().SetColorIndex(5);
  fill.SetHatchScale(2.0);
  fill.SetHatchPattern(SampleRecord());
}

inline const KxHatchLineFamily kSampleCopy{0.0, 2.0, 0.0, 0.0, 4.0, {1.0}};

}  // namespace quarn::test
