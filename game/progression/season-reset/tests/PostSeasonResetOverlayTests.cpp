// The post-season-reset overlays: the gate runs the queue "season_reset" from the remote reset time
// on while a waiting reward is one tagged "Season:Reset", and never queues a screen itself; the
// sequence's definitions are always due.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/content/AssetReader.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "game/progression/season-reset/presentation/PostSeasonResetOverlayDefinitions.h"
#include "game/progression/season-reset/tests/SeasonResetTestSupport.h"
#include "startup/liveops/RemoteConfigAssetTypes.h"

namespace VNT::SeasonReset {
namespace {

namespace Content = Orvex::Content;

// Stands in for the reward source. Its tasks are already complete, which lets the tests read the
// gate's answer without a scheduler.
class Waiting final : public Content::IUserRewardDataSource {
 public:
  Content::UserRewardList rewards = std::make_shared<std::vector<Content::UserRewardPtr>>();
  // Counts the fetches, so a test can prove that the gate does not ask for rewards before the
  // reset time.
  int reads = 0;
  Engine::Task<Content::UserRewardList> GetAllAsync() override {
    ++reads;
    return Engine::Task<Content::UserRewardList>::FromResult(rewards);
  }
  Engine::Task<Content::UserEntityReferenceList> ClaimAsync(std::vector<std::int64_t>) override {
    return Engine::Task<Content::UserEntityReferenceList>::FromResult(nullptr);
  }
};

// Records the queues it is asked to run and ignores every other request.
class QueueRouter final : public Orvex::Presentation::IRouter {
 public:
  std::vector<std::string> queues;
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view identifier, bool animated, Completion, Completion,
                                                             Engine::CancellationToken) override {
    // The flag becomes part of the recorded text, so one comparison checks both the queue's name
    // and that it runs animated.
    queues.push_back(std::string(identifier) + (animated ? " animated" : ""));
    // Reports three overlays although none exist; the tests still expect the gate itself to answer
    // that it is not due.
    return Engine::Task<std::int32_t>::FromResult(3);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>());
  }
};

// Asks the definitions of a queue it holds, as the queue does before stacking: the due ones by name.
class HoldingRouter final : public Orvex::Presentation::IRouter {
 public:
  std::vector<std::shared_ptr<Orvex::Presentation::OverlayCollection>> collections;
  // Names are added in the order the definitions are asked and are not cleared between runs, so
  // the returned count covers earlier runs too.
  std::vector<std::string> stacked;
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view identifier, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    for (const auto& collection : collections) {
      if (collection->identifier != identifier) continue;
      // Each definition as the queue asks it: its restrictions, then its own answer.
      for (const auto& definition : collection->GetAll()) {
        auto available = definition->IsContentAvailable();
        EXPECT_TRUE(available.IsCompletedSuccessfully());
        // A restricted definition is left out without being asked whether it is due.
        if (!available.Result()) continue;
        auto due = definition->ShouldShow();
        EXPECT_TRUE(due.IsCompletedSuccessfully()) << "the sequence decides at once";
        if (due.Result()) stacked.push_back(definition->Name());
      }
      // Only the first collection with the identifier is run.
      return Engine::Task<std::int32_t>::FromResult(static_cast<std::int32_t>(stacked.size()));
    }
    // An unknown queue fails the test instead of passing for an empty one.
    ADD_FAILURE() << "no queue " << identifier;
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>());
  }
};

// Sets up a gate with two known rewards: 11 carries the season-reset tag, 12 does not. Tests
// choose what is waiting with Wait and the current time with Due.
class PostSeasonResetGateTest : public ::testing::Test {
 protected:
  PostSeasonResetGateTest() {
    // With no offset, server time equals the device clock that Due sets.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    rewards->Add(11, Testing::Reward(11, {"Objective:Tier", "Season:Reset"}, 5));
    rewards->Add(12, Testing::Reward(12, {"Friend:Invite"}, 0));
    gate->Constructor(waiting, router, rewards);
    gate->_seasonResetTimeStampRemoteConfig = std::make_shared<LiveOps::RemoteConfigStringVariable>();
    // Unix seconds as text, since the remote variable holds a string; the tests pass the same
    // number to Due as the moment of the reset.
    gate->_seasonResetTimeStampRemoteConfig->value = "1767225600";
  }
  void Wait(std::int64_t rewardId) {
    auto reward = std::make_shared<Content::UserReward>();
    // Keeps the user reward's own id apart from the reward it refers to: Wait(11) yields id 711
    // with rewardId 11. A gate that looked up the wrong one would find no reward.
    reward->id = 700 + rewardId;
    reward->rewardId = rewardId;
    waiting->rewards->push_back(reward);
  }
  // Asks the gate as if the time were `now`, given in UTC seconds. The clock is replaced only for
  // this call, so successive calls can move time freely.
  bool Due(std::int64_t now) {
    Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(now, Engine::DateTimeKind::Utc)};
    auto due = gate->ShouldShow();
    EXPECT_TRUE(due.IsCompletedSuccessfully());
    return due.Result();
  }

  std::shared_ptr<Waiting> waiting = std::make_shared<Waiting>();
  std::shared_ptr<QueueRouter> router = std::make_shared<QueueRouter>();
  std::shared_ptr<Content::RewardViewModelCollection> rewards = std::make_shared<Content::RewardViewModelCollection>();
  std::shared_ptr<PostSeasonResetOverlayDefinition> gate = std::make_shared<PostSeasonResetOverlayDefinition>();
};

