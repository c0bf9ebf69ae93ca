#pragma once

// Makes the entity classes of this layer known: each one's factory by its
// object-type code (for the list readers) and its maker (for the entity
// list's factories). Call once at start-up; calling again changes nothing.

void KxRegisterEntityClasses();
