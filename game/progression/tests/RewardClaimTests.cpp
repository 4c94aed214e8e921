// The reward claims: the presenter orders and keys what it loads, claims it for the current franchise
// and hands the grants to the reward router; the screen base loads once, on its first will-appear,
// and wires the claim button; the cells write each reward's amount.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/ValidationException.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/content/VNTEntityType.h"
#include "game/progression/bootstrap/VNTTierPointStacksRegistrators.h"
#include "game/progression/presentation/BaseRewardClaimViewController.h"
#include "game/progression/presentation/BaseRewardCollectionViewCell.h"
#include "game/progression/presentation/BaseUserRewardClaimView.h"
#include "game/progression/presentation/RewardClaimScreens.h"

namespace VNT::Progression {
namespace {

namespace Content = Orvex::Content;
using Content::VNTEntityType;
using Lines = std::vector<std::string>;

// A content reward paying `entities` as (type, amount), its id the user reward's id + 1000.
Content::RewardViewModelPtr RewardOf(std::int64_t id, std::vector<std::pair<VNTEntityType, std::int64_t>> entities, Content::TagList tags = {}) {
  auto reward = std::make_shared<Content::RewardViewModel>();
  // This is the content reward's id, the key under which the mapper finds it. The user reward's
  // own id is given separately in Waiting.
  reward->id = id;
  reward->tags = std::move(tags);
  // The list exists even when it is empty, so a reward without entities and a missing reward
  // remain two distinct cases.
  reward->entities = std::make_shared<std::vector<Content::EntityReferenceViewModelPtr>>();
  for (const auto& [type, amount] : entities) {
    auto entity = std::make_shared<Content::EntityReferenceViewModel>();
    entity->typeId = static_cast<std::int32_t>(type);
    entity->amount = amount;
    reward->entities->push_back(entity);
  }
  return reward;
}

// Stands in for the real mapping with a lookup by content id. It keeps the input order, so any
// reordering a test sees was done by the presenter.
class TableMapper final : public Content::IUserRewardViewModelMapper {
 public:
  std::map<std::int64_t, Content::RewardViewModelPtr> contents;  // by content reward id
  Content::UserRewardViewModelPtr MapSingle(const Content::UserRewardPtr& reward) override {
    auto model = std::make_shared<Content::UserRewardViewModel>();
    model->id = reward->id;
    auto found = contents.find(reward->rewardId);
    // An unknown content id gives a model with null content instead of an error. The ranking test
    // relies on this for its reward without content.
    model->content = found == contents.end() ? nullptr : found->second;
    return model;
  }
  std::vector<Content::UserRewardViewModelPtr> MapMany(const std::vector<Content::UserRewardPtr>& rewards) override {
    std::vector<Content::UserRewardViewModelPtr> models;
    for (const auto& reward : rewards) models.push_back(MapSingle(reward));
    return models;
  }
};

// Returns tasks that are already finished, so a test can check a load's outcome right after the
// call without running frames.
class ScriptedGetAll final : public Orvex::Actions::ScriptableActionOutput<Content::UserRewardList>, public Content::IUserRewardGetAllAction {
 public:
  // Each run hands out this same shared list, so rewards added by Waiting after construction are
  // included in the next load.
  Content::UserRewardList rewards = std::make_shared<std::vector<Content::UserRewardPtr>>();
  bool fail = false;
  int runs = 0;