TEST_F(PostSeasonResetGateTest, FromTheResetTimeAWaitingSeasonResetRewardRunsTheQueueAndTheGateStaysOut) {
  Wait(11);
  // The reward is already waiting, so the time alone holds the gate back.
  EXPECT_FALSE(Due(1767225599));
  EXPECT_TRUE(router->queues.empty()) << "a second early: no queue";
  // The time is checked before the rewards are fetched.
  EXPECT_EQ(waiting->reads, 0);
  // The reset second itself counts as reached. A false answer does not mean that nothing happened:
  // the queue ran during the call, as the next check shows.
  EXPECT_FALSE(Due(1767225600)) << "the gate never queues a screen of its own";
  EXPECT_EQ(router->queues, (std::vector<std::string>{"season_reset animated"}));
  EXPECT_FALSE(Due(1767225700));
  // The gate does not remember an earlier run; the second call adds a second entry.
  EXPECT_EQ(router->queues.size(), 2u) << "decided afresh at every run";
}

TEST_F(PostSeasonResetGateTest, OtherTagsOnlyOrNothingWaitingShowNothing) {
  // Past the time condition but with an empty list, then with a reward whose only tag is another
  // one.
  EXPECT_FALSE(Due(1767225600));
  Wait(12);
  EXPECT_FALSE(Due(1767225600));
  EXPECT_TRUE(router->queues.empty());
}

TEST_F(PostSeasonResetGateTest, AnAbsentTimeIsZeroAndAnUnreadableOneIsNotDueLoggedAndNeverThrown) {
  Wait(11);
  gate->_seasonResetTimeStampRemoteConfig.reset();
  // A missing variable reads as 0, and 1000 is past 0, so the waiting reward is enough to run the
  // queue.
  EXPECT_FALSE(Due(1000));
  EXPECT_EQ(router->queues.size(), 1u) << "no value: the time condition holds at once";
  gate->_seasonResetTimeStampRemoteConfig = std::make_shared<LiveOps::RemoteConfigStringVariable>();
  // Among these are a word, a number ending in two letters O, a fraction and twenty digits, which
  // exceed the largest 64-bit integer, 9223372036854775807. The whole text must be a whole number
  // in range.
  for (const char* text : {"", "soon", "17672256OO", "1.5", "99999999999999999999"}) {
    SCOPED_TRACE(text);
    gate->_seasonResetTimeStampRemoteConfig->value = text;
    // A new capture for each text, so each must log exactly one warning of its own.
    Engine::ConsoleCapture console;
    EXPECT_FALSE(Due(1767225600));
    const auto warnings = console.Texts(Engine::LogType::Warning);
    // Stops here on a mismatch, because the next line reads the first element.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("not due"), std::string::npos);
  }
  // Still the single run from the missing variable; none of the unreadable texts added one.
  EXPECT_EQ(router->queues.size(), 1u);
  EXPECT_EQ(PostSeasonResetOverlayDefinition::ReadResetTime(nullptr), 0);
  const std::string spaced = " 42 ";
  // Blanks around the number are accepted, unlike the stray characters above.
  EXPECT_EQ(PostSeasonResetOverlayDefinition::ReadResetTime(&spaced), 42);
}

