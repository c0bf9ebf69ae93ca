#pragma once

// Helpers of the entity tests: client points, reading a point back from a
// VARIANT, the bytes of an undo stream, and a drawing with an undo stream
// whose model holds the entities a test adds.

#include <gtest/gtest.h>

#include <cstdint>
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

// A drawing with an undo stream and the module's entity classes registered.
class EntityDrawing : public ::testing::Test {
 protected:
  EntityDrawing() {
    KxRegisterEntityClasses();
    env.Set("QUARN_TEMP_DIR", temp.path().string());
    document->CreateUndoStream();
  }
  ~EntityDrawing() override { document->DeleteUndoStream(); }

  // entity joins the model (the list takes the creator reference); the
  // drawing then starts unmodified with an empty undo stream.
  template <class Entity>
  Entity* AddToModel(Entity* entity) {
    document->GetModelEntities().Add(entity);
    document->SetModifiedFlag(FALSE);
    document->GetUndo()->ReleaseObjects();
    return entity;
  }

  CUndo& Undo() const { return *document->GetUndo(); }

  TempDir temp;
  ScopedEnvironment env;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

}  // namespace quarn::test
