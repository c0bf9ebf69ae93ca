#pragma once

// The addresses of every live chunk of every storage: what an address of
// unknown origin is looked up in before anything of its chunk is read. It
// changes once per chunk (a few hundred objects), not once per object.

#include <functional>

class KxStorageChunk;

void KxRegisterChunk(const KxStorageChunk* chunk);
void KxUnregisterChunk(const KxStorageChunk* chunk) noexcept;

// Calls test with the chunk that would hold address, while the registry
// keeps it from going, when that chunk is registered; false otherwise.
bool KxTestRegisteredChunk(const void* address, const std::function<bool(const KxStorageChunk&)>& test);