 protected:
  Engine::Task<Content::UserRewardList> GenerateOutputAsync() override {
    ++runs;
    // The failure travels inside the task and isn't thrown from the call, so it reaches the
    // presenter when it awaits the result.
    if (fail) return Engine::Task<Content::UserRewardList>::FromException(std::make_exception_ptr(Orvex::Actions::ValidationException("offline")));
    return Engine::Task<Content::UserRewardList>::FromResult(rewards);
  }
};

class RecordingClaim final : public Orvex::Actions::ScriptableActionInputOutput<Content::UserRewardClaimInput, Content::UserRewardClaimResult>,
                             public Content::IUserRewardClaimAction {
 public:
  explicit RecordingClaim(Lines* log) : log_(log) {}
  std::vector<Content::UserRewardClaimInput> inputs;
  bool fail = false;
  Content::UserEntityReferenceList granted = std::make_shared<std::vector<Content::UserEntityReferencePtr>>();

 protected:
  Engine::Task<Content::UserRewardClaimResult> GenerateOutputAsync(Content::UserRewardClaimInput input) override {
    // Logged before the failure check, so a refused claim leaves its line and its input behind as
    // well.
    log_->push_back("claim");
    inputs.push_back(input);
    if (fail)
      return Engine::Task<Content::UserRewardClaimResult>::FromException(
          std::make_exception_ptr(Orvex::Actions::ValidationException("refused")));
    // Passes on the granted list itself, which lets a test compare it with the list in the reward
    // request and prove that it arrived unchanged.
    return Engine::Task<Content::UserRewardClaimResult>::FromResult(Content::UserRewardClaimResult{nullptr, granted});
  }

 private:
  Lines* log_;
};

// Writes what the presenter sends over the bus into the shared log, next to the lines of the claim
// action and the view. That common log is what makes the order between them testable.
class Heard final : public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>,
                    public Orvex::Core::ISubscriber<RoutingRewardRequestMessage> {
 public:
  explicit Heard(Lines* log) : log_(log) {}
  // Any routing request counts as a close here; its content isn't looked at.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage&) override { log_->push_back("close"); }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage&) override { log_->push_back("toast"); }
  void OnMessage(const RoutingRewardRequestMessage& m) override {
    log_->push_back("reward request");
    // Keeps a copy of the message so that the test can later call its onComplete in the router's
    // place.
    requests.push_back(m);
  }
  std::vector<RoutingRewardRequestMessage> requests;

 private:
  Lines* log_;
};

// Implements the views of both the tier-up and the default screen. The fixture binds it to the
// tier-up presenter, which is the one that also reports the tier.
class RecordingView final : public ITierUpRewardClaimView, public IDefaultRewardClaimView {
 public:
  explicit RecordingView(Lines* log) : log_(log) {}
  void DidLoadRewards(const UserRewardsById& models) override {
    log_->push_back("rewards");
    loaded.push_back(models);
  }
  void DidLoadData(std::shared_ptr<Content::ITier> tier) override {
    log_->push_back("tier");
    tiers.push_back(std::move(tier));
  }
  void DidLoadNoData() override { log_->push_back("no data"); }
  void DidFailToLoadData() override { log_->push_back("failed"); }
  std::vector<UserRewardsById> loaded;
  std::vector<std::shared_ptr<Content::ITier>> tiers;

 private:
  Lines* log_;
};

class RewardClaimPresenterTest : public ::testing::Test {
 protected:
  // By the time this body runs the members below are built, so they can be registered directly.
  // Clearing the container first drops whatever an earlier test registered in this process-wide
  // object.
  RewardClaimPresenterTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Content::IUserRewardClaimAction>(claim);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Content::IUserRewardViewModelMapper>(mapper);
    container.RegisterSingleton<Content::IUserRewardGetAllAction>(getAll);
    container.RegisterSingleton<Content::ITier>(tier);
    // Makes the presenters resolvable from the container that was emptied above; Presenter()
    // depends on it.
    VNTTiersPresentationDependencyRegistrator().Register(container);
    auto own = std::make_shared<Account::FranchiseViewModel>();
    // Differs from every reward id in this fixture, so the ownerId check can't pass by mistake
    // with another value.
    own->id = 77;
    franchise->SetCurrent(own);
    bus->Subscribe(heard);
    // In server order: a coin stack, a player, a collectible, a pack and a consumable.
    Waiting(1, RewardOf(11, {{VNTEntityType::CoinStack, 100}}));
    Waiting(2, RewardOf(12, {{VNTEntityType::Player, 1}}));
    Waiting(3, RewardOf(13, {{VNTEntityType::Collectible, 1}}));
    Waiting(4, RewardOf(14, {{VNTEntityType::Pack, 1}}));
    // The one reward with a tag, and so the one that the "Tier:Up" filter keeps.
    Waiting(5, RewardOf(15, {{VNTEntityType::Consumable, 2}}, {"Tier:Up"}));
  }
  // Runs before the members are destroyed, so the container lets go of its fakes while the log
  // they write to still exists.
  ~RewardClaimPresenterTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // Adds a user reward to the server's list and its content to the mapper. Null content leaves
  // rewardId at 0, which the mapper has no entry for, so the model comes out without content.
  void Waiting(std::int64_t id, Content::RewardViewModelPtr content) {
    auto reward = std::make_shared<Content::UserReward>();
    reward->id = id;
    reward->rewardId = content ? content->id : 0;
    getAll->rewards->push_back(reward);
    if (content) mapper->contents[content->id] = content;
  }
  // Each call resolves another presenter and binds the same view to it, so their calls end up in
  // one log.
  std::shared_ptr<ITierUpRewardClaimPresenter> Presenter() {
    auto presenter = Orvex::Core::DependencyContainer::Instance().Resolve<ITierUpRewardClaimPresenter>();
    presenter->Bind(view);
    return presenter;
  }

