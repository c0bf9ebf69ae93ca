#pragma once

// The fill group as a closed entity holds it, with the fill members of the
// entity interfaces (the FillStyle, FillHatch, FillAngle and FillPattern
// blocks) answered by the group itself, the entity list's active fill and
// the group's owner services (the figure's document, undo record, modified
// mark, extended properties and colour owner):
//   class CKxArc : public CKxFigure, ..., public KxFillMembers {
//     CKxFigure& FilledFigure() final { return *this; }
// The group keeps no pointer to its figure and no owner object of its own:
// a closed entity carries one virtual-table pointer and the group's values.

#include "entities/common/fill/HatchFill.h"
#include "entities/common/fill/HatchFillOwner.h"
#include "typelib/generated/fill.h"

class CKxFigure;

class KxFillMembers : public KxHatchFillOwner {
 public:
  KxFillMembers() = default;
  KxFillMembers(const KxFillMembers&) = delete;
  KxFillMembers& operator=(const KxFillMembers&) = delete;

  KxHatchFill& Fill() { return m_fill; }
  const KxHatchFill& Fill() const { return m_fill; }

  void SetFillSettings(WORD fillMode, const kxCmEntityColor* fillColor, const kxCmEntityColor* fillBkColor) override {
    m_fill.SetFillSettings(fillMode, fillColor, fillBkColor);
  }

  // --- the owner services: the figure's own -----------------------------------------
  KxDocumentInterface* GetFillDocument() const final;
  void RecordFillChange() final;
  void MarkFillModified() final;
  CKxXPropertyList& GetFillXProperties() const final;
  KxColorOwner& GetFillColorOwner() final;

 protected:
  ~KxFillMembers() = default;
  // The figure that holds the group: the kind itself.
  virtual CKxFigure& FilledFigure() = 0;

 private:
  const CKxFigure& Figure() const { return const_cast<KxFillMembers&>(*this).FilledFigure(); }

  KxHatchFill m_fill{*this};

 public:
  // The group's own members answer the fill blocks of the kind's interface,
  // unless the kind declares one itself (the image's ShowBoundary).
  using MembersAnsweredBy = KxMembersAnsweredBy<&KxFillMembers::m_fill, FillStyle_Members, FillHatch_Members,
                                                FillAngle_Members, FillPattern_Members>;
};
