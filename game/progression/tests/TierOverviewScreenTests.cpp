// The tier overview's list and cells, and the navigation bar's user and season-reset tracker items.
// Ladder L3 [0, 1000), L2 [1000, 2500), L1 [2500, max); 1200 current and 1800 highest tier points.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "game/progression/presentation/SeasonResetTrackerNavigationBarItemView.h"
#include "game/progression/presentation/TierOverview.h"
#include "game/progression/presentation/UserNavigationBarItemView.h"

namespace VNT::Progression {
namespace {

namespace Content = Orvex::Content;
using Orvex::Core::DependencyContainer;
using Orvex::UI::StyleBootstrap;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The flags are given by the caller and not worked out from the points, so a test must keep them
// in step with its ladder. The id follows from the level: level 3 gets id 103.
Content::TierViewModelPtr Tier(std::int32_t level, std::int32_t min, std::int32_t max, bool unlocked, bool current, bool next) {
  auto model = std::make_shared<Content::TierViewModel>();
  model->id = 100 + level, model->level = level, model->minPoints = min, model->maxPoints = max;
  model->isUnlocked = unlocked, model->isCurrent = current, model->isNext = next;
  return model;
}

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

class TierOverviewCellTest : public ::testing::Test {
 protected:
  // The container is shared by the whole process, so it is emptied before the currency is
  // registered. The currency has id 50 and the format "{0} TP", so 1200 points read as "1200 TP";
  // the cells and the balance view in these tests refer to it by that id.
  TierOverviewCellTest() {
    auto& container = DependencyContainer::Instance();
    container.ClearAll();
    auto currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
    auto points = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    points->id = 50;
    points->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    points->definition->format = "{0} TP";
    currencies->Add(50, points);
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(currencies);
  }
  // The objects go first, while the container still holds the currency their cells may look up,
  // and the container is emptied after them.
  ~TierOverviewCellTest() override {
    for (auto& object : objects) Engine::DestroyImmediate(object.get());
    DependencyContainer::Instance().ClearAll();
  }

