#pragma once
// The process-wide registry of named services. Subsystems and plug-ins find
// each other only through it. Services are not owned by the environment.
#include <map>
#include <string>
#include <vector>

#include "app/Service.h"

namespace corvane {

class IEnvironment {
 public:
  // The one environment of the process, created on first use.
  static IEnvironment& Instance();

  // Registers a service; a name that is taken keeps its first service and
  // the attempt is logged.
  virtual void SetService(const std::string& name, IService* service);
  virtual void RemoveService(const std::string& name);
  virtual IService* GetService(const std::string& name) const;

  virtual ~IEnvironment() = default;

 private:
  std::vector<IService*> OthersThan(const IService* service) const;

  std::map<std::string, IService*> services_;
};

}  // namespace corvane
