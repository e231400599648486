#include "text/XML.h"

#include <cstdint>

#include "base/Log.h"
#include "text/DiskFile.h"

namespace corvane {
namespace {

// The 8-bit text of UTF-16 little-endian bytes. Characters above 255 have no
// 8-bit form and become '?', one for each surrogate pair; a lone surrogate
// also becomes '?', and an odd last byte is dropped.
std::string Utf16LeToLatin1(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() / 2);
  auto unitAt = [&bytes](size_t i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
  };
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const uint16_t unit = unitAt(i);
    if (unit <= 0xFF) {
      text += static_cast<char>(unit);
      continue;
    }
    const bool highSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
    if (highSurrogate && i + 3 < bytes.size()) {
      const uint16_t next = unitAt(i + 2);
      if (next >= 0xDC00 && next <= 0xDFFF) i += 2;
    }
    text += '?';
  }
  return text;
}

// No document of the system comes near this; a larger file is a mistake
// whose reading would only eat the machine's memory.
constexpr uint32_t MaxDocumentBytes = 64u << 20;

std::string ReadWholeFile(DiskFile& file) {
  std::string bytes(static_cast<size_t>(file.GetSize()), '\0');
  size_t total = 0;
  while (total < bytes.size()) {
    const uint32_t got = file.Read(bytes.data() + total, static_cast<uint32_t>(bytes.size() - total));
    if (got == 0) break;
    total += got;
  }
  bytes.resize(total);
  return bytes;
}

}  // namespace

XML::XML(bool validate) : validate_(validate), header_(std::make_unique<XMLElement>()) {
  if (validate_) RegisterBuiltinTypes();
}

XML::~XML() = default;

bool XML::Load(const std::string& path) {
  Clear();
  DiskFile file;
  if (!file.Open(path, FILE_READ)) return false;
  if (file.GetSize() > MaxDocumentBytes) {
    LogError("XML::Load %s is larger than %u bytes: not read", path.c_str(), MaxDocumentBytes);
    return false;
  }
  std::string bytes = ReadWholeFile(file);
  file.Close();
  basePath_ = path;
  const bool utf16 =
      bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xFE;
  if (utf16) bytes = Utf16LeToLatin1(std::string_view(bytes).substr(2));
  loadedEncoding_ = utf16 ? TextEncoding::Latin1 : TextEncoding::Utf8;
  const bool parsed = Parse(bytes.data(), bytes.size());
  loadedEncoding_ = TextEncoding::Utf8;
  return parsed;
}

void XML::Clear() {
  elements_.clear();
  header_ = std::make_unique<XMLElement>();
}

XMLElement* XML::FindElement(std::string_view name) const {
  for (const std::unique_ptr<XMLElement>& element : elements_) {
    if (XMLElement* found = element->FindElement(name)) return found;
  }
  return nullptr;
}

}  // namespace corvane
