// The invite rewards: the milestone mapper, the invite screen's claim and share, the invited-reward
// panel and the friends tile, over scripted actions; then claiming a milestone and sharing an
// invite against the stand-in's data set.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/actions/ScriptableActionFactory.h"
#include "framework/content/rewards/RewardDataSources.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/economy/data/EconomyDataSources.h"
#include "framework/presentation/tests/PresenterTestSupport.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/friends/screens/presentation/FriendListTile.h"
#include "game/friends/screens/presentation/FriendScreenTemplates.h"
#include "game/friends/screens/presentation/IncentivizedFriendInvite.h"
#include "game/friends/screens/presentation/IncentivizedFriendInviteViews.h"
#include "game/friends/screens/tests/FriendScreensTestSupport.h"
#include "game/friends/tests/FriendsTestSupport.h"
#include "framework/core/foundation/ValueOr.h"
#include "game/content/VNTEntityType.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "game/progression/rewards/router/RewardRouter.h"

namespace VNT::Friends::Testing {
namespace {

namespace Content = Orvex::Content;
namespace Economy = Orvex::Economy;
using State = Orvex::UI::StyleBootstrap::State;

// The owner of the claims in these tests: it is the number before the colon in recorded lines such
// as "77: 901".
constexpr std::int64_t kFranchise = 77;

// A task that has already failed, with a plain std::runtime_error. Presenters log such an error
// without a toast, which several tests below rely on.
template <class T>
Engine::Task<T> Failing() {
  return Engine::Task<T>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
}

// An action answering `value`, or failing while `fail` is set; it counts its runs.
template <class TOut, class TInterface>
class Scripted final : public Orvex::Actions::ScriptableActionOutput<TOut>, public TInterface {
 public:
  TOut value{};
  bool fail = false;
  // Counts failed runs too. The tests read userRewards->runs before and after a step to learn how
  // many loads it caused.
  int runs = 0;

 protected:
  // The switch is read at the time of the run, so a test can change `value` or `fail` between two
  // loads of the same presenter.
  Engine::Task<TOut> GenerateOutputAsync() override {
    ++runs;
    return fail ? Failing<TOut>() : Engine::Task<TOut>::FromResult(value);
  }
};
using UserRewards = Scripted<Content::UserRewardList, Content::IUserRewardGetAllAction>;
using Balances = Scripted<Economy::BalanceList, Economy::IBalanceGetAllAction>;
using Received = Scripted<FriendRequestList, IFriendRequestGetReceivedAction>;

// Ignores the user id it is given and answers the current list, which starts out empty but not
// null.
class FriendsAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, FriendList>, public IFriendGetAllAction {
 public:
  FriendList value = ListOf<Friend>({});

 protected:
  Engine::Task<FriendList> GenerateOutputAsync(std::int64_t) override { return Engine::Task<FriendList>::FromResult(value); }
};

// Tokens in turn; none left: a failure.
class Tokens final : public Orvex::Actions::ScriptableActionOutput<std::string>, public IFriendGenerateTokenAction {
 public:
  // Answers are taken from the front, one per run. A run that finds the queue used up still counts
  // in `runs` and then fails.
  std::deque<std::string> answers;
  int runs = 0;

