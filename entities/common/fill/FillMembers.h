#pragma once

// The fill group as a closed entity holds it, with the fill members of the
// entity interfaces (the FillStyle and FillPattern runs, hatchBlock and
// hatchScale) answered by the group, the entity list's active fill and the
// group's owner services (the figure's document, undo record, modified mark,
// extended properties and colour owner):
//   class CKxArc : public CKxFigure, ..., public KxFillMembers {
//     CKxFigure& FilledFigure() final { return *this; }
// The group keeps no pointer to its figure and no owner object of its own:
// a closed entity carries one virtual-table pointer and the group's values.

#include "entities/common/fill/HatchFill.h"
#include "entities/common/fill/HatchFillOwner.h"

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

  // --- the interface members ----------------------------------------------------------
  HRESULT get_FillMode(KxConstFill* mode) const { return m_fill.get_FillMode(mode); }
  HRESULT put_FillMode(KxConstFill mode) { return m_fill.put_FillMode(mode); }
  HRESULT get_FillColor(kxColor** colour) { return m_fill.get_FillColor(colour); }
  HRESULT get_FillBkColor(kxColor** colour) { return m_fill.get_FillBkColor(colour); }
  HRESULT get_hatchBlock(BSTR* name) const { return m_fill.get_hatchBlock(name); }
  HRESULT put_hatchBlock(BSTR name) { return m_fill.put_hatchBlock(name); }
  HRESULT get_hatchScale(double* scale) const { return m_fill.get_hatchScale(scale); }
  HRESULT put_hatchScale(double scale) { return m_fill.put_hatchScale(scale); }
  HRESULT get_hatchAngle(double* angle) const { return m_fill.get_hatchAngle(angle); }
  HRESULT put_hatchAngle(double angle) { return m_fill.put_hatchAngle(angle); }
  HRESULT SetHatchPattern(kxHatchPattern* pattern) { return m_fill.SetHatchPattern(pattern); }
  HRESULT GetHatchPattern(kxHatchPattern** pattern) const { return m_fill.GetHatchPattern(pattern); }
  HRESULT get_ShowBoundary(VARIANT_BOOL* shown) const { return m_fill.get_ShowBoundary(shown); }
  HRESULT put_ShowBoundary(VARIANT_BOOL shown) { return m_fill.put_ShowBoundary(shown); }
  HRESULT get_DrawPatternMethod2(VARIANT_BOOL* second) const { return m_fill.get_DrawPatternMethod2(second); }
  HRESULT put_DrawPatternMethod2(VARIANT_BOOL second) { return m_fill.put_DrawPatternMethod2(second); }
  HRESULT get_SolidFillTransparency(LONG* transparency) const { return m_fill.get_SolidFillTransparency(transparency); }
  HRESULT put_SolidFillTransparency(LONG transparency) { return m_fill.put_SolidFillTransparency(transparency); }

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
};
