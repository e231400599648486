// Fuzzes ship files: the input is customships/fuzz.shp of a scratch
// directory. Whatever it holds, the ship read has at most the grid's cells,
// each inside the grid and a plain block or cannon, and saving it and
// reading it back gives the same ship.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/CustomShipFiles.h"
#include "game/GameTestSupport.h"
#include "text/TestDirectory.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const corvane::test::TestDirectory scratch;
  scratch.MakeFile("customships/fuzz.shp", std::string(reinterpret_cast<const char*>(data), size));
  const stackraid::test::WorkingDirectory inScratch(scratch.Path());

  stackraid::CustomShip ship;
  Check(stackraid::LoadCustomShip("fuzz", ship));
  Check(ship.cells.size() <= stackraid::ShipGridCells && ship.cells.size() <= size / 16);
  for (const stackraid::ShipCell& cell : ship.cells) {
    Check(cell.column >= 0 && cell.column < stackraid::ShipGridWidth);
    Check(cell.row >= 0 && cell.row < stackraid::ShipGridHeight);
    Check(cell.kind == stackraid::BlockKind::Normal || cell.kind == stackraid::BlockKind::Cannon1);
  }

  stackraid::CustomShip again;
  Check(stackraid::SaveCustomShip("copy", ship));
  Check(stackraid::LoadCustomShip("copy", again));
  Check(again == ship);
  return 0;
}
