#pragma once

// Registers every class of the module that is created by type code from a
// file or by CLSID from a client: the value objects, the entities and the
// annotation records. Start-up calls it; calling it again is harmless.
void KxRegisterModuleClasses();
