#pragma once
// Colour table of a palette image: `count` entries of red, green, blue bytes
// packed back to back.
#include <cstdint>

namespace corvane {

class Palette {
 public:
  Palette();  // 256 black entries
  Palette(const Palette& other);
  Palette& operator=(const Palette& other);
  ~Palette();

  // Replaces the entries by `count` black ones. False only when the memory
  // cannot be had (the palette is then empty).
  bool Create(uint32_t count);
  void Clear();

  // Index is compared unsigned, so -1 is out of bounds.
  bool SetColor(int index, uint8_t red, uint8_t green, uint8_t blue);
  // 0 without entries (logged) and for an index outside the table.
  uint8_t GetRed(int index) const;
  uint8_t GetGreen(int index) const;
  uint8_t GetBlue(int index) const;

  uint32_t GetCount() const { return count_; }
  // 3 * GetCount() bytes, red, green, blue per entry; null when empty.
  const uint8_t* GetEntries() const { return entries_; }

  // Reads 256 entries (768 bytes) from the current position of an open file
  // descriptor; -1 (or any negative value) is the invalid handle.
  bool LoadAt(int fileHandle);

  // Index of the exact entry for 0x00RRGGBB, else of the nearest one within
  // distance 945 (3 x sum of channel differences), else 0.
  uint32_t FindColor(uint32_t color) const;

  // One palette shared by the module, rebuilt by every call as a grey ramp
  // of `count` entries (entry j = j * 255 / (count - 1)). A count of 1 gives
  // one black entry, 0 an empty palette.
  static Palette* GetGreyPalette(uint32_t count);

 private:
  uint8_t* entries_ = nullptr;
  uint32_t count_ = 0;
};

}  // namespace corvane
