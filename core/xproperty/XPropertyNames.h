#pragma once

// The extended properties the system itself reads and writes, by name; the
// comment gives each one's group code.

namespace kxxname {

inline constexpr const char* kSolidFillTransparency = "KX_SOLID_FILL_TRANSP";  // 1070, read with default 255
inline constexpr const char* kConstantAttribute = "ATRIB_CONST";               // 1070, 1 or 0
inline constexpr const char* kTextureColorId = "KX_TEXTURE_COLORID";           // 1071
inline constexpr const char* kHatchBlock = "KXHATCH_";                         // 1071, 1 on hatch blocks and inserts
inline constexpr const char* kPrinterName = "KX_EX_PRINTER_NAME";              // 1000
inline constexpr const char* kPrinterPaperName = "KX_EX_PRINTER_PAPER_NAME";   // 1000
inline constexpr const char* kPrinterPaper = "KX_EX_PRINTER_PAPER";            // 1070
inline constexpr const char* kPrinterOrientation = "KX_EX_PRINTER_ORIENT";     // 1070
inline constexpr const char* kPrinterSizeX = "KX_EX_PRINTER_SIZEX";            // 1040
inline constexpr const char* kPrinterSizeY = "KX_EX_PRINTER_SIZEY";            // 1040
inline constexpr const char* kPrinterPrintableX = "KX_EX_PRINTER_AVSIZEX";     // 1040
inline constexpr const char* kPrinterPrintableY = "KX_EX_PRINTER_AVSIZEY";     // 1040
inline constexpr const char* kPrinterMarginX = "KX_EX_PRINTER_MARX";           // 1040
inline constexpr const char* kPrinterMarginY = "KX_EX_PRINTER_MARY";           // 1040

}  // namespace kxxname
