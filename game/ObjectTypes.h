#pragma once
// The object type registry: one prototype object per definition file of
// data/, spawned by name.
#include <map>
#include <string>

#include "game/GameObject.h"

namespace stackraid {

class ObjectTypeRegistry {
 public:
  // Reads every file the pattern lists (one that cannot be read is skipped
  // with an error line); each becomes the type named by its file title.
  void LoadObjectTypes(const std::string& pattern = "data/*.txt");
  // One definition file's text as the prototype of a type; a later
  // definition of the same name replaces the earlier one.
  void AddDefinition(const std::string& name, const std::string& text);

  bool HasObjectType(const std::string& name) const { return types_.count(name) != 0; }
  // A new object of the type, owned by the caller: unset colours become
  // `colour`; size 1 doubles, size 2 quadruples the picture. An unknown
  // name is logged and gives an empty object of kind None.
  GameObject* SpawnObject(const std::string& name, uint32_t colour, int size) const;

  // The prototypes by name (byte-wise order).
  const std::map<std::string, GameObject>& Types() const { return types_; }

 private:
  std::map<std::string, GameObject> types_;
};

// The prototype a definition file's text describes.
GameObject ParseObjectDefinition(const std::string& text);

}  // namespace stackraid
