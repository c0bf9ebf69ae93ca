#pragma once

// An owned C runtime stream, closed when its owner goes.

#include <cstdio>
#include <memory>

struct ZlibFileCloser {
  // Only clean-up paths get here; a run that succeeds closes and checks itself.
  void operator()(std::FILE* file) const { std::fclose(file); }
};

using ZlibFileHandle = std::unique_ptr<std::FILE, ZlibFileCloser>;
