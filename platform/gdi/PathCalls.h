#pragma once

// The DC's path: recorded in device points between BeginPath and EndPath,
// then stroked, filled, made the clip or a region, or read back. Every call
// that uses the path up discards it.

#include "platform/gdi/DcSettings.h"
#include "platform/gdi/path/PathRecord.h"

// Discards any path and starts recording one.
BOOL BeginPath(HDC dc);
// FALSE when no path is open.
BOOL EndPath(HDC dc);
BOOL AbortPath(HDC dc);
// Closes the open path's last figure; FALSE without one.
BOOL CloseFigure(HDC dc);

// These need an ended path; FALSE (null for PathToRegion) otherwise.
// SelectClipPath is with the clip calls.
BOOL StrokePath(HDC dc);
BOOL FillPath(HDC dc);
BOOL StrokeAndFillPath(HDC dc);
HRGN PathToRegion(HDC dc);
BOOL FlattenPath(HDC dc);

// The ended path's device points and their types (PT_MOVETO, PT_LINETO,
// PT_BEZIERTO, with PT_CLOSEFIGURE on a figure's last point). With size 0 the
// number of points; -1 when size is too small or there is no ended path.
int GetPath(HDC dc, LPPOINT points, BYTE* types, int size);
