#pragma once

// What a text drawn in a text style takes from it: its shape font when one
// is loaded, else its TrueType face ("Arial" when the style's document does
// not list the face, or without a style), its flags, its character set and the
// document's code page.

#include "annotation/textlayout/TextDraw.h"

class CKxTextStyle;

// The drawing arguments of a text in the style (or in "Arial" without one);
// the rest keeps its defaults. The style's font is loaded first.
KxTextDrawArgs KxTextArgsOfStyle(CKxTextStyle* style);
