/*
 * Keeps services in a name-ordered map. Registration sets the service's environment and calls
 * OnAttach, then tells every other service in name order. Removal calls OnDetach, clears the
 * pointer, tells the others and only then erases the entry. A taken name is refused with an info
 * line, and the rejected service is left untouched.
 */
#include "base/ServiceRegistry.h"

#include "base/Log.h"

namespace corvane {

// A snapshot in name order: a notified service may register or remove
// services itself.
std::vector<IService*> ServiceRegistry::OthersThan(const IService* service) const {
  std::vector<IService*> others;
  for (const auto& entry : services_) {
    if (entry.second != service) others.push_back(entry.second);
  }
  return others;
}

void ServiceRegistry::SetService(const std::string& name, IService* service) {
  if (services_.count(name)) {
    LogInfo("IEnvironment::SetService Service %s already registered!", name.c_str());
    return;
  }
  services_[name] = service;
  service->environment = this;
  service->OnAttach();
  for (IService* other : OthersThan(service)) other->OnServiceAdded(name, service);
}

void ServiceRegistry::RemoveService(const std::string& name) {
  auto found = services_.find(name);
  if (found == services_.end()) return;
  IService* service = found->second;
  service->OnDetach();
  service->environment = nullptr;
  for (IService* other : OthersThan(service)) other->OnServiceRemoved(name, service);
  // The entry is erased by name rather than through found, because the notified services may have
  // registered or removed entries in the meantime.
  services_.erase(name);
}

IService* ServiceRegistry::GetService(const std::string& name) const {
  auto found = services_.find(name);
  return found == services_.end() ? nullptr : found->second;
}

}  // namespace corvane
