#pragma once

// Families of a hatch record, decoded for the table tests.

#include <gtest/gtest.h>

#include <vector>

#include "document/tables/HatchFamily.h"
#include "document/tables/HatchPatternTable.h"

namespace quarn::test {

inline std::vector<KxHatchLineFamily> FamiliesOf(const std::vector<BYTE>& data, int lineCount) {
  std::vector<KxHatchLineFamily> families;
  EXPECT_TRUE(KxDecodeHatchFamilies(data, lineCount, families)) << "data is not " << lineCount << " families";
  return families;
}

inline std::vector<KxHatchLineFamily> FamiliesOf(const KxHatchPatternRecord& record) {
  return FamiliesOf(record.data, record.lineCount);
}

}  // namespace quarn::test
