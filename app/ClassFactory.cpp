/*
 * Maps class names to creation functions. CreateByName runs the matching function and stamps the
 * new object with the requested name.
 */
#include "app/ClassFactory.h"

namespace corvane {

ClassFactory& ClassFactory::Instance() {
  static ClassFactory* factory = new ClassFactory;  // used by static registrations and until exit
  return *factory;
}

bool ClassFactory::RegisterFactory(const std::string& name, CreateFunction create, bool replace) {
  if (!replace && factories_.count(name)) return false;
  factories_[name] = std::move(create);
  return true;
}

FactoryObject* ClassFactory::CreateByName(const std::string& name) const {
  auto found = factories_.find(name);
  // A name registered with a null function counts as unknown.
  if (found == factories_.end() || !found->second) return nullptr;
  FactoryObject* object = found->second();
  if (object) object->name = name;
  return object;
}

}  // namespace corvane
