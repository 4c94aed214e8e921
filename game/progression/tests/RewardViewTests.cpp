// The shared pieces of reward screens: the claim button that only appears once the screen knows
// what it shows, the claim list's cell width, the content list's cell by first entity, the pack
// cell's pack views, and the binding that hides a user reward's element once it has expired.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/content/VNTEntityType.h"
#include "game/progression/presentation/BaseRewardView.h"
#include "game/progression/presentation/BaseUserRewardClaimView.h"
#include "game/progression/presentation/RewardCollectionView.h"
#include "game/progression/presentation/RewardTemporaryTimerCanvasGroupBinding.h"
#include "game/progression/presentation/UserRewardClaimCollectionView.h"

namespace VNT::Progression {
namespace {

using Orvex::Content::VNTEntityType;

std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

Orvex::Content::EntityReferenceViewModelPtr Entity(std::int64_t id, VNTEntityType type, std::int64_t amount = 1) {
  auto entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
  entity->id = id;
  entity->typeId = static_cast<std::int32_t>(type);
  entity->amount = amount;
  return entity;
}

// No id is set, because these tests tell rewards apart by pointer or look only at their entities.
// An empty argument still gives a list, not null.
Orvex::Content::RewardViewModelPtr Content(std::vector<Orvex::Content::EntityReferenceViewModelPtr> entities) {
  auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
  reward->entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>(std::move(entities));
  return reward;
}

// It adds nothing, so all the behaviour tested through it is inherited from the base view.
class ClaimView final : public BaseUserRewardClaimView {};

TEST(RewardClaimButton, AppearsWithAFadeOnlyOnceRewardsNoDataOrAFailureArrived) {
  // The lambdas capture nothing and so convert to plain function pointers.
  struct Case {
    const char* name;
    void (*load)(ClaimView&);
  };
  for (const Case& c : {Case{"rewards",
                             [](ClaimView& v) {
                               // One id with an empty list of rewards is enough to count as a load
                               // with rewards.
                               v.DidLoadRewards({{7, {}}});
                             }},
                        Case{"no data", [](ClaimView& v) { v.DidLoadNoData(); }},
                        Case{"a failure", [](ClaimView& v) { v.DidFailToLoadData(); }}}) {
    SCOPED_TRACE(c.name);
    // Each case gets a new engine, so no time or running fade carries over from the one before.
    Engine::Testing::EngineHarness engine;
    auto object = Ui("Claim");
    // The object is inactive while the button is wired up, so the view already has its claimButton
    // when it wakes below.
    object->SetActive(false);
    auto view = object->AddComponent<ClaimView>();
    auto buttonObject = Ui("ClaimButton", object.get());
    auto root = buttonObject->AddComponent<Engine::CanvasGroup>();
    auto button = buttonObject->AddComponent<UI::BaseButton>();
    button->_rootCanvasGroup = root.get();
    button->_styles = {{UI::BaseButton::ButtonColor::Gray, nullptr}, {button->_defaultColor, nullptr}};
    view->claimButton = button.get();
    object->SetActive(true);
    // Waking the view is what hides the button and turns its input off, since nothing else has
    // touched the group so far.
    EXPECT_EQ(root->alpha(), 0.f);
    EXPECT_FALSE(root->interactable());
    // One second is longer than the whole fade, so a fade started by waking would have ended and
    // been seen here.
    engine.Advance(1);
    EXPECT_EQ(root->alpha(), 0.f) << "nothing shows it before the load ends";

    c.load(*view);
    EXPECT_TRUE(root->interactable()) << "input is on at once";
    engine.Advance(0.1);
    EXPECT_GT(root->alpha(), 0.f);
    EXPECT_LT(root->alpha(), 1.f);
    // That makes 0.1 + 0.15 = 0.25 seconds since the load, by which time the fade must be over. A
    // longer fade needs new steps here.
    engine.Advance(0.15);
    EXPECT_EQ(root->alpha(), 1.f);
    Engine::DestroyImmediate(object.get());
  }
}

TEST(RewardListView, KeepsTheRewardsAndFillsItsListWithoutTouchingTheClaimButton) {
  Engine::Testing::EngineHarness engine;
  auto object = Ui("Rewards");
  object->SetActive(false);
  auto view = object->AddComponent<BaseRewardView>();
  auto buttonObject = Ui("ClaimButton", object.get());
  auto root = buttonObject->AddComponent<Engine::CanvasGroup>();
  auto button = buttonObject->AddComponent<UI::BaseButton>();
  button->_rootCanvasGroup = root.get();
  button->_styles = {{UI::BaseButton::ButtonColor::Gray, nullptr}, {button->_defaultColor, nullptr}};
  view->claimButton = button.get();
  auto list = Ui("List", object.get())->AddComponent<UserRewardClaimCollectionView>();
  view->collectionView = list.get();
  // Half alpha is neither hidden nor shown, so both a hide and a fade-in by the view would change
  // it. It is set before the object wakes.
  root->SetAlpha(0.5f);
  object->SetActive(true);
  EXPECT_EQ(root->alpha(), 0.5f) << "waking leaves the button as the screen set it";

  auto first = std::make_shared<Orvex::Content::UserRewardViewModel>();
  first->id = 3;
  auto second = std::make_shared<Orvex::Content::UserRewardViewModel>();
  second->id = 4;
  const UserRewardsById rewards{{3, {first}}, {4, {second}}};
  view->DidLoadRewards(rewards);
  // Enough time for a fade to run to its end, had the load started one.
  engine.Advance(1);
  EXPECT_EQ(view->rewards(), rewards);
  EXPECT_EQ(list->GetTotalRowCount(), 2);
  EXPECT_EQ(root->alpha(), 0.5f) << "nor does a load";
  // An empty load must clear both the stored rewards and the list, not keep the rows of the load
  // before.
  view->DidLoadRewards({});
  EXPECT_TRUE(view->rewards().empty());
  EXPECT_EQ(list->GetTotalRowCount(), 0) << "the next load replaces the list";
  Engine::DestroyImmediate(object.get());
}

TEST(RewardClaimList, ACellIsOneWidthPerDistinctReferenceAndOneSpacingPerGap) {
  Engine::Testing::EngineHarness engine;
  auto object = Ui("List");
  auto list = object->AddComponent<UserRewardClaimCollectionView>();
  Orvex::Content::UserRewardViewModel reward;
  reward.content =
      Content({Entity(1, VNTEntityType::Item), Entity(2, VNTEntityType::Item), Entity(2, VNTEntityType::Item)});
  // Three references, two of them distinct: two widths and two gaps, 700 + 32 = 732.
  EXPECT_EQ(list->ItemWidth(reward), 2 * 350.f + 2 * 16.f) << "the defaults";
  list->_width = 300;
  list->_spacing = 10;
  // The amount is part of the comparison, so the item with amount 3 differs from the two with
  // amount 1, which count as one. Three widths and the three gaps between four references make 900
  // + 30 = 930.
  reward.content = Content({Entity(1, VNTEntityType::Item), Entity(5, VNTEntityType::CoinStack),
                            Entity(1, VNTEntityType::Item), Entity(1, VNTEntityType::Item, 3)});
  EXPECT_EQ(list->ItemWidth(reward), 930.f) << "three distinct by value, four references";
  reward.content = Content({});
  // With no references there are no gaps either. The width is 0 and not minus one spacing.
  EXPECT_EQ(list->ItemWidth(reward), 0.f);
  Engine::DestroyImmediate(object.get());
}

TEST(RewardContentList, TheFirstEntityChoosesTheCellAndItsWidth) {
  Engine::Testing::EngineHarness engine;
  auto object = Ui("Rewards");
  auto list = object->AddComponent<RewardCollectionView>();
  // Each width is different, so the number returned identifies the kind it was taken from.
  list->_packCellWidth = 1;
  list->_tierPointStackCellWidth = 5;
  list->_itemCellWidth = 7;
  list->_currencyStackCellWidth = 8;
  using Kind = RewardCollectionView::CellKind;
  struct Case {
    VNTEntityType first;
    Kind kind;
    float width;
  };
  // Coin stacks and players have no cell of their own and fall back to the item cell.
  for (const Case& c :
       {Case{VNTEntityType::Pack, Kind::Pack, 1}, Case{VNTEntityType::TierPointStack, Kind::TierPointStack, 5},
        Case{VNTEntityType::Item, Kind::Item, 7}, Case{VNTEntityType::Currency, Kind::CurrencyStack, 8},
        Case{VNTEntityType::CoinStack, Kind::Item, 7}, Case{VNTEntityType::Player, Kind::Item, 7}}) {
    SCOPED_TRACE(static_cast<int>(c.first));
    // A pack follows in every reward, so a choice based on any entity but the first would come out
    // as the pack cell.
    const auto reward = Content({Entity(1, c.first), Entity(2, VNTEntityType::Pack)});
    EXPECT_EQ(RewardCollectionView::CellKindFor(*reward), c.kind);
    EXPECT_EQ(list->CellWidthFor(*reward), c.width);
  }
  // With no first entity to look at, the item width is used.
  EXPECT_EQ(list->CellWidthFor(*Content({})), 7.f);
  Engine::DestroyImmediate(object.get());
}

TEST(RewardContentList, APackCellBindsOneViewPerPackAndHidesTheRest) {
  Engine::Testing::EngineHarness engine;
  auto object = Ui("PackCell");
  auto cell = object->AddComponent<RewardCollectionViewPackCell>();
  auto whole = Ui("Reward", object.get())->AddComponent<Orvex::Content::RewardBindableView>();
  cell->_bindableView = whole.get();
  std::vector<std::shared_ptr<Orvex::Content::EntityReferenceBindableView>> views;
  // Three views for a reward with two packs, so one is left over and must be hidden.
  for (const char* name : {"Pack0", "Pack1", "Pack2"}) {
    views.push_back(Ui(name, object.get())->AddComponent<Orvex::Content::EntityReferenceBindableView>());
    cell->_packEntityReferenceBindableViews.emplace_back(views.back().get());
  }
  const auto reward =
      Content({Entity(31, VNTEntityType::Pack), Entity(4, VNTEntityType::CoinStack), Entity(32, VNTEntityType::Pack)});
  // Packs fill the views in order and other entities take no place: 31 goes to the first view and
  // 32 to the second, although a coin stack lies between them.
  cell->Configure(reward, Orvex::CollectionView::IndexPath{}, false);
  ASSERT_TRUE(views[0]->model && views[1]->model);
  EXPECT_EQ(views[0]->model->id, 31);
  EXPECT_EQ(views[1]->model->id, 32);
  EXPECT_TRUE(views[0]->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(views[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(views[2]->GetGameObject()->ActiveSelf());
  // The spare view must also have no model, besides being inactive.
  EXPECT_FALSE(views[2]->model);
  EXPECT_EQ(whole->model, reward);
  Engine::DestroyImmediate(object.get());
}

TEST(RewardTimerBinding, ShowsOnlyWhileTheRewardHasNotExpired) {
  Engine::Testing::EngineHarness engine;
  auto object = Ui("Timer");
  auto group = object->AddComponent<Engine::CanvasGroup>();
  RewardTemporaryTimerCanvasGroupBinding binding;
  // The clock is replaced by a fixed 8000, so the cases do not depend on the real time.
  binding.now = [] { return std::int64_t{8000}; };
  // The reward must expire strictly later than now: 8001 shows and 8000 is already hidden. Zero
  // does not mean "never expires" and is hidden as well.
  for (auto [expiration, alpha] :
       {std::pair{8001, 1.f}, std::pair{8000, 0.f}, std::pair{0, 0.f}, std::pair{9000, 1.f}}) {
    SCOPED_TRACE(expiration);
    auto reward = std::make_shared<Orvex::Content::UserRewardViewModel>();
    reward->expirationTimestamp = expiration;
    // Starting from half alpha, both showing and hiding are a visible change, so a binding that
    // did nothing would fail every case.
    group->SetAlpha(0.5f);
    binding.Bind(group, reward);
    EXPECT_EQ(group->alpha(), alpha);
  }
  // At edit time the element is left as it was.
  Engine::Application::SetPlaying(false);
  // The expiration is not set. The assertion below expects the half alpha to stay whatever the
  // reward holds.
  auto expired = std::make_shared<Orvex::Content::UserRewardViewModel>();
  group->SetAlpha(0.5f);
  binding.Bind(group, expired);
  // The playing flag is global, so it is put back before the object is destroyed and before other
  // tests run.
  Engine::Application::SetPlaying(true);
  EXPECT_EQ(group->alpha(), 0.5f);
  Engine::DestroyImmediate(object.get());
}

}  // namespace
}  // namespace VNT::Progression
