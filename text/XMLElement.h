#pragma once
// One element of an XML document: a tag name, its character content, its
// attributes in the order they appeared and the child elements it owns, in
// document order. Names and attribute names compare case-sensitively.
// Documents may nest very deeply, so searching, copying and destroying a tree
// walk it with explicit stacks instead of recursion.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

// How decoded character references (&#233; &#xE9;) are written: in UTF-8,
// XML's own default, or as one ISO-8859-1 byte, '?' for a character above
// 255.
enum class TextEncoding { Utf8, Latin1 };

// Appends the text with its entities decoded, one level: &lt; &amp; &gt;
// &apos; &quot; in any case and the character references become their
// characters, other entities and references to no character (0, a
// surrogate, beyond U+10FFFF) vanish, an '&' inside an entity is ignored,
// and an entity that no ';' closes drops the rest of the text.
void AppendDecodedText(std::string& out, std::string_view text, TextEncoding encoding);

class XMLElement {
 public:
  explicit XMLElement(std::string name = {});
  virtual ~XMLElement();
  XMLElement(const XMLElement&) = delete;
  XMLElement& operator=(const XMLElement&) = delete;

  const std::string& GetName() const { return name_; }

  // The stored text. Escaped: a CDATA text as "![CDATA[" text "]]", any other
  // text with the characters " & ' < > written as entities.
  std::string GetText(bool escaped = false) const;
  // Replaces the text, with decode its entities decoded as
  // AppendDecodedText does. The text no longer counts as CDATA.
  void SetText(std::string_view text, bool decode, TextEncoding encoding = TextEncoding::Utf8);
  // Adds to the end of the text, like SetText with the old text kept.
  void AppendText(std::string_view text, bool decode, TextEncoding encoding = TextEncoding::Utf8);
  // Replaces the text with one that is written as a CDATA section.
  void SetCData(std::string_view text);
  bool IsCData() const { return cdata_; }

  // The value of the attribute with exactly this name; empty when absent.
  std::string GetAttribute(std::string_view name) const;
  // Overwrites the attribute of that name, or appends a new one at the end.
  void SetAttribute(std::string_view name, std::string_view value);
  using AttributeView = std::pair<std::string_view, std::string_view>;
  size_t AttributeCount() const { return attributeSpans_.size(); }
  // The index-th attribute as (name, value), in order of appearance; the
  // views stay valid until the attributes change.
  AttributeView AttributeAt(size_t index) const;
  // Makes room for count attributes whose names and values have this many
  // characters in all, before adding them.
  void ReserveAttributes(size_t count, size_t characters);

  // Depth-first, pre-order: this element first, then each child's subtree
  // in order. Null when no element has the name.
  XMLElement* FindElement(std::string_view name);
  const XMLElement* FindElement(std::string_view name) const;

  XMLElement* FirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
  const std::vector<std::unique_ptr<XMLElement>>& Children() const { return children_; }
  // Null for an element that is not inside another one.
  XMLElement* GetParent() const { return parent_; }
  // Takes the child, makes this its parent and appends it; returns it.
  XMLElement* AddChild(std::unique_ptr<XMLElement> child);

  // A copy of the name, text, CDATA flag, attributes and all descendants,
  // without a parent.
  std::unique_ptr<XMLElement> Clone() const;

 private:
  std::unique_ptr<XMLElement> CopyWithoutChildren() const;
  // The attribute's position, or AttributeCount() when there is none.
  size_t AttributeIndex(std::string_view name, uint32_t hash) const;
  bool LiesInAttributeText(std::string_view text) const;

  // A name and its value lie back to back in attributeText_. The name's
  // hash settles most comparisons of names without a look at the text.
  struct AttributeSpan {
    size_t start;
    size_t nameLength;
    size_t valueLength;
    uint32_t nameHash;
  };

  std::string name_;
  std::string text_;
  bool cdata_ = false;
  XMLElement* parent_ = nullptr;
  // The names and values of all attributes in one string, so that an
  // element with many of them costs few allocations.
  std::string attributeText_;
  std::vector<AttributeSpan> attributeSpans_;
  // One bit (of 256) set for every name hash present: a clear bit spares
  // the search for a name that is new, as nearly all names of a tag are.
  std::array<uint64_t, 4> nameBits_{};
  std::vector<std::unique_ptr<XMLElement>> children_;
};

}  // namespace corvane