 protected:
  Engine::Task<std::string> GenerateOutputAsync() override {
    ++runs;
    if (answers.empty()) return Failing<std::string>();
    auto token = answers.front();
    answers.pop_front();
    return Engine::Task<std::string>::FromResult(token);
  }
};

// Claims: records "owner: id id"; grants one reference per id unless `fail`.
class Claims final : public Orvex::Actions::ScriptableActionInputOutput<Content::UserRewardClaimInput, Content::UserRewardClaimResult>,
                     public Content::IUserRewardClaimAction {
 public:
  // One line per claim sent, written before the outcome is chosen, so refused and unanswered
  // claims are recorded as well.
  Strings calls;
  bool fail = false;
  // Answers successfully, but with `claimed` and `granted` left as a default result has them,
  // without the lists that a normal grant fills.
  bool claimNothing = false;
  std::int32_t grantedType = 0;  // with a type: each grant is an entity of it
  bool hold = false;              // answers only when the test completes `held`
  Engine::TaskCompletionSource<Content::UserRewardClaimResult> held;

 protected:
  // The switches are tested in a fixed order: `hold` wins over `fail`, and `fail` over
  // `claimNothing`. With none set, the ids asked for are claimed and granted without checking that
  // such rewards are waiting.
  Engine::Task<Content::UserRewardClaimResult> GenerateOutputAsync(Content::UserRewardClaimInput input) override {
    std::string line = std::to_string(input.ownerId) + ":";
    for (auto id : input.userRewardIds) line += " " + std::to_string(id);
    calls.push_back(line);
    if (hold) return held.Task();
    if (fail) return Failing<Content::UserRewardClaimResult>();
    Content::UserRewardClaimResult result;
    if (claimNothing) return Engine::Task<Content::UserRewardClaimResult>::FromResult(result);
    result.claimed = std::make_shared<std::vector<Content::UserRewardPtr>>();
    result.granted = std::make_shared<std::vector<Content::UserEntityReferencePtr>>();
    for (auto id : input.userRewardIds) {
      result.claimed->push_back(std::make_shared<Content::UserReward>(Content::UserReward{.id = id, .rewardId = 0, .createdTimestamp = 0, .expirationTimestamp = 0}));
      auto granted = std::make_shared<Content::UserEntityReference>();
      // Makes a grant tell which reward it came from: claiming 901 grants reference 9010, and
      // claiming 801 and 802 grants 8010 and 8020.
      granted->id = id * 10;
      // With type 0 the grant carries an id but no entity. A test that needs the reward router to
      // open a screen sets a type first.
      if (grantedType) {
        granted->entity = std::make_shared<Content::EntityReference>();
        granted->entity->id = id;
        granted->entity->typeId = grantedType;
      }
      result.granted->push_back(granted);
    }
    return Engine::Task<Content::UserRewardClaimResult>::FromResult(result);
  }
};

// The reward router's side: each request's grants, its callback kept to be run by the test.
class RewardRequests final : public Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage> {
 public:
  // Runs parallel to `completions`: entry i of both belongs to the same request. A line reads
  // "8010 8020", with -1 for a null reference and " with context" added when the message carries
  // one.
  Strings grants;
  std::vector<std::function<void()>> completions;
  void OnMessage(const Progression::RoutingRewardRequestMessage& m) override {
    std::string line;
    if (m.entityReferences)
      for (const auto& r : *m.entityReferences) line += (line.empty() ? "" : " ") + std::to_string(r ? r->id : -1);
    grants.push_back(line + (m.context ? " with context" : ""));
    // Keeping the callback instead of calling it lets a test look at the state between a grant and
    // the end of its presentation.
    completions.push_back(m.onComplete);
  }
};

// Records a published invite as user id, space, token, for example "5501 t0k".
class Invites final : public Orvex::Core::ISubscriber<FriendExternalInviteMessage> {
 public:
  Strings lines;
  void OnMessage(const FriendExternalInviteMessage& m) override { lines.push_back(std::to_string(m.userId) + " " + m.friendToken); }
};

// Turns a milestone into a line to compare: the result it needs, then its flags in a fixed order,
// then the id of the waiting user reward. A reached milestone with reward 901 waiting reads "1:
// unlocked claimable 901".
std::string Show(const IncentivizedFriendInviteRewardViewModelPtr& m) {
  std::string out = std::to_string(m->rewardViewModel->result) + ":";
  if (m->isUnlocked) out += " unlocked";
  if (m->isCurrent) out += " current";
  if (m->isNext) out += " next";
  if (m->userRewardViewModel) out += " claimable " + std::to_string(m->userRewardViewModel->id);
  return out;
}

// Writes each call of the invite presenter as one entry, so that comparing `calls` checks the
// order and number of calls and not just their content.
class RecordingInviteView final : public IIncentivizedFriendInviteView {
 public:
  Strings calls;
  IncentivizedFriendInviteRewardViewModelList models;
  void DidLoadData(IncentivizedFriendInviteRewardViewModelList m) override {
    std::string line = "data";
    for (const auto& model : m) line += " [" + Show(model) + "]";
    calls.push_back(line);
    // Moved last, since the loop above still reads the list.
    models = std::move(m);
  }
  void DidFetchFriendToken() override { calls.push_back("token"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// An offer of two rewards is recorded as "data 801 802" and an empty offer as plain "data", which
// keeps it apart from "no data".
class RecordingPanel final : public IFriendInvitedRewardView {
 public:
  Strings calls;
  void DidLoadData(std::vector<Content::UserRewardViewModelPtr> models) override {
    std::string line = "data";
    for (const auto& m : models) line += " " + std::to_string(m ? m->id : -1);
    calls.push_back(line);
  }
  void DidClaim() override { calls.push_back("claimed"); }
  void DidFailToClaim() override { calls.push_back("claim failed"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// Records the tile's calls. With 0 of 50 friends, two open requests and nothing else, the line is
// "data 0/50 requests 2"; a waiting reward adds " highlighted" and open milestones add "
// remaining".
class RecordingTile final : public IFriendListTileView {
 public:
  Strings calls;
  void DidLoadData(std::int32_t friends, std::int32_t max, std::int32_t requests, bool hasRewards, bool remaining) override {
    calls.push_back("data " + std::to_string(friends) + "/" + std::to_string(max) + " requests " + std::to_string(requests) +
                    (hasRewards ? " highlighted" : "") + (remaining ? " remaining" : ""));
  }
  void DidLoadFriendRequest(FriendRequestViewModelPtr m) override {
    calls.push_back("request " + std::to_string(m ? m->id : -1) + " from " + (m && m->user ? m->user->name : std::string("?")));
  }
  void DidLoadNoFriendRequest() override { calls.push_back("no request"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// The scripted world: the reward collection (definition id = reward id unless told otherwise),
// the waiting rewards and balances, user 5501 and franchise 77, and the bus's listeners.
class InviteRewardTest : public ::testing::Test {
 protected:
  // The current user and franchise are set before a presenter is made. The three recorders then
  // listen on the default message bus, the one the presenters are given.
  void SetUp() override {
    auto coach = std::make_shared<Account::UserViewModel>();
    coach->id = 5501;
    coach->name = "Me";
    user->SetCurrent(coach);
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kFranchise;
    franchise->SetCurrent(own);
    bus->Subscribe(rewardRequests);
    bus->Subscribe(invites);
    bus->Subscribe(toasts);
  }
  // The default bus is shared beyond this fixture, so the recorders have to leave it again or they
  // would go on hearing the messages of later tests.
  void TearDown() override {
    bus->Unsubscribe(rewardRequests);
    bus->Unsubscribe(invites);
    bus->Unsubscribe(toasts);
  }

  // Adds a reward under its own id and gives its definition the same id. The definition is a
  // separate object, so a test can change one id without the other.
  void Reward(std::int64_t id, std::vector<std::string> tags, int result) {
    auto model = std::make_shared<Content::RewardViewModel>();
    model->id = id;
    model->tags = std::move(tags);
    model->result = result;
    model->definition = std::make_shared<Content::RewardDefinition>();
    model->definition->id = id;
    rewards->Add(id, model);
  }
  // The id is 100 plus the result, so Milestones({1, 2, 3, 5}) adds rewards 101, 102, 103 and 105,
  // and a waiting {901, 101} belongs to the milestone of result 1.
  void Milestones(std::initializer_list<int> results) {
    for (int r : results) Reward(100 + r, {"Friend:Invite"}, r);
  }
  // Waiting user rewards {id, rewardId}.
  void Waiting(std::vector<std::pair<std::int64_t, std::int64_t>> list) {
    // Replaces the whole list. Waiting({}) leaves an empty list rather than a null one.
    auto out = std::make_shared<std::vector<Content::UserRewardPtr>>();
    for (auto [id, rewardId] : list) out->push_back(std::make_shared<Content::UserReward>(Content::UserReward{.id = id, .rewardId = rewardId, .createdTimestamp = 0, .expirationTimestamp = 0}));
    userRewards->value = out;
  }
  // Puts an unrelated balance first and the invite progress behind it, which is why tests read the
  // progress with at(1). With nullopt the list holds the unrelated balance alone, the state in
  // which a load has to fail.
  void Progress(std::optional<std::int64_t> amount) {
    auto list = std::make_shared<std::vector<Economy::BalancePtr>>();
    list->push_back(std::make_shared<Economy::Balance>(1, 1));
    if (amount) {
      auto invite = std::make_shared<Economy::Balance>(2, 14);
      invite->amount = *amount;
      list->push_back(invite);
    }
    balances->value = list;
  }

  // A new presenter with its own memory of claims, bound to the one shared inviteView. A test that
  // makes several of them finds the calls of all of them in the same record.
  std::shared_ptr<IncentivizedFriendInvitePresenter> InvitePresenter() {
    auto presenter = std::make_shared<IncentivizedFriendInvitePresenter>(bus, mapper, rewards, claims, userRewards, balances, tokens, franchise, user);
    presenter->Bind(inviteView);
    return presenter;
  }
  std::shared_ptr<FriendInvitedRewardPresenter> PanelPresenter() {
    auto presenter = std::make_shared<FriendInvitedRewardPresenter>(bus, claims, userRewards, rewards, userRewardMapper, franchise);
    presenter->Bind(panel);
    return presenter;
  }
  // Drives the engine until the task ends. It also expects success, even for a load or claim that
  // was scripted to fail: presenters report failures to their view or the log and do not pass them
  // on through the task. The ASSERT leaves Run only, not the calling test.
  template <class T>
  void Run(Engine::Task<T> task) {
    ASSERT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<Content::RewardViewModelCollection> rewards = std::make_shared<Content::RewardViewModelCollection>();
  // Members are initialized in the order of declaration: this mapper needs `rewards` above it, and
  // the invite mapper below needs this one. Moving them would hand over a pointer that is not set
  // yet.
  std::shared_ptr<Content::UserRewardViewModelMapper> userRewardMapper = std::make_shared<Content::UserRewardViewModelMapper>(rewards);
  std::shared_ptr<IncentivizedFriendInviteMapper> mapper = std::make_shared<IncentivizedFriendInviteMapper>(userRewardMapper);
  std::shared_ptr<UserRewards> userRewards = std::make_shared<UserRewards>();
  std::shared_ptr<Balances> balances = std::make_shared<Balances>();
  std::shared_ptr<Claims> claims = std::make_shared<Claims>();
  std::shared_ptr<Tokens> tokens = std::make_shared<Tokens>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<RecordingInviteView> inviteView = std::make_shared<RecordingInviteView>();
  std::shared_ptr<RecordingPanel> panel = std::make_shared<RecordingPanel>();
  std::shared_ptr<RewardRequests> rewardRequests = std::make_shared<RewardRequests>();
  std::shared_ptr<Invites> invites = std::make_shared<Invites>();
  std::shared_ptr<Orvex::Presentation::Testing::ToastRecorder> toasts = std::make_shared<Orvex::Presentation::Testing::ToastRecorder>();
};

// ---- Mapper, texts and cells --------------------------------------------------------------------

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  // Makes a named object that is ready for layout. Without a parent it is a root, which the caller
  // keeps alive through the returned pointer.
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Stands in for a style and notes the states it is asked to apply, so a test can read which look a
// cell chose without any graphics.
class RecordingStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  std::shared_ptr<std::vector<State>> states = std::make_shared<std::vector<State>>();
  void ApplyStyles(State state) override { states->push_back(state); }
};

// With progress 2, milestone 1 lies behind and is unlocked, 2 is current, 3 is next and 5 has no
// flag. Waiting reward 901 belongs to definition 101 and so to milestone 1, while 902 names
// definition 999, which no milestone has.
TEST_F(InviteRewardTest, MilestonesFollowTheProgressBalanceAndTheWaitingRewardOfTheirDefinition) {
  Milestones({1, 2, 3, 5});
  Waiting({{901, 101}, {902, 999}});
  Progress(2);
  const auto models = mapper->MapMany(rewards->ViewModels(), userRewards->value, balances->value->at(1));
  Strings shown;
  for (const auto& m : models) shown.push_back(Show(m));
  EXPECT_EQ(shown, (Strings{"1: unlocked claimable 901", "2: current", "3: next", "5:"}));

  // A user reward of the reward's own id does not count when the definition has another id.
  rewards->ViewModels()[0]->definition->id = 555;
  EXPECT_FALSE(mapper->MapSingle(rewards->ViewModels()[0], userRewards->value, balances->value->at(1))->userRewardViewModel);
  // The mapper refuses a missing progress balance with an exception. It does not treat it as
  // progress 0.
  EXPECT_THROW(mapper->MapSingle(rewards->ViewModels()[0], userRewards->value, nullptr), Engine::ArgumentNullException);
}

TEST_F(InviteRewardTest, TheMilestoneTextAndTheCellStyleAndLinesFollowTheMilestone) {
  IncentivizedFriendInviteRewardLocalizedTextBinding text;
  text._claimLocalizedString = Engine::LocalizedString("Friends", "Invite_Claim");
  text._claimedLocalizedString = Engine::LocalizedString("Friends", "Invite_Claimed");
  text._defaultLocalizedString = Engine::LocalizedString("Friends", "Invite_Default");
  Milestones({1, 2, 3});
  Waiting({{901, 101}});
  Progress(2);
  const auto models = mapper->MapMany(rewards->ViewModels(), userRewards->value, balances->value->at(1));
  const auto claimedText = text._claimedLocalizedString.GetLocalizedString();
  const auto claimText = text._claimLocalizedString.GetLocalizedString();
  EXPECT_EQ(text.TextFor(*models[0]), claimText);
  // The milestone of result 3 gets the default text, formatted with the number 4.
  EXPECT_EQ(text.TextFor(*models[2]), text._defaultLocalizedString.GetLocalizedString({Engine::FormatArg(std::int64_t{4})}));
  // A copy of the unlocked milestone without its waiting reward: unlocked with nothing left to
  // claim is what counts as claimed. Copying keeps models[0] claimable for the cell cases below.
  auto claimed = std::make_shared<IncentivizedFriendInviteRewardViewModel>(*models[0]);
  claimed->userRewardViewModel = nullptr;
  EXPECT_EQ(text.TextFor(*claimed), claimedText);

  auto root = Ui("Cell");
  auto cell = root->AddComponent<IncentivizedFriendInviteRewardCollectionViewCell>();
  auto style = root->AddComponent<Orvex::UI::StyleBootstrap>();
  auto recording = std::make_shared<RecordingStyle>();
  // Replaces the style data with the recorder alone, so that what it notes is all the cell asked
  // for.
  style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{recording};
  cell->_styleBootstrap = style.get();
  cell->_lineLeft = Ui("Left", root.get());
  cell->_lineRight = Ui("Right", root.get());
  struct Case {
    IncentivizedFriendInviteRewardViewModelPtr model;
    std::int32_t row, count;
    bool left, right;
    State state;
  };
  // A line joins a cell to its neighbour. The first of three rows has none on the left, the last
  // none on the right, the middle one both, and a single row neither. The state follows the
  // milestone: highlighted when claimable, inactive when claimed, default otherwise.
  const std::vector<Case> cases = {
      {models[0], 0, 3, false, true, State::Highlighted},
      {claimed, 0, 3, false, true, State::Inactive},
      {models[1], 1, 3, true, true, State::Default},
      {models[2], 2, 3, true, false, State::Default},
      {models[1], 0, 1, false, false, State::Default},
  };
  for (const auto& c : cases) {
    Orvex::CollectionView::IndexPath path;
    path.type = Orvex::CollectionView::UICollectionViewCellType::Cell;
    path.row = c.row;
    // Cleared for each case, so the comparison below also proves that Configure applied exactly
    // one state.
    recording->states->clear();
    cell->Configure(c.model, path, c.count, false);
    EXPECT_EQ(cell->_lineLeft->ActiveSelf(), c.left) << c.row << " of " << c.count;
    EXPECT_EQ(cell->_lineRight->ActiveSelf(), c.right) << c.row << " of " << c.count;
    EXPECT_EQ(*recording->states, (std::vector<State>{c.state}));
  }
}

// The screen's milestones are copies of its template's row, as the list's pools make them: each
// copy shows and hides the track's lines of its own tree, never the template's.
TEST_F(InviteRewardTest, RowsCopiedFromTheTemplateShowAndHideTheirOwnLines) {
  auto screen = MakeFriendInviteTemplate();
  auto list = screen->GetComponentInChildren<IncentivizedFriendInviteRewardCollectionView>(true);
  ASSERT_TRUE(list);
  std::shared_ptr<IncentivizedFriendInviteRewardCollectionViewCell> original;
  // The list's rows are copied from the cell under the "Templates" child. Searching there avoids
  // picking up a cell from elsewhere in the screen.
  for (const auto& child : screen->Children())
    if (child->Name() == "Templates") original = child->GetComponentInChildren<IncentivizedFriendInviteRewardCollectionViewCell>(true);
  ASSERT_TRUE(original && original->_lineLeft && original->_lineRight);
  // Remembered before the first copy is configured, to show afterwards that the template was left
  // alone.
  const bool templateLeft = original->_lineLeft->ActiveSelf(), templateRight = original->_lineRight->ActiveSelf();
  struct Case {
    std::int32_t row, count;
    bool left, right;
  };
  // The two rows of a two-row list want opposite lines. If copies still pointed at the template's
  // lines, at least one of the cases would change them.
  for (const Case c : {Case{0, 2, false, true}, Case{1, 2, true, false}}) {
    auto object = Engine::Instantiate(*original->GetGameObject(), list->GetGameObject());
    auto cell = object->GetComponent<IncentivizedFriendInviteRewardCollectionViewCell>();
    ASSERT_TRUE(cell && cell->_lineLeft && cell->_lineRight);
    // Cloning has to redirect the cell's references into the new tree. This checks that directly,
    // before Configure makes use of them.
    EXPECT_TRUE(cell->_lineLeft->IsChildOf(object.get()) && cell->_lineRight->IsChildOf(object.get())) << c.row;
    Orvex::CollectionView::IndexPath path;
    path.type = Orvex::CollectionView::UICollectionViewCellType::Cell;
    path.row = c.row;
    // No milestone is passed: the lines depend on the row and the count alone, and Configure has
    // to accept a null model.
    cell->Configure(nullptr, path, c.count, false);
    EXPECT_EQ(cell->_lineLeft->ActiveSelf(), c.left) << c.row;
    EXPECT_EQ(cell->_lineRight->ActiveSelf(), c.right) << c.row;
    EXPECT_EQ(original->_lineLeft->ActiveSelf(), templateLeft) << c.row;
    EXPECT_EQ(original->_lineRight->ActiveSelf(), templateRight) << c.row;
  }
  Engine::DestroyImmediate(screen.get());
}

// ---- Invite screen ------------------------------------------------------------------------------

TEST_F(InviteRewardTest, TheScreenLoadsTheInviteMilestonesAndFailsWithoutAProgressBalance) {
  // Reward 300 carries the register tag only and must not show up among the milestones. Of the two
  // invite rewards, the first is unlocked with 901 waiting and the second is current.
  Milestones({1, 2});
  Reward(300, {"Friend:Register"}, 0);
  Waiting({{901, 101}});
  Progress(2);
  auto presenter = InvitePresenter();
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(inviteView->calls, (Strings{"data [1: unlocked claimable 901] [2: current]"}));

  // Takes the progress balance away while the milestones remain. The load then reports "failed" to
  // the view, and its task still completes normally.
  Progress(std::nullopt);
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(inviteView->calls.back(), "failed");
  EXPECT_TRUE(toasts->toasts.empty()) << "logged, no toast";
}

TEST_F(InviteRewardTest, TappingTheClaimableMilestoneClaimsItAndReloadsWhenTheGrantsWerePresented) {
  Milestones({1, 2, 3, 5});
  Waiting({{901, 101}});
  Progress(2);
  auto presenter = InvitePresenter();
  Run(presenter->LoadDataAsync());
  // A context for the claim. Had the presenter passed it on, the recorded grant would read "9010
  // with context".
  auto origin = std::make_shared<Orvex::Core::Dictionary>();
  origin->Set("origin", Orvex::Core::Value(std::string("cell")));
  Run(presenter->ClaimAsync(901, origin));
  EXPECT_EQ(claims->calls, (Strings{"77: 901"}));
  EXPECT_EQ(rewardRequests->grants, (Strings{"9010"})) << "the claim's context is not passed on";
  // Read after the claim has finished, so the difference below is the reload set off by the
  // completion and nothing earlier.
  const int loads = userRewards->runs;
  ASSERT_TRUE(rewardRequests->completions.at(0));
  rewardRequests->completions[0]();
  // The callback only starts the reload and there is no task to wait for, so a few frames let it
  // run.
  engine.RunFrames(2);
  EXPECT_EQ(userRewards->runs, loads + 1) << "the router's completion reloads";

  // A claim that is answered with nothing tells the view "no data" and sends no request to the
  // router, so the count of requests stays at the one from the first claim.
  claims->claimNothing = true;
  Run(presenter->ClaimAsync(902, nullptr));
  EXPECT_EQ(inviteView->calls.back(), "no data");
  EXPECT_EQ(rewardRequests->grants.size(), 1u);
}

TEST_F(InviteRewardTest, OnlyAClaimableMilestoneRaisesAClaimAndAFailedClaimToastsAndReloads) {
  Milestones({1, 2, 3});
  Waiting({{901, 101}});
  Progress(2);
  auto models = mapper->MapMany(rewards->ViewModels(), userRewards->value, balances->value->at(1));
  auto root = Ui("Track");
  auto list = root->AddComponent<IncentivizedFriendInviteRewardCollectionView>();
  Strings raised;
  // Notes which milestone the list offered for claiming and whether the rectangle of the tapped
  // cell came with it.
  list->onClaim.Add([&](IncentivizedFriendInviteRewardViewModelPtr m, std::shared_ptr<Engine::RectTransform> rect) {
    raised.push_back(Show(m) + (rect ? " at its cell" : ""));
  });
  list->SetDataSource(std::make_shared<std::vector<IncentivizedFriendInviteRewardViewModelPtr>>(models));
  auto cellObject = Ui("Cell", root.get());
  auto cell = cellObject->AddComponent<IncentivizedFriendInviteRewardCollectionViewCell>();
  // Gives the test a way to call DidSelectItem directly, so a tap on a row can be played without
  // any input events.
  struct Peer : IncentivizedFriendInviteRewardCollectionView {
    static void Select(IncentivizedFriendInviteRewardCollectionView& v, Cell& c, const Orvex::CollectionView::IndexPath& p) {
      static_cast<Peer&>(v).DidSelectItem(c, p);
    }
  };
  // Row 0 is the claimable milestone 1, row 1 the current milestone 2 and row 2 the next milestone
  // 3. Just the first one may raise the event.
  for (std::int32_t row : {0, 1, 2}) {
    Orvex::CollectionView::IndexPath path;
    path.type = Orvex::CollectionView::UICollectionViewCellType::Cell;
    path.row = row;
    Peer::Select(*list, *cell, path);
  }
  EXPECT_EQ(raised, (Strings{"1: unlocked claimable 901 at its cell"})) << "locked and claimed milestones do nothing";

  auto presenter = InvitePresenter();
  claims->fail = true;
  // Read before the claim: the failed claim reloads by itself, without a completion from the
  // router, since no grants were sent there.
  const int loads = userRewards->runs;
  Run(presenter->ClaimAsync(901, nullptr));
  EXPECT_EQ(toasts->toasts.size(), 0u) << "a plain failure is logged; API refusals toast";
  EXPECT_EQ(userRewards->runs, loads + 1);
  EXPECT_TRUE(rewardRequests->grants.empty());
}

// A second tap on a milestone sends nothing while its claim runs or once it was granted; a claim
// refused or answered with nothing gives the milestone back.
TEST_F(InviteRewardTest, AMilestoneIsClaimedOnceHoweverOftenItIsTappedUnlessTheClaimFailed) {
  Milestones({1, 2, 3});
  Waiting({{901, 101}});
  Progress(2);
  struct Case {
    const char* name;
    bool fail, claimNothing;
    Strings sent;
  };
  // What a second tap does depends on how the first ended. After a grant it sends nothing, so one
  // line is recorded; after a refusal or an empty answer it sends the claim again, so there are
  // two.
  const Case cases[] = {
      {"granted", false, false, {"77: 901"}},
      {"refused", true, false, {"77: 901", "77: 901"}},
      {"nothing claimed", false, true, {"77: 901", "77: 901"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    claims->calls.clear();
    claims->fail = c.fail;
    claims->claimNothing = c.claimNothing;
    // The memory of claimed milestones belongs to the presenter. With one presenter for all cases,
    // 901 would stay granted after the first case and the others would send nothing.
    auto presenter = InvitePresenter();
    Run(presenter->ClaimAsync(901, nullptr));
    Run(presenter->ClaimAsync(901, nullptr));
    EXPECT_EQ(claims->calls, c.sent);
  }

  // Both taps before the server answers: one claim, one presentation of its grants.
  claims->calls.clear();
  claims->fail = claims->claimNothing = false;
  // From here on the answer waits for the test, which leaves the first claim open while the second
  // tap arrives.
  claims->hold = true;
  rewardRequests->grants.clear();
  auto presenter = InvitePresenter();
  auto first = presenter->ClaimAsync(901, nullptr);
  // Ends at once although the first claim is still running, because the second tap is dropped
  // before a claim is sent. Had it been sent, it would wait on `held` and Run would not finish.
  Run(presenter->ClaimAsync(901, nullptr));
  EXPECT_FALSE(first.IsCompleted());
  // The late answer, built by hand: one claimed reward and one grant, enough for the presenter to
  // count the claim as granted.
  Content::UserRewardClaimResult result;
  result.claimed = std::make_shared<std::vector<Content::UserRewardPtr>>(
      1, std::make_shared<Content::UserReward>(Content::UserReward{.id = 901, .rewardId = 101, .createdTimestamp = 0, .expirationTimestamp = 0}));
  result.granted = std::make_shared<std::vector<Content::UserEntityReferencePtr>>(1, std::make_shared<Content::UserEntityReference>());
  claims->held.TrySetResult(result);
  // The first tap can finish now that its answer is there. Its grants go to the router once, which
  // the last check counts.
  Run(std::move(first));
  EXPECT_EQ(claims->calls, (Strings{"77: 901"}));
  EXPECT_EQ(rewardRequests->grants.size(), 1u);
}

TEST_F(InviteRewardTest, SharingSendsTheTokenOrThePlaceholderAndEndsTheBusyStateEachTime) {
  Milestones({1});
  Progress(2);
  // Two answers for three shares. The first goes out as it is, the second is replaced by the
  // placeholder, and the third share finds none left and fails.
  tokens->answers = {"t0k", ""};
  auto presenter = InvitePresenter();
  Run(presenter->CreateShareLinkAsync());
  EXPECT_EQ(invites->lines, (Strings{"5501 t0k"}));
  // A successful share first reports the token, which ends the busy state, and then loads the
  // milestones again: with progress 2 the milestone of result 1 is unlocked and has nothing
  // waiting.
  EXPECT_EQ(inviteView->calls, (Strings{"token", "data [1: unlocked]"}));
  Run(presenter->CreateShareLinkAsync());
  EXPECT_EQ(invites->lines, (Strings{"5501 t0k", "5501 invalid-friend-token"}));
  EXPECT_EQ(tokens->runs, 2) << "a new token for every share";
  // Emptied so that the next comparison shows the failed share alone: one "failed", with no token,
  // no reload and no new invite message.
  inviteView->calls.clear();
  Run(presenter->CreateShareLinkAsync());  // no token left: the request fails
  EXPECT_EQ(invites->lines.size(), 2u);
  EXPECT_EQ(inviteView->calls, (Strings{"failed"}));
}

TEST_F(InviteRewardTest, TheShareButtonIsBusyUntilTheTokenCameOrFailed) {
  auto object = Ui("Screen");
  auto view = object->AddComponent<IncentivizedFriendInviteRewardView>();
  auto buttonObject = Ui("Share", object.get());
  auto button = buttonObject->AddComponent<UI::BaseButton>();
  auto content = Ui("Content", buttonObject.get())->AddComponent<Engine::CanvasGroup>();
  // The button hides its content while it is busy, so the alpha of this group tells its state: 0
  // while the indicator shows, 1 when it is done.
  button->_contentCanvasGroup = content.get();
  view->shareInviteButton = button.get();
  // Runs both endings on the same view and button. ShowIndicator makes the button busy again at
  // the start of each round.
  for (bool fail : {false, true}) {
    button->ShowIndicator();
    EXPECT_EQ(content->alpha(), 0.0f) << "busy";
    if (fail) view->DidFailToLoadData();
    else view->DidFetchFriendToken();
    EXPECT_EQ(content->alpha(), 1.0f) << (fail ? "failed" : "fetched");
  }
}

// ---- Invited-reward panel -----------------------------------------------------------------------

TEST_F(InviteRewardTest, ThePanelOffersEveryWaitingRegisterRewardAndClaimsThemWithOneTap) {
  Reward(300, {"Friend:Register"}, 0);
  Reward(301, {"Friend:Register"}, 0);
  // Rewards 801 and 802 belong to register reward 300 and 803 to 301. The panel takes the first
  // register reward it finds, so 803 is not offered.
  Waiting({{801, 300}, {802, 300}, {803, 301}});
  auto presenter = PanelPresenter();
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(panel->calls, (Strings{"data 801 802"})) << "the first register reward's only";

  // Both ids go into a single claim, recorded as one line, and their grants reach the router in a
  // single request.
  Run(presenter->ClaimAsync({801, 802}, nullptr));
  EXPECT_EQ(claims->calls, (Strings{"77: 801 802"}));
  EXPECT_EQ(rewardRequests->grants, (Strings{"8010 8020"}));
  EXPECT_EQ(panel->calls.size(), 1u) << "nothing until the grants were presented";
  // The end of the presentation is what tells the panel that the claim is done. Until then its
  // record holds just the earlier data line.
  rewardRequests->completions.at(0)();
  EXPECT_EQ(panel->calls.back(), "claimed");

  // A failed claim reaches the panel straight away, since there are no grants whose presentation
  // it would have to wait for.
  claims->fail = true;
  Run(presenter->ClaimAsync({801}, nullptr));
  EXPECT_EQ(panel->calls.back(), "claim failed");

  // Without a register reward the load still succeeds and hands the panel an empty offer, recorded
  // as "data" with no ids and not as "no data".
  rewards->Clear();
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(panel->calls.back(), "data") << "no register reward: nothing to offer";
}

TEST_F(InviteRewardTest, ThePanelShowsWithRewardsHidesAfterTheClaimAndUnbindsWhenDestroyed) {
  Reward(300, {"Friend:Register"}, 0);
  Waiting({{801, 300}, {802, 300}});
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Registrations left in the shared container would clash with the one below, as registering a
  // dependency twice throws.
  container.ClearAll();
  auto presenter = std::make_shared<FriendInvitedRewardPresenter>(bus, claims, userRewards, rewards, userRewardMapper, franchise);
  container.RegisterSingleton<IFriendInvitedRewardPresenter>(presenter);

  auto object = Ui("Panel");
  // Kept inactive while its parts are put together. An active object would wake the view as soon
  // as it is added, before its canvas group and button are set.
  object->SetActive(false);
  auto view = object->AddComponent<FriendInvitedRewardView>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  // Starts invisible, so that the alpha of 1 checked below can only come from the load that found
  // waiting rewards.
  group->SetAlpha(0);
  view->_canvasGroup = group.get();
  auto buttonObject = Ui("Claim", object.get());
  auto button = buttonObject->AddComponent<UI::BaseButton>();
  auto content = Ui("Content", buttonObject.get())->AddComponent<Engine::CanvasGroup>();
  button->_contentCanvasGroup = content.get();
  view->_claimButton = button.get();
  object->SetActive(true);  // wakes: injected, bound, loaded
  engine.RunFrames(2);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->interactable());

  // One click claims both rewards the load offered; the view passes on the ids and the test does
  // not name them.
  button->onClick.Raise();
  engine.RunFrames(2);
  EXPECT_EQ(claims->calls, (Strings{"77: 801 802"}));
  // The claim has been answered by now, yet the button stays busy: it waits for the router's
  // completion, which the test still holds.
  EXPECT_EQ(content->alpha(), 0.0f) << "busy until the grants were presented";
  rewardRequests->completions.at(0)();
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->interactable());

  Engine::DestroyImmediate(object.get());
  const int loads = userRewards->runs;
  // The presenter outlives the panel because the test and the container hold it. A load after the
  // panel is gone still reads the rewards and completes.
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(userRewards->runs, loads + 1);
  EXPECT_EQ(view->rewardViewModels().size(), 2u) << "unbound: the destroyed panel hears nothing";
  // Takes the presenter out of the shared container, so it does not reach the tests that follow.
  container.ClearAll();
}

// The invite screen's template holds the invited-reward panel: clear and untouchable as laid out,
// shown by its own load only while a register reward waits, its button claiming them all.
TEST_F(InviteRewardTest, TheInviteScreensPanelShowsOnlyWhileARegisterRewardWaitsAndItsButtonClaimsThem) {
  Reward(300, {"Friend:Register"}, 0);
  struct Case {
    const char* name;
    std::vector<std::pair<std::int64_t, std::int64_t>> waiting;
    bool shown;
  };
  // Reward 300 is the only one in the collection. Two user rewards belong to it in the first case;
  // 901 names reward 101, so the second case has nothing to offer, just like the empty third one.
  const std::vector<Case> cases = {
      {"two register rewards waiting", {{801, 300}, {802, 300}}, true},
      {"only an invite reward waiting", {{901, 101}}, false},
      {"nothing waiting", {}, false},
  };
  auto& container = Orvex::Core::DependencyContainer::Instance();
  for (const auto& c : cases) {
    Waiting(c.waiting);
    claims->calls.clear();
    // Emptied for each case, since a second registration of the same interface would throw. A new
    // presenter also starts without memory of earlier claims.
    container.ClearAll();
    container.RegisterSingleton<IFriendInvitedRewardPresenter>(
        std::make_shared<FriendInvitedRewardPresenter>(bus, claims, userRewards, rewards, userRewardMapper, franchise));
    // The panel inside the template takes its presenter from the container, so the registration
    // has to come before the template is made.
    auto screen = MakeFriendInviteTemplate();
    engine.RunFrames(2);
    auto registered = screen->GetComponentInChildren<FriendInvitedRewardView>(true);
    ASSERT_TRUE(registered && registered->_canvasGroup && registered->_claimButton) << c.name;
    auto* group = registered->_canvasGroup.get();
    EXPECT_EQ(group->alpha(), c.shown ? 1.0f : 0.0f) << c.name;
    EXPECT_EQ(group->interactable(), c.shown) << c.name;
    // Being invisible is not enough: a hidden panel must also let taps through to what lies
    // beneath it.
    EXPECT_EQ(group->blocksRaycasts(), c.shown) << c.name;
    if (c.shown) {
      registered->_claimButton->onClick.Raise();
      engine.RunFrames(2);
      EXPECT_EQ(claims->calls, (Strings{"77: 801 802"})) << c.name;
    }
    // Destroyed before the next case, so that the old panel is gone when the container is emptied
    // and the rewards change.
    Engine::DestroyImmediate(screen.get());
  }
  container.ClearAll();
}

// ---- With the reward router ---------------------------------------------------------------------

// A router that opens nothing and keeps each screen's "onComplete" for the test to call.
class Screens final : public RoutingRequestRunner {
 public:
  // The short type names of the screens asked for. Entry i belongs to entry i of `completions`.
  Strings opened;
  std::vector<std::shared_ptr<std::function<void()>>> completions;
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion) override {
    opened.push_back(type->ShortName());
    // The callback comes from the parameters under "onComplete", and null is stored if there is
    // none. The separate Completion argument is not used.
    completions.push_back(Orvex::Core::ValueOr<std::shared_ptr<std::function<void()>>>(parameters, "onComplete", nullptr));
    return *this;
  }
};

// Has no value for any name asked for, so the reward router runs without a remote configuration.
class NoRemoteConfig final : public Orvex::Core::IRemoteConfigCollection {
 public:
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string&, Engine::TypeId) override { return nullptr; }
};

// Answers with an empty list, not null: the player has no packs waiting.
class NoPacks final : public Orvex::Actions::ScriptableActionOutput<Content::UserPackList>, public Content::IUserPackGetAllAction {
 protected:
  Engine::Task<Content::UserPackList> GenerateOutputAsync() override {
    return Engine::Task<Content::UserPackList>::FromResult(std::make_shared<std::vector<Content::UserPackPtr>>());
  }
};

TEST_F(InviteRewardTest, AClaimWhileTheRouterStillPresentsEarlierGrantsReloadsWhenItsBatchEnds) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  auto screens = std::make_shared<Screens>();
  auto packs = std::make_shared<Content::PackViewModelCollection>();
  // These registrations are in place before the router component is added, so that it finds them
  // when it wakes. The message bus is the one the presenter publishes its grants on.
  container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
  container.RegisterSingleton<Orvex::Presentation::IRouter>(screens);
  container.RegisterSingleton<Content::IUserPackGetAllAction>(std::make_shared<NoPacks>());
  container.RegisterSingleton<Content::IPackViewModelCollection>(packs);
  container.RegisterSingleton<Content::IUserPackViewModelMapper>(std::make_shared<Content::UserPackViewModelMapper>(packs));
  container.RegisterSingleton<Missions::IMissionCollectionViewModelCollection>(std::make_shared<Missions::MissionCollectionViewModelCollection>());
  container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<NoRemoteConfig>());
  auto object = Engine::GameObject::Create("RewardRouter");
  auto router = object->AddComponent<Progression::RewardRouter>();

  Milestones({1, 2});
  // Both milestones have a reward waiting, 901 for reward 101 and 902 for reward 102, and progress
  // 3 lies beyond the results 1 and 2.
  Waiting({{901, 101}, {902, 102}});
  Progress(3);
  claims->grantedType = static_cast<std::int32_t>(Content::VNTEntityType::Player);  // a reveal: the router stays busy
  auto presenter = InvitePresenter();
  Run(presenter->ClaimAsync(901, nullptr));
  ASSERT_TRUE(router->isHandling());
  // The claim itself is answered right away; only the presentation of its grants has to wait. That
  // is why Run returns while the router is still busy.
  Run(presenter->ClaimAsync(902, nullptr));
  EXPECT_EQ(router->queuedCount(), 1u) << "the second claim's grants wait for the first presentation";
  // Read after both claims, neither of which has reloaded yet, as both wait for the router. Each
  // screen that ends below adds one load.
  const int loads = userRewards->runs;

  // An assertion, because the next line calls the first entry. One entry also shows that the
  // second claim has not opened a screen of its own so far.
  ASSERT_EQ(screens->completions.size(), 1u);
  (*screens->completions[0])();  // the first reveal ends: the first claim reloads, the queued batch starts
  engine.RunFrames(2);
  EXPECT_EQ(userRewards->runs, loads + 1);
  // The second screen opened when the first one ended, which shows that the queue moved on without
  // another claim.
  ASSERT_EQ(screens->completions.size(), 2u);
  (*screens->completions[1])();  // the batch ends: the queued claim's callback comes too
  engine.RunFrames(2);
  EXPECT_EQ(userRewards->runs, loads + 2);
  EXPECT_FALSE(router->isHandling());

  // Lets go of the kept callbacks before the router they came from is destroyed.
  screens->completions.clear();
  Engine::DestroyImmediate(object.get());
  engine.RunFrames(1);
  container.ClearAll();
}

// ---- Friends tile -------------------------------------------------------------------------------

class FriendListTileTest : public InviteRewardTest {
 protected:
  // The server time of these tests, in seconds. The device clock is set to another time, so code
  // that compared with the device clock by mistake would be noticed.
  static constexpr std::int64_t kNow = 1'800'000'000;
  void SetUp() override {
    // First the base part, which sets the current user and the bus recorders. The presenter made
    // below works on both.
    InviteRewardTest::SetUp();
    auto maxFriends = std::make_shared<Content::SettingViewModel>();
    maxFriends->name = "MaxFriends";
    maxFriends->value = 50;
    // Stored under its name, which is how the maximum is found. It gives the 50 in recorded lines
    // such as "data 0/50 requests 2".
    settings->Add(maxFriends->name, maxFriends);
    // Converts the device time to seconds. It is fixed at 1,700,000,000, so the offset comes to
    // 100,000,000 and the server clock reads kNow.
    const std::int64_t device = Engine::DeviceClock::UtcNow().UnixMicroseconds() / Engine::DateTime::kMicrosecondsPerSecond;
    clock->UpdateServerTimeOffset(kNow - device);
    received->value = ListOf<FriendRequest>({});
    // A progress balance that exists but stands at 0. Without one, a load with milestones would
    // fail.
    Progress(0);
    presenter = std::make_shared<FriendListTilePresenter>(bus, friends, received, settings, requestMapper, mapper, userRewards, balances, rewards,
                                                          clock, user);
    presenter->Bind(view);
  }
  void TearDown() override {
    // Ends the presenter's subscriptions. One test has already unbound it by this point, so Unbind
    // must bear a second call.
    presenter->Unbind();
    // The server clock is a shared instance, so an offset left behind would shift the time for
    // later tests.
    clock->UpdateServerTimeOffset(0);
    InviteRewardTest::TearDown();
  }
  // A request with a named sender, so that recorded lines can be told apart. The second argument
  // is derived from the id: request 2 is made with 1002.
  FriendRequestPtr Request(std::int64_t id, std::int64_t expires, const char* name) {
    auto request = RequestOf(id, id + 1000, expires);
    request->user->name = name;
    return request;
  }

  // Holds the device clock still for the whole test. As a member it is in place before SetUp works
  // out the offset from it.
  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(1'700'000'000, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::ServerDateTime> clock = Orvex::Core::ServerDateTime::Instance();
  std::shared_ptr<Content::SettingViewModelCollection> settings = std::make_shared<Content::SettingViewModelCollection>();
  std::shared_ptr<FriendsAction> friends = std::make_shared<FriendsAction>();
  std::shared_ptr<Received> received = std::make_shared<Received>();
  std::shared_ptr<Account::UserViewModelMapper> users = std::make_shared<Account::UserViewModelMapper>(user);
  std::shared_ptr<Account::FranchiseViewModelMapper> franchises = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
  std::shared_ptr<FriendRequestViewModelMapper> requestMapper = std::make_shared<FriendRequestViewModelMapper>(users, franchises);
  std::shared_ptr<RecordingTile> view = std::make_shared<RecordingTile>();
  std::shared_ptr<FriendListTilePresenter> presenter;
};

TEST_F(FriendListTileTest, OpenRequestsExpireStrictlyAfterTheServerClockAndTheFirstIsHighlighted) {
  // The server time is exactly kNow. Request 1 expires at that second and no longer counts, while
  // 2 and 3 expire later, so two are open and the first of those, from Bo, is highlighted.
  received->value = ListOf<FriendRequest>({Request(1, kNow, "Ann"), Request(2, kNow + 1, "Bo"), Request(3, kNow + 3600, "Cy")});
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"data 0/50 requests 2", "request 2 from Bo"}));
}

TEST_F(FriendListTileTest, TheStatusHighlightAndTabFollowRequestsMilestonesAndFriends) {
  auto tileObject = Ui("Tile");
  auto tile = tileObject->AddComponent<FriendListTileView>();
  auto status = Ui("Status", tileObject.get())->AddComponent<Orvex::UI::UITextView>();
  tile->_statusTextView = status.get();
  tile->_pendingRequestLocalizedString = Engine::LocalizedString("Friends", "Tile_Pending");
  tile->_gainRewardsLocalizedString = Engine::LocalizedString("Friends", "Tile_Rewards");
  tile->_friendCountLocalizedString = Engine::LocalizedString("Friends", "Tile_Count");
  // Reads the tab the tile would open when tapped, taken anew at each call so that it reflects the
  // latest data.
  const auto tab = [&] { return tile->GetDeeplinkParameters()->At("initialtabindex").As<std::int32_t>(); };
  EXPECT_EQ(tab(), 0) << "a tap before the first load opens the friend list";

  struct Case {
    const char* name;
    std::int32_t friends, requests;
    bool remaining;
    std::string status;
    std::int32_t tab;
  };
  // Each case drops the reason that won in the one before. Open requests win over milestones, and
  // milestones over the friend count. The tab is 2 with requests, 0 with friends but no requests,
  // and 1 with neither.
  const std::vector<Case> cases = {
      {"requests first", 3, 2, true, tile->_pendingRequestLocalizedString.GetLocalizedString({Engine::FormatArg(std::int32_t{2})}), 2},
      {"then milestones", 3, 0, true, tile->_gainRewardsLocalizedString.GetLocalizedString(), 0},
      {"then the count", 3, 0, false,
       tile->_friendCountLocalizedString.GetLocalizedString({Engine::FormatArg(std::int32_t{3}), Engine::FormatArg(std::int32_t{50})}), 0},
      {"no friends", 0, 0, false,
       tile->_friendCountLocalizedString.GetLocalizedString({Engine::FormatArg(std::int32_t{0}), Engine::FormatArg(std::int32_t{50})}), 1},
  };
  for (const auto& c : cases) {
    // Calls the view directly, without the presenter, so combinations can be tried that would
    // otherwise need scripted rewards and balances.
    tile->DidLoadData(c.friends, 50, c.requests, false, c.remaining);
    EXPECT_EQ(status->text(), c.status) << c.name;
    EXPECT_EQ(tab(), c.tab) << c.name;
  }

  // The highlighted request: the sender's name in the title, the block on and faded in; none: off.
  auto title = Ui("Title", tileObject.get())->AddComponent<Orvex::UI::UITextView>();
  auto block = Ui("Highlight", tileObject.get());
  auto fade = block->AddComponent<Engine::CanvasGroup>();
  tile->_highlightedReceivedRequestsTitleTextField = title.get();
  tile->_highlightedReceivedRequestBlock = block;
  tile->_highlightedReceivedRequestCanvasGroup = fade.get();
  tile->_receivedRequestLocalizedString = Engine::LocalizedString("Friends", "Tile_Request");
  // Starts hidden and inactive, so that the checks below can only pass if the request itself turns
  // the block on and fades it in.
  fade->SetAlpha(0);
  block->SetActive(false);
  auto model = requestMapper->MapSingle(Request(2, kNow + 1, "Bo"));
  tile->DidLoadFriendRequest(model);
  // The fade takes several frames, and 30 are enough for it to reach full alpha.
  engine.RunFrames(30);
  EXPECT_EQ(title->text(), tile->_receivedRequestLocalizedString.GetLocalizedString({Engine::FormatArg(std::string("Bo"))}));
  EXPECT_TRUE(block->ActiveSelf());
  EXPECT_EQ(fade->alpha(), 1.0f);
  tile->DidLoadNoFriendRequest();
  EXPECT_FALSE(block->ActiveSelf());

  // The presenter's side: no requests with and without friends.
  Run(presenter->LoadDataAsync());
  // From here the presenter speaks to the recorder bound in SetUp, not to the tile built above.
  // One friend changes the count from 0 to 1 and nothing else.
  friends->value = ListOf<Friend>({FriendOf(1, 2201)});
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"data 0/50 requests 0", "no request", "data 1/50 requests 0", "no request"}));
}

TEST_F(FriendListTileTest, MilestonesNeedBothTagsAndAWaitingFriendRewardHighlightsUntilClaimedElsewhere) {
  Milestones({1, 2});  // "Friend:Invite" alone: never the tile's milestones
  // Reward 801 waits for the register reward, so the tile is highlighted. It is not a milestone
  // either, lacking the invite tag, so " remaining" is missing from the line.
  Reward(300, {"Friend:Register"}, 0);
  Waiting({{801, 300}});
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls.front(), "data 0/50 requests 0 highlighted");