TEST(PostSeasonResetSequence, TheIntroInfoAndTierDefinitionsAreAlwaysDue) {
  std::vector<std::shared_ptr<Orvex::Presentation::OverlayDefinition>> definitions = {
      std::make_shared<PostSeasonResetIntroOverlayDefinition>(), std::make_shared<PostSeasonResetInfoOverlayDefinition>(),
      std::make_shared<PostSeasonResetTierOverlayDefinition>()};
  for (const auto& definition : definitions) {
    // Asked without calling Constructor first, so the answer must not depend on injected services.
    auto due = definition->ShouldShow();
    ASSERT_TRUE(due.IsCompletedSuccessfully());
    EXPECT_TRUE(due.Result());
  }
}

// The configuration's queue "season_reset" holds the sequence's intro, information and tier
// overlays in that order; the gate read from its data file (its reset time the remote variable's)
// reaches them through the router that holds the queue, and all three are due.
TEST_F(PostSeasonResetGateTest, TheConfiguredQueueHoldsTheSequenceTheGateFromItsDataFileRuns) {
  // The remote variable reads its stored value while it loads.
  const auto folder = std::filesystem::temp_directory_path() / ("vnt-season-reset-queue-" + std::to_string(::getpid()));
  // The process id in the name keeps test processes running side by side from sharing a
  // preferences file.
  std::filesystem::create_directories(folder);
  Engine::PlayerPrefs::Open((folder / "playerprefs.sqlite").string());
  // Cleans up in a destructor, so it also runs when an ASSERT leaves the test early.
  struct Cleanup {
    std::filesystem::path folder;
    ~Cleanup() {
      // The preferences are closed before their file is deleted.
      Engine::PlayerPrefs::Close();
      std::error_code ignored;
      // The error_code overload reports failure without throwing, which a destructor must not do.
      std::filesystem::remove_all(folder, ignored);
    }
  } cleanup{folder};
  // The content path and the asset types have to be in place before the first Load below.
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Presentation::OverlayCollection>();
  LiveOps::RegisterRemoteConfigAssetTypes();
  RegisterPostSeasonResetOverlayAssetTypes();
  auto queue = std::dynamic_pointer_cast<Orvex::Presentation::OverlayCollection>(
      Orvex::Core::ConfigAssetRegistry::Load(std::string("OverlayCollection.") + PostSeasonResetOverlayDefinition::kQueue));
  ASSERT_TRUE(queue);
  EXPECT_EQ(queue->identifier, PostSeasonResetOverlayDefinition::kQueue);
  const auto& items = queue->GetAll();
  // The size is asserted first because the next lines index the three items directly.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(std::dynamic_pointer_cast<PostSeasonResetIntroOverlayDefinition>(items[0]));
  EXPECT_TRUE(std::dynamic_pointer_cast<PostSeasonResetInfoOverlayDefinition>(items[1]));
  EXPECT_TRUE(std::dynamic_pointer_cast<PostSeasonResetTierOverlayDefinition>(items[2]));
  auto restrictions = std::make_shared<Orvex::Presentation::ContentRestrictionHandler>();
  // Supplies the restriction handler before the router asks each definition whether its content is
  // available.
  for (const auto& item : items) item->Constructor(restrictions);

  // Replaces the fixture's gate, so Due now asks the one read from configuration. It has not been
  // given the fixture's services and needs its own Constructor call below.
  gate = std::dynamic_pointer_cast<PostSeasonResetOverlayDefinition>(Orvex::Core::ConfigAssetRegistry::Load("Overlay.PostSeasonReset"));
  ASSERT_TRUE(gate);
  ASSERT_TRUE(gate->_seasonResetTimeStampRemoteConfig);
  EXPECT_EQ(gate->_seasonResetTimeStampRemoteConfig->variableName, "SeasonReset.Overlay.NotBefore");
  auto holding = std::make_shared<HoldingRouter>();
  holding->collections = {queue};
  gate->Constructor(waiting, holding, rewards);
  // Set after loading, so the times used below do not depend on a stored or configured value.
  gate->_seasonResetTimeStampRemoteConfig->value = "1767225600";
  Wait(11);

  EXPECT_FALSE(Due(1767225599));
  // A second early, the gate has not reached the router, so no definition has been asked.
  EXPECT_TRUE(holding->stacked.empty());
  EXPECT_FALSE(Due(1767225600)) << "the gate stays out of its own queue";
  // Compares names and order together: the three definitions were available, due and taken in the
  // queue's sequence.
  EXPECT_EQ(holding->stacked, (std::vector<std::string>{"Overlay.PostSeasonResetIntro", "Overlay.PostSeasonResetInfo",
                                                         "Overlay.PostSeasonResetTier"}));
}

}  // namespace
}  // namespace VNT::SeasonReset
