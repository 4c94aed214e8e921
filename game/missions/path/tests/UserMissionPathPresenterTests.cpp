// The path presenter over the real session list: the load, claims with their toasts and guards,
// purchases by currency and grant, and session-list changes refreshing a node and its children.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/missions/path/UserMissionPathPresenter.h"
#include "game/missions/screens/tests/MissionScreenTestSupport.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Missions::Path {
namespace {

using Testing::kNow;
using Strings = std::vector<std::string>;
using References = Orvex::Content::UserEntityReferenceList;

// Gives the mission id and the user mission id. A null node reads "-", and a null userMission
// pointer reads -1. A node whose mission is not owned still holds a user mission with id 0, so it
// reads "3/0" and not "3/-1".
std::string Describe(const UserMissionPathNodeViewModelPtr& node) {
  if (!node) return "-";
  return std::to_string(node->MissionId()) + "/" + std::to_string(node->userMission ? node->userMission->id : -1);
}

// Writes the view callbacks to the same list as the bus recorder below, so one comparison covers
// both what happened and in which order.
class RecordingPathView final : public IUserMissionPathView {
 public:
  explicit RecordingPathView(Strings* log) : log_(log) {}
  void DidLoadData(const Lanes&) override { log_->push_back("data"); }
  void DidLoadNoData() override { log_->push_back("no data"); }
  void DidFailToLoadData() override { log_->push_back("failed"); }
  void DidClaimMission(const Node& node) override { log_->push_back("claimed " + Describe(node)); }
  void DidFailToClaimMission(const Node& node) override { log_->push_back("claim failed " + Describe(node)); }
  void DidUnlockNode(const Node& node) override { log_->push_back("unlock " + Describe(node)); }
  // The parent is part of the line because a refreshed node must also point at its refreshed
  // parent, which the node's own ids would not show.
  void DidUpdateNode(const Node& node) override {
    log_->push_back("update " + Describe(node) + " parent " + Describe(node ? node->parent : nullptr));
  }
  void DidClaimFinalReward() override { log_->push_back("final reward"); }
  void DidFailToBuyProduct() override { log_->push_back("buy failed"); }

