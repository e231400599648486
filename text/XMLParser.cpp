// The parser: one pass over the bytes, outside a tag, inside one or inside a
// CDATA section, handing each complete tag to ParseTag.
#include <array>
#include <cstring>

#include "base/Log.h"
#include "text/XML.h"

namespace corvane {
namespace {

constexpr std::string_view CDataStart = "![CDATA[";
constexpr std::string_view CDataEnd = "]]";

// Appends the characters from 32 up; line breaks, tabs and other control
// bytes between tags are dropped.
void AppendVisible(std::string& out, std::string_view text) {
  size_t runStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) < 32) {
      out.append(text.data() + runStart, i - runStart);
      runStart = i + 1;
    }
  }
  out.append(text.data() + runStart, text.size() - runStart);
}

std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The position of the '>' that ends a "<!" declaration starting at from, with
// '[' ... ']' nesting (a DOCTYPE's internal subset) skipped; npos when the
// text ends first. A ']' without its '[' does not count.
size_t DeclarationEnd(std::string_view text, size_t from) {
  int depth = 0;
  for (size_t i = from; i < text.size(); ++i) {
    switch (text[i]) {
      case '[': ++depth; break;
      case ']': if (depth > 0) --depth; break;
      case '>': if (depth == 0) return i; break;
      default: break;
    }
  }
  return std::string_view::npos;
}

// The position of the '>' that closes a tag, or of a '<' before it; npos
// when the text ends first.
size_t TagEnd(std::string_view text, size_t from) {
  const size_t close = text.find('>', from);
  const size_t limit = close == std::string_view::npos ? text.size() : close;
  const void* open = std::memchr(text.data() + from, '<', limit - from);
  return open ? static_cast<size_t>(static_cast<const char*>(open) - text.data()) : close;
}

// The characters the scan of a tag's text stops at.
constexpr std::array<bool, 256> ScanStops = [] {
  std::array<bool, 256> stops{};
  for (const char c : {' ', '"', '\'', '='}) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}();

// The next space outside a quoted stretch at or after from, or npos. quote
// holds the quote character still open (0 for none) from call to call. When
// an '=' comes before any quote, its position goes to equals.
size_t NextSeparator(std::string_view tag, size_t from, char& quote, size_t* equals = nullptr) {
  bool watchEquals = equals != nullptr;
  size_t i = from;
  while (i < tag.size()) {
    if (quote) {
      const void* close = std::memchr(tag.data() + i, quote, tag.size() - i);
      if (!close) return std::string_view::npos;
      i = static_cast<size_t>(static_cast<const char*>(close) - tag.data()) + 1;
      quote = 0;
      continue;
    }
    while (i < tag.size() && !ScanStops[static_cast<unsigned char>(tag[i])]) ++i;
    if (i == tag.size()) break;
    const char c = tag[i];
    if (c == ' ') return i;
    if (c != '=') {
      quote = c;
      watchEquals = false;
    } else if (watchEquals) {
      *equals = i;
      watchEquals = false;
    }
    ++i;
  }
  return std::string_view::npos;
}

std::string_view StripQuotePair(std::string_view text, char quote) {
  if (text.size() >= 2 && text.front() == quote && text.back() == quote) return text.substr(1, text.size() - 2);
  return text;
}

std::string_view Unquote(std::string_view text) { return StripQuotePair(StripQuotePair(text, '"'), '\''); }

// Adds the attribute "key=value" in tag[start, end) to the element. The key
// ends at the first '=' from start on, which the scan may have found.
bool AddAttribute(XMLElement& element, std::string_view tag, size_t start, size_t end, size_t knownEquals) {
  const size_t equals = knownEquals != std::string_view::npos ? knownEquals : tag.find('=', start);
  if (equals == std::string_view::npos) {
    LogInfo("no param set (kein '=') ");
    return false;
  }
  if (equals >= end) {
    LogInfo("no param set ('=' zuweit weg)");
    return false;
  }
  element.SetAttribute(Unquote(tag.substr(start, equals - start)), Unquote(tag.substr(equals + 1, end - equals - 1)));
  return true;
}

}  // namespace

// The element a tag's text describes: the name up to the first separating
// space, then one attribute per run. Only the space separates; quotes
// protect the spaces inside them. A run starts after the last space of the
// separator before it, so the other spaces of a wider separator stay at the
// end of the run before. Null (with a log line) for a malformed tag.
std::unique_ptr<XMLElement> XML::BuildElement(std::string_view tag) {
  // First find the runs, so the element gets its room in one go.
  attributeRuns_.clear();
  char quote = 0;
  const size_t nameEnd = NextSeparator(tag, 0, quote);
  size_t separator = nameEnd;
  while (separator != std::string_view::npos) {
    size_t start = separator + 1;
    while (start < tag.size() && tag[start] == ' ') ++start;
    if (start == tag.size()) break;
    size_t equals = std::string_view::npos;
    size_t end = NextSeparator(tag, start, quote, &equals);
    if (end == std::string_view::npos) {
      if (quote) break;
      end = tag.size();
    } else {
      while (end + 1 < tag.size() && tag[end + 1] == ' ') ++end;
    }
    attributeRuns_.push_back({start, end, equals});
    separator = end < tag.size() ? end : std::string_view::npos;
  }

  auto element = std::make_unique<XMLElement>(std::string(tag.substr(0, nameEnd)));
  if (!attributeRuns_.empty()) element->ReserveAttributes(attributeRuns_.size(), tag.size() - nameEnd);
  for (const AttributeRun& run : attributeRuns_) {
    if (!AddAttribute(*element, tag, run.start, run.end, run.equals)) return nullptr;
  }
  if (quote) {
    LogInfo("Parse error - no closing '\"'");
    return nullptr;
  }
  return element;
}