  // Carries both tags and needs result 3 against progress 0, which makes it an open milestone.
  // With nothing waiting any more, the line changes from highlighted to remaining.
  Reward(400, {"Friend:Register", "Friend:Invite"}, 3);
  Waiting({});
  view->calls.clear();
  bus->Publish(Content::UserRewardsClaimedMessage{});
  // The message starts the reload and there is no task to wait for, so frames are run until its
  // calls have been recorded.
  engine.RunFrames(2);
  EXPECT_EQ(view->calls.front(), "data 0/50 requests 0 remaining") << "the claim elsewhere reloads without the highlight";

  // Reward 400 is still a milestone but there is no balance to measure it by. The whole load
  // fails, and the tile gets neither a data line nor a request.
  Progress(std::nullopt);
  view->calls.clear();
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"failed"})) << "milestones without a progress balance";
  EXPECT_TRUE(toasts->toasts.empty());
}

TEST_F(FriendListTileTest, TheFiveMessagesReloadWhileBoundAndNoneAfterTheUnbind) {
  // The presenter is bound but has not been asked to load here, so the difference counts the loads
  // caused by messages.
  const int before = userRewards->runs;
  bus->Publish(FriendCreatedMessage{});
  bus->Publish(FriendDeletedMessage{});
  bus->Publish(FriendRequestAcceptedMessage{});
  bus->Publish(FriendRequestRejectedMessage{});
  bus->Publish(Content::UserRewardsClaimedMessage{});
  engine.RunFrames(2);
  // Five messages sent back to back give five loads: they are not merged into one.
  EXPECT_EQ(userRewards->runs, before + 5);
  // The two messages that follow are among those that caused loads just before, so an unchanged
  // count shows that unbinding ended the subscriptions.
  presenter->Unbind();
  bus->Publish(FriendCreatedMessage{});
  bus->Publish(Content::UserRewardsClaimedMessage{});
  engine.RunFrames(2);
  EXPECT_EQ(userRewards->runs, before + 5);
}

