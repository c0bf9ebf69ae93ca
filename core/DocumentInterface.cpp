#include "core/DocumentInterface.h"

#include <mutex>
#include <unordered_map>

namespace {

class LiveDocuments {
 public:
  void Add(const CQUARNDataBase* document, KxDocumentInterface* services) {
    const std::lock_guard lock(m_mutex);
    m_services[document] = services;
  }
  void Remove(const CQUARNDataBase* document) {
    const std::lock_guard lock(m_mutex);
    m_services.erase(document);
  }
  KxDocumentInterface* Find(const CQUARNDataBase* document) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_services.find(document);
    return found == m_services.end() ? nullptr : found->second;
  }

 private:
  mutable std::mutex m_mutex;
  std::unordered_map<const CQUARNDataBase*, KxDocumentInterface*> m_services;
};

LiveDocuments& Live() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static LiveDocuments& live = *new LiveDocuments;
  return live;
}

}  // namespace

KxDocumentInterface::KxDocumentInterface(CQUARNDataBase* self) : m_self(self) { Live().Add(self, this); }

KxDocumentInterface::~KxDocumentInterface() { Live().Remove(m_self); }

KxDocumentInterface* KxDocumentServices(const CQUARNDataBase* document) {
  return document ? Live().Find(document) : nullptr;
}
