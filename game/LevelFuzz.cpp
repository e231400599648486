// Fuzzes level files: the input is data/level1.txt of a scratch directory,
// loaded into a world whose few object types go by the names the shipped
// levels use, and played for a short stretch with the player firing.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "game/GameTestSupport.h"
#include "game/ObjectTypes.h"
#include "game/Random.h"
#include "game/WorldFuzzSupport.h"
#include "text/TestDirectory.h"

namespace {

using stackraid::fuzz::Check;

// One small picture for each kind of object, under every name of that kind.
struct Shape {
  const char* definition;
  std::initializer_list<const char*> names;
};

const Shape Shapes[] = {
    {"enemy\nanimation\n#.U.U.\n#UU1UU\n#.U\"U.\n#\n#0,1,0\n#5,-1,1\n",
     {"invader", "squid", "wasp", "eagle1", "hawk", "scout", "jelly", "blob", "blobling", "mine", "turret", "dome",
      "tblock", "lblock", "zblock"}},
    {"enemy\ninertia\npixel desc=H,color=FF4040,type=heart\n#UHU\n#%1%\n#USU\n",
     {"armour", "warden", "mothership", "rock"}},
    {"shield\npixel desc=S,color=2C8C50,type=shield\n#BBBB\n#BSSB\n", {"bunker"}},
    {"extra\nstraightdown\nanimation\n#.C.\n#CWC\n#\n#1,1,1\n", {"gem", "capsule", "star"}},
    {"player\ninertia\n#..1..\n#.BCB.\n#BBBBB\n", {"player"}},
    {"shot\n#Y\n#Y\n", {"playershot"}},
    {"enemyshot\n#O\n#R\n", {"enemyshot1"}},
};

const stackraid::ObjectTypeRegistry& Types() {
  static const stackraid::ObjectTypeRegistry types = [] {
    stackraid::ObjectTypeRegistry made;
    for (const Shape& shape : Shapes)
      for (const char* name : shape.names) made.AddDefinition(name, shape.definition);
    return made;
  }();
  return types;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const corvane::test::TestDirectory scratch;
  scratch.MakeFile("data/level1.txt", std::string(reinterpret_cast<const char*>(data), size));

  stackraid::World world(Types());
  stackraid::SeedRandom(1);
  {
    const stackraid::test::WorkingDirectory inScratch(scratch.Path());
    Check(world.LoadLevel(1));
  }
  // The play state's own ship, as it sets it up.
  stackraid::GameObject* player = world.SpawnAt("player", 0xFFFFFFFF, 0);
  player->killPercentage = 50;
  player->MoveTo(320, 410);
  world.player = player;
  stackraid::fuzz::Play(world, 100);
  return 0;
}
