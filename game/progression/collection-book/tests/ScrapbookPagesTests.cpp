// The book's collection and reward pages and their cells, configured as the engine configures them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "game/progression/collection-book/presentation/ScrapbookPages.h"
#include "game/progression/collection-book/tests/ScrapbookTestSupport.h"

namespace VNT::Progression {
namespace {

using Testing::MakeGroup;
using Testing::MakeReward;
using Testing::MakeUi;
using State = Orvex::UI::StyleBootstrap::State;

// Builds pages and cells out of real UI components, wires their fields by hand, then calls
// Configure and reads back what the components show. Add creates a named child object with one
// component, stores the owning pointer in keep and returns a raw pointer for wiring and checks.
// CollectionPage covers card cells, footer, page number and group reward; RewardPage covers reward
// cells and their styling. In both, Configure takes a spread and the offset of the page within it,
// so one spread is configured once for the left and once for the right page. Button presses are
// simulated by raising onClick.
template <class T>
T* Add(Engine::GameObject* parent, const char* name, std::vector<std::shared_ptr<Engine::Component>>& keep) {
  auto component = MakeUi(name, parent)->AddComponent<T>();
  keep.push_back(component);
  return component.get();
}

bool ObjectActive(const Engine::Component* component) { return component->GetGameObject()->ActiveSelf(); }

// Only cell is an owning pointer. The raw pointers stay valid because the fixture's keep list owns
// those components, so a CellParts must not be used after keep has been cleared.
struct CellParts {
  std::shared_ptr<ScrapbookCollectionCell> cell;
  Orvex::UI::UIButton* placeholder;
  Orvex::UI::UIButton* card;
  Engine::CanvasGroup* placeholderGroup;
  Engine::CanvasGroup* cardGroup;
  Orvex::UI::UITextView* number;
  Orvex::UI::UITextView* points;
  Players::UserPlayerBindableView* collectedView;
  Players::UserPlayerBindableView* placeholderView;
};

// A collection page of four cells, with every optional part present.
struct CollectionPage : ::testing::Test {
  // Declared first, so the harness exists before root is created by its initializer and is
  // destroyed after all the objects built in it.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root = MakeUi("Page", nullptr);
  std::vector<std::shared_ptr<Engine::Component>> keep;
  std::shared_ptr<ScrapbookCollectionPoolAblePageView> page;
  std::vector<CellParts> cells;
  Orvex::UI::UITextView* number = nullptr;
  Orvex::UI::UIButton* claim = nullptr;
  Orvex::Content::UserRewardBindableView* userRewardView = nullptr;
  Orvex::Content::RewardBindableView* rewardView = nullptr;
  ScrapbookBindableView* groupView = nullptr;
  Players::UserPlayerBindableView* footer = nullptr;
  // Differs from the red the tests put on the page number, so a reset to the default can be told
  // from a colour left untouched.
  const Engine::Color defaultColor{0.25f, 0.5f, 0.75f, 1};