// ---- Against the stand-in -----------------------------------------------------------------------

// The ready player of the data set: invite progress 2, milestones 63 to 66 (results 1, 2, 3, 5)
// with their own definitions, the first waiting as 707. Rewards, claims and balances are the real
// actions over the stand-in; the token is the friends module's.
class InviteStandInTest : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    // Pairs of reward id and result. These rewards are put in by hand under the ids the data set
    // uses, so that its waiting reward 707 finds its milestone, 63.
    for (auto [id, result] : {std::pair{63, 1}, std::pair{64, 2}, std::pair{65, 3}, std::pair{66, 5}}) {
      auto model = std::make_shared<Content::RewardViewModel>();
      model->id = id;
      model->tags = {"Friend:Invite"};
      model->result = result;
      model->definition = std::make_shared<Content::RewardDefinition>();
      model->definition->id = id;
      rewards->Add(id, model);
    }
    auto userRewardSource = std::make_shared<Content::UserRewardCachedDataSource>(std::make_shared<Content::UserRewardDataSource>(client), cache);
    // Shared by the claim action and the presenter, so both read the waiting rewards through the
    // same cached source.
    auto userRewards = std::make_shared<Content::UserRewardGetAllAction>(userRewardSource);
    auto assign = std::make_shared<Content::UserEntityReferencesAssignAction>(
        std::make_shared<Orvex::Actions::ActionFactory<Content::IUserEntityReferenceAssignAction>>(), bus);
    auto claim = std::make_shared<Content::UserRewardClaimAction>(userRewards, userRewardSource, assign);
    auto balances = std::make_shared<Economy::BalanceGetAllAction>(
        std::make_shared<Economy::BalanceCachedDataSource>(std::make_shared<Economy::BalanceDataSource>(client), cache));
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kFranchise;
    franchise->SetCurrent(own);
    // The same presenter as in the scripted tests, now given real actions. The token action comes
    // from the container, and the user from FriendsTest.
    presenter = std::make_shared<IncentivizedFriendInvitePresenter>(
        bus, std::make_shared<IncentivizedFriendInviteMapper>(std::make_shared<Content::UserRewardViewModelMapper>(rewards)), rewards, claim,
        userRewards, balances, Get<IFriendGenerateTokenAction>(), franchise, user);
    presenter->Bind(view);
    // Without the reward router in this fixture, the recorder receives the grants and holds the
    // completion until the test runs it.
    bus->Subscribe(rewardRequests);
    bus->Subscribe(invites);
  }
  void TearDown() override {
    bus->Unsubscribe(rewardRequests);
    bus->Unsubscribe(invites);
    FriendsTest::TearDown();
  }
  // Hands the task to the base fixture's helper, which gives the tests here the same way of
  // writing a step as the scripted ones.
  void Run(Engine::Task<void> task) { Result(std::move(task)); }

  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<Content::RewardViewModelCollection> rewards = std::make_shared<Content::RewardViewModelCollection>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<RecordingInviteView> view = std::make_shared<RecordingInviteView>();
  std::shared_ptr<RewardRequests> rewardRequests = std::make_shared<RewardRequests>();
  std::shared_ptr<Invites> invites = std::make_shared<Invites>();
  std::shared_ptr<IncentivizedFriendInvitePresenter> presenter;
};

