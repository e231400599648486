// Fuzzes object definition files: the input is one definition's text. The
// type it describes is spawned at each size, fires its own kind of shot, is
// shot at by the player, and plays a short stretch in a world.
#include <cstdint>
#include <string>

#include "game/ObjectTypes.h"
#include "game/Random.h"
#include "game/WorldFuzzSupport.h"

using stackraid::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const stackraid::GameObject prototype = stackraid::ParseObjectDefinition(text);
  Check(prototype.initialBlockCount == static_cast<int>(prototype.blocks.size()));
  Check(prototype.heartCount >= 0 && prototype.heartCount <= prototype.initialBlockCount);
  // Every block has a position in every animation frame.
  for (const stackraid::PixelBlock& block : prototype.blocks)
    Check(block.positions.size() == prototype.blocks.front().positions.size());

  stackraid::ObjectTypeRegistry types;
  types.AddDefinition("fuzzed", text);
  types.AddDefinition("enemyshot1", text);
  types.AddDefinition("player", "player\ninertia\n#.1.\n#UUU\n");
  types.AddDefinition("playershot", "shot\n#Y\n#Y\n");
  stackraid::World world(types);
  stackraid::SeedRandom(1);
  for (const char* line : {"player x=320,y=410", "fuzzed x=160,y=100,behaviour=shoot,param1=3,param2=1",
                           "fuzzed x=320,y=200,size=1,behaviour=xswing,param1=20,param2=60",
                           "fuzzed x=480,y=300,size=2,behaviour=rotate,param1=90"}) {
    Check(world.ParseObjectLine(line) != nullptr);
  }
  stackraid::fuzz::Play(world, 100);
  return 0;
}