  Engine::Testing::EngineHarness engine;
  // Has to be declared before the fakes that take its address, so that it is built before them and
  // destroyed after them. They hold a plain pointer and don't own it.
  Lines log;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Heard> heard = std::make_shared<Heard>(&log);
  std::shared_ptr<RecordingClaim> claim = std::make_shared<RecordingClaim>(&log);
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<TableMapper> mapper = std::make_shared<TableMapper>();
  std::shared_ptr<ScriptedGetAll> getAll = std::make_shared<ScriptedGetAll>();
  std::shared_ptr<Content::Tier> tier = std::make_shared<Content::Tier>();
  std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>(&log);
};

TEST_F(RewardClaimPresenterTest, RewardsShowAndAreClaimedByRankKeepingServerOrderWithinARankThenTheTierFollows) {
  auto presenter = Presenter();
  ASSERT_TRUE(presenter->LoadDataAsync().IsCompletedSuccessfully());
  EXPECT_EQ(log, (Lines{"rewards", "tier"})) << "the tier-up view hears the tier after the rewards";
  ASSERT_EQ(view->loaded.size(), 1u);
  // The ids came from the server as 1 to 5. Keys() keeps the order in which the presenter inserted
  // them, so this is the display order by rank and not a numeric one.
  EXPECT_EQ(view->loaded[0].Keys(), (std::vector<std::int64_t>{2, 4, 3, 5, 1})) << "player, pack, collectible, consumable, coin stack";
  EXPECT_EQ(view->tiers[0], tier);

  log.clear();
  ASSERT_TRUE(presenter->ClaimRewardsAsync(view->loaded[0]).IsCompletedSuccessfully());
  EXPECT_EQ(log, (Lines{"close", "claim", "reward request"})) << "the screen leaves before the server answers";
  ASSERT_EQ(claim->inputs.size(), 1u);
  EXPECT_EQ(claim->inputs[0].ownerId, 77) << "the current franchise, not the user";
  // The claim sends the ids in the order of the map it was given, so the display order is also the
  // claim order.
  EXPECT_EQ(claim->inputs[0].userRewardIds, (std::vector<std::int64_t>{2, 4, 3, 5, 1}));
  ASSERT_EQ(heard->requests.size(), 1u);
  EXPECT_EQ(heard->requests[0].entityReferences, claim->granted);
  EXPECT_EQ(heard->requests[0].context, nullptr);
  ASSERT_TRUE(heard->requests[0].onComplete);
  log.clear();
  // The test plays the router finishing its work. The log was cleared just before, so this close
  // is a second one, separate from the close ahead of the claim.
  heard->requests[0].onComplete();
  EXPECT_EQ(log, (Lines{"close"})) << "the router's end closes the screen";
}

TEST_F(RewardClaimPresenterTest, FailuresNoMatchesAndEmptyClaimsEndAsTheyShould) {
  struct Case {
    const char* name;
    std::function<Engine::Task<void>(ITierUpRewardClaimPresenter&)> run;
    Lines log;
    std::size_t claims;
  };
  auto nothing = std::make_shared<Content::TagFilter>();
  // None of the fixture's rewards carries this tag, so the filtered result is empty. That ends in
  // a close with neither a toast nor a call to the view.
  nothing->includes.push_back({.tags = {"Season:Reset"}, .mustMatchEntireSet = false});
  auto tierUp = std::make_shared<Content::TagFilter>();
  tierUp->includes.push_back({.tags = {"Tier:Up"}, .mustMatchEntireSet = false});
  const Case cases[] = {
      {"a filter matching nothing closes without a word", [&](auto& p) { return p.LoadDataFilteredAsync(nothing); }, {"close"}, 0},
      {"a filter keeps what it matches", [&](auto& p) { return p.LoadDataFilteredAsync(tierUp); }, {"rewards", "tier"}, 0},
      {"a failed load: toast, then the failure call; the screen stays",
       [&](auto& p) {
         getAll->fail = true;
         return p.LoadDataAsync();
       },
       {"toast", "failed"},
       0},
      {"a failed claim closes after its toast",
       [&](auto& p) {
         claim->fail = true;
         UserRewardsById one;
         // The id is what counts for the claim: the entry under 4 holds a null model, and the
         // claim action still receives its input.
         one[4].push_back(nullptr);
         // With the view unbound no close comes before the claim, unlike in the test above. The
         // close in this log is the one that follows the failure's toast.
         p.Unbind();
         return p.ClaimRewardsAsync(one);
       },
       {"claim", "toast", "close"},
       1},
      {"a claim with nothing loaded only closes", [&](auto& p) { return p.ClaimRewardsAsync({}); }, {"close"}, 0},
  };
  // The cases share one fixture, so log, inputs and failure flags are reset each time. Every case
  // also takes its own presenter, so the Unbind in one doesn't carry over to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    claim->inputs.clear();
    getAll->fail = claim->fail = false;
    auto presenter = Presenter();
    // Even the failing cases finish successfully: the presenter catches the exception and turns it
    // into a toast instead of passing it on to its caller.
    ASSERT_TRUE(c.run(*presenter).IsCompletedSuccessfully());
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(claim->inputs.size(), c.claims);
    // Holds for every case, since each of them either makes no claim or has it refused. Grants go
    // to the reward router after a successful claim.
    EXPECT_TRUE(heard->requests.empty());
  }
}

