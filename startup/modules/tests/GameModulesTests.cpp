// The game modules' extension point: needs checked at start-up, the shared groups' order by slot
// whatever the modules' order, table entries under the game's enums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "framework/actions/ScriptableActionFactory.h"
#include "framework/core/container/DependencyContainer.h"
#include "startup/OrvexApplication.h"
#include "startup/modules/GameModules.h"
#include "startup/modules/GameRegistrations.h"
#include "startup/modules/PreloadContributions.h"
#include "startup/modules/TableKeys.h"

namespace VNT::Startup {
namespace {

using Orvex::Core::DependencyContainer;
using Strings = std::vector<std::string>;

// Shared by the handlers, registrators and registrations below, which the code under test creates
// or calls, so they have no other way to report back. The fixture empties it before each test.
Strings g_log;

// A handler that says which it is.
template <int N>
struct Noted final : Orvex::Actions::IScriptableActionHandler<void> {
  // The note is written before the call returns, so a test can drop the task and read the log at
  // once.
  Engine::Task<void> HandleAsync() override {
    g_log.push_back("handler " + std::to_string(N));
    return Engine::CompletedTask();
  }
};

// An action interface of this file's own, so the table typed on it is separate from the game's
// tables.
class IFakeApply : public virtual Orvex::Actions::IScriptableActionVoid {};
class FakeApply final : public Orvex::Actions::ScriptableActionVoid, public IFakeApply {
 protected:
  Engine::Task<void> GenerateOutputAsync() override { return Engine::CompletedTask(); }
};
using FakeTable = Orvex::Actions::IActionFactory<IFakeApply>;

// Two modules: the "Bench" one needs "Roster"; each puts handlers into the content group, Bench at
// the earlier slots although it comes first in the list, and one table entry.
class RosterModule final : public GameModule {
 public:
  std::string_view Name() const override { return "Roster"; }
  void ContributePreloads(PreloadContributions& preloads) override {
    // The template number is the handler's expected rank across both modules. This module adds its
    // later slot first, so neither the order of the calls nor that of the modules gives the right
    // sequence by itself.
    preloads.contentHandlers.Add(ContentPreloadHandler::UserMissions, Handler<Noted<4>>())
        .Add(ContentPreloadHandler::PlayerViewModels, Handler<Noted<2>>());
  }
  void AddTableEntries() override {
    // The table has to be in the container before this hook runs; the last test registers it
    // first.
    DependencyContainer::Instance().Resolve<FakeTable>()->AddAction(ConsumableType::MissionComplete, std::make_shared<FakeApply>());
  }
};
class BenchModule final : public GameModule {
 public:
  std::string_view Name() const override { return "Bench"; }
  // Must equal the other module's Name() character for character, as needs are compared as text.
  // The views point at string literals, so they stay valid after the vector is gone.
  std::vector<std::string_view> Needs() const override { return {"Roster"}; }
  void ContributePreloads(PreloadContributions& preloads) override {
    preloads.contentHandlers.Add(ContentPreloadHandler::UserLineup, Handler<Noted<3>>())
        .Add(ContentPreloadHandler::CurrencyViewModels, Handler<Noted<1>>());
  }
};

// Leaves a trace when registrators run, which tells a start stopped by the needs check from one
// that went on.
struct NotesRegistration : Orvex::Core::IOrvexDependencyRegistrator {
  void Register(DependencyContainer&) override { g_log.push_back("registrator"); }
};

class WithoutRoster : public OrvexApplication<WithoutRoster> {
 public:
  WithoutRoster() { WithDependencyRegistrator<NotesRegistration>().WithGameModule<BenchModule>(); }
};
class WithBoth : public OrvexApplication<WithBoth> {
 public:
  // Bench is composed ahead of the module it needs, which the check has to accept.
  WithBoth() { WithDependencyRegistrator<NotesRegistration>().WithGameModule<BenchModule>().WithGameModule<RosterModule>(); }
};

class GameModulesTest : public ::testing::Test {
 protected:
  GameModulesTest() { g_log.clear(); }
  // The container is one instance for the whole process, so registrations left here would reach
  // the next test. This body runs before the engine member is destroyed, so the container is
  // emptied while the harness still exists.
  ~GameModulesTest() override { DependencyContainer::Instance().ClearAll(); }
  Engine::Testing::EngineHarness engine;
};

TEST_F(GameModulesTest, AModuleNeedingOneNotComposedFailsTheStartBeforeAnyRegistratorNamingBoth) {
  auto start = WithoutRoster::Instance()->Start();
  // The start is a task that the harness has to drive; stopping here on a timeout keeps the lines
  // below from reading the result of an unfinished start.
  ASSERT_TRUE(engine.RunUntil([&] { return start.IsCompleted(); }));
  ASSERT_TRUE(start.IsFaulted());
  try {
    // An exception of another type passes the catch below and fails the test as well.
    std::rethrow_exception(start.Exception());
  } catch (const Engine::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Module \"Bench\" needs module \"Roster\", which is not composed.");
  }
  EXPECT_TRUE(g_log.empty());
  // The list itself must not be in the container either, so the check comes before both the
  // registrators and the list's registration.
  EXPECT_FALSE(DependencyContainer::Instance().IsRegistered(Engine::TypeOf<GameModules>()));

