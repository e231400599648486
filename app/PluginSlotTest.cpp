// The plug-in slot, with the test renderer library render_soft.so of this
// program's directory standing for any plug-in library. Every step the slot
// takes is written into one journal: the owner's steps, the releases, and
// the registrations an observing service hears of.
#include <optional>

#include "app/PluginChainTest.h"
#include "app/PluginSlot.h"

namespace corvane::test {
namespace {

// The observer journals only notifications for this name, so other services added or removed
// meanwhile leave the journal alone.
constexpr const char* Service = "SlotTestPlugin";
constexpr const char* Library = "render_soft.so";

// Kind::release is a plain function pointer, so its lambda cannot capture; the journal and the
// fall-back object are namespace-level globals for that reason.
std::vector<std::string> journal;
RecordingRenderer fallBack;

// Matches by address. Release and withdrawal happen before Empty unloads the library, so those
// entries still resolve to render_soft.
std::string NameOf(const IService* object) {
  if (object == &fallBack) return "fall-back";
  if (IRenderer2d* loaded = LoadedRenderer(Library); loaded && object == loaded) return "render_soft";
  return "unknown";
}

// Registered in SetUp under its own name; it turns every add or removal of Service into a journal
// line.
class RegistrationObserver : public IService {
 public:
  void OnServiceAdded(const std::string& name, IService* service) override {
    if (name == Service) journal.push_back("registered " + NameOf(service));
  }
  void OnServiceRemoved(const std::string& name, IService* service) override {
    if (name == Service) journal.push_back("withdrawn " + NameOf(service));
  }
};

// All defaults give the plain kind: registered before start, released before withdrawn, no
// fall-back, and the file loaded under its own name.
struct KindCase {
  bool withdrawBeforeRelease = false;
  bool registerWhenStarted = false;
  bool withFallBack = false;
  const char* (*libraryFor)(const char*) = nullptr;
};

class PluginSlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    ProgramEnvironment().SetService("SlotTestObserver", &observer);
  }
  void TearDown() override {
    // Leaves no registration and no loaded library for the next test, since the slot's destructor
    // releases nothing.
    if (slot) slot->Release();
    ProgramEnvironment().RemoveService("SlotTestObserver");
  }

  PluginSlot<IRenderer2d>& Make(const KindCase& kind = {}) {
    // Emplacing destroys any earlier slot unreleased, so loops release or empty the previous slot
    // before making the next.
    slot.emplace(PluginSlot<IRenderer2d>::Kind{
        .type = RendererInterfaceType,
        .service = Service,
        .serviceOf = [](IRenderer2d& object) -> IService* { return &object; },
        .release = [](IRenderer2d& object) { journal.push_back("released " + NameOf(&object)); },
        .libraryFor = kind.libraryFor,
        .fallBack = kind.withFallBack ? &fallBack : nullptr,
        .withdrawBeforeRelease = kind.withdrawBeforeRelease,
        .registerWhenStarted = kind.registerWhenStarted});
    return *slot;
  }

  // The start step records whether the object is already registered when it runs, which makes the
  // kind's registration order visible; it returns `starts`.
  static PluginSlot<IRenderer2d>::Steps Steps(bool starts = true) {
    return {.announce =
                [](const char* file) { journal.push_back(std::string("announce ") + (file ? file : "(null)")); },
            .start =
                [starts](IRenderer2d& object) {
                  const bool registered = RegisteredService(Service) == &object;
                  journal.push_back(std::string("start ") + (registered ? "registered" : "unregistered"));
                  return starts;
                },
            .loadFailed =
                [](const char* library, const std::string& why) {
                  // Only whether a reason was given is recorded, so the journal does not depend on
                  // the platform loader's wording.
                  journal.push_back(std::string("load failed ") + library + (why.empty() ? "" : " with a reason"));
                },
            .startFailed =
                [](const char* library, IRenderer2d& object) {
                  journal.push_back(std::string("start failed ") + library + " " + NameOf(&object));
                },
            .emptied = [] { journal.push_back("emptied"); }};
  }

  RegistrationObserver observer;
  std::optional<PluginSlot<IRenderer2d>> slot;
};

TEST_F(PluginSlotTest, SwitchLoadsTheLibraryAndRegistersItsObjectBeforeOrAfterItsStart) {
  for (bool whenStarted : {false, true}) {
    journal.clear();
    PluginSlot<IRenderer2d>& plugins = Make({.registerWhenStarted = whenStarted});
    IRenderer2d* object = plugins.Switch(Library, Steps());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object, LoadedRenderer(Library));
    EXPECT_EQ(plugins.Get(), object);
    EXPECT_TRUE(plugins.IsLoaded());
    EXPECT_EQ(RegisteredService(Service), object);
    using Journal = std::vector<std::string>;
    // With registration on start, the start step sees no registration and "registered" comes after
    // it; otherwise the reverse.
    const Journal expected = whenStarted
                                 ? Journal{"announce render_soft.so", "start unregistered", "registered render_soft"}
                                 : Journal{"announce render_soft.so", "registered render_soft", "start registered"};
    EXPECT_EQ(journal, expected) << "registered when started: " << whenStarted;
    plugins.Release();
  }
}

