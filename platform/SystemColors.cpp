#include <array>

#include "platform/System.h"

namespace platform {
namespace {

// The classic Windows scheme ("Windows Standard"), by system colour index.
constexpr std::array<uint32_t, 31> ClassicColours = {
    0xFFD4D0C8,  //  0 scroll bar
    0xFF3A6EA5,  //  1 desktop background
    0xFF0A246A,  //  2 active caption
    0xFF808080,  //  3 inactive caption
    0xFFD4D0C8,  //  4 menu
    0xFFFFFFFF,  //  5 window
    0xFF000000,  //  6 window frame
    0xFF000000,  //  7 menu text
    0xFF000000,  //  8 window text
    0xFFFFFFFF,  //  9 caption text
    0xFFD4D0C8,  // 10 active border
    0xFFD4D0C8,  // 11 inactive border
    0xFF808080,  // 12 application workspace
    0xFF0A246A,  // 13 highlight
    0xFFFFFFFF,  // 14 highlight text
    0xFFD4D0C8,  // 15 button face
    0xFF808080,  // 16 button shadow
    0xFF808080,  // 17 grey text
    0xFF000000,  // 18 button text
    0xFFD4D0C8,  // 19 inactive caption text
    0xFFFFFFFF,  // 20 button highlight
    0xFF404040,  // 21 3D dark shadow
    0xFFD4D0C8,  // 22 3D light
    0xFF000000,  // 23 tooltip text
    0xFFFFFFE1,  // 24 tooltip background
    0x00000000,  // 25 unused
    0xFF000080,  // 26 hot-tracked item
    0xFFA6CAF0,  // 27 gradient of the active caption
    0xFFC0C0C0,  // 28 gradient of the inactive caption
    0xFF0A246A,  // 29 menu highlight
    0xFFD4D0C8,  // 30 menu bar
};

}  // namespace

uint32_t SystemColor(int index) {
  if (index < 0 || index >= static_cast<int>(ClassicColours.size())) return 0;
  return ClassicColours[static_cast<size_t>(index)];
}

}  // namespace platform
