// The parser: one pass over the bytes, outside a tag, inside one or inside a
// CDATA section, handing each complete tag to ParseTag.
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "base/Log.h"
#include "text/XML.h"

namespace corvane {
namespace {

constexpr std::string_view CDataStart = "![CDATA[";
constexpr std::string_view CDataEnd = "]]";
constexpr std::string_view CDataClose = "]]>";
constexpr std::string_view CommentStart = "!--";
constexpr std::string_view CommentEnd = "-->";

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

// XML's white space: inside a tag any of it separates.
constexpr std::array<bool, 256> WhiteSpace = [] {
  std::array<bool, 256> table{};
  for (const char c : {' ', '\t', '\n', '\r'}) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

bool IsWhiteSpace(char c) { return WhiteSpace[static_cast<unsigned char>(c)]; }

size_t SkipWhiteSpace(std::string_view text, size_t from) {
  while (from < text.size() && IsWhiteSpace(text[from])) ++from;
  return from;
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

// The first '>' or '<' at or after from, quotes or not; npos when the text
// ends first.
size_t FirstAngle(std::string_view text, size_t from) {
  const size_t close = text.find('>', from);
  const size_t limit = close == std::string_view::npos ? text.size() : close;
  const void* open = std::memchr(text.data() + from, '<', limit - from);
  return open ? static_cast<size_t>(static_cast<const char*>(open) - text.data()) : close;
}

// The characters the search for a tag's end stops at.
constexpr std::array<bool, 256> TagStops = [] {
  std::array<bool, 256> stops{};
  for (const char c : {'<', '>', '"', '\''}) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}();

// The position of the '>' that closes a tag, or of a '<' before it; npos
// when the text ends first. A '>' inside a quoted value does not close the
// tag. A quote that meets a '<' or the end of the text before it closes
// (which no well-formed value does) is no quote: then the first '>' or '<'
// counts, so the tag's own error is reported.
size_t TagEnd(std::string_view text, size_t from) {
  size_t i = from;
  while (i < text.size()) {
    while (i < text.size() && !TagStops[static_cast<unsigned char>(text[i])]) ++i;
    if (i == text.size()) break;
    const char c = text[i];
    if (c == '<' || c == '>') return i;
    size_t close = i + 1;
    while (close < text.size() && text[close] != c && text[close] != '<') ++close;
    if (close == text.size() || text[close] == '<') return FirstAngle(text, from);
    i = close + 1;
  }
  return std::string_view::npos;
}

// The characters a scan through a tag's name, attribute names and unquoted
// values stops at: white space, quotes and (for names) '='.
constexpr std::array<bool, 256> NameStops = [] {
  std::array<bool, 256> stops = WhiteSpace;
  for (const char c : {'"', '\'', '='}) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}();

// The end of a run from `from`: the next white space outside quotes, or
// with stopAtEquals an '=' outside quotes. Quotes protect what lies between
// them. npos when a quote is still open at the end of the tag.
size_t RunEnd(std::string_view tag, size_t from, bool stopAtEquals) {
  size_t i = from;
  while (i < tag.size()) {
    while (i < tag.size() && !NameStops[static_cast<unsigned char>(tag[i])]) ++i;
    if (i == tag.size()) break;
    const char c = tag[i];
    if (IsWhiteSpace(c) || (c == '=' && stopAtEquals)) return i;
    if (c == '=') {
      ++i;
      continue;
    }
    const void* close = std::memchr(tag.data() + i + 1, c, tag.size() - i - 1);
    if (!close) return std::string_view::npos;
    i = static_cast<size_t>(static_cast<const char*>(close) - tag.data()) + 1;
  }
  return tag.size();
}

std::string_view StripQuotePair(std::string_view text, char quote) {
  if (text.size() >= 2 && text.front() == quote && text.back() == quote) return text.substr(1, text.size() - 2);
  return text;
}

std::string_view Unquote(std::string_view text) { return StripQuotePair(StripQuotePair(text, '"'), '\''); }

// Whether an attribute value may differ from its text in the tag: it holds
// an entity, or a control byte (among them the tabs and line breaks that
// become spaces). Eight bytes at a time, as values are many and short.
bool NeedsNormalising(std::string_view value) {
  constexpr uint64_t Ones = 0x0101010101010101ull;
  constexpr uint64_t Highs = 0x8080808080808080ull;
  size_t i = 0;
  for (; i + 8 <= value.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, value.data() + i, sizeof word);
    const uint64_t below32 = (word - Ones * 0x20) & ~word & Highs;
    const uint64_t ampersands = word ^ (Ones * '&');
    const uint64_t isAmpersand = (ampersands - Ones) & ~ampersands & Highs;
    if (below32 | isAmpersand) return true;
  }
  for (; i < value.size(); ++i) {
    if (static_cast<unsigned char>(value[i]) < 0x20 || value[i] == '&') return true;
  }
  return false;
}

// Whether an encoding name from the declaration is ISO-8859-1 or one of its
// supersets, whose character references are single bytes.
bool IsLatin1Encoding(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "iso-8859-1" || lower == "iso_8859-1" || lower == "latin1" || lower == "latin-1" ||
         lower == "windows-1252";
}

}  // namespace

// The element a tag's text describes: the name up to the first white
// space, then attributes "key=value" apart from each other by white space,
// which may also stand around the '='. A value is quoted with " or ' or,
// forgivingly, unquoted up to the next white space; its entities and
// character references are decoded. Null (with a log line) for a malformed
// tag.
std::unique_ptr<XMLElement> XML::BuildElement(std::string_view tag) {
  // First find the attributes, so the element gets its room in one go.
  attributeRuns_.clear();
  const size_t nameEnd = RunEnd(tag, 0, false);
  if (nameEnd == std::string_view::npos) {
    quoteOpenAtEnd_ = true;
    return nullptr;
  }
  size_t characters = 0;
  for (size_t at = SkipWhiteSpace(tag, nameEnd); at < tag.size(); at = SkipWhiteSpace(tag, at)) {
    AttributeRun run{};
    run.keyStart = at;
    run.keyEnd = RunEnd(tag, at, true);
    if (run.keyEnd == std::string_view::npos) {
      quoteOpenAtEnd_ = true;
      return nullptr;
    }
    size_t equals = SkipWhiteSpace(tag, run.keyEnd);
    if (equals == tag.size() || tag[equals] != '=') {
      LogInfo(tag.find('=', at) == std::string_view::npos ? "no param set (kein '=') "
                                                            : "no param set ('=' zuweit weg)");
      return nullptr;
    }
    run.valueStart = SkipWhiteSpace(tag, equals + 1);
    if (run.valueStart < tag.size() && (tag[run.valueStart] == '"' || tag[run.valueStart] == '\'')) {
      const size_t close = tag.find(tag[run.valueStart], run.valueStart + 1);
      if (close == std::string_view::npos) {
        quoteOpenAtEnd_ = true;
        return nullptr;
      }
      ++run.valueStart;
      run.valueEnd = close;
      at = close + 1;
    } else {
      run.valueEnd = RunEnd(tag, run.valueStart, false);
      if (run.valueEnd == std::string_view::npos) {
        quoteOpenAtEnd_ = true;
        return nullptr;
      }
      at = run.valueEnd;
    }
    characters += run.keyEnd - run.keyStart + run.valueEnd - run.valueStart;
    attributeRuns_.push_back(run);
  }

  auto element = std::make_unique<XMLElement>(std::string(tag.substr(0, nameEnd)));
  if (!attributeRuns_.empty()) element->ReserveAttributes(attributeRuns_.size(), characters);
  for (const AttributeRun& run : attributeRuns_) {
    const std::string_view key = Unquote(tag.substr(run.keyStart, run.keyEnd - run.keyStart));
    const std::string_view value = tag.substr(run.valueStart, run.valueEnd - run.valueStart);
    if (!NeedsNormalising(value)) {
      element->SetAttribute(key, value);
    } else {
      element->SetAttribute(key, NormalisedValue(value));
    }
  }
  return element;
}

// As XML reads a value: a line break ("\r\n", "\r" or "\n") or tab becomes
// one space, then entities and character references are decoded (so a
// "&#10;" stays a line break).
std::string_view XML::NormalisedValue(std::string_view value) {
  spacedValue_.clear();
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;
    spacedValue_ += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
  }
  decodedValue_.clear();
  AppendDecodedText(decodedValue_, spacedValue_, encoding_);
  return decodedValue_;
}

bool XML::Parse(const char* buffer, size_t length) {
  const size_t elementsBefore = elements_.size();
  current_ = nullptr;
  parseRoots_.clear();
  pendingText_.clear();
  encoding_ = loadedEncoding_;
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
      if (text.substr(tagStart).starts_with(CommentStart)) {
        const size_t end = text.find(CommentEnd, tagStart + CommentStart.size());
        if (end == std::string_view::npos) break;  // a comment left open at the end is ignored
        position = end + CommentEnd.size();
        continue;
      }
      if (text.substr(tagStart).starts_with(CDataStart)) {
        // A section ends at "]]>"; without one, at its first "]]", whose tag
        // then reports what is wrong.
        size_t close = text.find(CDataClose, tagStart + CDataStart.size());
        if (close == std::string_view::npos) close = text.find(CDataEnd, tagStart + CDataStart.size());
        if (close == std::string_view::npos) break;
        cursor = close + CDataEnd.size();
      } else {
        const size_t end = DeclarationEnd(text, tagStart);
        if (end == std::string_view::npos) break;
        position = end + 1;
        continue;
      }
    }
    // Most tags end at the first '>'. When a quote is left open there, the
    // '>' may lie inside a quoted value: the tag is read again up to the
    // '>' that ends it outside quotes, if there is such a one.
    const size_t firstEnd = FirstAngle(text, cursor);
    cursor = firstEnd;
    if (cursor == std::string_view::npos) break;  // a tag left open at the end is ignored
    std::string_view tag = text.substr(tagStart, cursor - tagStart);
    if (text[cursor] == '<') {
      LogInfo("Parse Error: Tag not closed %.*s", static_cast<int>(tag.size()), tag.data());
      return false;
    }
    quoteOpenAtEnd_ = false;
    bool parsed = ParseTag(tag);
    if (!parsed && quoteOpenAtEnd_) {
      cursor = TagEnd(text, tagStart);
      if (cursor == std::string_view::npos) break;
      if (cursor != firstEnd) {
        tag = text.substr(tagStart, cursor - tagStart);
        if (text[cursor] == '<') {
          LogInfo("Parse Error: Tag not closed %.*s", static_cast<int>(tag.size()), tag.data());
          return false;
        }
        quoteOpenAtEnd_ = false;
        parsed = ParseTag(tag);
      }
      if (!parsed && quoteOpenAtEnd_) LogInfo("Parse error - no closing '\"'");
    }
    if (!parsed) {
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
  bool declaration = false;
  if (tag.front() == '?') {
    tag = tag.size() >= 2 ? tag.substr(1, tag.size() - 2) : std::string_view();
    const std::string_view target = tag.substr(0, RunEnd(tag, 0, false));
    if (target.empty()) {
      LogInfo("XML::ParseTag no xml signature");
      return false;
    }
    // Processing instructions for other programs ("<?xml-stylesheet ...?>")
    // are none of ours.
    if (target != "xml") return true;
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
    if (IsLatin1Encoding(element->GetAttribute("encoding"))) encoding_ = TextEncoding::Latin1;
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
    if (!current_->IsCData() && !text.empty()) current_->AppendText(text, true, encoding_);
    current_->AddChild(std::move(element));
  } else if (kind == TagKind::Closing) {
    if (element->GetName() != current_->GetName()) {
      LogInfo("mismatching closed tag! (%s != %s)", current_->GetName().c_str(), element->GetName().c_str());
      return false;
    }
    if (!current_->IsCData() && !text.empty()) current_->AppendText(text, true, encoding_);
    current_ = current_->GetParent();
  } else {
    // Text before a child joins the text already there; each run is
    // decoded once, as it arrives.
    if (!text.empty()) current_->AppendText(text, true, encoding_);
    current_ = current_->AddChild(std::move(element));
  }
  return true;
}

}  // namespace corvane
