/*
 * Stores and loads a layout's print settings as a fixed sequence with no tags or counts, so both
 * branches must name the same fields in the same order.
 */
#include "document/layouts/LayoutPrintSettings.h"

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"

namespace {

// No length is written, so N is part of the format: the four arrays hold 4 + 256 + 4 + 2 = 266
// doubles, or 2128 bytes.
template <std::size_t N>
void WriteDoubles(const std::array<double, N>& values, CKxArchive& archive) {
  for (double value : values) archive << value;
}

template <std::size_t N>
void ReadDoubles(std::array<double, N>& values, CKxArchive& archive) {
  for (double& value : values) archive >> value;
}

}  // namespace

void KxLayoutPrintSettings::Serialize(CKxArchive& archive) {
  if (archive.IsStoring()) {
    WriteU16ToArchive(maxBitmapSize, archive);
    WriteU16ToArchive(printAsApi, archive);
    archive.WriteString(documentName);
    WriteDoubles(margins, archive);
    archive << blackAndWhite;
    WriteDoubles(penWidths, archive);
    WriteDoubles(printWindow, archive);
    WriteDoubles(printScale, archive);
    return;
  }
  // Filled apart from this object, which is assigned only after the last read succeeds.
  KxLayoutPrintSettings read;
  ReadU16FromArchive(read.maxBitmapSize, archive);
  ReadU16FromArchive(read.printAsApi, archive);
  archive.ReadString(read.documentName);
  ReadDoubles(read.margins, archive);
  archive >> read.blackAndWhite;
  ReadDoubles(read.penWidths, archive);
  ReadDoubles(read.printWindow, archive);
  ReadDoubles(read.printScale, archive);
  *this = read;
}