TEST_F(InviteStandInTest, ClaimingTheReachedMilestoneSendsItsGrantsToTheRouterAndTheReloadShowsItClaimed) {
  Run(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"data [1: unlocked claimable 707] [2: current] [3: next] [5:]"}));
  // Drops the requests of the load above, so the search below looks at the claim's requests alone.
  server.ClearRecord();
  Run(presenter->ClaimAsync(707, nullptr));
  bool claimed = false;
  // Compares the start of the recorded call, so whatever follows the path does not matter, and
  // neither do other requests made along the way.
  for (const auto& call : Calls()) claimed = claimed || call.rfind("POST api/v2/user/rewards/claim", 0) == 0;
  EXPECT_TRUE(claimed) << ::testing::PrintToString(Calls());
  ASSERT_EQ(rewardRequests->completions.size(), 1u);
  EXPECT_FALSE(rewardRequests->grants[0].empty()) << "the milestone's coin stack";
  // The reload reads through the cache. With the old list still in it, milestone 1 would go on
  // showing reward 707 as claimable.
  cache->DeleteAll();  // what the claim's handlers refresh in the client
  rewardRequests->completions[0]();
  // The completion starts the reload but gives no task to wait for, so the test waits for the
  // view's second call. After it, milestone 1 is still unlocked but has no reward left to claim.
  ASSERT_TRUE(engine.PumpUntil([&] { return view->calls.size() == 2; }));
  EXPECT_EQ(view->calls.back(), "data [1: unlocked] [2: current] [3: next] [5:]");
}

TEST_F(InviteStandInTest, SharingAsksTheServerForANewTokenEachTimeAndPublishesIt) {
  Run(presenter->CreateShareLinkAsync());
  Run(presenter->CreateShareLinkAsync());
  // An assertion, since both lines are read by index below.
  ASSERT_EQ(invites->lines.size(), 2u);
  EXPECT_EQ(invites->lines[0].rfind("5501 ", 0), 0u);
  EXPECT_NE(invites->lines[0], invites->lines[1]) << "a new token for every share";
  // Five characters for the user id and the space, "5501 ", and 32 for the token. The placeholder,
  // which is shorter, would fail here.
  EXPECT_EQ(invites->lines[0].size(), 5u + 32u) << invites->lines[0];
  std::size_t tokenRequests = 0;
  // Adds 1 for each recorded call that starts with this method and path. Two shares have to give
  // two token requests, so a token kept from the first share would be noticed.
  for (const auto& call : Calls()) tokenRequests += call.rfind("POST api/v1/user/friends/generatetoken", 0) == 0;
  EXPECT_EQ(tokenRequests, 2u);
  EXPECT_EQ(view->calls.at(0), "token");
}

}  // namespace
}  // namespace VNT::Friends::Testing
