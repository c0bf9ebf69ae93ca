// The converter libraries' side of the bridge. No converter library is
// loaded in this build: every DWG, DXF and DGN file goes to the host.

#include "document/convert/ConverterBridge.h"

KxConverterModules KxGetLoadedConverters() { return KxConverterModules{}; }

BOOL KxOpenWithConverter(bool dgn, CQUARNDataBase* document, WORD /*fileChecking*/, const CString& path) {
  const KxConverterModules loaded = KxGetLoadedConverters();
  if (!(dgn ? loaded.dgn : loaded.dwg)) return KxOpenByHostConversion(document, path);
  // A loaded library is never reported, so its call is never reached.
  return FALSE;
}

BOOL KxSaveFromHandle(bool dgn, CQUARNDataBase* document, const CString& path, int /*dxf*/, WORD cadSaveVersion) {
  const KxConverterModules loaded = KxGetLoadedConverters();
  if (!(dgn ? loaded.dgn : loaded.dwg)) return KxSaveByHostConversion(document, path, cadSaveVersion);
  return FALSE;
}
