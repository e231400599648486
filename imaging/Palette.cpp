/*
 * Owns a heap table of count_ RGB triples; only Create allocates and only Clear frees, and
 * construction, copying, loading and the grey ramp all go through Create, so entries start black.
 * The getters share Channel, which logs only when the table is missing and quietly gives 0 for an
 * index outside it.
 */
#include "imaging/Palette.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "base/Log.h"

namespace corvane {

Palette::Palette() { Create(256); }

Palette::Palette(const Palette& other) { *this = other; }

Palette& Palette::operator=(const Palette& other) {
  // Without this check Clear would free the very entries about to be copied.
  if (this == &other) return *this;
  Clear();
  // If Create fails the target stays empty.
  if (other.entries_ && Create(other.count_)) std::memcpy(entries_, other.entries_, 3 * size_t{count_});
  return *this;
}

Palette::~Palette() { Clear(); }

bool Palette::Create(uint32_t count) {
  Clear();
  if (count == 0) return true;
  entries_ = static_cast<uint8_t*>(std::calloc(count, 3));
  if (!entries_) return false;
  count_ = count;
  return true;
}

void Palette::Clear() {
  std::free(entries_);
  entries_ = nullptr;
  count_ = 0;
}

bool Palette::SetColor(int index, uint8_t red, uint8_t green, uint8_t blue) {
  // The unsigned cast turns a negative index into a huge one, so one compare covers both ends; on
  // an empty palette count_ is 0, so this message comes before the missing-table one.
  if (static_cast<uint32_t>(index) >= count_) {
    LogInfo("Palette::SetColor Index out of bounds (%d>%d)\n", index, static_cast<int>(count_));
    return false;
  }
  if (!entries_) {
    LogInfo("Fehler: Palette.SetColor Keine Palette da.");
    return false;
  }
  uint8_t* entry = entries_ + 3 * size_t{static_cast<uint32_t>(index)};
  entry[0] = red;
  entry[1] = green;
  entry[2] = blue;
  return true;
}

namespace {

// Channel `channel` of entry `index`, 0 outside the table.
uint8_t Channel(const uint8_t* entries, uint32_t count, int index, int channel, const char* missingMessage) {
  if (!entries) {
    LogInfoText(missingMessage);
    return 0;
  }
  if (static_cast<uint32_t>(index) >= count) return 0;
  return entries[3 * size_t{static_cast<uint32_t>(index)} + channel];
}

}  // namespace

uint8_t Palette::GetRed(int index) const {
  return Channel(entries_, count_, index, 0, "Fehler: Palette.GetRed Keine Palette da.");
}

uint8_t Palette::GetGreen(int index) const {
  return Channel(entries_, count_, index, 1, "Fehler: Palette.GetGreen Keine Palette da.");
}

uint8_t Palette::GetBlue(int index) const {
  return Channel(entries_, count_, index, 2, "Fehler: Palette.GetBlue Keine Palette da.");
}

bool Palette::LoadAt(int fileHandle) {
  if (fileHandle < 0) {
    LogInfo("Fehler: Palette.LoadAt Could'nt load Palette.");
    return false;
  }
  // Any earlier size is replaced by 256 zeroed entries.
  Create(256);
  // A short read leaves the remaining entries black.
  size_t filled = 0;
  while (filled < 768) {
    const ssize_t got = ::read(fileHandle, entries_ + filled, 768 - filled);
    // End of file or a read error stops the loop; the call still returns true.
    if (got <= 0) break;
    filled += static_cast<size_t>(got);
  }
  return true;
}

uint32_t Palette::FindColor(uint32_t color) const {
  const int red = (color >> 16) & 0xFF;
  const int green = (color >> 8) & 0xFF;
  const int blue = color & 0xFF;
  const int count = static_cast<int>(count_);
  for (int i = 0; i < count; ++i) {
    if (GetRed(i) == red && GetGreen(i) == green && GetBlue(i) == blue) return static_cast<uint32_t>(i);
  }
  // The bound is exclusive: 0x696969 against black is 3 x 315 = 945 and is not taken, 0x686969
  // gives 942 and is; with nothing near, result stays 0.
  int best = 945;
  uint32_t result = 0;
  for (int i = 0; i < count; ++i) {
    const int distance = 3 * (std::abs(GetRed(i) - red) + std::abs(GetGreen(i) - green) + std::abs(GetBlue(i) - blue));
    if (distance < best) {
      best = distance;
      result = static_cast<uint32_t>(i);
    }
  }
  return result;
}

Palette* Palette::GetGreyPalette(uint32_t count) {
  static Palette shared;
  shared.Create(count);
  // The count > 1 guard avoids dividing by zero, and count 1 leaves one black entry; for count 4,
  // j * 255 / 3 gives 0, 85, 170, 255.
  for (uint32_t j = 0; count > 1 && j < count; ++j) {
    const auto grey = static_cast<uint8_t>(uint64_t{j} * 255 / (count - 1));
    shared.SetColor(static_cast<int>(j), grey, grey, grey);
  }
  return &shared;
}

}  // namespace corvane
