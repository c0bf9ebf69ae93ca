// The 3dface kind: its maker for the entity list, beside its factory.

#include "entities/face3d/3DFace.h"

#include "entities/common/EntityKind.h"

namespace {

CKxFigure* Make3DFace(const Kx3DFaceValues& values) {
  auto* face = new CKx3DFace;
  face->SetDocument(values.document);
  if (values.vertexList) face->SetVertexList(*values.vertexList);
  return face;
}

}  // namespace

const KxEntityKind<CKx3DFace, kx3DFace, Kx3DFaceValues> CKx3DFace::kKind{&Make3DFace};
