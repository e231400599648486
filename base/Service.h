#pragma once
// Every object registered with the environment is (or contains) an IService:
// it hears about other services coming and going and about its own
// registration.
#include <string>

namespace corvane {

class IEnvironment;

class IService {
 public:
  virtual void OnServiceAdded(const std::string& name, IService* service) { (void)name, (void)service; }
  virtual void OnServiceRemoved(const std::string& name, IService* service) { (void)name, (void)service; }
  virtual void OnAttach() {}
  virtual void OnDetach() {}

  IEnvironment* environment = nullptr;  // set while registered

 protected:
  ~IService() = default;
};

}  // namespace corvane
