#pragma once

// The document's own kinds of file, which the registry starts with: the
// native container and the project container, the exchange formats served by
// outside servers and converters, the pictures, and the vector exports.

class KxFileFormats;

void KxAddNativeFormats(KxFileFormats& formats);
void KxAddExchangeFormats(KxFileFormats& formats);
void KxAddPictureFormats(KxFileFormats& formats);
void KxAddVectorExportFormats(KxFileFormats& formats);
