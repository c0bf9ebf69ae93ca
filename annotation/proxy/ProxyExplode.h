#pragma once

// A proxy entity's graphics, as the hexadecimal text an outside format
// hands over, turned into a block of ordinary entities.

#include <string_view>

#include "core/object/ObjectRef.h"

class CKxBlock;
class KxDocumentInterface;

// A new block named "PROXY_" and a new handle, holding the entities the
// stream draws, in document but not in its block table; the caller holds
// its only reference. A malformed record ends the stream: the block keeps
// what came before it.
KxObjectRef<CKxBlock> KxMakeProxyBlock(KxDocumentInterface& document, std::u16string_view hexText);
