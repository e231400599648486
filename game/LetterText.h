#pragma once
// Text written with the letter objects ("letter" followed by the character:
// lettera ... letterz, letter0 ... letter9), spawned, drawn and deleted
// again for one frame: the score, the wave number, the menu's title and
// the banners at the end of a game.
#include <cstdint>
#include <string>

#include "render/common/IRenderer2d.h"

namespace stackraid {

class GameContext;

constexpr float LetterSpacing = 25;

// The letters of the text 25 pixels apart, the first centred at (x, y);
// letter i is turned by i * turnDegrees. Spaces leave a gap; a character
// without a letter object logs "Spawning unknown object" and is skipped.
void DrawLetterText(corvane::IRenderer2d& renderer, const GameContext& game, const std::string& text, float x,
                    float y, uint32_t colour, float turnDegrees = 0);

// The x of the first letter that centres a text of that length on the
// 640-pixel screen.
float CentredLetterX(size_t length);

}  // namespace stackraid