bool XML::Parse(const char* buffer, size_t length) {
  const size_t elementsBefore = elements_.size();
  current_ = nullptr;
  parseRoots_.clear();
  pendingText_.clear();
  const bool parsed = ParseMarkup(std::string_view(buffer, length));
  if (parsed) {
    for (std::unique_ptr<XMLElement>& root : parseRoots_) elements_.push_back(std::move(root));
  } else {
    // Included files' elements arrived during the parse; they go too.
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(elementsBefore), elements_.end());
  }
  parseRoots_.clear();
  current_ = nullptr;
  pendingText_.clear();
  return parsed;
}

bool XML::ParseMarkup(std::string_view text) {
  size_t position = 0;
  while (position < text.size()) {
    const void* found = std::memchr(text.data() + position, '<', text.size() - position);
    const size_t open = found ? static_cast<size_t>(static_cast<const char*>(found) - text.data()) : text.size();
    AppendVisible(pendingText_, text.substr(position, open - position));
    if (open == text.size()) break;

    const size_t tagStart = open + 1;
    size_t cursor = tagStart;
    if (tagStart < text.size() && text[tagStart] == '!') {
      if (text.substr(tagStart).starts_with(CDataStart)) {
        const size_t close = text.find(CDataEnd, tagStart + CDataStart.size());
        if (close == std::string_view::npos) break;
        cursor = close + CDataEnd.size();
      } else {
        const size_t end = DeclarationEnd(text, tagStart);
        if (end == std::string_view::npos) break;
        position = end + 1;
        continue;
      }
    }
    cursor = TagEnd(text, cursor);
    if (cursor == std::string_view::npos) break;  // a tag left open at the end is ignored
    const std::string_view tag = text.substr(tagStart, cursor - tagStart);
    if (text[cursor] == '<') {
      LogInfo("Parse Error: Tag not closed %.*s", static_cast<int>(tag.size()), tag.data());
      return false;
    }
    if (!ParseTag(tag)) {
      LogInfo("Error parsing tag (%.*s)", static_cast<int>(tag.size()), tag.data());
      return false;
    }
    pendingText_.clear();
    position = cursor + 1;
  }
  return true;
}

bool XML::ParseTag(std::string_view tag) {
  if (tag.empty()) {
    LogInfo("XML::ParseTag empty tag");
    return false;
  }
  if (tag.size() > 2 && tag.find("!--") != std::string_view::npos) return true;  // a comment

  bool declaration = false;
  if (tag.front() == '?') {
    tag = tag.size() >= 2 ? tag.substr(1, tag.size() - 2) : std::string_view();
    if (!tag.starts_with("xml")) {
      LogInfo("XML::ParseTag no xml signature");
      return false;
    }
    declaration = true;
  }
  const bool closing = tag.starts_with('/');
  if (closing) tag.remove_prefix(1);
  const bool empty = tag.ends_with('/');
  if (empty) tag.remove_suffix(1);
  if (tag.starts_with(CDataStart)) return ParseCData(tag);

  std::unique_ptr<XMLElement> element = BuildElement(tag);
  if (!element) return false;
  if (validate_) {
    if (!IsKnownType(element->GetName())) {
      LogInfo("Unknown element type %s", element->GetName().c_str());
      return false;
    }
    DeclareType(*element);
  }
  const TagKind kind = declaration ? TagKind::Declaration
                       : empty     ? TagKind::Empty
                       : closing   ? TagKind::Closing
                                   : TagKind::Opening;
  // The element stays alive here even when the tag kind discards it.
  XMLElement& built = *element;
  if (!PlaceElement(element, kind)) return false;
  return built.GetName() != "xs:include" || Include(built);
}

bool XML::ParseCData(std::string_view tag) {
  if (!tag.ends_with(CDataEnd)) {
    LogInfo("XML::ParseTag CDATA not closed correctly");
    return false;
  }
  if (!current_) {
    LogInfo("XML::ParseTag CDATA without enclosing element");
    return false;
  }
  current_->SetCData(tag.substr(CDataStart.size(), tag.size() - CDataStart.size() - CDataEnd.size()));
  return true;
}

bool XML::PlaceElement(std::unique_ptr<XMLElement>& element, TagKind kind) {
  if (kind == TagKind::Declaration) {
    for (size_t i = 0; i < element->AttributeCount(); ++i) {
      const auto [name, value] = element->AttributeAt(i);
      header_->SetAttribute(name, value);
    }
    return true;
  }
  // Spaces around the text are not part of it.
  const std::string_view text = TrimSpaces(pendingText_);
  if (!current_) {
    current_ = element.get();
    parseRoots_.push_back(std::move(element));
    return true;
  }
  if (kind == TagKind::Empty) {
    // Text before an empty child is kept too: "one<b/>two" is "onetwo".
    if (!current_->IsCData() && !text.empty()) current_->AppendText(text, true);
    current_->AddChild(std::move(element));
  } else if (kind == TagKind::Closing) {
    if (element->GetName() != current_->GetName()) {
      LogInfo("mismatching closed tag! (%s != %s)", current_->GetName().c_str(), element->GetName().c_str());
      return false;
    }
    if (!current_->IsCData() && !text.empty()) current_->AppendText(text, true);
    current_ = current_->GetParent();
  } else {
    // Text before a child joins the text already there; each run is
    // decoded once, as it arrives.
    if (!text.empty()) current_->AppendText(text, true);
    current_ = current_->AddChild(std::move(element));
  }
  return true;
}

}  // namespace corvane