TEST_F(PluginSlotTest, SwitchingToNoneReleasesWithdrawsAndUnloadsInTheKindsOrder) {
  for (bool withdrawFirst : {false, true}) {
    PluginSlot<IRenderer2d>& plugins = Make({.withdrawBeforeRelease = withdrawFirst});
    ASSERT_NE(plugins.Switch(Library, Steps()), nullptr);
    journal.clear();
    EXPECT_EQ(plugins.Switch(nullptr, Steps()), nullptr);
    const std::vector<std::string> expected =
        withdrawFirst
            ? std::vector<std::string>{"announce (null)", "withdrawn render_soft", "released render_soft", "emptied"}
            : std::vector<std::string>{"announce (null)", "released render_soft", "withdrawn render_soft", "emptied"};
    EXPECT_EQ(journal, expected) << "withdrawn first: " << withdrawFirst;
    // Checks that the library is gone from the process, not merely that the slot dropped its
    // handle.
    EXPECT_FALSE(IsLoaded(Library));
    EXPECT_FALSE(plugins.IsLoaded());
    EXPECT_EQ(plugins.Get(), nullptr);
    EXPECT_EQ(RegisteredService(Service), nullptr);
  }
}

TEST_F(PluginSlotTest, ALibraryThatCannotBeUsedLeavesTheFallBackOrNothing) {
  PluginSlot<IRenderer2d>& empty = Make();
  // Without a fall-back, Switch returns null at once: no second announce and no emptied step.
  EXPECT_EQ(empty.Switch("missing.so", Steps()), nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"announce missing.so", "load failed missing.so with a reason"}));
  EXPECT_EQ(RegisteredService(Service), nullptr);

  journal.clear();
  PluginSlot<IRenderer2d>& covered = Make({.withFallBack = true});
  // With a fall-back the failure recurses into a switch to none, which announces null, empties and
  // registers the fall-back.
  EXPECT_EQ(covered.Switch("missing.so", Steps()), &fallBack);
  EXPECT_EQ(journal, (std::vector<std::string>{"announce missing.so", "load failed missing.so with a reason",
                                               "announce (null)", "emptied", "registered fall-back"}));
  EXPECT_FALSE(covered.IsLoaded());
  EXPECT_EQ(RegisteredService(Service), &fallBack);
}

TEST_F(PluginSlotTest, AnObjectThatDoesNotStartIsReleasedAndUnloadedForTheFallBack) {
  for (bool withFallBack : {false, true}) {
    journal.clear();
    PluginSlot<IRenderer2d>& plugins = Make({.withFallBack = withFallBack});
    EXPECT_EQ(plugins.Switch(Library, Steps(false)), withFallBack ? &fallBack : nullptr);
    // Released comes before withdrawn because the kind leaves withdrawBeforeRelease false.
    std::vector<std::string> expected{"announce render_soft.so",          "registered render_soft",
                                      "start registered",                 "start failed render_soft.so render_soft",
                                      "announce (null)",                  "released render_soft",
                                      "withdrawn render_soft",            "emptied"};
    if (withFallBack) expected.push_back("registered fall-back");
    EXPECT_EQ(journal, expected) << "with fall-back: " << withFallBack;
    EXPECT_FALSE(IsLoaded(Library));
    EXPECT_EQ(RegisteredService(Service), withFallBack ? &fallBack : nullptr);
    plugins.Release();
  }
}

TEST_F(PluginSlotTest, TheKindMapsTheNameToTheLibraryLoaded) {
  // "soft" maps to render_soft.so and every other name to missing.so.
  PluginSlot<IRenderer2d>& plugins = Make({.libraryFor = [](const char* file) {
    return std::string(file) == "soft" ? Library : "missing.so";
  }});
  EXPECT_EQ(plugins.Switch("soft", Steps()), LoadedRenderer(Library));
  EXPECT_EQ(plugins.Switch("other", Steps()), nullptr);
  // The second switch empties render_soft before loading, and the failure names the mapped library
  // missing.so rather than "other".
  EXPECT_EQ(journal, (std::vector<std::string>{"announce soft", "registered render_soft", "start registered",
                                               "announce other", "released render_soft", "withdrawn render_soft",
                                               "load failed missing.so with a reason"}));
}

TEST_F(PluginSlotTest, ReleaseEmptiesTheSlotOfTheFallBackToo) {
  PluginSlot<IRenderer2d>& plugins = Make({.withFallBack = true});
  ASSERT_EQ(plugins.Switch(nullptr, Steps()), &fallBack);
  journal.clear();
  plugins.Release();
  // Release ignores the kind's withdraw order and calls release on the fall-back too.
  EXPECT_EQ(journal, (std::vector<std::string>{"released fall-back", "withdrawn fall-back"}));
  EXPECT_EQ(plugins.Get(), nullptr);
  EXPECT_EQ(RegisteredService(Service), nullptr);
}

TEST_F(PluginSlotTest, UnloadDropsTheLibrarysObjectUnreleasedAndKeepsAFallBack) {
  PluginSlot<IRenderer2d>& plugins = Make({.withFallBack = true});
  ASSERT_NE(plugins.Switch(Library, Steps()), nullptr);
  // Unload does not touch the service, so the test withdraws it by hand.
  ProgramEnvironment().RemoveService(Service);  // no one may reach the object once its library is gone
  journal.clear();
  plugins.Unload();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(IsLoaded(Library));
  EXPECT_EQ(plugins.Get(), nullptr);

  // The switch to none installs the fall-back; Unload then keeps it because no library is loaded.
  plugins.Switch(nullptr, Steps());
  plugins.Unload();
  EXPECT_EQ(plugins.Get(), &fallBack);
}

}  // namespace
}  // namespace corvane::test
