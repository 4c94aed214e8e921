/*
 * Checks which inventory overlays come due for a given set of owned packs and waiting rewards,
 * first one definition at a time and then through the loaded "main" queue. The fixture fills
 * view-model collections and builds two definitions by hand; a test sets the server's JSON, and
 * Due drops the cache before asking ShouldShow, so the answer follows the latest inventory. The
 * queue tests instead register services in the shared container, load the collection from its
 * config asset, set the gate's reset time and call Init before running it. There QueueRouter
 * stands in as the router, so a nested queue leaves its identifier behind and opens nothing.
 */
#include <gtest/gtest.h>

#include "framework/content/presentation/packs/OrvexPacksPresentationDependencyRegistrator.h"
#include "framework/content/presentation/rewards/OrvexRewardsPresentationRegistrators.h"
#include "game/packs/presentation/InventoryOverlayDefinitions.h"
#include "shell/overlays/ShellOverlayAssetTypes.h"
#include "shell/tests/GameModulesSupport.h"
#include "engine/content/AssetReader.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "framework/presentation/navigation/IRouter.h"
#include "engine/content/PlayerPrefs.h"
#include "game/progression/season-reset/presentation/PostSeasonResetOverlayDefinitions.h"
#include "startup/liveops/RemoteConfigAssetTypes.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace VNT::Shell::Testing {
namespace {

// Records the nested queues an overlay runs through it.
class QueueRouter final : public Orvex::Presentation::IRouter {
 public:
  // Identifiers in call order, repeats included, so comparing the whole vector also shows how
  // often a queue was run.
  std::vector<std::string> queues;
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  // Copies the identifier, because a string_view need not outlive the call, and returns an already
  // finished task with 0. The caller's await therefore goes straight on; neither completion
  // callback is invoked here.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view identifier, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    queues.push_back(std::string(identifier));
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

using namespace Packs;

using namespace Orvex::Content;
using namespace Orvex::Content::Testing;

// The owned packs and waiting rewards come from the loopback stand-in; the view models from
// collections filled here as the content preload would (packs 77 Default, 78 Pick; reward 10 an
// invite reward, 12 not).
class InventoryOverlays : public InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    // These ids are what the inventory JSON calls baseId. The JSON's own id names one owned copy,
    // so two owned packs may share base 78.
    for (auto [id, type] : {std::pair{77, Pack::Type::Default}, std::pair{78, Pack::Type::Pick}}) {
      auto pack = std::make_shared<PackViewModel>();
      pack->id = id;
      pack->type = type;
      packs->Add(id, pack);
    }
    // The tags decide the filter cases below: 10 carries "Friend:Invite" and matches, 12 carries
    // "Objective:Tier" and does not.
    for (auto [id, tags] : {std::pair{10, TagList{"Friend:Invite"}}, std::pair{12, TagList{"Objective:Tier"}}}) {
      auto reward = std::make_shared<RewardViewModel>();
      reward->id = id;
      reward->tags = tags;
      rewards->Add(id, reward);
    }
    // The mappers receive the collections filled above, which is how an owned entry finds its type
    // or tags. These two definitions are wired by hand; the ones in the queue tests get their
    // services from the container.
    draft->Constructor(Get<IUserPackGetAllAction>(), std::make_shared<UserPackViewModelMapper>(packs));
    reward->Constructor(Get<IUserRewardGetAllAction>(), std::make_shared<UserRewardViewModelMapper>(rewards));
  }
  // A fresh read of the owned lists, as after a session restart.
  bool Due(Orvex::Presentation::OverlayDefinition& definition) {
    // Tests change the inventory between calls. Without dropping the cache, a list kept from the
    // previous call could answer in place of the new one.
    cache->DeleteAll();
    return Await(definition.ShouldShow()).Result();
  }
  std::vector<std::int64_t> KeptPacks() {
    std::vector<std::int64_t> ids;
    // Returns the ids of the owned packs, not their base ids: the first inventory below gives {2,
    // 3}, not {78, 78}. The parameter has to be present, so the case without any packs asks
    // ContainsKey instead.
    for (const auto& pack : *draft->parameters->At("UserPackViewModel").As<std::shared_ptr<std::vector<UserPackViewModelPtr>>>())
      ids.push_back(pack->id);
    return ids;
  }

  std::shared_ptr<PackViewModelCollection> packs = std::make_shared<PackViewModelCollection>();
  std::shared_ptr<RewardViewModelCollection> rewards = std::make_shared<RewardViewModelCollection>();
  std::shared_ptr<DraftOverlayDefinition> draft = std::make_shared<DraftOverlayDefinition>();
  std::shared_ptr<RewardOverlayDefinition> reward = std::make_shared<RewardOverlayDefinition>();
};

