#pragma once

// Conversion between 8-bit code pages and UTF-16 with the platform's calling
// convention: a source length of -1 means a terminated text whose terminator is
// converted too; an output size of 0 asks for the size needed; a result of 0 is a
// failure whose reason GetLastError gives (ERROR_INSUFFICIENT_BUFFER,
// ERROR_INVALID_PARAMETER, ERROR_NO_UNICODE_TRANSLATION).

#include "platform/win32/Types.h"

inline constexpr UINT CP_ACP = 0;         // the configured ANSI code page
inline constexpr UINT CP_OEMCP = 1;       // the OEM code page that goes with it
inline constexpr UINT CP_MACCP = 2;       // Mac Roman
inline constexpr UINT CP_THREAD_ACP = 3;  // same as CP_ACP: there are no thread locales here
inline constexpr UINT CP_UTF16LE = 1200;
inline constexpr UINT CP_UTF16BE = 1201;
inline constexpr UINT CP_UTF8 = 65001;

inline constexpr DWORD MB_PRECOMPOSED = 0x01;
inline constexpr DWORD MB_COMPOSITE = 0x02;
inline constexpr DWORD MB_USEGLYPHCHARS = 0x04;
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x08;

inline constexpr DWORD WC_DISCARDNS = 0x10;
inline constexpr DWORD WC_SEPCHARS = 0x20;
inline constexpr DWORD WC_DEFAULTCHAR = 0x40;
inline constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;
inline constexpr DWORD WC_COMPOSITECHECK = 0x200;
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;

// Bytes that are not valid in codePage become U+FFFD (UTF-8) or '?' (other code
// pages), unless MB_ERR_INVALID_CHARS is given, which makes them a failure.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* source, int sourceLength, char16_t* target,
                        int targetLength);

// Characters that codePage cannot hold become defaultChar (or '?') and set
// *usedDefault. For UTF-8 and UTF-16 defaultChar and usedDefault must be null, and a
// lone surrogate becomes U+FFFD unless WC_ERR_INVALID_CHARS is given.
int WideCharToMultiByte(UINT codePage, DWORD flags, const char16_t* source, int sourceLength, char* target,
                        int targetLength, const char* defaultChar, BOOL* usedDefault);

UINT GetACP();
UINT GetOEMCP();
BOOL IsValidCodePage(UINT codePage);
