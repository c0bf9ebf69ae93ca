#pragma once

// The seam to the optional image module (PNG, JPEG, TIFF, GIF, TGA): its two
// entry points are looked up for each call, and a module that is absent or
// lacks one answers failure.

#include "platform/mfc/String.h"
#include "platform/win32/GlobalMemory.h"

// The module's file in the install folder.
inline constexpr char16_t kKxImageModuleLibrary[] = u"libquarn_image.so";

// The entry points, as the module exports them; paths are UTF-8.
extern "C" {
using KxReadXImageFromFileEntry = HGLOBAL(const char* path, DWORD* quality, DWORD* keyColour);
using KxSaveDibToFileEntry = int(HGLOBAL dib, const char* path, DWORD quality, DWORD keyColour);
}

// A packed DIB read by the module ("ReadXImageFromFile"), which may set
// quality and key colour; none when it cannot.
HGLOBAL KxImageModuleRead(const CString& path, DWORD& quality, DWORD& keyColour);

// True when the module's "SaveDIBToFile" answers 1.
bool KxImageModuleSave(HGLOBAL dib, const CString& path, DWORD quality, DWORD keyColour);
