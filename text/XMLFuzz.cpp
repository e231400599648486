// Feeds arbitrary bytes to the XML parser, then searches, copies and writes
// out what it built.
#include <cstddef>
#include <cstdint>

#include "text/XML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvane::XML document(false);
  document.Parse(reinterpret_cast<const char*>(data), size);
  for (const auto& element : document.Elements()) {
    element->FindElement("Asset");
    const std::unique_ptr<corvane::XMLElement> copy = element->Clone();
    for (const auto& child : copy->Children()) child->GetText(true);
    copy->GetText(true);
  }
  document.FindElement("");
  return 0;
}