  // Composed, in either order: the start runs and the game-level registrators find the list.
  auto composed = WithBoth::Instance()->Start();
  ASSERT_TRUE(engine.RunUntil([&] { return composed.IsCompleted(); }));
  EXPECT_TRUE(composed.IsCompletedSuccessfully());
  EXPECT_EQ(g_log, Strings{"registrator"});
  const auto& modules = DependencyContainer::Instance().Resolve<GameModules>()->All();
  ASSERT_EQ(modules.size(), 2u);
  // The list keeps composition order; a needed module is not moved ahead of the one that needs it.
  EXPECT_EQ(modules[0]->Name(), "Bench");
  EXPECT_EQ(modules[1]->Name(), "Roster");
}

TEST_F(GameModulesTest, AGroupIsBuiltInSlotOrderWhateverOrderTheModulesAddedIn) {
  GameModules modules;
  modules.Add<BenchModule>().Add<RosterModule>();
  PreloadContributions preloads;
  // The handlers arrive as 3, 1, 4, 2, at slots 17, 0, 19 and 6 counted from zero. Sorting by slot
  // gives 0, 6, 17, 19, hence 1 to 4 in the log.
  for (const auto& module : modules.All()) module->ContributePreloads(preloads);
  for (const auto& handler : preloads.contentHandlers.Build()) handler->HandleAsync();
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(g_log, (Strings{"handler 1", "handler 2", "handler 3", "handler 4"}));

  // Equal slots keep the order they were added in; members build in slot order too.
  Slotted<UserPreloadMember, std::string> members;
  // Plain strings stand in for the members, so no actions need registering. The slots come in as
  // 10, 0, 10: the 0 moves to the front and the two tens must stay as added, which relies on the
  // sort being stable.
  members.Add(UserPreloadMember::UserPreferenceGetAll, [] { return std::string("preferences"); })
      .Add(UserPreloadMember::BalanceGetAll, [] { return std::string("balances"); })
      .Add(UserPreloadMember::UserPreferenceGetAll, [] { return std::string("preferences again"); });
  EXPECT_EQ(members.Build(), (Strings{"balances", "preferences", "preferences again"}));
}

TEST_F(GameModulesTest, GameRegistrationsRunByPlaceSoALaterPlaceResolvesAnEarlierOneAddedAfterIt) {
  class ISuggested {
   public:
    virtual ~ISuggested() = default;
  };
  class Suggested final : public ISuggested {};
  auto& container = DependencyContainer::Instance();
  GameRegistrations registrations;
  // Added before the place it resolves, as a module composed first would.
  registrations.Add(GameRegistration::FriendSuggestionProviders, [](DependencyContainer& c) {
    // Runs inside Run, not when added. Its place is 23 and the leaderboards' is 12, so the
    // interface is registered by then although it was added later.
    g_log.push_back(c.Resolve<ISuggested>() ? "providers" : "providers without suggestions");
  });
  registrations.Add(GameRegistration::AnnouncementGetAll, [](DependencyContainer&) { g_log.push_back("announcements"); });
  // Writes nothing to the log; its effect shows only in which text the providers' entry notes.
  registrations.Add<ISuggested, Suggested>(GameRegistration::LeaderboardGetAllSuggested,
                                           Orvex::Core::DependencyScope::Singleton);
  // Shares place 1 with the earlier announcements entry, so it must run directly after it and
  // still before place 12.
  registrations.Add(GameRegistration::AnnouncementGetAll, [](DependencyContainer&) { g_log.push_back("announcements again"); });
  registrations.Add(GameRegistration::SafeAreaProvider, [](DependencyContainer&) { g_log.push_back("safe area"); });
  registrations.Run(container);
  EXPECT_EQ(g_log, (Strings{"announcements", "announcements again", "providers", "safe area"}));
  // Places count from 1 without gaps, so the last one's value is also their number. Adding or
  // removing a place before it changes this figure.
  EXPECT_EQ(static_cast<int>(GameRegistration::SafeAreaProvider), 29);
}

TEST_F(GameModulesTest, AModulesTableEntryLandsUnderItsEnumsValue) {
  auto& container = DependencyContainer::Instance();
  // A singleton, because the module resolves the table for itself and the test resolves it again
  // below; both have to reach the same instance for the entry to be seen.
  container.Register<FakeTable, Orvex::Actions::ActionFactory<IFakeApply>>(Orvex::Core::DependencyScope::Singleton);
  RosterModule().AddTableEntries();
  auto table = container.Resolve<FakeTable>();
  EXPECT_NE(table->GetAction(8), nullptr);
  // The other consumable types' values and 0 must stay empty, and looking up an empty key gives
  // null. The streamed key tells which one failed.
  for (int key : {0, 1, 2, 5, 6, 7}) EXPECT_EQ(table->GetAction(key), nullptr) << key;
  // The enum form is the int form: the same key twice is refused.
  EXPECT_THROW(table->AddAction(8, std::make_shared<FakeApply>()), Engine::ArgumentException);
}

}  // namespace
}  // namespace VNT::Startup