  void SetUp() override {
    page = root->AddComponent<ScrapbookCollectionPoolAblePageView>();
    number = Add<Orvex::UI::UITextView>(root.get(), "Number", keep);
    claim = Add<Orvex::UI::UIButton>(root.get(), "Claim", keep);
    userRewardView = Add<Orvex::Content::UserRewardBindableView>(root.get(), "UserReward", keep);
    rewardView = Add<Orvex::Content::RewardBindableView>(root.get(), "Reward", keep);
    groupView = Add<ScrapbookBindableView>(root.get(), "Group", keep);
    footer = Add<Players::UserPlayerBindableView>(root.get(), "Footer", keep);
    page->_pageNumberTextView = number;
    page->_claimRewardButton = claim;
    page->_userRewardBindableView = userRewardView;
    page->_rewardBindableView = rewardView;
    page->_scrapbookBindableView = groupView;
    page->footerUserPlayerBindableView = footer;
    page->_pageNumberDefaultColor = defaultColor;
    for (int k = 0; k < 4; ++k) {
      auto cellObject = MakeUi("Cell", root.get());
      // The cell object is switched off before its component is added, which delays waking until
      // the fields below are assigned. A cell that woke at once would find its button pointers
      // unset.
      cellObject->SetActive(false);
      CellParts parts{};
      parts.cell = cellObject->AddComponent<ScrapbookCollectionCell>();
      parts.placeholder = Add<Orvex::UI::UIButton>(cellObject.get(), "Placeholder", keep);
      parts.card = Add<Orvex::UI::UIButton>(cellObject.get(), "Card", keep);
      parts.placeholderGroup = Add<Engine::CanvasGroup>(cellObject.get(), "PlaceholderGroup", keep);
      parts.cardGroup = Add<Engine::CanvasGroup>(cellObject.get(), "CardGroup", keep);
      parts.number = Add<Orvex::UI::UITextView>(cellObject.get(), "Number", keep);
      parts.points = Add<Orvex::UI::UITextView>(cellObject.get(), "Points", keep);
      parts.collectedView = Add<Players::UserPlayerBindableView>(cellObject.get(), "Collected", keep);
      parts.placeholderView = Add<Players::UserPlayerBindableView>(cellObject.get(), "Uncollected", keep);
      parts.cell->_placeholderCardButton = parts.placeholder;
      parts.cell->_playerCardButton = parts.card;
      parts.cell->_placeholderCardCanvasGroup = parts.placeholderGroup;
      parts.cell->_playerCardCanvasGroup = parts.cardGroup;
      parts.cell->_collectionIndexTextView = parts.number;
      parts.cell->_collectiblePointsValueTextView = parts.points;
      parts.cell->userPlayerBindableView = parts.collectedView;
      parts.cell->placeholderUserPlayerBindableView = parts.placeholderView;
      cellObject->SetActive(true);  // wakes with its buttons wired
      page->_scrapbookCollectionCells.push_back(parts.cell);
      cells.push_back(parts);
    }
  }
  // The shared pointers to components are released before the object tree is destroyed, so that no
  // owner outlives the tree. The root goes last because the cells and parts are its children.
  void TearDown() override {
    cells.clear();
    keep.clear();
    page.reset();
    Engine::DestroyImmediate(root.get());
  }

