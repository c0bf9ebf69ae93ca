/*
 * Builds a block from a proxy's hexadecimal text: the text becomes bytes, a decoder reads them
 * record by record against the document's layer names and line type count, and the figures it
 * yields go into the block.
 */
#include "annotation/proxy/ProxyExplode.h"

#include <vector>

#include "annotation/blocks/Block.h"
#include "annotation/proxy/ProxyBytes.h"
#include "annotation/proxy/ProxyGraphics.h"
#include "document/layers/LayerList.h"
#include "document/tables/DrawingTables.h"

namespace {

KxProxyDocumentTables TablesOf(KxDocumentInterface& document) {
  KxProxyDocumentTables tables;
  const KxDrawingTables* drawing = KxDrawingTables::Of(&document);
  if (!drawing || drawing->IsReleased()) return tables;
  for (const CKxLayer& layer : drawing->GetLayers().Entries()) tables.layerNames.push_back(layer.GetTableEntryName());
  tables.lineTypeCount = drawing->GetLineTypes().GetCount();
  return tables;
}

}  // namespace

KxObjectRef<CKxBlock> KxMakeProxyBlock(KxDocumentInterface& document, std::u16string_view hexText) {
  // Must stay alive as long as the decoder, which only keeps a span of it.
  const std::vector<BYTE> bytes = KxProxyBytesFromHex(hexText);
  KxProxyGraphicsDecoder decoder(bytes, TablesOf(document));
  auto block = KxMakeObject<CKxBlock>();
  block->SetNameValue(document.MakeNewHandleName(u"PROXY_"));
  block->SetHandle(&document);
  while (!decoder.AtEnd()) {
    KxObjectRef<CKxFigure> figure = decoder.ParseProxyGraphics();
    // The reference is given up only once Add has accepted the figure; otherwise it is dropped at
    // the end of the pass.
    if (figure && block->GetEntities().Add(figure.get())) figure.release();
  }
  block->SetDocument(&document);
  return block;
}
