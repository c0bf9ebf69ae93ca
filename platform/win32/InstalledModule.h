#pragma once

// Shared libraries the component loads at run time (the converters). They
// come only from the install folder and only by a bare file name fixed in the
// code: never from the current folder, the loader's search path or a path
// read from a file.

#include <memory>
#include <string_view>

class KxInstalledModule {
 public:
  // fileName from the install folder; an empty module when fileName is not a
  // bare name, the install folder is unknown or not absolute, or the library
  // is absent or does not load.
  static KxInstalledModule Load(std::u16string_view fileName);

  KxInstalledModule() = default;
  explicit operator bool() const { return m_handle != nullptr; }

  // The exported entry point name, or null (also for an empty module).
  void* FindEntry(const char* name) const;
  template <class Function>
  Function* FindFunction(const char* name) const {
    return reinterpret_cast<Function*>(FindEntry(name));
  }

 private:
  struct Closer {
    void operator()(void* handle) const;
  };
  explicit KxInstalledModule(void* handle) : m_handle(handle) {}

  std::unique_ptr<void, Closer> m_handle;
};

// Functions of the platform that a loaded module calls back into, as it
// would into the system: they keep their names visible to the loader.
#define KX_MODULE_API __attribute__((visibility("default")))
