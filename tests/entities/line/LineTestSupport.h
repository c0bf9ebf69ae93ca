#pragma once

// Helpers of the line tests: client points, a drawing with an undo stream
// whose model holds lines, and reading a point back from a VARIANT.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/DataBase.h"
#include "entities/EntityClasses.h"
#include "entities/line/Line.h"
#include "platform/com/Variant.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace quarn::test {

inline CVariant ClientPoint(double x, double y, double z) {
  CVariant point;
  PointToVariant(*point.ptr(), KxPoint3d{x, y, z});
  return point;
}

inline KxPoint3d PointOf(const VARIANT& value) {
  KxPoint3d point{-99.0, -99.0, -99.0};
  EXPECT_TRUE(VariantToPoint(value, point));
  return point;
}

inline void ExpectPoint(const KxPoint3d& actual, const KxPoint3d& expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline std::vector<std::uint8_t> FileBytes(const CUndo& undo) {
  std::ifstream in(std::filesystem::path(undo.GetFilePath().ToUtf8()), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A drawing with an undo stream; lines made by AddLine belong to its model.
class LineDrawing : public ::testing::Test {
 protected:
  LineDrawing() {
    KxRegisterEntityClasses();
    env.Set("QUARN_TEMP_DIR", temp.path().string());
    document->CreateUndoStream();
  }
  ~LineDrawing() override { document->DeleteUndoStream(); }

  // A line of the model (the list holds the creator reference).
  CKxLine* AddLine(const KxPoint3d& start, const KxPoint3d& end) {
    auto* line = new CKxLine(start, end);
    document->GetModelEntities().Add(line);
    document->SetModifiedFlag(FALSE);
    document->GetUndo()->ReleaseObjects();
    return line;
  }

  CUndo& Undo() const { return *document->GetUndo(); }

  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

}  // namespace quarn::test
