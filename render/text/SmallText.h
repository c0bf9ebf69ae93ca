#pragma once

// Texts that are not worth rasterising: under 3 pixels tall, drawn with an
// inverting raster operation, or met in the pick modes. They become a bar
// as thick as their box, or in the pick modes their box is tested.

#include "annotation/textlayout/TextDraw.h"

class KxgeoRender;

// The text's height on the device is below 3 pixels, the raster operation
// inverts, or the render picks.
bool KxIsSmallText(const KxgeoRender& render, double height);

// In the pick modes the box's outline is stroked against the pick window and
// then tested as an area (an earlier hit stays set); otherwise a solid bar
// from the middle of the box's left edge to the middle of its right one, as
// wide as the box is tall. The pen comes back as it was.
void KxDrawSmallText(KxgeoRender& render, const KxTextDrawArgs& args, const KxTextBox& box);
