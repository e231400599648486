#pragma once
// The custom ship files in customships/ under the working directory (the
// game's data directory, beside data/), found by ship name. An installed
// game saves them under the user's data folder (corvane::SavedFilePath) and
// still lists and loads the ships it comes with.
#include <string>
#include <vector>

#include "game/CustomShip.h"

namespace stackraid {

// Whether a typed name can name a ship file and travel as the play state's
// parameter "GSGame( CustomShip=<name>)": a valid file name without "," "="
// "(" ")" and without spaces at either end, which the parameter parsing
// would cut.
bool IsValidShipName(const std::string& name);

// "customships/<name>.shp".
std::string CustomShipPath(const std::string& name);

// Reads the named ship; false (leaving ship empty) for a refused name or a
// file that does not open.
bool LoadCustomShip(const std::string& name, CustomShip& ship);

// Saves the ship under the name, creating customships/ when missing. The new
// file is written beside the old one and replaces it only once complete, so
// a failed save leaves the old ship as it was. False for a refused name or
// when the file could not be written whole.
bool SaveCustomShip(const std::string& name, const CustomShip& ship);

// The names of the saved ships for the chooser: "default" first, the others
// by name (letter case aside); files whose names could not be sent to the
// play state are left out.
std::vector<std::string> ListCustomShips();

}  // namespace stackraid
