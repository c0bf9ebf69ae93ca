#pragma once

// The form a kind of file takes, as its registry entry carries it: the roads
// below the registry follow it and never look at the name again.

enum class KxFileForm {
  kPlain,       // the native container with its body as it is (.qnb)
  kCompressed,  // the native container with its body compressed (.qnw)
  kProject,     // the project container (.qnj)
  kExport,      // any other kind, written or read by someone else's writer or reader
};