 private:
  // Not owned. The list must outlive the view.
  Strings* log_;
};

// Stands in for an action: it records the inputs and hands out the queued outcomes in order, one
// per call. Queue an outcome before each expected call, because front() needs a non-empty vector.
// An outcome may be finished, failed or still pending.
template <class TAction, class TInput, class TOutput>
class Scripted final : public TAction {
 public:
  std::vector<TInput> inputs;
  std::vector<Engine::Task<TOutput>> outcomes;
  std::function<void(const TInput&)> before;
  Engine::Task<bool> ValidateAsync(TInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<TOutput> ProcessAsync(TInput input) override {
    inputs.push_back(input);
    if (before) before(input);
    // Copied before the erase, which would invalidate a reference to the front element.
    auto outcome = outcomes.front();
    outcomes.erase(outcomes.begin());
    return outcome;
  }
};
using ScriptedClaim = Scripted<IUserMissionClaimAction, UserMissionClaimInput, UserMissionClaimOutput>;
using ScriptedVirtual = Scripted<Orvex::Economy::IProductVirtualPurchaseAction, Orvex::Economy::ProductVirtualPurchaseInput, References>;
using ScriptedVideo = Scripted<Orvex::Economy::IProductVideoPurchaseAction, Orvex::Economy::ProductVideoPurchaseInput, References>;
using ScriptedApply = Scripted<Orvex::Content::IUserConsumableApplyByIdAction, Orvex::Content::UserConsumableApplyByIdInput, std::int64_t>;

// Builds one trail entry. What follows from it goes into its own nodes: the main lane under the
// root, or a direction container under the mission where a branch forks.
MissionCollectionPathMetadataPtr PathNode(std::int64_t missionId, std::vector<std::shared_ptr<MissionCollectionPathMetadata>> branches = {}) {
  auto node = std::make_shared<MissionCollectionPathMetadata>();
  node->missionIdentifier.identifier = missionId;
  node->nodes = std::move(branches);
  return node;
}

class UserMissionPathPresenterTest : public Testing::MissionScreenTest {
 protected:
  void SetUp() override {
    MissionScreenTest::SetUp();
    // Two path collections: 3 gets a trail and its missions, while 9 gets one mission and no
    // metadata.
    path = Collection(3, VNTMissionCollectionType::Path);
    other = Collection(9, VNTMissionCollectionType::Path);
    // Main lane 1..4; mission 3 starts a Bottom branch of 20, 21.
    auto bottom = std::make_shared<MissionCollectionPathMetadata>();
    // The container has a direction and nodes but no mission of its own. The branch keeps the
    // column of the mission it forks from: 3 is at Middle column 2, so 20 is at Bottom column 2
    // and 21 at Bottom column 3.
    bottom->direction = Direction::Bottom;
    bottom->nodes = {PathNode(20), PathNode(21)};
    auto root = PathNode(0, {PathNode(1), PathNode(2), PathNode(3, {bottom}), PathNode(4)});
    path->definition->metadata.AddMetadata(root);
    for (std::int64_t id : {1, 2, 3, 4, 20, 21}) Content(id, path);
    Content(90, other);

    auto current = std::make_shared<Account::FranchiseViewModel>();
    // The franchise id (42) and the user id (7) differ on purpose, so the claim test can tell
    // which one was sent.
    current->id = 42;
    franchise->SetCurrent(current);
    auto me = std::make_shared<Account::UserViewModel>();
    me->id = 7;
    user->SetCurrent(me);
    bus->Subscribe(recorder);
    // The session list, bus and mappers are real. The claim, both purchases and the consumable
    // apply are scripted, so a test decides how each of them ends.
    presenter = std::make_shared<UserMissionPathPresenter>(
        userMissions, bus, Orvex::Core::ServerDateTime::Instance(), std::make_shared<UserMissionViewModelMapper>(missions), collections,
        missions, std::make_shared<UserMissionPathNodeViewModelMapper>(), claim, virtualPurchase, videoPurchase, nullptr, user, apply,
        franchise);
    presenter->Bind(view);
  }
  void TearDown() override {
    // Unbound before the base fixture tears down, while the bus and the session list that the
    // presenter works on are still there.
    presenter->Unbind();
    MissionScreenTest::TearDown();
  }

  MissionViewModelPtr Content(std::int64_t id, const MissionCollectionViewModelPtr& collection) {
    auto mission = std::make_shared<MissionViewModel>();
    mission->id = id;
    mission->collection = collection;
    // A threshold of 4 makes progress 4 a finished mission and progress 1 an unfinished one in the
    // tests below.
    mission->threshold = 4;
    mission->definition = std::make_shared<MissionDefinition>();
    mission->definition->id = id;
    missions->Add(id, mission);
    return mission;
  }

  // A user mission (id 100 + mission id) of a content mission.
  UserMissionViewModelPtr Owned(std::int64_t missionId, std::int64_t progress, bool claimed = false) {
    auto mission = std::make_shared<UserMissionViewModel>();
    mission->id = 100 + missionId;
    mission->baseId = missionId;
    // Looked up once, when the user mission is built.
    mission->content = missions->GetByIdentifier(missionId);
    mission->progress = progress;
    // Zero stands for unclaimed. A claimed mission gets a time just before the tests' present.
    mission->claimedTimestamp = claimed ? kNow - 5 : 0;
    return mission;
  }

  // Works after a load that laid out a path, since trackedPath() is dereferenced. Columns count
  // from 0, and at() throws when one is out of range.
  UserMissionPathNodeViewModelPtr At(Direction lane, std::size_t column) { return presenter->trackedPath()->at(lane).at(column); }

  // Set the session list first. The log is cleared last, so a test sees the lines of its own steps
  // and not those of the load.
  void Load() {
    presenter->LoadDataAsync(3);
    engine.RunFrames(1);
    log.clear();
  }

