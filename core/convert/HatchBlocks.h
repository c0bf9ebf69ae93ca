#pragma once

// What making a hatch block needs of the layers above core: the fill group
// of the closed entities, the drawing unit's fill generation, and the block
// and insert classes. The annotation layer installs them at start-up
// (KxSetHatchBlockServices); until it has, no figure gives a hatch block.
// CKxFigure::FillWithHatchBlock and CKxObList::ExplodeHatchesToBlocks are
// built on them (HatchBlocks.cpp).

class CKxFigure;
class CKxObList;
class CKxPrimary;
class CString;

struct KxHatchBlockServices {
  // The figure's fill-mode word; 0 for a figure without the fill group.
  int (*fillMode)(const CKxFigure& figure) = nullptr;
  // A polyline's vertex count; 0 for any other figure.
  int (*vertexCount)(const CKxFigure& figure) = nullptr;
  // The fill-mode word := 0, without undo record or modified mark.
  void (*switchOffFill)(CKxFigure& figure) = nullptr;
  // The fill as separate entities appended to out (owning appends); the
  // arguments of KxFillPatternProvider. Nonzero when anything was made.
  int (*generateFill)(double precision, double minimumLength, int resolution, CKxFigure& figure,
                      CKxObList& out) = nullptr;
  // A new free block of that name, its one reference for the caller.
  CKxFigure* (*makeBlock)(const CString& name) = nullptr;
  // A new free insert of block (its name only), its one reference for the caller.
  CKxFigure* (*makeInsert)(const CKxFigure& block) = nullptr;
};

// Replaces the installed services (members left null make no hatch block).
void KxSetHatchBlockServices(const KxHatchBlockServices& services);
const KxHatchBlockServices& KxGetHatchBlockServices();

// Every node of from goes to the tail of to (plain appends, to becoming its
// owner), which takes over the references from held; from is left empty.
void KxMoveMembersToTail(CKxObList& from, CKxObList& to);

// The marker of hatch blocks and their inserts: the extended property
// "KXHATCH_" with group code 1071 and value 1, without undo record or
// modified mark.
void KxMarkHatchObject(CKxPrimary& object);
