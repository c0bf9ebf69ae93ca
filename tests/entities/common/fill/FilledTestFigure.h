#pragma once

// A closed entity of the tests' own: a figure holding the fill group the
// way arcs, circles and the other closed entities do (KxFillMembers),
// calling it from each of its records, its undo record, Transformby, Clone
// and AddBlocks.

#include "core/archive/Archive.h"
#include "core/convert/EcsPoints.h"
#include "core/figure/Figure.h"
#include "core/object/ObjectFactory.h"
#include "core/undo/Undo.h"
#include "entities/common/fill/FillMembers.h"

namespace quarn::test {

class FilledTestFigure : public CKxFigure, public KxFillMembers {
 public:
  // The code the tests register the figure under (the rectangle's: a suite
  // that registers it reads its own records back in the rectangle's place).
  static constexpr DWORD kTypeCode = kxTypeRect;

  FilledTestFigure() : CKxFigure(kTypeCode, u"KXFILLEDTEST") {}

  static CObject* Create() { return new FilledTestFigure; }

  void SerializeNative(CKxArchive& archive) override {
    CKxFigure::SerializeNative(archive);
    Fill().SerializeNative(archive, KxHatchNameGate::kAfter1_10);
  }
  void SerializeInternet(CKxArchive& archive) override {
    CKxFigure::SerializeInternet(archive);
    Fill().SerializeInternet(archive);
  }
  using CKxFigure::ReadUndo;
  using CKxFigure::SaveUndo;
  LONG SaveUndo(CUndo* undo, int mode) override {
    if (!CKxFigure::SaveUndo(undo, mode)) return 0;
    if (mode >= static_cast<int>(kUndoModified)) Fill().WriteUndo(*undo);
    return 1;
  }
  bool ReadUndo(CUndo* undo, int mode) override {
    if (!undo || !CKxFigure::ReadUndo(undo, mode)) return false;
    return mode < static_cast<int>(kUndoModified) || Fill().ReadUndo(*undo);
  }
  void Transformby(const KxMatrix& m, int flag) override {
    if (KxMatrix::Classify(m) == 0) return;
    const KxEcsFrame frame = KxCalcEcsPoints(GetExtrusion(), m, 0.0, 0.0, 0.0);
    Fill().Transformby(m, frame);
    CKxFigure::Transformby(m, flag);
  }
  CKxFigure* Clone() override {
    auto* clone = new FilledTestFigure;
    clone->CopyProperties(this);
    clone->Fill().CopyFrom(Fill());
    return clone;
  }
  LONG AddBlocks(CKxObList* target) override { return Fill().AddBlocks(target); }

 protected:
  CKxFigure& FilledFigure() final { return *this; }
};

}  // namespace quarn::test