TEST_F(InventoryOverlays, TheDraftCarriesThePickPacksAndStoresTheListEvenWhenEmpty) {
  // Pack 1 has base 77, a Default pack, and drops out. Packs 2 and 3 share base 78 and both stay,
  // in the server's order.
  server.SetInventory("coach", R"({"packs": [{"id": 1, "baseId": 77, "type": 1}, {"id": 2, "baseId": 78, "type": 2},
                                             {"id": 3, "baseId": 78, "type": 2}]})");
  ASSERT_TRUE(Due(*draft));
  EXPECT_EQ(KeptPacks(), (std::vector<std::int64_t>{2, 3}));

  server.SetInventory("coach", R"({"packs": [{"id": 1, "baseId": 77, "type": 1}]})");
  // A pack is owned but none is a Pick pack: the overlay is not due, yet an empty list is stored,
  // replacing {2, 3} from the case before.
  EXPECT_FALSE(Due(*draft));
  EXPECT_TRUE(KeptPacks().empty());

  server.SetInventory("coach", R"({"packs": []})");
  EXPECT_FALSE(Due(*draft));
  // With no owned packs at all the parameter is absent, although the earlier cases had stored it
  // on this same definition. A reader of the parameters has to tell this apart from a stored empty
  // list.
  EXPECT_FALSE(draft->parameters->ContainsKey("UserPackViewModel"));
}

TEST_F(InventoryOverlays, TheRewardOverlayNeedsAWaitingRewardTheFilterMatches) {
  reward->_tagFilter = std::make_shared<TagFilter>();
  reward->_tagFilter->includes.push_back({{"Friend:Invite"}, false});
  server.SetInventory("coach", R"({"rewards": []})");
  EXPECT_FALSE(Due(*reward));
  // A reward does wait, but rewardId 12 leads to the "Objective:Tier" tags, so the filter turns it
  // down. The owned entry's id 5 plays no part in the match.
  server.SetInventory("coach", R"({"rewards": [{"id": 5, "rewardId": 12}]})");
  EXPECT_FALSE(Due(*reward));
  // One match is enough: reward 12 still fails the filter, and reward 10 beside it makes the
  // overlay due.
  server.SetInventory("coach", R"({"rewards": [{"id": 5, "rewardId": 12}, {"id": 6, "rewardId": 10}]})");
  ASSERT_TRUE(Due(*reward));
  // Compares shared pointers, so the parameter must hold the very filter object of the definition
  // and not an equal copy.
  EXPECT_EQ(reward->parameters->At("TagFilter").As<std::shared_ptr<TagFilter>>(), reward->_tagFilter);

  reward->_tagFilter = nullptr;
  // The same inventory that was refused above under the invite filter.
  server.SetInventory("coach", R"({"rewards": [{"id": 5, "rewardId": 12}]})");
  EXPECT_TRUE(Due(*reward));  // no filter: any waiting reward
}

// The default configuration's "main" queue: the definitions whose services the start-up registers,
// each injected from the container, and the post-season-reset gate; with nothing waiting the queue
// completes at once, so the main menu starts.
TEST_F(InventoryOverlays, TheDefaultMainQueueIsInjectedFromTheContainerAndCompletesWithNothingDue) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The loaded definitions take their services from this container, so all registrations come
  // before the collection is loaded and initialised.
  OrvexPacksPresentationDependencyRegistrator().Register(container);
  OrvexRewardsPresentationDependencyRegistrator().Register(container);
  container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
      std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
  auto router = std::make_shared<QueueRouter>();
  container.RegisterSingleton<Orvex::Presentation::IRouter>(router);
  // The gate's reset time is a remote variable, which reads its stored value while it loads.
  const auto folder = std::filesystem::temp_directory_path() / ("vnt-main-queue-" + std::to_string(::getpid()));
  // The process id in the name keeps test processes that run side by side apart. The folder has to
  // exist before the preference store opens its file inside it.
  std::filesystem::create_directories(folder);
  Engine::PlayerPrefs::Open((folder / "playerprefs.sqlite").string());
  // A guard object, so that clean-up also happens when a failed ASSERT returns early. The store is
  // closed before its folder is deleted, and the error_code overload keeps a failed removal from
  // throwing out of the destructor.
  struct Cleanup {
    std::filesystem::path folder;
    ~Cleanup() {
      Engine::PlayerPrefs::Close();
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  } cleanup{folder};
  // The content path and the asset types must be known before Load, which builds the collection
  // and the definitions in it from the config files.
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  RegisterShellOverlayAssetTypes(*TheGamesModules());
  LiveOps::RegisterRemoteConfigAssetTypes();
  SeasonReset::RegisterPostSeasonResetOverlayAssetTypes();
  auto main = std::dynamic_pointer_cast<Orvex::Presentation::OverlayCollection>(
      Orvex::Core::ConfigAssetRegistry::Load("OverlayCollection.main"));
  ASSERT_TRUE(main);
  EXPECT_EQ(main->identifier, "main");
  // Fatal on a wrong size, because the lines below index entries 0 to 2. They also pin the order:
  // invite reward, draft, then the season-reset gate.
  ASSERT_EQ(main->GetAll().size(), 3u);
  auto invites = std::dynamic_pointer_cast<RewardOverlayDefinition>(main->GetAll()[0]);
  ASSERT_TRUE(invites && invites->_tagFilter);
  EXPECT_EQ(invites->_tagFilter->includes.at(0).tags, (TagList{"Friend:Invite"}));
  EXPECT_TRUE(std::dynamic_pointer_cast<DraftOverlayDefinition>(main->GetAll()[1]));
  auto gate = std::dynamic_pointer_cast<SeasonReset::PostSeasonResetOverlayDefinition>(main->GetAll()[2]);
  ASSERT_TRUE(gate && gate->_seasonResetTimeStampRemoteConfig);
  // Past the reset time: only a waiting season-reset reward holds the sequence back.
  gate->_seasonResetTimeStampRemoteConfig->value = "0";
  main->Init();

  server.SetInventory("coach", R"({"packs": [], "rewards": []})");
  bool completed = false;
  // The callback and the task are checked separately: the task must yield 0 and the last callback
  // must have run. The lambda refers to a local, so the run is awaited within the test.
  auto run = main->GenerateAndProcessOverlaysAsync(nullptr, [] {}, [&] { completed = true; });
  EXPECT_EQ(Await(run).Result(), 0);
  EXPECT_TRUE(completed);
  // Both the invite overlay and the gate depend on the waiting rewards, so a total of two requests
  // shows that they share one read.
  EXPECT_EQ(server.Requests().size(), 2u);  // the owned packs and the waiting rewards, once each
  EXPECT_TRUE(router->queues.empty()) << "no season-reset reward waits";
}