  // Makes a spread holding a single group. startIndex is the position in the group's card list
  // where the left page begins, and number is the number of the left page.
  static PagePtr Spread(ScrapbookViewModelPtr group, std::int32_t startIndex, std::int32_t number) {
    auto spread = std::make_shared<Page>();
    spread->models.push_back(std::move(group));
    spread->startIndex = startIndex;
    spread->pageNumber = number;
    return spread;
  }
  // An empty cell shows neither button, has a transparent card, takes no input on its placeholder
  // and has dropped its player. The last point matters because cells are reused: a stale player
  // would still be there for a tap.
  static bool Empty(const CellParts& parts) {
    return !ObjectActive(parts.placeholder) && !ObjectActive(parts.card) && parts.cardGroup->alpha() == 0 &&
           !parts.placeholderGroup->interactable() && parts.cell->_userPlayer == nullptr;
  }
};

TEST_F(CollectionPage, TheSpreadsCardsFillTheCellsFromTheirOffset) {
  // g2: 17 cards after 8 earlier collectible ones; spread 9 begins at its card 16.
  auto group = MakeGroup(12, 17, 8);
  // Card 16 is the last of the 17, so it is the only one this spread can show. It is given its own
  // points and marked as not collected to select the placeholder branch.
  group->playerViewModels[16].collectiblePoints = 40;
  group->playerViewModels[16].collected = false;
  const PagePtr spread = Spread(group, 16, 9);

  page->Configure(spread, 0, {});
  EXPECT_EQ(number->text(), "9");
  // The index shown runs across the whole book: 8 cards in earlier groups, plus position 16, plus
  // 1 gives 25.
  EXPECT_EQ(cells[0].number->text(), "#25");
  EXPECT_EQ(cells[0].points->text(), "<sprite name=CP> 40");
  EXPECT_EQ(cells[0].cell->_userPlayer, group->playerViewModels[16].player);
  // Not collected: the placeholder shows the player.
  EXPECT_TRUE(ObjectActive(cells[0].placeholder));
  EXPECT_FALSE(ObjectActive(cells[0].card));
  EXPECT_TRUE(cells[0].placeholderGroup->interactable());
  EXPECT_EQ(cells[0].placeholderView->model, group->playerViewModels[16].player);
  // Cells 1 to 3 would need cards 17 to 19, which the group does not have, so they must be
  // cleared.
  for (std::size_t k = 1; k < cells.size(); ++k) EXPECT_TRUE(Empty(cells[k])) << k;

  page->Configure(spread, 4, {});  // the right page
  // The right page shows the spread's number plus one. Its cards would start at 16 + 4 = 20, past
  // the end of 17, so all four cells are empty.
  EXPECT_EQ(number->text(), "10");
  for (std::size_t k = 0; k < cells.size(); ++k) EXPECT_TRUE(Empty(cells[k])) << k;

  // A collected card shows the card, not the placeholder.
  page->Configure(Spread(group, 8, 7), 0, {});
  // Position 8 in the group after 8 earlier cards gives 8 + 8 + 1 = 17. The cell showed a
  // placeholder state before, so this also checks the switch from one state to the other.
  EXPECT_EQ(cells[0].number->text(), "#17");
  EXPECT_TRUE(ObjectActive(cells[0].card));
  EXPECT_FALSE(ObjectActive(cells[0].placeholder));
  EXPECT_EQ(cells[0].cardGroup->alpha(), 1);
  EXPECT_EQ(cells[0].collectedView->model, group->playerViewModels[8].player);
}

TEST_F(CollectionPage, TheFirstCardsRarityStylesTheFooter) {
  auto special = MakeGroup(3, 2, 0, Orvex::Content::Rarity::TeamOfTheWeek);
  // The number is painted red beforehand so the test can see whether Configure touches it. For
  // this rarity the colour must survive, and the footer takes the group's first card.
  number->SetColor(Engine::Color(1, 0, 0, 1));
  page->Configure(Spread(special, 0, 3), 0, {});
  EXPECT_EQ(footer->model, special->playerViewModels[0].player);
  EXPECT_EQ(number->color(), Engine::Color(1, 0, 0, 1));

  auto normal = MakeGroup(4, 2);
  page->Configure(Spread(normal, 0, 5), 0, {});
  // An ordinary first card puts the default colour back, which a reused page needs after it has
  // shown a special group.
  EXPECT_EQ(number->color(), defaultColor);
  EXPECT_EQ(footer->model, special->playerViewModels[0].player);  // left alone

  number->SetColor(Engine::Color(1, 0, 0, 1));
  // With no cards there is no first card to read a rarity from. The page must fall back to the
  // default colour instead of indexing an empty list.
  page->Configure(Spread(MakeGroup(5, 0), 0, 7), 0, {});  // no card at all
  EXPECT_EQ(number->color(), defaultColor);
}

TEST_F(CollectionPage, AGrantedGroupRewardCanBeClaimedOnce) {
  std::vector<std::int64_t> ids;
  ClaimContext seen;
  page->onClaimButtonClicked.Add([&](std::int64_t id, ClaimContext context) {
    ids.push_back(id);
    seen = std::move(context);
  });
  auto group = MakeGroup(6, 3);
  // The first argument becomes the id of the user's reward, the number the claim event must
  // deliver; 0 stands for a reward not yet granted, as used further down.
  group->reward = MakeReward(901, true);
  page->Configure(Spread(group, 0, 3), 0, {});
  EXPECT_EQ(userRewardView->model, group->reward->userReward);
  EXPECT_TRUE(ObjectActive(claim));
  EXPECT_TRUE(claim->interactable());

  claim->onClick.Raise();
  EXPECT_EQ(ids, (std::vector<std::int64_t>{901}));
  ASSERT_TRUE(seen);
  // The claim context carries the page's own transform under the key origin, so a listener can
  // tell where on screen the claim began.
  EXPECT_EQ(seen->At("origin").As<std::shared_ptr<Engine::RectTransform>>().get(), Engine::RectTransform::Of(root.get()));
  // Inert until the next configuration.
  EXPECT_FALSE(claim->interactable());

  // The other page of the spread configured again does not attach a second handler.
  page->Configure(Spread(group, 0, 3), 4, {});
  claim->onClick.Raise();
  // Configuring made the button live again, so one more click adds exactly one id. A handler
  // attached twice would bring the count to 3.
  EXPECT_EQ(ids.size(), 2u);

  // Not granted yet: the reward's content shows, the button is hidden and inert.
  auto pending = MakeGroup(7, 3);
  // The reward is marked claimable but has user reward id 0. The missing grant decides: without an
  // id there is nothing to claim.
  pending->reward = MakeReward(0, true);
  page->Configure(Spread(pending, 0, 5), 0, {});
  EXPECT_EQ(rewardView->model, pending->reward->reward);
  EXPECT_FALSE(ObjectActive(claim));
  EXPECT_FALSE(claim->interactable());
  // The event is raised directly, so a greyed-out button alone would not stop it. No id arrives,
  // so the page must also have dropped or guarded its handler.
  claim->onClick.Raise();
  EXPECT_EQ(ids.size(), 2u);
}

TEST_F(CollectionPage, ASpreadWithoutAGroupKeepsTheCells) {
  auto group = MakeGroup(8, 4);
  page->Configure(Spread(group, 0, 3), 0, {});
  // This page has a number but no models. Configure must update the number and then leave the
  // cells alone, without reading a first group that is not there.
  auto blank = std::make_shared<Page>();
  blank->pageNumber = 11;
  page->Configure(blank, 0, {});
  EXPECT_EQ(number->text(), "11");
  // Cell 3 still shows card 3 of the earlier group: 0 earlier cards + 3 + 1 = 4.
  EXPECT_EQ(cells[3].number->text(), "#4");
  EXPECT_EQ(cells[3].cell->_userPlayer, group->playerViewModels[3].player);
}

TEST_F(CollectionPage, ACardTapAsksForTheMarketSearchOfThatPlayer) {
  std::vector<Players::PlayerFilterViewModelPtr> filters;
  page->onPlayerFilterButtonPressed.Add([&](Players::PlayerFilterViewModelPtr filter) { filters.push_back(std::move(filter)); });
  auto group = MakeGroup(9, 2);  // card 0 collected, card 1 not
  page->Configure(Spread(group, 0, 3), 0, {});
  // The uncollected card is tapped first, through its placeholder, and the collected one second,
  // through its card. Both buttons must raise the same event, and the order of the filters follows
  // the taps.
  cells[1].placeholder->onClick.Raise();
  cells[0].card->onClick.Raise();
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0]->userPlayer, group->playerViewModels[1].player);
  EXPECT_TRUE(filters[0]->isPriceAvailable);
  EXPECT_EQ(filters[1]->userPlayer, group->playerViewModels[0].player);
  EXPECT_TRUE(filters[1]->isPriceAvailable);
}

