#pragma once
// A small, forgiving XML reader for the configuration, the asset project and
// the GUI descriptions. Text is 8-bit ISO-8859-1; a UTF-16 file with a
// little-endian byte-order mark is converted first. Comments and other "<!"
// declarations are skipped, CDATA sections kept, the five standard entities
// decoded in element text. Every error is reported as an information line in
// the log, and the call that met it returns false.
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
  // Where one attribute lies in a tag's text: [start, end), with its first
  // '=' when the scan already met it (npos otherwise).
  struct AttributeRun {
    size_t start;
    size_t end;
    size_t equals;
  };

  bool ParseMarkup(std::string_view text);
  bool ParseTag(std::string_view tag);
  bool ParseCData(std::string_view tag);
  std::unique_ptr<XMLElement> BuildElement(std::string_view tag);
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
  // The attributes of the tag being read.
  std::vector<AttributeRun> attributeRuns_;
};

}  // namespace corvane
