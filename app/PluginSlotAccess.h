#pragma once
// For tests: puts a test double in a plug-in slot as if a library had
// handed it out and it had started. Nothing is registered, and the object
// there before goes unreleased.
#include "app/PluginSlot.h"

namespace corvane::test {

struct PluginSlotAccess {
  template <typename T>
  static void Place(PluginSlot<T>& slot, T* object) {
    slot.object_ = object;
  }
};

}  // namespace corvane::test
