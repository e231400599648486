#pragma once
// The environment's implementation: services by name, told of each other as
// they come and go. The program has one (ProgramEnvironment in app/); tests
// make their own.
#include <map>
#include <string>
#include <vector>

#include "base/Environment.h"

namespace corvane {

class ServiceRegistry final : public IEnvironment {
 public:
  void SetService(const std::string& name, IService* service) override;
  void RemoveService(const std::string& name) override;
  IService* GetService(const std::string& name) const override;

 private:
  std::vector<IService*> OthersThan(const IService* service) const;

  std::map<std::string, IService*> services_;
};

}  // namespace corvane
