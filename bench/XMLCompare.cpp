// Reads XML documents with corvane's reader and with pugixml and reports
// each document whose trees differ, with the first difference.
//   xml_compare PATH...    files, or folders whose files are all read
// Compared: the declaration's attributes, then every element's name,
// attributes (in order) and text. Text is compared without its white space,
// since this reader trims each run of text between tags and drops line
// breaks and tabs, where pugixml keeps them; a CDATA section counts as text.
// An ISO-8859-1 document's names and values are taken to UTF-8 first, as
// pugixml gives them. Exit status 1 when any document differs.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "text/XML.h"

namespace {

namespace fs = std::filesystem;

struct Node {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;  // without white space
  std::vector<Node> children;
};

std::string WithoutWhiteSpace(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
  return out;
}

std::string Latin1ToUtf8(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | byte >> 6);
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

Node FromCorvane(const corvane::XMLElement& element, bool latin1) {
  auto utf8 = [latin1](std::string_view text) { return latin1 ? Latin1ToUtf8(std::string(text)) : std::string(text); };
  Node node{utf8(element.GetName()), {}, WithoutWhiteSpace(utf8(element.GetText())), {}};
  for (size_t i = 0; i < element.AttributeCount(); ++i) {
    const auto [name, value] = element.AttributeAt(i);
    node.attributes.emplace_back(utf8(name), utf8(value));
  }
  for (const auto& child : element.Children()) node.children.push_back(FromCorvane(*child, latin1));
  return node;
}

Node FromPugi(const pugi::xml_node& element) {
  Node node{element.name(), {}, {}, {}};
  for (const pugi::xml_attribute& attribute : element.attributes())
    node.attributes.emplace_back(attribute.name(), attribute.value());
  std::string text;
  for (const pugi::xml_node& child : element.children()) {
    if (child.type() == pugi::node_element) node.children.push_back(FromPugi(child));
    else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  }
  node.text = WithoutWhiteSpace(text);
  return node;
}

// The first difference between two subtrees at `path`, or nothing.
std::string Difference(const Node& ours, const Node& theirs, const std::string& path) {
  if (ours.name != theirs.name) return path + ": element " + ours.name + " / " + theirs.name;
  const std::string here = path + "/" + ours.name;
  if (ours.attributes != theirs.attributes) {
    for (size_t i = 0; i < std::max(ours.attributes.size(), theirs.attributes.size()); ++i) {
      auto show = [i](const auto& list) {
        return i < list.size() ? list[i].first + "=\"" + list[i].second + "\"" : std::string("(none)");
      };
      if (show(ours.attributes) != show(theirs.attributes))
        return here + ": attribute " + show(ours.attributes) + " / " + show(theirs.attributes);
    }
  }
  if (ours.text != theirs.text) return here + ": text \"" + ours.text + "\" / \"" + theirs.text + "\"";
  if (ours.children.size() != theirs.children.size())
    return here + ": " + std::to_string(ours.children.size()) + " / " + std::to_string(theirs.children.size()) +
           " children";
  for (size_t i = 0; i < ours.children.size(); ++i) {
    const std::string inner = Difference(ours.children[i], theirs.children[i], here + "[" + std::to_string(i) + "]");
    if (!inner.empty()) return inner;
  }
  return {};
}

// Empty when both read the document the same way.
std::string Compare(const fs::path& path) {
  corvane::XML ours(false);
  const bool ourParse = ours.Load(path.string());
  pugi::xml_document theirs;
  const pugi::xml_parse_result result =
      theirs.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_auto);
  if (!result && !ourParse) return {};  // both refuse it
  if (!result) return std::string("pugixml refuses it: ") + result.description();
  if (!ourParse) return "corvane's reader refuses it";

  const std::string encoding = ours.Header().GetAttribute("encoding");
  const bool latin1 = encoding == "ISO-8859-1" || encoding == "iso-8859-1" || encoding == "latin1";
  Node ourRoot{"", {}, {}, {}};
  for (size_t i = 0; i < ours.Header().AttributeCount(); ++i) {
    const auto [name, value] = ours.Header().AttributeAt(i);
    ourRoot.attributes.emplace_back(name, value);
  }
  for (const auto& element : ours.Elements()) ourRoot.children.push_back(FromCorvane(*element, latin1));
  Node theirRoot{"", {}, {}, {}};
  for (const pugi::xml_node& node : theirs.children()) {
    if (node.type() == pugi::node_declaration) {
      for (const pugi::xml_attribute& attribute : node.attributes())
        theirRoot.attributes.emplace_back(attribute.name(), attribute.value());
    } else if (node.type() == pugi::node_element) {
      theirRoot.children.push_back(FromPugi(node));
    }
  }
  return Difference(ourRoot, theirRoot, "");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> paths;
  for (int i = 1; i < argc; ++i) {
    if (fs::is_directory(argv[i])) {
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(argv[i]))
        if (entry.is_regular_file()) paths.push_back(entry.path());
    } else {
      paths.emplace_back(argv[i]);
    }
  }
  std::sort(paths.begin(), paths.end());
  int differing = 0;
  for (const fs::path& path : paths) {
    const std::string difference = Compare(path);
    if (difference.empty()) {
      std::printf("same     %s\n", path.c_str());
    } else {
      std::printf("DIFFERS  %s  %s\n", path.c_str(), difference.c_str());
      ++differing;
    }
  }
  std::printf("%zu documents, %d differ\n", paths.size(), differing);
  return differing == 0 ? 0 : 1;
}
