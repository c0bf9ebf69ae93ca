#pragma once

// The print settings a layout carries in its native record from 4.0 on. The
// print object of the render share reads and writes its page set-up through
// this record; the layout keeps it by value so that its record is complete
// (and byte-exact) without that share.

#include <array>

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxArchive;

struct KxLayoutPrintSettings {
  static constexpr int kPenCount = 256;
  static constexpr const char16_t* kDefaultDocumentName = u"Quarnel Printer Drawing";

  WORD maxBitmapSize = 168;  // megabytes
  WORD printAsApi = 1;
  CString documentName{kDefaultDocumentName};
  std::array<double, 4> margins{};  // left, top, right, bottom (mm)
  LONG blackAndWhite = 0;
  std::array<double, kPenCount> penWidths{};
  std::array<double, 4> printWindow{0.0, 0.0, 10.0, 10.0};  // min x, min y, max x, max y
  std::array<double, 2> printScale{1000.0, 100.0};          // printer mm, drawing units

  // Both directions; doubles are always 8 bytes. A cut record raises the
  // archive's end-of-file exception and leaves this object unchanged.
  void Serialize(CKxArchive& archive);
};
