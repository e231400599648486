/*
 * Keeps one XML element's name, text, attributes and owned children, and walks its subtree with
 * explicit stacks rather than recursion to search, copy and destroy it. Attribute names and values
 * are packed back to back in one string. Each AttributeSpan records its offsets and a name hash,
 * and nameBits_ is a 256-bit filter over those hashes that AttributeIndex checks before it scans.
 * SetAttribute keeps the spans, the text and the filter in step, while GetAttribute and
 * AttributeAt read through them. Clone builds each node with CopyWithoutChildren and links it
 * through AddChild, so every copied child gets its parent set.
 */
#include "text/XMLElement.h"

#include <cstddef>
#include <cstring>
#include <functional>

namespace corvane {
namespace {

// Enough to tell the attribute names of one element apart in a few steps:
// the length with the first and the last (up to) eight characters.
uint32_t NameHash(std::string_view name) {
  // A name of eight bytes or more loads its first and last eight bytes directly; the two loads
  // overlap when the name is shorter than sixteen.
  uint64_t head = 0;
  uint64_t tail = 0;
  if (name.size() >= sizeof head) {
    std::memcpy(&head, name.data(), sizeof head);
    std::memcpy(&tail, name.data() + name.size() - sizeof tail, sizeof tail);
  } else {
    // Gathered in a register: a short copy into memory read back whole
    // would stall the load.
    for (const char c : name) head = head << 8 | static_cast<uint8_t>(c);
    tail = head;
  }
  // The high half of a product depends on every bit of its factor.
  const uint64_t mixed = (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full);
  // Folding in the length separates names whose sampled bytes agree but whose middles differ in
  // size.
  return static_cast<uint32_t>(mixed >> 32) ^ static_cast<uint32_t>(name.size());
}

// Where a name hash has its bit in XMLElement::nameBits_.
size_t NameBitWord(uint32_t hash) { return hash >> 30; }
// Bits 30 and 31 of the hash pick the word and bits 24 to 29 the bit within it, so eight high bits
// choose one of 256.
uint64_t NameBit(uint32_t hash) { return uint64_t{1} << ((hash >> 24) & 63); }

void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '"': out += "&quot;"; break;
      case '&': out += "&amp;"; break;
      case '\'': out += "&apos;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
}

}  // namespace

XMLElement::XMLElement(std::string name) : name_(std::move(name)) {}

XMLElement::~XMLElement() {
  // Unlink every descendant before it dies, so no destructor call recurses.
  std::vector<std::unique_ptr<XMLElement>> doomed = std::move(children_);
  while (!doomed.empty()) {
    // This element dies at the end of the iteration, after its children were moved out, so its own
    // destructor finds children_ empty.
    std::unique_ptr<XMLElement> element = std::move(doomed.back());
    doomed.pop_back();
    for (std::unique_ptr<XMLElement>& child : element->children_) doomed.push_back(std::move(child));
    element->children_.clear();
  }
}

std::string XMLElement::GetText(bool escaped) const {
  if (!escaped) return text_;
  if (cdata_) return "![CDATA[" + text_ + "]]";
  std::string out;
  // Reserving the unescaped length covers text without special characters; each entity only grows
  // the string beyond it.
  out.reserve(text_.size());
  AppendEscaped(out, text_);
  return out;
}

void XMLElement::SetText(std::string_view text, bool decode, TextEncoding encoding) {
  text_.clear();
  AppendText(text, decode, encoding);
}

void XMLElement::AppendText(std::string_view text, bool decode, TextEncoding encoding) {
  cdata_ = false;
  if (decode) AppendDecodedText(text_, text, encoding);
  else text_.append(text);
}

void XMLElement::SetCData(std::string_view text) {
  text_.assign(text);
  cdata_ = true;
}

size_t XMLElement::AttributeIndex(std::string_view name, uint32_t hash) const {
  // A clear bit proves the name is absent; a set bit may belong to another name, so the scan still
  // compares hash, length and bytes.
  if (!(nameBits_[NameBitWord(hash)] & NameBit(hash))) return attributeSpans_.size();  // surely new
  size_t index = 0;
  for (; index < attributeSpans_.size(); ++index) {
    const AttributeSpan& span = attributeSpans_[index];
    if (span.nameHash == hash && span.nameLength == name.size() &&
        std::memcmp(attributeText_.data() + span.start, name.data(), name.size()) == 0) {
      break;
    }
  }
  // When nothing matches, index ends equal to attributeSpans_.size(), the same "absent" answer the
  // filter gives.
  return index;
}