TEST_F(RewardClaimPresenterTest, ARewardWithoutContentOrEntitiesRanksFirstAndEachResolveIsItsOwnPresenter) {
  // Empties the list in place. The contents that the constructor put into the mapper stay there,
  // but no remaining reward refers to them.
  getAll->rewards->clear();
  Waiting(6, RewardOf(16, {{VNTEntityType::Currency, 5}}));
  Waiting(7, nullptr);
  Waiting(8, RewardOf(18, {}));
  auto presenter = Presenter();
  ASSERT_TRUE(presenter->LoadDataAsync().IsCompletedSuccessfully());
  ASSERT_EQ(view->loaded.size(), 1u);
  // 7 has no content and 8 has an empty entity list. Both share the first rank and keep their
  // server order, while the currency reward 6 moves from first place to last.
  EXPECT_EQ(view->loaded[0].Keys(), (std::vector<std::int64_t>{7, 8, 6}));
  EXPECT_NE(Presenter(), presenter) << "every tier-up screen gets its own";
}

TEST(RewardAmountText, EachFirstEntityTypeWritesItsOwnText) {
  // Used for tier points alone. The other rows have fixed forms: a leading plus for currencies, a
  // trailing x for items, the bare number for packs.
  const std::string format = "{0} TP";
  struct Case {
    const char* name;
    Content::RewardViewModelPtr reward;
    std::string text;
  };
  // Amounts of the same type are added before the text is built: -20 and -25 give -45, which the
  // sign colours red, and 250 and 75 give +325.
  const Case cases[] = {
      {"tier point losses in red", RewardOf(1, {{VNTEntityType::TierPointStack, -20}, {VNTEntityType::TierPointStack, -25}}), "<color=red>-45 TP</color>"},
      {"a gain in white", RewardOf(2, {{VNTEntityType::TierPointStack, 30}}), "<color=white>30 TP</color>"},
      {"currencies summed", RewardOf(3, {{VNTEntityType::Currency, 250}, {VNTEntityType::Currency, 75}}), "+325"},
      {"an item", RewardOf(4, {{VNTEntityType::Item, 4}}), "4x"},
      {"a pack", RewardOf(5, {{VNTEntityType::Pack, 2}}), "2"},
      {"a player", RewardOf(6, {{VNTEntityType::Player, 1}}), ""},
      {"no entities", RewardOf(7, {}), ""},
      {"no reward", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last row passes a null reward pointer and expects an empty text, the same as for a
    // reward without entities.
    EXPECT_EQ(RewardValueText(c.reward.get(), &format), c.text);
  }
}

// ---- the screen base ------------------------------------------------------------------------------------

class ClaimView final : public BaseUserRewardClaimView, public virtual IDefaultRewardClaimView {};

// Takes the place of the real presenter behind the screen and notes what the controller asks for.
// It doesn't deliver rewards to the view, so the test does that itself further down.
class RecordingPresenter final : public IDefaultRewardClaimPresenter {
 public:
  void Bind(std::shared_ptr<IDefaultRewardClaimView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync() override {
    loads.push_back("all");
    return Engine::CompletedTask();
  }
  Engine::Task<void> LoadDataFilteredAsync(std::shared_ptr<Content::TagFilter> filter) override {
    loads.push_back("filtered");
    filters.push_back(std::move(filter));
    return Engine::CompletedTask();
  }
  Engine::Task<void> ClaimRewardsAsync(UserRewardsById rewards) override {
    claims.push_back(std::move(rewards));
    return Engine::CompletedTask();
  }
  Lines loads;
  std::vector<std::shared_ptr<Content::TagFilter>> filters;
  std::vector<UserRewardsById> claims;
};

class ClaimScreen final : public BaseRewardClaimViewController<ClaimView, IDefaultRewardClaimView, IDefaultRewardClaimPresenter> {};

TEST(RewardClaimScreen, LoadsOnceOnItsFirstWillAppearWithTheContextsFilterAndTheButtonClaimsTheLoadedRewards) {
  struct Case {
    const char* name;
    const char* key;
    Lines loads;
  };
  // Both spellings of the key must lead to the filtered load. The last case still sets a context,
  // but an empty one, and expects the unfiltered load.
  const Case cases[] = {{"\"TagFilter\"", "TagFilter", {"filtered"}}, {"\"tagfilter\"", "tagfilter", {"filtered"}}, {"none", nullptr, {"all"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Testing::EngineHarness engine;
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    auto presenter = std::make_shared<RecordingPresenter>();
    // Registered before the screen is activated, so that the controller finds this presenter when
    // it looks for one.
    container.RegisterSingleton<IDefaultRewardClaimPresenter>(presenter);
    auto screen = Engine::GameObject::Create("Claim");
    Engine::RectTransform::GetOrAdd(*screen);
    // Inactive while it is assembled: view, button and context must all be in place before the
    // controller comes to life.
    screen->SetActive(false);
    screen->AddComponent<Engine::Canvas>();
    screen->AddComponent<Engine::CanvasGroup>();
    auto view = screen->AddComponent<ClaimView>();
    auto buttonObject = Engine::GameObject::Create("Claim button", screen.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    view->claimButton = buttonObject->AddComponent<UI::BaseButton>().get();
    auto controller = screen->AddComponent<ClaimScreen>();
    controller->view = view;
    auto filter = std::make_shared<Content::TagFilter>();
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    if (c.key) context->Set(c.key, Orvex::Core::Value(filter));
    controller->SetContext(context);
    // Code that knows the screen only through this interface, without its template arguments, must
    // be able to reach it from the controller.
    EXPECT_NE(dynamic_cast<IRewardClaimViewController*>(controller.get()), nullptr);
    screen->SetActive(true);
    // Being active for two frames isn't enough to start a load; that is left to the will-appear
    // call below.
    engine.RunFrames(2);
    EXPECT_TRUE(presenter->loads.empty()) << "nothing loads before the screen will appear";

    controller->ViewWillAppear(false);
    controller->ViewDidAppear(false);
    engine.RunFrames(2);
    // A screen can appear again, for instance after another one covered it. Loading again would
    // add a second entry to loads.
    controller->ViewWillAppear(false);
    EXPECT_EQ(presenter->loads, c.loads) << "a second will-appear loads nothing";
    if (c.key) {
      ASSERT_EQ(presenter->filters.size(), 1u);
      // Compares pointers, so the filter must be the very object from the context and not a copy.
      EXPECT_EQ(presenter->filters[0], filter);
    }

    UserRewardsById loaded;
    loaded[31].push_back(std::make_shared<Content::UserRewardViewModel>());
    // Plays the presenter's part by giving the view its rewards. The click then has to send
    // exactly these, which shows that the controller reads them from the view when the button is
    // pressed.
    view->DidLoadRewards(loaded);
    view->claimButton->onClick.Raise();
    ASSERT_EQ(presenter->claims.size(), 1u);
    EXPECT_EQ(presenter->claims[0], loaded) << "the rewards the view keeps";
    // Destroyed at once, while the harness and the registered presenter still exist, so nothing of
    // this screen remains when the next case builds its own.
    Engine::DestroyImmediate(screen.get());
    container.ClearAll();
  }
}

}  // namespace
}  // namespace VNT::Progression
