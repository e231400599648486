// The autopilot at the keys: the menu and the play state on a state stack,
// run frame by frame as the application runs them, with the autopilot as
// the context's other player.
#include "game/AutopilotKeys.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/StateStack.h"
#include "game/FakeGameContext.h"
#include "game/GSGame.h"
#include "game/GSMenu.h"
#include "game/GameTestSupport.h"
#include "text/TestDirectory.h"

namespace stackraid {
namespace {

using test::ChangeState;
using test::PostedEvent;

class AutopilotKeysTest : public testing::Test {
 protected:
  AutopilotKeysTest() {
    game.player = &keys;
    for (const char* name : {"eagle1", "invader"}) Define(name, "enemy\n#.1.\n#UUU\n");
    Define("enemyshot1", "enemyshot\n#R\n");
    Define("player", "player\n#.1.\n#UUU\n");
    Define("playershot", "shot\n#Y\n");
    for (char c : std::string("wave12")) Define(std::string("letter") + c, "#U\n");
    // The invader is right of the ship and too high up to be feared.
    directory.MakeFile("data/level1.txt", "invader x=500,y=100\n");
    directory.MakeFile("data/level2.txt", "invader x=500,y=100\n");
  }
  void Define(const std::string& name, const std::string& text) { game.types.AddDefinition(name, text); }
  // Every state on the stack runs its frame, then the frame ends.
  void Frame(float dt) {
    for (corvane::GameState* state : stack.States()) state->Update(dt);
    keys.EndFrame();
  }
  GSGame& Play() { return dynamic_cast<GSGame&>(*stack.Top()); }
  GameObject& Ship() { return *Play().GetWorld().player; }
  GameObject& Invader() {
    for (GameObject* object : Play().GetWorld().Objects())
      if (object->kind == ObjectKind::Enemy) return *object;
    throw std::logic_error("no invader");
  }
  size_t Shots() {
    size_t shots = 0;
    for (const GameObject* object : Play().GetWorld().Objects()) shots += object->kind == ObjectKind::Shot;
    return shots;
  }

  corvane::test::TestDirectory directory;
  test::WorkingDirectory workingDirectory{directory.Path()};
  test::FakeGameContext game;
  test::PostedEvents events;
  corvane::CStateStack stack;
  AutopilotKeys keys{Autopilot::FromSetting("skip=2"), stack};
};

TEST_F(AutopilotKeysTest, StartsTheGameFromTheFirstMenuAndQuitsFromTheNext) {
  stack.PushState(new GSMenu);
  Frame(0.02f);
  Frame(0.02f);
  EXPECT_EQ(events.Take(), std::vector<PostedEvent>{ChangeState("GSGame")});
  stack.ChangeState(new GSGame);
  Frame(0.02f);
  stack.ChangeState(new GSMenu);
  Frame(0.02f);
  Frame(0.02f);
  EXPECT_EQ(events.Take(), (std::vector<PostedEvent>{{"App.ShutDown", "", 0, 0, 0, 0}}));
}

// The keys of a frame are decided before the play state changes anything in
// it: in the frame the banner ends the ship is neither steered nor fired.
TEST_F(AutopilotKeysTest, SteersAndFiresFromTheFrameAfterTheBanner) {
  stack.PushState(new GSGame);
  Frame(GSGame::BannerSeconds);
  EXPECT_EQ(Play().BannerTimer(), 0);
  EXPECT_EQ(Ship().acceleration.x, 0);
  EXPECT_EQ(Shots(), 0u);
  Frame(0.02f);
  EXPECT_EQ(Ship().acceleration.x, 1000);
  EXPECT_EQ(Shots(), 1u);
}

TEST_F(AutopilotKeysTest, AFrameIsAnsweredAsDecidedAtItsFirstQuestion) {
  stack.PushState(new GSGame);
  Frame(GSGame::BannerSeconds);
  EXPECT_TRUE(keys.Held(key::Right));
  Invader().MoveTo(100, 100);
  EXPECT_TRUE(keys.Held(key::Right));
  EXPECT_FALSE(keys.Held(key::Left));
  keys.EndFrame();
  EXPECT_TRUE(keys.Held(key::Left));
  EXPECT_TRUE(keys.Held(key::Space));
  EXPECT_FALSE(keys.Pressed(key::N));
}

TEST_F(AutopilotKeysTest, SkipsTheWaveItIsToldOnceItsBannerIsGone) {
  stack.PushState(new GSGame);
  game.input.pressed = {key::N};
  Frame(0.02f);
  game.input.pressed.clear();
  ASSERT_EQ(Play().Wave(), 2);
  Frame(GSGame::BannerSeconds);
  EXPECT_EQ(Play().Wave(), 2);
  Frame(0.02f);  // there is no wave 3: the game is over
  EXPECT_EQ(Play().GetEnding(), GSGame::Ending::Finished);
  EXPECT_TRUE(events.Take().empty());
  Frame(0.02f);  // and the autopilot leaves it
  EXPECT_EQ(events.Take(), std::vector<PostedEvent>{ChangeState("GSMenu")});
}

}  // namespace
}  // namespace stackraid