  template <class TCell>
  std::shared_ptr<TCell> Cell() {
    // Builds a cell by hand in place of a prefab. The cell keeps raw pointers to its parts, which
    // are children of this object, so the object is stored in the fixture to keep them alive until
    // the destructor.
    auto object = Ui("Cell");
    objects.push_back(object);
    auto cell = object->AddComponent<TCell>();
    cell->_tooltipCanvasGroup = Ui("Tooltip", object.get())->AddComponent<Engine::CanvasGroup>().get();
    cell->_tooltipTextView = Ui("TooltipText", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    cell->_checkMarkImageView = Ui("Check", object.get())->AddComponent<Orvex::UI::UIImageView>().get();
    cell->_contentRectTransform = Engine::RectTransform::Of(Ui("Content", object.get()).get());
    cell->_currencyIdentifier.identifier = 50;
    // The no-reward cell is the base class and has no subtitle field, so the assignment is
    // compiled just for the reward cell and the types derived from it.
    if constexpr (std::is_base_of_v<TierOverviewCollectionViewCell, TCell>)
      cell->_rewardSubtitleTextView = Ui("Subtitle", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    return cell;
  }

  Engine::Testing::EngineHarness engine;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(TierOverviewCellTest, RowsPickTheirCellAndShowReachTooltipAndScale) {
  const Content::TierViewModelList tiers = {Tier(3, 0, 1000, true, false, false), Tier(2, 1000, 2500, true, true, false),
                                            Tier(1, 2500, kMax, false, false, true)};
  using Kind = TierOverviewCollectionView::CellKind;
  // The first row takes the no-reward cell, the last the no-progress cell and those between the
  // reward cell. With a single tier the row is both first and last, and the first-row rule wins.
  EXPECT_EQ(TierOverviewCollectionView::KindOfRow(0, 3), Kind::NoReward);
  EXPECT_EQ(TierOverviewCollectionView::KindOfRow(1, 3), Kind::Reward);
  EXPECT_EQ(TierOverviewCollectionView::KindOfRow(2, 3), Kind::NoProgress);
  EXPECT_EQ(TierOverviewCollectionView::KindOfRow(0, 1), Kind::NoReward) << "one tier: the no-reward cell";
  // The row comes from the isNext flag, not from the points: L1 is flagged and stands at index 2.
  // Without a flagged tier the answer is -1.
  EXPECT_EQ(TierOverviewCollectionView::NextRow(tiers), 2) << "opened centred on L1, the next tier";
  EXPECT_EQ(TierOverviewCollectionView::NextRow({tiers[0], tiers[1]}), -1) << "none flagged: no scroll";

  // The three cells are held through their common base, in the same order as the tiers and as
  // KindOfRow would pick them.
  std::vector<std::shared_ptr<TierOverviewNoRewardCollectionViewCell>> cells = {
      Cell<TierOverviewNoRewardCollectionViewCell>(), Cell<TierOverviewCollectionViewCell>(), Cell<TierOverviewNoProgressCollectionViewCell>()};
  struct Row {
    float tooltipAlpha;
    float scale;
    float checkAlpha;
    StyleBootstrap::State style;
  };
  // With 1200 points, L3 [0, 1000) is behind the player, L2 [1000, 2500) is current and L1 is
  // ahead. The tooltip shows on the current tier alone. The two unlocked tiers are scaled to 0.8,
  // checked and highlighted, while the locked one stays at full size in the default style.
  const Row rows[] = {{0, 0.8f, 1, StyleBootstrap::State::Highlighted},
                      {1, 0.8f, 1, StyleBootstrap::State::Highlighted},
                      {0, 1, 0, StyleBootstrap::State::Default}};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    // The points are handed over before Configure, which fills in the tooltip text from them.
    cells[i]->SetTierPoints(1200);
    cells[i]->Configure(tiers[i], {.section = 0, .row = static_cast<std::int32_t>(i), .index = static_cast<std::int32_t>(i),
                                   .type = Orvex::CollectionView::UICollectionViewCellType::Cell},
                        false);
    EXPECT_EQ(cells[i]->_tooltipCanvasGroup->alpha(), rows[i].tooltipAlpha);
    // The text is set on all three cells, including those whose tooltip has alpha 0, so what tells
    // them apart is visibility and not content.
    EXPECT_EQ(cells[i]->_tooltipTextView->text(), "1200 TP");
    EXPECT_FLOAT_EQ(cells[i]->_contentRectTransform->localScale().x, rows[i].scale);
    EXPECT_EQ(cells[i]->_checkMarkImageView->color().a, rows[i].checkAlpha);
    EXPECT_EQ(cells[i]->styleState(), rows[i].style);
  }
  auto reward = std::static_pointer_cast<TierOverviewCollectionViewCell>(cells[1]);
  EXPECT_EQ(reward->_rewardSubtitleTextView->text(), reward->_claimedLocalizedString.GetLocalizedString());
  auto top = std::static_pointer_cast<TierOverviewCollectionViewCell>(cells[2]);
  // L1 is still locked, so its subtitle is the unclaimed text with the tier's level, 1, filled in;
  // the unlocked L2 above uses the claimed text.
  EXPECT_EQ(top->_rewardSubtitleTextView->text(), top->_unclaimedLocalizedString.GetLocalizedString({1})) << "with the level";
}

TEST_F(TierOverviewCellTest, TheViewGivesTheEventShopButtonTheBalancesCurrency) {
  DependencyContainer::Instance().Register<Orvex::Economy::IUserBalances, Orvex::Economy::UserBalances>(Orvex::Core::DependencyScope::Singleton);
  auto object = Ui("Overview");
  objects.push_back(object);
  // The view is switched on after its buttons and balance view are assigned, because it hands the
  // buttons their data when it wakes and needs those fields by then.
  object->SetActive(false);
  auto view = object->AddComponent<TierOverviewView>();
  view->_rewardOverviewDeeplinkButton = Ui("Rewards", object.get())->AddComponent<Orvex::Presentation::BaseDeeplinkButton>().get();
  view->_eventShopDeeplinkButton = Ui("Shop", object.get())->AddComponent<Orvex::Presentation::BaseDeeplinkButton>().get();
  auto balance = Ui("Balance", object.get())->AddComponent<Orvex::Economy::OrvexBalanceView>();
  balance->_currencyIdentifier.identifier = 50;
  view->_balanceView = balance.get();
  object->SetActive(true);
  const auto& rewards = view->_rewardOverviewDeeplinkButton->data();
  ASSERT_EQ(rewards->Count(), 1u);
  EXPECT_EQ(rewards->At("").As<std::string>(), "");
  const auto& shop = view->_eventShopDeeplinkButton->data();
  ASSERT_EQ(shop->Count(), 1u);
  // The identifier 50 was set on the balance view alone, so finding it in the shop button's data
  // shows that the view passed it on.
  EXPECT_EQ(shop->At("CurrencyIdentifier").As<std::int64_t>(), 50);
}

// ---- navigation-bar items ---------------------------------------------------------------------------

template <class TBase>
class CountingBindable : public TBase {
 public:
  using TBase::Bind;
  // The parameter type is taken from the base's own model field, so one template serves the tier,
  // franchise and user views. The call is counted and then passed on, so the model is still set.
  void Bind(decltype(TBase::model) viewModel) override {
    ++binds;
    TBase::Bind(std::move(viewModel));
  }
  int binds = 0;
};

class RecordingTrail final : public ITierPointsTrailView {
 public:
  // Keeps the completion callback instead of running it. The test thereby decides when the
  // count-up ends and can look at the state in between.
  void AnimateAmount(std::int64_t from, std::int64_t to, std::function<void()> onComplete) override {
    counts.emplace_back(from, to);
    done = std::move(onComplete);
  }
  std::vector<std::pair<std::int64_t, std::int64_t>> counts;
  std::function<void()> done;
};

TEST(UserNavigationBarItem, CountsTierPointsUpThenRebindsAPromotionAtOnceAndLetsGoWhenDestroyed) {
  Engine::Testing::EngineHarness engine;
  auto& container = DependencyContainer::Instance();
  container.ClearAll();
  auto tier = std::make_shared<Content::Tier>();
  // Starts at 1200 points, in L2, which has 1300 points left before L1 begins at 2500.
  tier->SetTiers({Tier(3, 0, 1000, true, false, false), Tier(2, 1000, 2500, true, true, false), Tier(1, 2500, kMax, false, false, true)}, 1200);
  auto user = std::make_shared<Account::UserSessionVariable>();
  auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
  container.RegisterSingleton<Content::ITier>(tier);
  container.RegisterSingleton<Account::IUser>(user);
  container.RegisterSingleton<Account::IFranchise>(franchise);
  container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
  // The franchise gets a value and the user is left unset, so the first binding covers both cases.
  franchise->SetCurrent(std::make_shared<Account::FranchiseViewModel>());

  auto object = Ui("UserItem");
  object->SetActive(false);
  auto item = object->AddComponent<UserNavigationBarItemView>();
  auto tierView = Ui("Tier", object.get())->AddComponent<CountingBindable<Content::TierBindableView>>();
  auto franchiseView = Ui("Franchise", object.get())->AddComponent<CountingBindable<Account::FranchiseBindableView>>();
  auto userView = Ui("User", object.get())->AddComponent<CountingBindable<Account::UserBindableView>>();
  item->_tierBindableView = tierView.get();
  item->_franchiseBindableView = franchiseView.get();
  item->_userBindableView = userView.get();
  auto trail = std::make_shared<RecordingTrail>();
  // The trail is shared with the test, so its list of counts can still be read after the item is
  // destroyed.
  item->_profileTrailTweenView = trail;
  object->SetActive(true);
  engine.RunFrames(2);
  EXPECT_EQ(tierView->binds, 1);
  EXPECT_EQ(franchiseView->binds, 1);
  EXPECT_EQ(userView->binds, 0) << "an unset user binds nothing";

  // The argument is a change and not a total: 1200 + 90 = 1290, still inside L2, so the result is
  // false and the trail counts from 1200 to 1290.
  EXPECT_FALSE(tier->UpdateTier(90));
  ASSERT_EQ(trail->counts, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1200, 1290}}));
  EXPECT_EQ(tierView->binds, 1) << "nothing before the count-up ends";
  // Ends the count-up by hand. The tier and franchise views are bound a second time here and not
  // earlier.
  trail->done();
  EXPECT_EQ(tierView->binds, 2);
  EXPECT_EQ(franchiseView->binds, 2);

