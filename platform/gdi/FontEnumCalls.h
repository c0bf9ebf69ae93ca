#pragma once

// The installed font families, and the registry's list of font files.

#include "platform/gdi/font/FontTypes.h"

// Calls proc with an ENUMLOGFONTW (face, full name, character set) and a
// NEWTEXTMETRICW for each TrueType family -- or, with a family name, for that
// family only -- until proc returns 0. Returns proc's last answer (1 when it
// was never called). Also brings the registry's font list up to date.
int EnumFontFamiliesW(HDC dc, LPCWSTR family, FONTENUMPROCW proc, LPARAM data);

// Writes a value "<full name> (TrueType)" holding the font file's path for
// every installed TrueType face under HKEY_LOCAL_MACHINE
// "SOFTWARE\Microsoft\Windows NT\CurrentVersion\Fonts", as the platform
// keeps it. ERROR_SUCCESS or the registry's failure.
LONG KxPublishFontRegistry();
