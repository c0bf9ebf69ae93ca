#pragma once

// Result codes and status texts of the compressed-file engine. Any other
// negative result is zlib's own code of the failing call (-2 stream error,
// -3 damaged data, -4 out of memory, -5 input ended inside the stream,
// -6 library version mismatch). Callers treat every non-zero result alike.

inline constexpr int kZlibOk = 0;
// An exception escaped the run of a static entry point.
inline constexpr int kZlibException = 1;
// A file could not be opened, read, written or put in place (zlib's Z_ERRNO).
inline constexpr int kZlibFileError = -1;
// The abort flag stopped the run.
inline constexpr int kZlibUserAbort = -7;
// The output would have grown past the limit the caller set.
inline constexpr int kZlibOutputLimit = -8;

inline constexpr char kZlibStatusSuccess[] = "Success";
inline constexpr char kZlibStatusUserAbort[] = "User Abort";
inline constexpr char kZlibStatusError[] = "Zlib Error";