  // A purchase that has already finished with a single granted reference. The presenter decides by
  // the type whether to present the grant or apply it.
  static Engine::Task<References> Grants(std::int32_t type, std::int64_t id) {
    auto list = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
    auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
    reference->id = id;
    reference->entity = std::make_shared<Orvex::Content::EntityReference>();
    reference->entity->typeId = type;
    list->push_back(reference);
    return Engine::Task<References>::FromResult(list);
  }

  // The currency decides the route: with requiresVideo set the purchase goes to the video action
  // with the placement, otherwise to the virtual one. Price 61 is the one price on the product.
  Orvex::Economy::ProductViewModelPtr Product(bool video) {
    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    currency->id = video ? 8 : 2;
    currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    currency->definition->requiresVideo = video;
    currency->definition->placement = video ? "path_skip" : "";
    auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
    product->id = 500;
    product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
    product->prices->push_back({.id = 61, .amount = 1, .currency = currency});
    return product;
  }

  struct Recorder final : Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage>,
                          Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
    explicit Recorder(Strings* log) : log(log) {}
    void OnMessage(const Progression::RoutingRewardRequestMessage& message) override {
      // A null list and an empty list both read "reward 0".
      log->push_back("reward " + std::to_string(message.entityReferences ? message.entityReferences->size() : 0));
    }
    void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override { log->push_back("toast " + message.id); }
    Strings* log;
  };

