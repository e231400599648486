#include "app/Environment.h"

#include "base/ServiceRegistry.h"

namespace corvane {

IEnvironment& ProgramEnvironment() {
  static ServiceRegistry* environment = new ServiceRegistry;  // never destroyed: plug-ins may outlive statics
  return *environment;
}

}  // namespace corvane
