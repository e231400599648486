#pragma once
// The registry of named services, as every library and plug-in sees it:
// subsystems and plug-ins find each other only through it. Services are not
// owned by the environment. The program's own registry is ServiceRegistry.
#include <string>

#include "base/Service.h"

namespace corvane {

class IEnvironment {
 public:
  // Registers a service; a name that is taken keeps its first service and
  // the attempt is logged.
  virtual void SetService(const std::string& name, IService* service) = 0;
  virtual void RemoveService(const std::string& name) = 0;
  virtual IService* GetService(const std::string& name) const = 0;

 protected:
  ~IEnvironment() = default;
};

}  // namespace corvane
