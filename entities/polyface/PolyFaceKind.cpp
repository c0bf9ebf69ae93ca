// The polyface kind: its maker for the entity list, beside its factory.

#include "entities/polyface/PolyFace.h"

#include "core/object/ObjectRef.h"
#include "entities/common/EntityKind.h"

namespace {

// A face list naming vertices the mesh does not have makes no mesh.
CKxFigure* MakePolyFace(const KxPolyFaceValues& values) {
  KxObjectRef<CKxPolyFace> mesh = KxMakeObject<CKxPolyFace>();
  mesh->SetDocument(values.document);
  if (values.vertexList) mesh->SetVertexList(*values.vertexList);
  if (values.faceList && !mesh->SetFaceList(*values.faceList)) return nullptr;
  return mesh.release();
}

}  // namespace

const KxEntityKind<CKxPolyFace, kxPolyface, KxPolyFaceValues> CKxPolyFace::kKind{&MakePolyFace};
