#pragma once
// The pictures of the game's GUI, drawn by code: the grid font "GUI" and the
// scroll bar's arrow buttons. make-gui-art saves them into content/media;
// the tests draw them again and compare with the committed files.
#include <array>
#include <cstdint>
#include <string>

#include "imaging/ImageData.h"

namespace stackraid::gui_art {

// The font: a 16 x 16 grid of cells, codes 0-255 row by row (load flags 30:
// a grid font of sixteen rows). Each glyph of the built-in font is drawn
// bold in white with a black outline on the colour key.
constexpr const char* FontFile = "gui_font.bmp";
constexpr int FontCellWidth = 12;
constexpr int FontCellHeight = 16;
constexpr uint32_t FontColorKey = 0xFF00FF;
constexpr uint32_t FontFill = 0xFFFFFF;
constexpr uint32_t FontOutline = 0x000000;

// The scroll bar's arrow buttons, one row for up and one for down, the
// columns normal, mouse over and pressed. A vertical scroll bar 20 wide has
// square buttons of 20 x 20, so each picture fills its button.
constexpr const char* ButtonsFile = "gui.igf";
constexpr int ButtonSize = 20;

struct SectionPlace {
  const char* name;
  int x, y, width, height;
};

constexpr std::array<SectionPlace, 6> ButtonSections = {{
    {"GUI.Scrollbar.ButtonUp.1", 0, 0, ButtonSize, ButtonSize},
    {"GUI.Scrollbar.ButtonUp.2", ButtonSize, 0, ButtonSize, ButtonSize},
    {"GUI.Scrollbar.ButtonUp.3", 2 * ButtonSize, 0, ButtonSize, ButtonSize},
    {"GUI.Scrollbar.ButtonDown.1", 0, ButtonSize, ButtonSize, ButtonSize},
    {"GUI.Scrollbar.ButtonDown.2", ButtonSize, ButtonSize, ButtonSize, ButtonSize},
    {"GUI.Scrollbar.ButtonDown.3", 2 * ButtonSize, ButtonSize, ButtonSize, ButtonSize},
}};

// The pictures, 24 bits per pixel.
corvane::ImageData DrawFont();
corvane::ImageData DrawButtons();

// Saves both pictures into `directory` under their file names; false when a
// file cannot be written.
bool SaveGuiArt(const std::string& directory);

}  // namespace stackraid::gui_art
