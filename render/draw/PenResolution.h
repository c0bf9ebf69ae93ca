#pragma once

// What a figure's stored drawing attributes resolve to before it is drawn:
// by-layer and by-block colours, pen styles and line weights, and whether it
// shows at all. By block defers to the insert drawing the figure (and
// outwards through each insert's own drawing parent); by layer to the
// figure's layer, except that a figure on layer "0" drawn through an insert
// takes the insert's layer. Inside an external-reference block, by block
// counts as by layer.
//
// Colours resolve as packed values (kxCmEntityColor's encoding): drawing
// makes no colour object per figure. Nothing here keeps state between calls.

#include "platform/win32/Types.h"

struct C_extents;
class CKxFigure;
class CKxInsert;
class KxgeoRender;

namespace KxDraw {

inline constexpr WORD kPenStyleByLayer = 0xFFFF;
inline constexpr WORD kPenStyleByBlock = 0xFFFE;
inline constexpr WORD kPenStyleSolid = 0;
inline constexpr WORD kPenStyleDot = 2;

inline constexpr SHORT kLineWeightByLayer = -1;
inline constexpr SHORT kLineWeightByBlock = -2;
inline constexpr SHORT kLineWeightDocumentDefault = -3;

// The colour figure is drawn in: never by layer or by block, palette index 7
// when nothing else gives one.
DWORD ResolveColor(KxgeoRender* render, const CKxFigure& figure, const CKxInsert* insert);
// The same for figure as if its colour were colour (a polyface mesh's face).
DWORD ResolveColorOf(KxgeoRender* render, const CKxFigure& figure, const CKxInsert* insert, DWORD colour);
// The pen style, never by layer or by block; 2 (dot) while the outermost
// figure of the insert chain is highlighted.
WORD ResolvePenStyle(KxgeoRender* render, const CKxFigure& figure, const CKxInsert* insert);
// The pen width in drawing units: PenWidth when positive, else the line
// weight as the render's device shows it (setting the render's
// line-weight-used flag), else 0.
double ResolvePenWidth(KxgeoRender* render, const CKxFigure& figure, const CKxInsert* insert);
// The figure's line-type scale times the document's.
double GetLineTypeScale(KxgeoRender* render, const CKxFigure& figure);
// The highlight word of the outermost figure of the insert chain.
WORD GetOuterHighLight(KxgeoRender* render, const CKxFigure& figure, const CKxInsert* insert);
bool IsFigureVisible(const CKxFigure& figure, const CKxInsert* insert);
// Whether box, taken through the render's current matrix, reaches the
// render's world window grown by one pixel; z is ignored.
bool IsBoxInView(KxgeoRender* render, const C_extents& box);

// The insert figure is drawn through: its drawing parent, when that is one.
const CKxInsert* ParentInsertOf(const CKxFigure& figure);
// Whether the block the insert names is an external reference.
bool IsXrefInsert(const CKxInsert& insert);

}  // namespace KxDraw
