// Fuzzes letter files: the input is a packed font file. A font that loads
// has every letter inside its 256 x 256 texture, measures and draws every
// byte, and loads the same letters again from its file.
#include <cstdint>
#include <string>

#include "render/common/FontOperations.h"
#include "render/common/FontTestRenderer.h"
#include "text/TestDirectory.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const corvane::test::TestDirectory scratch;
  const std::string path = scratch.MakeFile("font.fnt", std::string(reinterpret_cast<const char*>(data), size));
  corvane::test::FontTestRenderer renderer;
  corvane::CBasicFont* font = corvane::LoadLetterFont(&renderer, &corvane::ImageLoaderRegistry::Instance(), path.c_str(), 0, 0xFF00FF);
  if (!font) return 0;
  for (const auto& [code, letter] : font->Letters()) {
    const corvane::TextureSection& section = letter.section;
    Check(section.x >= 0 && section.y >= 0 && section.width > 0 && section.height > 0);
    Check(section.x + section.width <= 256 && section.y + section.height <= 256);
    Check(letter.advance == section.width);
  }
  char every[256];
  for (int code = 1; code < 256; ++code) every[code - 1] = static_cast<char>(code);
  every[255] = '\0';
  Check(font->TextWidth(every) >= 0 && font->TextHeight(every) <= 256);
  corvane::DrawFontText(font, 0, 0, every, 0xFFFFFFFF, corvane::TextAlign::Center);
  const auto letters = font->Letters();
  Check(font->Reload() && font->Letters().size() == letters.size());
  return 0;
}
