/*
 * Draws a string one character at a time: it spawns the matching letter object, places and turns
 * it, draws it and deletes it, so no letter outlives the call.
 */
#include "game/LetterText.h"

#include "game/GameContext.h"
#include "game/ObjectTypes.h"
#include "text/Strings.h"

namespace stackraid {

void DrawLetterText(corvane::IRenderer2d& renderer, const GameContext& game, const std::string& text, float x,
                    float y, uint32_t colour, float turnDegrees) {
  for (size_t i = 0; i < text.size(); ++i) {
    // i still advances past a space, so the space leaves one spacing of gap.
    if (text[i] == ' ') continue;
    GameObject* letter = game.Types().SpawnObject(corvane::Format("letter%c", text[i]), colour, 0);
    letter->angle = turnDegrees * static_cast<float>(i);
    letter->MoveTo(x + LetterSpacing * static_cast<float>(i), y);
    DrawObject(renderer, game, *letter);
    delete letter;
  }
}

// The middle of n letters lies (n - 1) / 2 spacings past the first; e.g. length 5 gives 320 - 25 *
// 4 / 2 = 270.
float CentredLetterX(size_t length) { return 320 - LetterSpacing * (static_cast<float>(length) - 1) / 2; }

}  // namespace stackraid
