// Schema support: the element types a validating document accepts, and
// "xs:include", which pulls another file's elements into a document.
#include <map>
#include <set>

#include "base/Log.h"
#include "text/DataFiles.h"
#include "text/Paths.h"
#include "text/XML.h"

namespace corvane {
namespace {

// Element name -> a copy of the tag that declared it; null for the names
// built into the schema language. Shared by every document of the process.
std::map<std::string, std::unique_ptr<XMLElement>, std::less<>>& KnownTypes() {
  static std::map<std::string, std::unique_ptr<XMLElement>, std::less<>> types;
  return types;
}

// Files already pulled in by an include, in one spelling ("/" separators),
// shared by every document of the process.
std::set<std::string>& IncludedPaths() {
  static std::set<std::string> paths;
  return paths;
}

// The included file's path: the location beside the including document.
std::string IncludePath(const std::string& basePath, const std::string& location) {
  const bool inDirectory = basePath.find_last_of("\\/") != std::string::npos;
  return ResolveAgainst(inDirectory ? PathBefore(basePath, '\\') : std::string(), location);
}

}  // namespace

void XML::RegisterBuiltinTypes() {
  static const char* const builtins[] = {
      "xml", "xs:schema", "xs:include", "xs:element", "xs:attribute", "xs:attributeGroup",
      "xs:anyAttribute", "xs:annotation", "xs:documentation", "xs:restriction", "xs:extension",
      "xs:pattern", "xs:complexContent", "xs:simpleContent", "xs:complexType", "xs:simpleType",
      "xs:any", "xs:sequence", "xs:length", "xs:enumeration", "xs:totalDigits", "xs:fractionDigits",
      "xs:minInclusive", "xs:maxInclusive", "xs:minLength", "xs:maxLength"};
  for (const char* name : builtins) KnownTypes().try_emplace(name);
}

bool XML::IsKnownType(const std::string& name) { return KnownTypes().count(name) != 0; }

void XML::DeclareType(const XMLElement& element) {
  if (element.GetName() != "xs:element" && element.GetName() != "xs:simpleType") return;
  const std::string name = element.GetAttribute("name");
  if (name.empty()) return;
  LogInfo("AddKnownType %s", name.c_str());
  KnownTypes()[name] = element.Clone();
}

bool XML::Include(const XMLElement& element) {
  const std::string location = element.GetAttribute("schemaLocation");
  if (location.empty()) return true;
  const std::string path = IncludePath(basePath_, location);
  if (const std::string refused = RefusedDataFile(path); !refused.empty()) {
    LogError("xs::include (%s) refused: %s", location.c_str(), refused.c_str());
    return false;
  }
  // Taken before loading, so files that include each other stop here.
  if (!IncludedPaths().insert(path).second) return true;
  XML included(false);
  if (!included.Load(path)) {
    IncludedPaths().erase(path);  // never included: a later document may try again
    LogInfo("xs::include (%s) failed", location.c_str());
    return false;
  }
  for (const std::unique_ptr<XMLElement>& top : included.Elements()) elements_.push_back(top->Clone());
  return true;
}

}  // namespace corvane
