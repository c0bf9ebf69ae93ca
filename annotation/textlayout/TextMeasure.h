#pragma once

// Measuring mode of the text drawing: the box of a text from its font's
// metrics, without drawing anything.

#include "annotation/textlayout/TextDraw.h"

// The box of a shape-font text: the extents of its glyph strokes.
bool KxMeasureShapeFontText(const KxTextDrawArgs& args, KxTextBox& box);
// The box of a TrueType text: from the baseline down by the descent and up
// by the ascent, as wide as the text measures.
bool KxMeasureTrueTypeText(const KxTextDrawArgs& args, KxTextBox& box);
// The road by the font: a loaded shape font, else TrueType. Failures leave
// the box all zeros.
bool KxMeasureText(const KxTextDrawArgs& args, KxTextBox& box);