XMLElement::AttributeView XMLElement::AttributeAt(size_t index) const {
  const AttributeSpan& span = attributeSpans_[index];
  const std::string_view text(attributeText_);
  return {text.substr(span.start, span.nameLength), text.substr(span.start + span.nameLength, span.valueLength)};
}

std::string XMLElement::GetAttribute(std::string_view name) const {
  const size_t index = AttributeIndex(name, NameHash(name));
  return index < attributeSpans_.size() ? std::string(AttributeAt(index).second) : std::string();
}

bool XMLElement::LiesInAttributeText(std::string_view text) const {
  // std::less_equal gives a total order over pointers even into unrelated objects, where the
  // built-in <= does not.
  const std::less_equal<const char*> notAfter;
  return !text.empty() && notAfter(attributeText_.data(), text.data()) &&
         notAfter(text.data(), attributeText_.data() + attributeText_.size());
}

void XMLElement::SetAttribute(std::string_view name, std::string_view value) {
  if (LiesInAttributeText(name) || LiesInAttributeText(value)) {
    // Views into the text itself would not survive its change.
    SetAttribute(std::string(name), std::string(value));
    return;
  }
  const uint32_t hash = NameHash(name);
  const size_t index = AttributeIndex(name, hash);
  if (index == attributeSpans_.size()) {
    // The new span starts at the current end, since the name is appended there with its value
    // right after it.
    attributeSpans_.push_back({attributeText_.size(), name.size(), value.size(), hash});
    nameBits_[NameBitWord(hash)] |= NameBit(hash);
    attributeText_.append(name).append(value);
    return;
  }
  AttributeSpan& span = attributeSpans_[index];
  attributeText_.replace(span.start + span.nameLength, span.valueLength, value);
  const size_t oldLength = span.valueLength;
  span.valueLength = value.size();
  // Every later span shifts by the change in length: a value growing from "ab" to "abcd" moves a
  // later start of 10 to 12.
  for (size_t later = index + 1; later < attributeSpans_.size(); ++later) {
    attributeSpans_[later].start = attributeSpans_[later].start + value.size() - oldLength;
  }
}

void XMLElement::ReserveAttributes(size_t count, size_t characters) {
  attributeSpans_.reserve(count);
  attributeText_.reserve(characters);
}

XMLElement* XMLElement::FindElement(std::string_view name) {
  // Reuses the const search; the result points into this tree, which the caller holds as
  // non-const.
  return const_cast<XMLElement*>(std::as_const(*this).FindElement(name));
}

const XMLElement* XMLElement::FindElement(std::string_view name) const {
  std::vector<const XMLElement*> pending{this};
  while (!pending.empty()) {
    const XMLElement* element = pending.back();
    pending.pop_back();
    if (element->name_ == name) return element;
    // Pushed in reverse so the first child comes off the stack first.
    for (auto child = element->children_.rbegin(); child != element->children_.rend(); ++child) {
      pending.push_back(child->get());
    }
  }
  return nullptr;
}

XMLElement* XMLElement::AddChild(std::unique_ptr<XMLElement> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return children_.back().get();
}

std::unique_ptr<XMLElement> XMLElement::CopyWithoutChildren() const {
  // parent_ stays null, so the copy starts detached; Clone links it through AddChild.
  auto copy = std::make_unique<XMLElement>(name_);
  copy->text_ = text_;
  copy->cdata_ = cdata_;
  copy->attributeText_ = attributeText_;
  copy->attributeSpans_ = attributeSpans_;
  copy->nameBits_ = nameBits_;
  return copy;
}

std::unique_ptr<XMLElement> XMLElement::Clone() const {
  std::unique_ptr<XMLElement> root = CopyWithoutChildren();
  std::vector<std::pair<const XMLElement*, XMLElement*>> pending{{this, root.get()}};
  while (!pending.empty()) {
    // Subtrees come off the stack last child first, but AddChild has already placed every copied
    // child in source order.
    const auto [source, copy] = pending.back();
    pending.pop_back();
    copy->children_.reserve(source->children_.size());
    for (const std::unique_ptr<XMLElement>& child : source->children_) {
      pending.emplace_back(child.get(), copy->AddChild(child->CopyWithoutChildren()));
    }
  }
  return root;
}

}  // namespace corvane
