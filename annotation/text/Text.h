#pragma once

// CKxText: the single-line text entity. One string, stored with its control
// codes, drawn in a text style (named, looked up in the document's table) at
// an insertion point with a height, a rotation about the extrusion axis, a
// width factor, generation flags (2 backward, 4 upside down) and a
// horizontal and vertical justification. Aligned (103) and fit (105) texts
// run from the insertion point to the alignment point: their rotation, and
// the height (aligned) or the width factor (fit), follow from the two
// points, and their vertical justification is the baseline. Object-type
// code 9.
//
// The text box -- the four corners of the laid-out string in the object
// plane -- is a cache refreshed by GetExtents while the cached extents are
// dirty; it is never stored.

#include <vector>

#include "annotation/textlayout/TextDraw.h"
#include "core/figure/FigureOverrides.h"
#include "core/geometry/Point3d.h"
#include "document/entities/EntitySettingsTargets.h"
#include "document/selection/FilterSubjects.h"
#include "entities/common/TableFigure.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"
#include "typelib/generated/text.h"

class CKxTextStyle;
class CQUARNDataBase;

class CKxText : public KxTableFigure<CKxText>, public KxStyledTextEntity, public KxStyledFigure {
  DECLARE_DYNCREATE(CKxText)

 public:
  static constexpr DWORD kTypeCode = kxTypeText;
  static const KxEntityKind<CKxText, kxText, KxTextValues> kKind;

  // Justification: KxConstHorJust and KxConstVerJust; generation flags:
  // kKxTextBackward and kKxTextUpsideDown (TextDraw.h).
  using TextBox = KxTextBox;

  // An empty string in "STANDARD" at the origin: height 1, width factor 1,
  // rotation 0, left and bottom justified, flags 0.
  CKxText();
  CKxText(const KxPoint3d& insertion, const CString& textString);
  ~CKxText() override;

  // --- records ------------------------------------------------------------------
  // Insertion point (z from 2.0 in the native record), height, rotation,
  // the string and the style name (in the drawing's code page natively),
  // both justifications; from 3.8 the flag, the width factor (8 bytes at
  // every version natively) and the alignment point. A negative height is
  // written and read as 1.0. The undo record holds the same fields in the
  // same order.
  static const KxFieldTable<CKxText>& StoredFields();

  // --- the figure contract ------------------------------------------------------
  // IsInsideClip: true without clips in force, else whether a box corner
  // survives them.
  // GetExtents: the box of the laid-out text, widened by the thickness and
  // half the pen width; 0 (box untouched) for an empty or blank display
  // string, a text without a document or an unresolved style.
  // Transformby: the points move; height, width factor, rotation and the
  // mirror flags follow the matrix; a mirror without scaling in a drawing
  // whose mirror-text setting is 0 keeps the text readable.
  // GetLength, GetArea: 0.
  // GetGripPoints: the insertion point, and the alignment point of aligned
  // and fit texts (unless the host answers the grip event).
  // GetOsnapPoints: the insertion point for the insert snap only.
  KX_FIGURE_GEOMETRY_OVERRIDES;
  // The figure's update, then aligned and fit texts derived again.
  void Update() override;
  bool NeedsUpdate() const override { return true; }
  // A new aligned or fit text of the entity list's settings gets its
  // alignment point at the end of its present length.
  void OnJoinOwningList(CKxObList* list) override;
  // Shape fonts: the glyph strokes as polylines; TrueType faces: one solid
  // polyhatch of the glyph outlines. Nothing without a document, a style,
  // extents or glyphs, and then the text stays whatever keep says.
  void Explode(CKxObList& target, LONG keep, LONG addToOwner) override;
  // The style joins target (a clone into a table that owns its members)
  // unless a style of that name is there; 0 when the style does not resolve.
  LONG AddStyles(CKxObList* target) override;
  // Re-derives aligned and fit texts from the two points; an attribute
  // overrides it.
  virtual void UpdateAlignment();

  // --- what the text is drawn with ------------------------------------------------
  // The document's style of the text's style name; null without either.
  // Looked up each time, so that no erased or purged style is held.
  CKxTextStyle* ResolveStyle() const;
  // The stored height; 0 takes the style's; a result that is not positive is 1.
  double GetEffectiveHeight() const;
  // Without a style the text's own flags; with one, backward and upside
  // down each when the text or the style sets it.
  WORD GetGenerationFlags() const;
  // The string as displayed: control codes converted with the document's
  // code page.
  CString GetDisplayString(const CString& text) const;
  // The string this kind draws: its text string (an attribute's differs).
  virtual CString GetDrawnString() const { return m_textString; }
  // The face a TrueType style measures and draws with: its font name as the
  // document's installed fonts write it, "Arial" when they do not list it.
  CString GetFaceName(const CKxTextStyle& style) const;
  // The corners of the last measurement (object coordinates).
  const TextBox& GetTextBox() const { return m_box; }

