#pragma once
// A custom ship turned into blocks of a game object: the previews of the
// builder and the chooser, and the player's ship in the play state.
#include "game/CustomShip.h"
#include "game/GameObject.h"

namespace stackraid {

// Pixels between the centres of neighbouring cells' blocks.
constexpr int ShipCellSpacing = 6;

// Appends one Tiny block per cell, in the ship's order, of the cell's kind
// and colour, at ((column - 4) * 6, (row - 3) * 6): the grid's middle cell
// lies on the object's centre.
void AppendShipBlocks(const CustomShip& ship, GameObject& target);

// The largest distance of a block from the object's centre, plus 3; 3 for
// an object without blocks.
float ShipRadius(const GameObject& object);

}  // namespace stackraid