// Every run of the "main" queue while a season-reset reward waits runs the post-season-reset
// sequence's queue, nested, and the gate queues no screen of its own there.
TEST_F(InventoryOverlays, TheDefaultMainQueueRunsThePostSeasonResetSequenceWhileItsRewardWaits) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  OrvexPacksPresentationDependencyRegistrator().Register(container);
  OrvexRewardsPresentationDependencyRegistrator().Register(container);
  container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
      std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
  auto router = std::make_shared<QueueRouter>();
  container.RegisterSingleton<Orvex::Presentation::IRouter>(router);
  auto seasonReset = std::make_shared<RewardViewModel>();
  seasonReset->id = 61;
  seasonReset->tags = TagList{"Season:Reset"};
  // The reward goes into the container's collection, not the fixture's, because the loaded
  // definitions are injected from the container. The cast reaches the concrete type, which offers
  // Add.
  std::dynamic_pointer_cast<RewardViewModelCollection>(container.Resolve<IRewardViewModelCollection>())->Add(61, seasonReset);
  // A different prefix from the previous test, so the two never share a preference store even
  // within one process.
  const auto folder = std::filesystem::temp_directory_path() / ("vnt-main-queue-due-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  Engine::PlayerPrefs::Open((folder / "playerprefs.sqlite").string());
  struct Cleanup {
    std::filesystem::path folder;
    ~Cleanup() {
      Engine::PlayerPrefs::Close();
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  } cleanup{folder};
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  RegisterShellOverlayAssetTypes(*TheGamesModules());
  LiveOps::RegisterRemoteConfigAssetTypes();
  SeasonReset::RegisterPostSeasonResetOverlayAssetTypes();
  auto main = std::dynamic_pointer_cast<Orvex::Presentation::OverlayCollection>(
      Orvex::Core::ConfigAssetRegistry::Load("OverlayCollection.main"));
  ASSERT_TRUE(main);
  std::shared_ptr<SeasonReset::PostSeasonResetOverlayDefinition> gate;
  // Finds the gate by type, so this test does not depend on its place in the queue.
  for (const auto& definition : main->GetAll())
    if (auto held = std::dynamic_pointer_cast<SeasonReset::PostSeasonResetOverlayDefinition>(definition)) gate = held;
  ASSERT_TRUE(gate && gate->_seasonResetTimeStampRemoteConfig);
  gate->_seasonResetTimeStampRemoteConfig->value = "0";
  main->Init();

  // Owned reward 705 points at 61, tagged "Season:Reset". That tag does not match the invite
  // filter and no packs are owned, so the gate alone has something to do.
  server.SetInventory("coach", R"({"packs": [], "rewards": [{"id": 705, "rewardId": 61}]})");
  auto run = main->GenerateAndProcessOverlaysAsync(nullptr, [] {}, [] {});
  EXPECT_EQ(Await(run).Result(), 0) << "the gate stays out of the main queue";
  // Equality with a one-element vector means the nested queue ran exactly once and no other queue
  // was asked for.
  EXPECT_EQ(router->queues, (std::vector<std::string>{SeasonReset::PostSeasonResetOverlayDefinition::kQueue}));
}

}  // namespace
}  // namespace VNT::Shell::Testing