  // Declared before the view and the recorder, which take its address in their initialisers.
  // Members are destroyed in reverse order, so it also outlives both.
  Strings log;
  std::shared_ptr<RecordingPathView> view = std::make_shared<RecordingPathView>(&log);
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>(&log);
  std::shared_ptr<MissionViewModelCollection> missions = std::make_shared<MissionViewModelCollection>();
  std::shared_ptr<ScriptedClaim> claim = std::make_shared<ScriptedClaim>();
  std::shared_ptr<ScriptedVirtual> virtualPurchase = std::make_shared<ScriptedVirtual>();
  std::shared_ptr<ScriptedVideo> videoPurchase = std::make_shared<ScriptedVideo>();
  std::shared_ptr<ScriptedApply> apply = std::make_shared<ScriptedApply>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<UserMissionPathPresenter> presenter;
  MissionCollectionViewModelPtr path;
  MissionCollectionViewModelPtr other;
};

// The log is checked right after the call without running a frame, so with the session list at
// hand the load must finish synchronously.
TEST_F(UserMissionPathPresenterTest, TheLoadTakesThisPathCollectionOnlyAndNoUserMissionIsNoData) {
  presenter->LoadDataAsync(3);
  EXPECT_EQ(log, Strings{"no data"});
  log.clear();

  // The foreign mission 90 comes first, so a load that took the first user mission, or ignored the
  // collection, would be caught.
  Session({Owned(90, 1), Owned(1, 4), Owned(2, 1)});
  presenter->LoadDataAsync(3);
  EXPECT_EQ(log, Strings{"data"});
  ASSERT_NE(presenter->trackedPath(), nullptr);
  EXPECT_EQ(Describe(At(Direction::Middle, 0)), "1/101");
  EXPECT_EQ(Describe(At(Direction::Middle, 1)), "2/102");
  // Mission 3 is on the trail but not owned, and its node is laid out all the same.
  EXPECT_EQ(Describe(At(Direction::Middle, 2)), "3/0");
  // A lane may hold null nodes where it has no mission, so those are passed over.
  for (const auto& [direction, lane] : presenter->trackedPath()->lanes())
    for (const auto& node : lane) EXPECT_TRUE(!node || node->MissionId() != 90);

  // A path collection without path metadata lays nothing out: no data, nothing read past it.
  log.clear();
  Session({Owned(91, 1)});
  Content(91, other);
  presenter->LoadDataAsync(9);
  EXPECT_EQ(log, Strings{"no data"});
}

TEST_F(UserMissionPathPresenterTest, ATapOnALockedOrUnfinishedNodeOnlyToastsAndAClaimRunsOnceForTheFranchise) {
  Session({Owned(1, 4, true), Owned(2, 4), Owned(3, 1), Owned(4, 0)});
  Load();
  // Bottom column 2 is mission 20, which is not owned and so locked. Middle column 2 is mission 3
  // at 1 of 4, owned but unfinished.
  presenter->DidTapMissionAsync(At(Direction::Bottom, 2));
  presenter->DidTapMissionAsync(At(Direction::Middle, 2));
  EXPECT_EQ(log, (Strings{"toast UserMissionPathNodeViewModel_locked", "toast UserMissionPathNodeViewModel_notcompleted"}));
  EXPECT_TRUE(claim->inputs.empty());
  log.clear();

  // Keeps the claim open, so the second tap arrives while the first is still running and must not
  // reach the action.
  Engine::TaskCompletionSource<UserMissionClaimOutput> pending;
  claim->outcomes.push_back(pending.Task());
  const auto node = At(Direction::Middle, 1);
  presenter->DidTapMissionAsync(node);
  presenter->DidTapMissionAsync(node);
  ASSERT_EQ(claim->inputs.size(), 1u);
  EXPECT_EQ(claim->inputs[0].franchiseId, 42);  // the franchise's, not the user's (7)
  EXPECT_EQ(claim->inputs[0].userMissionId, 102);

  // The claim handler's notification reaches the session list before the action returns.
  auto record = std::make_shared<UserMission>();
  record->id = 102;
  record->baseId = 2;
  record->progress = 4;
  record->claimedTimestamp = kNow;
  // Puts a claimed copy of mission 2 into the session list, which refreshes the node and its child
  // while the tap is still waiting.
  userMissions->ClaimMission(Owned(2, 4, true));
  UserMissionClaimOutput output;
  output.mission = {record, std::make_shared<VNT::Missions::Mission>()};
  // An empty list, not null: the claim still sends its reward message, logged as "reward 0".
  output.references = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  pending.TrySetResult(output);
  engine.RunFrames(1);
  // The list change comes first: node 2, then its one direct child 3 with the new parent. The
  // reward and the claim follow once the action returns. Mission 20 is absent because it hangs off
  // 3, not 2.
  EXPECT_EQ(log, (Strings{"update 2/102 parent 1/101", "update 3/103 parent 2/102", "reward 0", "claimed 2/102"}));
  EXPECT_TRUE(At(Direction::Middle, 1)->userMission->isClaimed());
}

TEST_F(UserMissionPathPresenterTest, OnlyTheLastMainLaneNodeEndsInTheFinalReward) {
  Session({Owned(3, 4, true), Owned(4, 4), Owned(20, 4), Owned(21, 4)});
  Load();
  // Bottom column 3 is mission 21, the end of the branch, and Middle column 3 is mission 4, the
  // end of the main lane. Both end a lane, but only the second may log the final reward.
  for (const auto& [lane, column, finalReward] :
       {std::tuple{Direction::Bottom, std::size_t{3}, false}, std::tuple{Direction::Middle, std::size_t{3}, true}}) {
    log.clear();
    const auto node = At(lane, column);
    UserMissionClaimOutput output;
    auto record = std::make_shared<UserMission>();
    record->id = node->userMission->id;
    record->baseId = node->MissionId();
    record->claimedTimestamp = kNow;
    output.mission = {record, std::make_shared<VNT::Missions::Mission>()};
    claim->outcomes.push_back(Engine::Task<UserMissionClaimOutput>::FromResult(output));
    presenter->DidTapMissionAsync(node);
    // Stops the test on an empty log, because back() needs an element.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back() == "final reward", finalReward) << Describe(node);
  }
  // An entirely empty result fails the claim; a new tap may claim again.
  log.clear();
  // The first tap gets an empty output and the second an exception, and both must end in the same
  // callback. That the second tap reaches its outcome shows that a failed claim releases the guard
  // against double taps.
  claim->outcomes.push_back(Engine::Task<UserMissionClaimOutput>::FromResult(UserMissionClaimOutput{}));
  claim->outcomes.push_back(Engine::Task<UserMissionClaimOutput>::FromException(Engine::InvalidOperationException("down")));
  presenter->DidTapMissionAsync(At(Direction::Bottom, 2));
  presenter->DidTapMissionAsync(At(Direction::Bottom, 2));
  EXPECT_EQ(log, (Strings{"claim failed 20/120", "claim failed 20/120"}));
}

TEST_F(UserMissionPathPresenterTest, APurchaseGoesByTheCurrencyAndItsFirstGrantDecidesWhatFollows) {
  Session({Owned(1, 4, true), Owned(2, 1)});
  Load();
  const auto node = At(Direction::Middle, 1);

  // A grant of type 17 is presented as a reward and is not applied as a consumable.
  videoPurchase->outcomes.push_back(Grants(17, 3));
  presenter->BuyProductVirtualAsync(node, Product(true), 61);
  ASSERT_EQ(videoPurchase->inputs.size(), 1u);
  EXPECT_EQ(videoPurchase->inputs[0].placement, "path_skip");
  EXPECT_EQ(videoPurchase->inputs[0].productId, 500);
  EXPECT_EQ(videoPurchase->inputs[0].priceId, 61);
  EXPECT_TRUE(virtualPurchase->inputs.empty());
  EXPECT_EQ(log, Strings{"reward 1"});
  EXPECT_TRUE(apply->inputs.empty());

  log.clear();
  // A grant of type 15 is applied at once to the tapped node's mission, and nothing is presented.
  virtualPurchase->outcomes.push_back(Grants(15, 880));
  apply->outcomes.push_back(Engine::Task<std::int64_t>::FromResult(1));
  presenter->BuyProductVirtualAsync(node, Product(false), 61);
  ASSERT_EQ(apply->inputs.size(), 1u);
  EXPECT_EQ(apply->inputs[0].userConsumableId, 880);
  // The subject is the user mission's id, 102, and not the mission's id, 2.
  EXPECT_EQ(apply->inputs[0].subjectId, 102);
  EXPECT_TRUE(log.empty());

  // Neither a mission nor a consumable: presented, never spent as a consumable.
  virtualPurchase->outcomes.push_back(Grants(2, 5));
  presenter->BuyProductVirtualAsync(node, Product(false), 61);
  // Still the one apply from the purchase before.
  EXPECT_EQ(apply->inputs.size(), 1u);
  EXPECT_EQ(log, Strings{"reward 1"});

  log.clear();
  virtualPurchase->outcomes.push_back(Engine::Task<References>::FromException(Engine::InvalidOperationException("refused")));
  presenter->BuyProductVirtualAsync(node, Product(false), 61);
  // Price 99 is not on the product, so the purchase must fail before it reaches the action, which
  // has no outcome queued for it.
  presenter->BuyProductVirtualAsync(node, Product(false), 99);  // no such price
  EXPECT_EQ(log, (Strings{"buy failed", "buy failed"}));
}

TEST_F(UserMissionPathPresenterTest, AGrantedMissionFillsItsNodeAndAnUpdateRefreshesTheNodeAndItsDirectChildren) {
  Session({Owned(1, 4, true), Owned(2, 4, true), Owned(3, 1)});
  Load();
  // Node 20 had no user mission, so filling it counts as an unlock and not an update. Its child 21
  // stays unowned but is refreshed, because its parent changed.
  userMissions->AddMission(Owned(20, 0));
  EXPECT_EQ(log, (Strings{"unlock 20/120", "update 21/0 parent 20/120"}));
  EXPECT_EQ(At(Direction::Bottom, 3)->parent, At(Direction::Bottom, 2));

  log.clear();
  // Mission 3 has children in two lanes, 4 on the main lane and 20 on the branch, and both are
  // refreshed. Mission 21 is a grandchild and stays as it was.
  userMissions->UpdateMission(Owned(3, 4));
  EXPECT_EQ(log, (Strings{"update 3/103 parent 2/102", "update 4/0 parent 3/103", "update 20/120 parent 3/103"}));
  // Compares pointers: the parent must be the very node now in the lane, not an earlier one with
  // the same ids.
  EXPECT_EQ(At(Direction::Middle, 3)->parent, At(Direction::Middle, 2));
  EXPECT_EQ(At(Direction::Middle, 2)->userMission->progress, 4);
}

}  // namespace
}  // namespace VNT::Missions::Path
