#pragma once
// A small, forgiving XML reader for the configuration, the asset project and
// the GUI descriptions, that also reads what other tools write. Text is read
// byte by byte (UTF-8 and ISO-8859-1 alike); a UTF-16 file with a
// little-endian byte-order mark is converted to ISO-8859-1 first. Inside a
// tag any white space separates; quoted values may hold '>' and white
// space. Comments (up to "-->"), other "<!" declarations and processing
// instructions are skipped, CDATA sections kept, and the five standard
// entities and character references decoded in element text and attribute
// values, one level. Every error is reported as an information line in the
// log, and the call that met it returns false.
//
// An element named "xs:include" with a "schemaLocation" pulls that file's
// elements in before the including file's own. A validating document accepts
// only element names that are built into the schema language or declared by
// an "xs:element" or "xs:simpleType" with a "name" (a table shared by the
// whole process).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/XMLElement.h"

namespace corvane {

class XML {
 public:
  explicit XML(bool validate = false);
  ~XML();
  XML(const XML&) = delete;
  XML& operator=(const XML&) = delete;

  // Clears the document, then reads and parses the file. False when the
  // file cannot be opened (without a log line) or does not parse; the
  // document then holds nothing from it.
  bool Load(const std::string& path);
  // Parses 8-bit text and appends its top-level elements. On failure none
  // of them is kept.
  bool Parse(const char* buffer, size_t length);
  // Deletes every top-level element and forgets the declaration's
  // attributes.
  void Clear();

  // FindElement on each top-level element in order; the first hit wins.
  XMLElement* FindElement(std::string_view name) const;
  const std::vector<std::unique_ptr<XMLElement>>& Elements() const { return elements_; }
  // Carries the attributes of the "<?xml ...?>" declaration.
  const XMLElement& Header() const { return *header_; }
  // The path given to the last Load; includes are resolved against it.
  const std::string& BasePath() const { return basePath_; }

 private:
  // The tag kinds that ParseTag tells apart.
  enum class TagKind { Opening, Closing, Empty, Declaration };
  // Where one attribute's key and value lie in a tag's text.
  struct AttributeRun {
    size_t keyStart, keyEnd;
    size_t valueStart, valueEnd;
  };

  bool ParseMarkup(std::string_view text);
  bool ParseTag(std::string_view tag);
  bool ParseCData(std::string_view tag);
  std::unique_ptr<XMLElement> BuildElement(std::string_view tag);
  // An attribute value with its white space made spaces and its entities
  // decoded; valid until the next call.
  std::string_view NormalisedValue(std::string_view value);
  // Takes the element into the tree unless the tag kind discards it.
  bool PlaceElement(std::unique_ptr<XMLElement>& element, TagKind kind);

  // Schema support.
  static void RegisterBuiltinTypes();
  static bool IsKnownType(const std::string& name);
  static void DeclareType(const XMLElement& element);
  bool Include(const XMLElement& element);

  bool validate_;
  std::string basePath_;
  std::vector<std::unique_ptr<XMLElement>> elements_;
  std::unique_ptr<XMLElement> header_;
  // Parse state: the element being filled, the top-level elements of the
  // text being parsed and the characters seen since the last tag.
  XMLElement* current_ = nullptr;
  std::vector<std::unique_ptr<XMLElement>> parseRoots_;
  std::string pendingText_;
  // The tag just read ended inside a quote.
  bool quoteOpenAtEnd_ = false;
  // The attributes of the tag being read, and a value being normalised.
  std::vector<AttributeRun> attributeRuns_;
  std::string spacedValue_;
  std::string decodedValue_;
  // How character references are written: UTF-8 unless the text is 8-bit,
  // because Load converted it from UTF-16 (loadedEncoding_) or because its
  // declaration says ISO-8859-1 (encoding_ then changes for the rest).
  TextEncoding loadedEncoding_ = TextEncoding::Utf8;
  TextEncoding encoding_ = TextEncoding::Utf8;
};

}  // namespace corvane
