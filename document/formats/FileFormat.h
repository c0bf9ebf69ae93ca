#pragma once

// One kind of file the document reads or writes, as the format registry
// holds it: the key the roads choose it by, its reader and writer, how the
// file dialogs offer it and which versions a save of it takes. A kind without
// an entry goes to the host's conversion; an entry without a reader or writer
// is a kind this build cannot read or write, which the roads report as an
// unsupported file type.

#include <functional>
#include <vector>

#include "document/formats/FileForm.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CQUARNDataBase;

// 1 when the drawing was read into the document (cleared by the road) or
// written; 0 on failure, with the reason in FileError where the kind has one.
using KxFormatReader = std::function<int(CQUARNDataBase& document, const CString& path, WORD fileChecking)>;
using KxFormatWriter = std::function<int(CQUARNDataBase& document, const CString& path)>;
// kxDocument's ExportToFile of a kind that has an export of its own: the
// drawing written to path at fileVersion without changing the document; 1
// when written.
using KxFormatExporter =
    std::function<int(CQUARNDataBase& document, const CString& path, LONG fileVersion, const VARIANT& fileProperties)>;

// The outside converter module an entry needs before a dialog offers it.
enum class KxFormatConverter { kNone, kDwg, kDgn };

// How the open dialog lists a kind: with an entry of its own and among "All
// Drawing Files", or in the one entry of the raster pictures.
enum class KxOpenListing { kNotListed, kDrawing, kPicture };

// What SaveAs's KxConstFileVer code sets for a file of the kind, and what its
// FileVersion text tells.
enum class KxVersionRule {
  kNone,          // the code only as the default: the newest native version
  kNative,        // the container's native version, codes firstCode..lastCode
  kNewestNative,  // always the newest native version, whatever the code
  kCadRelease,    // the CAD save version, releases firstCode..lastCode
  kDgn,           // the CAD save version as given, DGN 8 for the default
};

// One entry of the save dialog: its text ("QNB 5x1 (*.qnb)") and the version
// code it puts into the filter's code text, spelt as the filter carries it
// ("? 501 "); empty for an entry without a code of its own.
struct KxSaveChoice {
  CString label{};
  CString code{};
};

struct KxFileFormat {
  // The last four characters of a name of this kind, upper-cased (".QNB").
  CString key{};
  KxFileForm form = KxFileForm::kExport;
  KxFormatReader read{};
  KxFormatWriter write{};
  // None for a kind whose export is its save.
  KxFormatExporter exportTo{};

  KxOpenListing openListing = KxOpenListing::kNotListed;
  // "Quarnel Files" lists as "Quarnel Files (*.QNB)|*.QNB".
  CString openLabel{};
  // Where the kind stands in each dialog: entries go in ascending order, so
  // a later kind takes a place between the ones it follows.
  int openPlace = 0;
  std::vector<KxSaveChoice> saveChoices{};
  int savePlace = 0;
  KxFormatConverter converter = KxFormatConverter::kNone;

  KxVersionRule versionRule = KxVersionRule::kNone;
  LONG firstCode = 0;
  LONG lastCode = 0;
  // "QNW" in the FileVersion text "QNW 5.01"; the native "QNB" when empty.
  CString versionName{};
};
