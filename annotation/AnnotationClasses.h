#pragma once

// Start-up registration of the annotation layer: the factories by which the
// list records make blocks (3), inserts (5), text styles (10) and dimension
// styles (14) from their type codes, the classes of the document's block,
// text-style and dimension-style tables, the block-table services the
// document's roads and default tables call, and the services of the hatch
// blocks. Idempotent.

void KxRegisterAnnotationClasses();
