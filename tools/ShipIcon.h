#pragma once
// The game's icon: a ship's painted blocks drawn with the game's block
// picture, each coloured as the game colours it, as large as fits and
// centred on a transparent square.
#include "game/CustomShip.h"
#include "imaging/ImageData.h"

namespace stackraid::tools {

// Draws the ship into `icon` (size x size, IF_A8R8G8B8). `blocks` holds the
// grey block sprite of blockSide x blockSide pixels at its top-left corner
// (make-block-sprites' largest). False for a ship without cells, a size
// below 1 or a picture smaller than the sprite.
bool DrawShipIcon(const CustomShip& ship, const corvane::ImageData& blocks, int blockSide, int size,
                  corvane::ImageData& icon);

}  // namespace stackraid::tools