// Records the state each configuration styles the cell with.
struct RecordingStyle : Orvex::UI::StyleBootstrap::BaseStyleData {
  // Points at the states list of a Cell in the fixture, which must stay at the same address for as
  // long as the style is in use.
  std::vector<State>* states;
  explicit RecordingStyle(std::vector<State>* s) : states(s) {}
  void ApplyStyles(State state) override { states->push_back(state); }
};

struct RewardPage : ::testing::Test {
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root = MakeUi("Rewards", nullptr);
  std::vector<std::shared_ptr<Engine::Component>> keep;
  std::shared_ptr<ScrapbookRewardPoolAblePageView> page;
  struct Cell {
    std::shared_ptr<ScrapbookRewardCellView> view;
    Orvex::UI::UIButton* button;
    Orvex::Content::RewardBindableView* content;
    ScrapbookRewardBindableView* step;
    std::vector<State> states;
  };
  // Held by unique_ptr so that each Cell keeps its address while this vector grows. The recording
  // styles hold pointers to the cells' states, and these would dangle if the cells were stored by
  // value and moved.
  std::vector<std::unique_ptr<Cell>> cells;

  void SetUp() override {
    page = root->AddComponent<ScrapbookRewardPoolAblePageView>();
    for (int k = 0; k < 2; ++k) {
      auto cell = std::make_unique<Cell>();
      auto object = MakeUi("Cell", root.get());
      // As with the card cells, the object sleeps until the button, bindable views and style are
      // assigned.
      object->SetActive(false);
      cell->view = object->AddComponent<ScrapbookRewardCellView>();
      cell->button = Add<Orvex::UI::UIButton>(object.get(), "Claim", keep);
      cell->content = Add<Orvex::Content::RewardBindableView>(object.get(), "Content", keep);
      cell->step = Add<ScrapbookRewardBindableView>(object.get(), "Step", keep);
      // The style's data is replaced by one recorder, so applying a style appends a state to this
      // cell's list instead of changing visuals.
      auto* style = Add<Orvex::UI::StyleBootstrap>(object.get(), "Style", keep);
      style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{
          std::make_shared<RecordingStyle>(&cell->states)};
      cell->view->_claimButton = cell->button;
      cell->view->_rewardBindableView = cell->content;
      cell->view->_scrapbookRewardBindableView = cell->step;
      cell->view->_styleBootstrap = style;
      object->SetActive(true);
      page->_scrapbookRewardCellViews.push_back(cell->view);
      cells.push_back(std::move(cell));
    }
  }
  void TearDown() override {
    cells.clear();
    keep.clear();
    page.reset();
    Engine::DestroyImmediate(root.get());
  }
};

