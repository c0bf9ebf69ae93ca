#pragma once

// The TrueType roads of the text drawing on the render's device. The direct
// road hands a plain 2D text to the device in a font of the right pixel
// height and angle; every other text (mirrored, stretched, extruded, seen
// from another direction, or asked for as an outline) takes the outline
// road: its glyphs are written into a path at the -1000 font, flattened,
// and each point placed through the text's matrix before the path is filled.

#include "annotation/textlayout/TextDraw.h"

class KxgeoRender;

// Whether the direct road can draw the text: no generation flags, the
// extrusion and the view direction along z, a current matrix that only
// turns and scales evenly (no mirror, stretch or slant), a 2D render mode, a width factor of 1 (within 1e-6) and no
// outline asked for.
bool KxTakesDirectTextRoad(const KxgeoRender& render, const KxTextDrawArgs& args);

// Draws the text on the render's device by the road it takes; false without
// a device or a font.
bool KxDrawTrueTypeText(KxgeoRender& render, const KxTextDrawArgs& args, const KxTextBox& box);
