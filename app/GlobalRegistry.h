#pragma once
// String settings set and listed from the console (service "GlobalRegistry").
#include <map>
#include <string>

#include "base/Service.h"

namespace corvane {

class CGlobalRegistry : public IService {
 public:
  void Set(const std::string& key, const std::string& value) { entries_[key] = value; }
  // The value of a key, or null when it was never set.
  const std::string* Get(const std::string& key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
  }
  // All entries in key order.
  const std::map<std::string, std::string>& Entries() const { return entries_; }

 private:
  std::map<std::string, std::string> entries_;
};

}  // namespace corvane
