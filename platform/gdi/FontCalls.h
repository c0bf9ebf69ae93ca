#pragma once

// Fonts: creating them, and what the DC's font measures.

#include "platform/gdi/font/FontTypes.h"

// Null when the height, escapement or face is out of the platform's range.
HFONT CreateFontIndirectW(const LOGFONTW* description);
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCWSTR face);

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);
// With null metrics the bytes the record and its strings take; else the bytes
// written (at most `bytes`), 0 on failure.
UINT GetOutlineTextMetricsW(HDC dc, UINT bytes, OUTLINETEXTMETRICW* metrics);
// The width of the text's advances and the font's cell height, in logical units.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size);
// The face name of the DC's font; the characters copied (with the final 0),
// or the length needed with null out.
int GetTextFaceW(HDC dc, int count, LPWSTR out);
