#pragma once

// Helpers of the line tests: those every entity test uses, and a drawing
// whose model holds lines.

#include "entities/line/Line.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace quarn::test {

using quarn::test::ClientPoint;
using quarn::test::ExpectPoint;
using quarn::test::FileBytes;
using quarn::test::PointOf;

// A drawing with an undo stream; lines made by AddLine belong to its model.
class LineDrawing : public quarn::test::EntityDrawing {
 protected:
  CKxLine* AddLine(const KxPoint3d& start, const KxPoint3d& end) { return AddToModel(new CKxLine(start, end)); }
};

}  // namespace quarn::test
