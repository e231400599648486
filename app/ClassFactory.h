#pragma once
// Creates objects by class name, so that any code can ask for a game state or
// a GUI component by its name. Everything it makes derives from
// FactoryObject, which carries the name it was created under.
#include <functional>
#include <map>
#include <string>

namespace corvane {

class FactoryObject {
 public:
  virtual ~FactoryObject() = default;
  std::string name;
};

class ClassFactory {
 public:
  using CreateFunction = std::function<FactoryObject*()>;

  // The process-wide factory, created on first use.
  static ClassFactory& Instance();

  // False when the name is taken and replace is false.
  bool RegisterFactory(const std::string& name, CreateFunction create, bool replace);
  // A new object named after the request, or null for an unknown name.
  FactoryObject* CreateByName(const std::string& name) const;

 private:
  std::map<std::string, CreateFunction> factories_;
};

// Registers T under a name when a static object of this type is constructed.
template <typename T>
struct RegisterClass {
  explicit RegisterClass(const char* name) {
    ClassFactory::Instance().RegisterFactory(name, [] { return new T; }, true);
  }
};

}  // namespace corvane
