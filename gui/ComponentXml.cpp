// A component's properties as the attributes of an XML element.
#include <charconv>
#include <string>

#include "gui/Component.h"
#include "text/XMLElement.h"

namespace corvane {
namespace {

// Decimal, signed or unsigned, kept to its low 32 bits; 0 when the value is
// missing or holds no number.
uint32_t ReadNumber(const XMLElement& element, const char* name) {
  // GetAttribute's text goes to std::from_chars, which reads only a leading decimal integer and
  // stops at the first other character, so "30px" reads 30.
  const std::string text = element.GetAttribute(name);
  int64_t value = 0;
  // The result of from_chars is ignored: with no leading digits, or a number beyond int64, value
  // stays 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  // Keeps the low 32 bits, so "-2147483647" becomes 0x80000001 and the bit pattern that SaveToXML
  // wrote is restored.
  return static_cast<uint32_t>(value);
}

// Reads the same low 32 bits as signed, so "-5" comes back as -5.
int32_t ReadSigned(const XMLElement& element, const char* name) {
  return static_cast<int32_t>(ReadNumber(element, name));
}

void WriteNumber(XMLElement& element, const char* name, int64_t value) {
  element.SetAttribute(name, std::to_string(value));
}

}  // namespace

void Component::LoadFromXML(const XMLElement& element) {
  // Position and size go through HandleMessage, so an overriding handler sees them. A missing
  // attribute sets its property to 0.
  HandleMessage(GuiMessage{.type = gui_message::SetPosition,
                           .x = ReadSigned(element, "X"),
                           .y = ReadSigned(element, "Y")});
  HandleMessage(GuiMessage{.type = gui_message::SetSize,
                           .x = ReadSigned(element, "Width"),
                           .y = ReadSigned(element, "Height")});
  SetCaption(element.GetAttribute("Caption"));
  id_ = ReadSigned(element, "ID");
  hottipId_ = ReadSigned(element, "HottipID");
  // A mask of ~0u replaces every bit of the edge and of the style.
  SetEdge(ReadNumber(element, "Edge"), ~0u);
  SetStyle(ReadNumber(element, "Style"), ~0u);
  flags_ = ReadNumber(element, "Flags");
  textAlignment_ = ReadNumber(element, "TextAlignment");
}

void Component::SaveToXML(XMLElement& element) const {
  WriteNumber(element, "ID", id_);
  WriteNumber(element, "HottipID", hottipId_);
  // A Class set before saving stays, and it keeps its place ahead of the attributes written here.
  if (element.GetAttribute("Class").empty()) element.SetAttribute("Class", "Component");
  WriteNumber(element, "X", x_);
  WriteNumber(element, "Y", y_);
  WriteNumber(element, "Width", width_);
  WriteNumber(element, "Height", height_);
  element.SetAttribute("Caption", caption_);
  // Unsigned bit sets are cast to int32_t before writing, so a set top bit is written as a
  // negative number that ReadNumber turns back into the same bits.
  WriteNumber(element, "Edge", static_cast<int32_t>(edge_));
  WriteNumber(element, "Style", static_cast<int32_t>(style_));
  WriteNumber(element, "Flags", static_cast<int32_t>(flags_));
  WriteNumber(element, "TextAlignment", static_cast<int32_t>(textAlignment_));
}

}  // namespace corvane
