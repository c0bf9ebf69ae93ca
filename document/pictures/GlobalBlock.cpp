/*
 * Copies bytes into a new global block owned by the result; a failed allocation or lock gives an
 * empty one.
 */
#include "document/pictures/GlobalBlock.h"

#include <algorithm>

KxGlobalBlock KxGlobalBlock::CopyOf(std::span<const BYTE> bytes) {
  KxGlobalBlock block(GlobalAlloc(GHND, bytes.size()));
  if (!block) return block;
  const KxGlobalBytes target(block.Get());
  if (target.Bytes().size() < bytes.size()) return KxGlobalBlock();
  std::copy(bytes.begin(), bytes.end(), target.Bytes().begin());
  return block;
}