  // 1290 + 1300 = 2590 passes 2500, so the tier changes and the result is true. The tier view is
  // rebound without the trail's callback being called.
  EXPECT_TRUE(tier->UpdateTier(1300)) << "into L1";
  EXPECT_EQ(tierView->binds, 3) << "a tier change rebinds at once";
  EXPECT_EQ(tierView->model, tier->current());
  user->SetCurrent(std::make_shared<Account::UserViewModel>());
  EXPECT_EQ(userView->binds, 1);
  franchise->SetCurrent(std::make_shared<Account::FranchiseViewModel>());
  // A lower bound, since the promotion before may have bound the franchise view as well; what
  // counts is that the new franchise leads to at least one more bind.
  EXPECT_GE(franchiseView->binds, 3);

  Engine::DestroyImmediate(object.get());
  const int before = trail->counts.size();
  // Changes the tier points and the user after the item is gone. A handler left behind would add a
  // count to the trail or reach into a destroyed object.
  tier->UpdateTier(-10);
  user->SetCurrent(std::make_shared<Account::UserViewModel>());
  EXPECT_EQ(static_cast<int>(trail->counts.size()), before) << "its four handlers are gone";
  container.ClearAll();
}

class BoolRemoteConfig final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::map<std::string, bool> values;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Returns a pointer into the map, which stays valid while the entry exists, as map nodes do not
  // move. An unknown name or a type other than bool gives null, meaning no remote value.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    auto it = values.find(name);
    return it != values.end() && type == Engine::TypeOf<bool>() ? &it->second : nullptr;
  }
};

TEST(SeasonResetTrackerNavigationBarItem, ShowsOnlyWhileTheRemoteSwitchIsOn) {
  // Each round has its own engine and an emptied container, so the second value is not read by an
  // item from the first round.
  for (bool active : {false, true}) {
    SCOPED_TRACE(active);
    Engine::Testing::EngineHarness engine;
    auto& container = DependencyContainer::Instance();
    container.ClearAll();
    auto remote = std::make_shared<BoolRemoteConfig>();
    remote->values["SeasonReset.Trackers.Active"] = active;
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    auto object = Ui("Tracker");
    object->SetActive(false);
    auto item = object->AddComponent<SeasonResetTrackerNavigationBarItemView>();
    object->SetActive(true);
    // The test switches the object on in both rounds. With the remote value false the item
    // switches it off again during activation, so ActiveSelf ends up equal to the remote value.
    EXPECT_EQ(object->ActiveSelf(), active);
    EXPECT_EQ(item->GetDeeplinkData()->Count(), 0u);
    Engine::DestroyImmediate(object.get());
    container.ClearAll();
  }
}

}  // namespace
}  // namespace VNT::Progression
