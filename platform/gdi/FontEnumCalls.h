#pragma once

// The installed font families, and the registry's list of font files.

#include "platform/gdi/font/FontTypes.h"

// Calls proc with an ENUMLOGFONTW (face, full name, character set) and a
// NEWTEXTMETRICW for each TrueType family -- or, with a family name, for that
// family only -- until proc returns 0. Returns proc's last answer (1 when it
// was never called).
int EnumFontFamiliesW(HDC dc, LPCWSTR family, FONTENUMPROCW proc, LPARAM data);
// The same for every family, for a proc that needs the names alone: it gets
// no text metrics (null) and a LOGFONTW whose lfPitchAndFamily is 0, and no
// family's file is opened to work them out.
int KxEnumFontFamilyNames(HDC dc, FONTENUMPROCW proc, LPARAM data);

// Makes the registry answer, under HKEY_LOCAL_MACHINE
// "SOFTWARE\Microsoft\Windows NT\CurrentVersion\Fonts", a value
// "<full name> (TrueType)" holding the font file's path for every installed
// TrueType face, as the platform keeps it. The key is the system's: it is read
// from fontconfig, never written to the user's registry file.
void KxAnswerFontRegistry();
