// XML and DXF through outside servers, DWG, DGN (and DXF without its server)
// through the converter bridge.

#include "document/DataBase.h"
#include "document/convert/ConverterBridge.h"
#include "document/formats/BuiltInFormats.h"
#include "document/formats/FileFormats.h"
#include "document/formats/SaveVersions.h"
#include "document/roads/MissingWriter.h"
#include "document/roads/OutsideServers.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

// Fills the registry with readers and writers that share one signature and answer 1 or 0. A bool
// picks the converter side in both directions: true for DGN, false for DWG, which also carries
// DXF. KxCanReadDXF is asked again at each DXF read or write, so the route follows the document at
// hand and is not fixed at registration. Converter writes meet in WriteByConverter, which looks
// for a missing writer only after the save has failed.
bool ConverterLoaded(bool dgn) {
  const KxConverterModules loaded = KxGetLoadedConverters();
  return dgn ? loaded.dgn : loaded.dwg;
}

// A write that found neither its converter library nor a host to convert
// for it had no writer; one that found either and failed is a failed write.
int WriteByConverter(CQUARNDataBase& document, const CString& path, bool dgn, int dxf, const char16_t* kind) {
  // dxf is 1 from WriteDxf and 0 from the other two writers. The release comes from the document,
  // so its CAD save version has to be set before the write starts.
  if (KxSaveFromHandle(dgn, &document, path, dxf, document.GetCadSaveVersion())) return 1;
  // An error already set is kept, since it tells more than a missing writer would. For DXF the
  // module looked up is the DWG one, as dgn is false.
  if (document.GetFileError() == KX_ERR_FILE_NONE && !ConverterLoaded(dgn)) KxReportWriterNotInstalled(document, kind);
  return 0;
}

// The XML server, once created, always counts as having written.
int WriteXml(CQUARNDataBase& document, const CString& path) {
  if (KxSaveXML(document, path)) return 1;
  KxReportWriterNotInstalled(document, u"XML");
  return 0;
}

// The checking value reaches only the converter; the server call has no place for it.
int ReadDxf(CQUARNDataBase& document, const CString& path, WORD checking) {
  return KxCanReadDXF(document) ? KxOpenDXF(document, path) : KxOpenWithConverter(false, &document, checking, path);
}

// The test that picks the reader picks the writer too, so a document loads and saves DXF by the
// same route.
int WriteDxf(CQUARNDataBase& document, const CString& path) {
  return KxCanReadDXF(document) ? KxSaveDXF(document, path) : WriteByConverter(document, path, false, 1, u"DXF");
}

// The same call as the converter road of ReadDxf, so only the path tells the two kinds apart when
// reading.
int ReadDwg(CQUARNDataBase& document, const CString& path, WORD checking) {
  return KxOpenWithConverter(false, &document, checking, path);
}

// Writing differs from reading here: the converter is told the kind by the dxf flag, 0 for DWG and
// 1 for DXF.
int WriteDwg(CQUARNDataBase& document, const CString& path) {
  return WriteByConverter(document, path, false, 0, u"DWG");
}

int ReadDgn(CQUARNDataBase& document, const CString& path, WORD checking) {
  return KxOpenWithConverter(true, &document, checking, path);
}

int WriteDgn(CQUARNDataBase& document, const CString& path) {
  return WriteByConverter(document, path, true, 0, u"DGN");
}

// The CAD releases a DXF or DWG save takes, by its server or the converter.
KxFileFormat WithCadReleases(KxFileFormat format) {
  format.versionRule = KxVersionRule::kCadRelease;
  format.firstCode = 0;
  // KxSaveAsVersions takes a code up to this one as the release; a higher one leaves the
  // document's release alone unless that too lies above this limit.
  format.lastCode = KxCadVer2004;
  return format;
}

}  // namespace

void KxAddExchangeFormats(KxFileFormats& formats) {
  // No version rule is set, so a save code other than the default leaves the document's version
  // fields as they are.
  formats.Register(
      {.key = u".XML",
       .read = [](CQUARNDataBase& document, const CString& path, WORD) { return KxOpenXML(document, path); },
       .write = WriteXml,
       .openListing = KxOpenListing::kDrawing,
       .openLabel = u"XML Document",
       .openPlace = 50,
       .saveChoices = {{u"XML (*.xml)", u""}},
       .savePlace = 70});
  // No converter is named, because a DXF server can do the work without one; the entry therefore
  // does not depend on a loaded module.
  formats.Register(WithCadReleases({.key = u".DXF",
                                    .read = ReadDxf,
                                    .write = WriteDxf,
                                    .openListing = KxOpenListing::kDrawing,
                                    .openLabel = u"Quarnel Files",
                                    .openPlace = 20,
                                    .saveChoices = {{u"DXF 2000 (*.dxf)", u"? 7 "}, {u"DXF 12 (*.dxf)", u"? 4 "}},
                                    .savePlace = 20,
                                    .versionName = u"DXF"}));
  // The codes are CAD release numbers: "? 7 " stands for 7, which KxSaveAsVersions stores as the
  // save version and KxFileVersionText shows as "DWG 2000".
  formats.Register(WithCadReleases({.key = u".DWG",
                                    .read = ReadDwg,
                                    .write = WriteDwg,
                                    .openListing = KxOpenListing::kDrawing,
                                    .openLabel = u"Dwg Files",
                                    .openPlace = 80,
                                    .saveChoices = {{u"AutoCAD Drawings R2004(*.dwg)", u"? 8 "},
                                                    {u"AutoCAD Drawings R2000(*.dwg)", u"? 7 "},
                                                    {u"AutoCAD Drawings R14(*.dwg)", u"? 6 "},
                                                    {u"AutoCAD Drawings R13(*.dwg)", u"? 5 "}},
                                    .savePlace = 30,
                                    .converter = KxFormatConverter::kDwg,
                                    .versionName = u"DWG"}));
  // Registered without WithCadReleases, which would replace the DGN rule. firstCode and lastCode
  // stay 0, as that rule does not consult them.
  formats.Register({.key = u".DGN",
                    .read = ReadDgn,
                    .write = WriteDgn,
                    .openListing = KxOpenListing::kDrawing,
                    .openLabel = u"Dgn Files",
                    .openPlace = 90,
                    .saveChoices = {{u"DGN Drawings R8(*.dgn)", u"? 8 "}},
                    .savePlace = 40,
                    .converter = KxFormatConverter::kDgn,
                    .versionRule = KxVersionRule::kDgn,
                    .versionName = u"DGN"});
}