TEST_F(RewardPage, StyleAndClaimButtonFollowTheRewardsState) {
  struct Case {
    std::int64_t userReward;
    bool claimable;
    State state;
    bool interactable;
  };
  // Claimable decides first: without it the style is Default, granted or not. A claimable reward
  // is Inactive while its user reward id is 0 and Highlighted once it has one, and only that last
  // case enables the button.
  const std::vector<Case> cases = {
      {0, true, State::Inactive, false},
      {0, false, State::Default, false},
      {55, true, State::Highlighted, true},
      {55, false, State::Default, false},
  };
  auto& cell = *cells[0];
  for (const auto& c : cases) {
    // The same cell serves all the cases, so earlier states are dropped. The size check below then
    // proves that each Configure styles the cell exactly once.
    cell.states.clear();
    auto reward = MakeReward(c.userReward, c.claimable);
    cell.view->Configure(reward, {});
    ASSERT_EQ(cell.states.size(), 1u);
    EXPECT_EQ(cell.states[0], c.state) << c.userReward << " " << c.claimable;
    EXPECT_EQ(cell.button->interactable(), c.interactable) << c.userReward << " " << c.claimable;
    // The step view receives the whole reward view model, while the content view receives only the
    // reward inside it.
    EXPECT_EQ(cell.step->model, reward);
    EXPECT_EQ(cell.content->model, reward->reward);
  }
}

TEST_F(RewardPage, CellsTakeTheSpreadsRewardsFromTheirStartAndClaimOnce) {
  auto spread = std::make_shared<Page>();
  spread->pageNumber = 13;
  // The user reward ids are 1, 2 and 3, one more than the list positions, so an id cannot be
  // mistaken for an index in the checks below.
  spread->rewardViewModels = {MakeReward(1, true), MakeReward(2, true), MakeReward(3, true)};
  std::vector<std::int64_t> ids;
  ClaimContext origin;
  page->onClaimButtonClicked.Add([&](std::int64_t id, ClaimContext context) {
    ids.push_back(id);
    origin = std::move(context);
  });
  page->Configure(spread, 2, {});  // the right page: reward 2 and none
  EXPECT_EQ(cells[0]->step->model, spread->rewardViewModels[2]);
  // Cell 1 would need position 2 + 1 = 3, past the end of three rewards. Its views are set to
  // null, so a reused cell does not go on showing an older reward.
  EXPECT_EQ(cells[1]->step->model, nullptr);
  EXPECT_EQ(cells[1]->content->model, nullptr);

  cells[0]->button->onClick.Raise();
  EXPECT_EQ(ids, (std::vector<std::int64_t>{3}));
  ASSERT_TRUE(origin);
  // Here the origin is the transform of the cell that was clicked, unlike the collection page,
  // which passes its root.
  EXPECT_EQ(origin->At("origin").As<std::shared_ptr<Engine::RectTransform>>().get(),
            Engine::RectTransform::Of(cells[0]->view->GetGameObject()));
  EXPECT_FALSE(cells[0]->button->interactable());
  // Going back to offset 0 binds cell 0 to another reward, and that makes its button live again
  // after the claim had switched it off.
  page->Configure(spread, 0, {});
  EXPECT_TRUE(cells[0]->button->interactable());
  EXPECT_EQ(cells[0]->step->model, spread->rewardViewModels[0]);
}

}  // namespace
}  // namespace VNT::Progression