  // --- fields ---------------------------------------------------------------------
  const KxPoint3d& GetInsertionPoint() const { return m_insertion; }
  const KxPoint3d& GetAlignmentPoint() const { return m_alignment; }
  double GetHeight() const { return m_height; }
  double GetRotation() const { return m_rotation; }
  double GetWidthFactor() const { return m_widthFactor; }
  WORD GetFlag() const { return m_flag; }
  WORD GetHorJustify() const { return m_horJustify; }
  WORD GetVerJustify() const { return m_verJustify; }
  const CString& GetStyleName() const { return m_styleName; }
  const CString& GetTextString() const { return m_textString; }
  bool IsAlignedOrFit() const { return m_horJustify == KxTextHorAligned || m_horJustify == KxTextHorFit; }

  // Field stores without undo record or modified mark (loaders, makers,
  // geometry); the cached box is marked dirty.
  void SetInsertionPointValue(const KxPoint3d& point);
  void SetAlignmentPointValue(const KxPoint3d& point);
  void SetHeightValue(double height);
  void SetRotationValue(double rotation);
  void SetWidthFactorValue(double factor);
  void SetFlagValue(WORD flag);
  void SetHorJustifyValue(WORD value);
  void SetVerJustifyValue(WORD value);
  void SetStyleNameValue(const CString& name);
  void SetTextStringValue(const CString& text);

  // --- client setters: refusals first, then the undo record ----------------------
  // A VARIANT that holds no finite point is ignored (no undo record, no
  // modified mark).
  void SetInsertionPoint(const VARIANT& point);
  void SetAlignmentPoint(const VARIANT& point);
  // Not finite: refused. Aligned texts derive their height: ignored; a
  // negative one is ignored too.
  void SetHeight(double height);
  // Not finite: refused. Ignored for aligned and fit texts.
  void SetRotation(double rotation);
  // Not finite: refused. Ignored for fit texts; stored as its absolute
  // value, 0 as 1.
  void SetWidthFactor(double factor);
  void SetFlag(WORD flag);
  void SetTextString(const CString& text);
  // A value outside KxConstHorJust (KxConstVerJust) is refused. Switching to
  // aligned or fit puts the alignment point at the text's present length.
  void SetHorJustify(WORD value);
  void SetVerJustify(WORD value);
  // The same name in another case changes nothing. In the document a
  // control shows, a name the style table lacks is refused with run-time
  // error 7.
  HRESULT SetStyleName(const CString& name);

  // --- KxStyledTextEntity: the entity list's settings for a new text ---------------
  void SetTextStyle(CKxObject* style, const CString& styleName) override;
  void SetTextHeight(double height) override;
  void SetTextJustify(WORD horJustify, WORD verJustify) override;

  // --- KxStyledFigure: the selection filter's text-style criterion -----------------
  CString GetFilterStyleName() const override { return m_styleName; }

  // --- kxText: the other members are the fields' getters and the client setters --
  void get_InsertionPoint(VARIANT& out) const;
  // Twelve doubles: x, y, 0 of corners 0 to 3; empty without a document.
  void GetTextBox(VARIANT& out);
  void get_AlignmentPoint(VARIANT& out) const;

 protected:
  // Measures the box into m_box and the extents into kept: false (box
  // zeroed, extents empty) when the text cannot be measured.
  bool MeasureExtents(C_extents& kept);
  // Stores the alignment point and, for aligned and fit texts, derives the
  // rotation and the height or width factor from the two points.
  void ApplyAlignmentPoint(const KxPoint3d& point);

 private:
  void AfterFieldsRead() override;
  void AfterUndoRead() override;
  // The distance from box corner 0 to corner 1 after a fresh measurement;
  // 1 when it is 0.
  double MeasuredWidth();
  // The alignment point at the end of the text's present length along its
  // rotation; the vertical justification the baseline.
  void PlaceAlignmentAtPresentEnd();
  bool ExplodeShapeFont(const CKxTextStyle& style, const CString& display, CKxObList& target, LONG addToOwner);
  bool ExplodeTrueType(CKxObList& target, LONG addToOwner);
  // What transforming does to keep a mirrored text readable.
  void KeepReadable(double rotationBefore);
  void ShiftInsertion(KxPoint3d& objectInsertion, double boxHeight, double extra) const;

  // Their defaults are the field table's (the strings their initialisers).
  KxPoint3d m_insertion;
  double m_height;
  double m_rotation;
  CString m_textString;
  CString m_styleName{u"STANDARD"};
  WORD m_horJustify;
  WORD m_verJustify;
  WORD m_flag;
  double m_widthFactor;
  KxPoint3d m_alignment;
  TextBox m_box{};
  // Set by the entity list's justification until the text joins its list.
  bool m_alignmentToPlace = false;
};
