/*
 * Tests ServiceRegistry's notification order by registering JournalService objects that record
 * each callback as text in a shared list, which is then compared with the expected sequence. Each
 * test clears the journal after setting up, so an expectation covers only the call under test. The
 * fixture's destructor removes whatever Set registered.
 */
#include "base/ServiceRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

// Writes every notification into a shared journal as "label.Operation(...)".
// Attach and Detach note whether the environment pointer is set meanwhile.
class JournalService : public IService {
 public:
  JournalService(std::string label, Strings* journal, const IEnvironment* expected)
      : label_(std::move(label)), journal_(journal), registry_(expected) {}

  void OnServiceAdded(const std::string& name, IService* service) override {
    journal_->push_back(label_ + ".Added(" + name + "," + LabelOf(service) + ")");
  }
  void OnServiceRemoved(const std::string& name, IService* service) override {
    journal_->push_back(label_ + ".Removed(" + name + "," + LabelOf(service) + ")");
  }
  void OnAttach() override { journal_->push_back(label_ + ".Attach" + EnvironmentNote()); }
  void OnDetach() override { journal_->push_back(label_ + ".Detach" + EnvironmentNote()); }

 private:
  // Falls back to "?" for a service that is not a JournalService, so any service still gives a
  // readable entry.
  static std::string LabelOf(IService* service) {
    auto* journal = dynamic_cast<JournalService*>(service);
    return journal ? journal->label_ : "?";
  }
  // An empty note means that, at the moment of the callback, the service's environment pointer
  // equals the registry it was built with.
  std::string EnvironmentNote() const {
    return environment == registry_ ? "" : "(environment not set)";
  }

  std::string label_;
  Strings* journal_;
  const IEnvironment* registry_;
};

// Services take themselves off the registry only through it: every test
// removes what it registered.
class EnvironmentTest : public ::testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so the services and the journal
  // still exist while the services are removed.
  ~EnvironmentTest() override {
    for (const std::string& name : registered) environment.RemoveService(name);
  }

  void Set(const std::string& name, IService* service) {
    environment.SetService(name, service);
    registered.push_back(name);
  }

  ServiceRegistry environment;
  Strings journal;
  JournalService a{"a", &journal, &environment}, b{"b", &journal, &environment}, c{"c", &journal, &environment};
  Strings registered;
};

// The new service a hears nothing about itself. The services b and c hear of it in the map's name
// order, EnvSet.B before EnvSet.C, not in the order they were registered.
TEST_F(EnvironmentTest, SetServiceAttachesThenTellsTheOthersInNameOrder) {
  Set("EnvSet.C", &c);
  Set("EnvSet.B", &b);
  journal.clear();

  Set("EnvSet.A", &a);
  EXPECT_EQ(journal, (Strings{"a.Attach", "b.Added(EnvSet.A,a)", "c.Added(EnvSet.A,a)"}));
  EXPECT_EQ(a.environment, &environment);
  EXPECT_EQ(environment.GetService("EnvSet.A"), &a);
}

TEST_F(EnvironmentTest, SecondServiceUnderATakenNameIsRefusedWithAMessage) {
  test::ViewerListener viewer;
  Set("EnvDup.X", &a);
  journal.clear();

  // Called directly rather than through Set, since the refused registration adds nothing to remove
  // later.
  environment.SetService("EnvDup.X", &b);
  EXPECT_EQ(viewer.Lines(), (Strings{"IEnvironment::SetService Service EnvDup.X already registered!\n"}));
  EXPECT_EQ(environment.GetService("EnvDup.X"), &a);
  EXPECT_EQ(b.environment, nullptr);
  EXPECT_TRUE(journal.empty());
}

TEST_F(EnvironmentTest, RemoveServiceDetachesClearsTheEnvironmentAndTellsTheOthers) {
  Set("EnvRemove.C", &c);
  Set("EnvRemove.A", &a);
  Set("EnvRemove.B", &b);
  journal.clear();

  environment.RemoveService("EnvRemove.B");
  // The b.Detach entry carries no note, so OnDetach runs while the environment is still set. The
  // others hear of the removal in name order.
  EXPECT_EQ(journal, (Strings{"b.Detach", "a.Removed(EnvRemove.B,b)", "c.Removed(EnvRemove.B,b)"}));
  EXPECT_EQ(b.environment, nullptr);
  EXPECT_EQ(environment.GetService("EnvRemove.B"), nullptr);
}

TEST_F(EnvironmentTest, RemovingAnUnknownNameDoesNothing) {
  Set("EnvUnknown.A", &a);
  journal.clear();

  environment.RemoveService("EnvUnknown.Missing");
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(environment.GetService("EnvUnknown.A"), &a);
  EXPECT_EQ(environment.GetService("EnvUnknown.Missing"), nullptr);
}

}  // namespace
}  // namespace corvane
