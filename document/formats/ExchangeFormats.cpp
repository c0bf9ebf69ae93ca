// XML and DXF through outside servers, DWG, DGN (and DXF without its server)
// through the converter bridge.

#include "document/DataBase.h"
#include "document/convert/ConverterBridge.h"
#include "document/formats/BuiltInFormats.h"
#include "document/formats/FileFormats.h"
#include "document/formats/SaveVersions.h"
#include "document/roads/OutsideServers.h"

namespace {

KxFileFormat XmlFormat() {
  KxFileFormat format;
  format.key = u".XML";
  format.read = [](CQUARNDataBase& document, const CString& path, WORD) { return KxOpenXML(document, path); };
  format.write = [](CQUARNDataBase& document, const CString& path) { return KxSaveXML(document, path); };
  format.openListing = KxOpenListing::kDrawing;
  format.openLabel = u"XML Document";
  format.openPlace = 50;
  format.saveChoices = {{u"XML (*.xml)", u""}};
  format.savePlace = 70;
  return format;
}

// DWG and DXF name the CAD release they are written at.
KxFileFormat CadReleaseFormat(const char16_t* key, const char16_t* name) {
  KxFileFormat format;
  format.key = key;
  format.versionRule = KxVersionRule::kCadRelease;
  format.firstCode = 0;
  format.lastCode = kKxCadVer2004;
  format.versionName = name;
  return format;
}

KxFileFormat DxfFormat() {
  KxFileFormat format = CadReleaseFormat(u".DXF", u"DXF");
  format.read = [](CQUARNDataBase& document, const CString& path, WORD checking) {
    return KxCanReadDXF(document) ? KxOpenDXF(document, path) : KxOpenWithConverter(false, &document, checking, path);
  };
  format.write = [](CQUARNDataBase& document, const CString& path) {
    return KxCanReadDXF(document) ? KxSaveDXF(document, path)
                                  : KxSaveFromHandle(false, &document, path, 1, document.GetCadSaveVersion());
  };
  format.openListing = KxOpenListing::kDrawing;
  format.openLabel = u"Quarnel Files";
  format.openPlace = 20;
  format.saveChoices = {{u"DXF 2000 (*.dxf)", u"? 7 "}, {u"DXF 12 (*.dxf)", u"? 4 "}};
  format.savePlace = 20;
  return format;
}

KxFileFormat DwgFormat() {
  KxFileFormat format = CadReleaseFormat(u".DWG", u"DWG");
  format.read = [](CQUARNDataBase& document, const CString& path, WORD checking) {
    return KxOpenWithConverter(false, &document, checking, path);
  };
  format.write = [](CQUARNDataBase& document, const CString& path) {
    return KxSaveFromHandle(false, &document, path, 0, document.GetCadSaveVersion());
  };
  format.converter = KxFormatConverter::kDwg;
  format.openListing = KxOpenListing::kDrawing;
  format.openLabel = u"Dwg Files";
  format.openPlace = 80;
  format.saveChoices = {{u"AutoCAD Drawings R2004(*.dwg)", u"? 8 "},
                        {u"AutoCAD Drawings R2000(*.dwg)", u"? 7 "},
                        {u"AutoCAD Drawings R14(*.dwg)", u"? 6 "},
                        {u"AutoCAD Drawings R13(*.dwg)", u"? 5 "}};
  format.savePlace = 30;
  return format;
}

KxFileFormat DgnFormat() {
  KxFileFormat format;
  format.key = u".DGN";
  format.read = [](CQUARNDataBase& document, const CString& path, WORD checking) {
    return KxOpenWithConverter(true, &document, checking, path);
  };
  format.write = [](CQUARNDataBase& document, const CString& path) {
    return KxSaveFromHandle(true, &document, path, 0, document.GetCadSaveVersion());
  };
  format.converter = KxFormatConverter::kDgn;
  format.openListing = KxOpenListing::kDrawing;
  format.openLabel = u"Dgn Files";
  format.openPlace = 90;
  format.saveChoices = {{u"DGN Drawings R8(*.dgn)", u"? 8 "}};
  format.savePlace = 40;
  format.versionRule = KxVersionRule::kDgn;
  format.versionName = u"DGN";
  return format;
}

}  // namespace

void KxAddExchangeFormats(KxFileFormats& formats) {
  formats.Register(XmlFormat());
  formats.Register(DxfFormat());
  formats.Register(DwgFormat());
  formats.Register(DgnFormat());
}
