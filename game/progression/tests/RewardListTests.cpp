// Reward lists on a canvas: the cell class, its size and what it is configured with at each index
// path, and the amount text every reward cell writes.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "game/content/VNTEntityType.h"
#include "game/progression/presentation/RewardCollectionView.h"
#include "game/progression/presentation/UserRewardClaimCollectionView.h"

namespace VNT::Progression {
namespace {

using Orvex::CollectionView::IndexPath;
using Orvex::Content::VNTEntityType;
using Peer = Orvex::CollectionView::CollectionViewTestPeer;
using Log = std::vector<std::string>;

// CurrencyRegistry files the currency under this id and AddValueText gives it to cells by default.
// The two must agree, or the formatted tier-points texts turn into plain digits.
constexpr std::int64_t kTierPoints = 5;

// A null parent makes a root object. Tests destroy that root themselves at the end, so an object
// made under a parent needs no call of its own.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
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

// The entity list is set even for {}, so "no reference" means an empty list and not a null one. A
// null reward is a separate case that tests pass as nullptr.
Orvex::Content::RewardViewModelPtr Content(std::int64_t id,
                                           std::vector<Orvex::Content::EntityReferenceViewModelPtr> entities) {
  auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
  reward->id = id;
  reward->entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>(std::move(entities));
  return reward;
}

// The content may be null, which gives a user reward that exists but has nothing in it.
Orvex::Content::UserRewardViewModelPtr UserReward(std::int64_t id, Orvex::Content::RewardViewModelPtr content) {
  auto reward = std::make_shared<Orvex::Content::UserRewardViewModel>();
  reward->id = id;
  reward->content = std::move(content);
  return reward;
}

// The tier-points currency with its number format, as the economy's view models hold it.
class CurrencyRegistry {
 public:
  // The container is one instance for the whole process, so it is emptied first and a registration
  // left by another test cannot answer the lookup. No test hands the collection to a cell
  // directly.
  CurrencyRegistry() {
    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    currency->id = kTierPoints;
    currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    // N0 groups thousands and drops decimals, so 1200 becomes "1,200 TP" and -40 becomes "-40 TP".
    currency->definition->format = "{0:N0} TP";
    _currencies->Add(kTierPoints, currency);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(_currencies);
  }
  // This clears every registration, not just the currency's, so two registries must not be alive
  // at the same time.
  ~CurrencyRegistry() { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

 private:
  // Initialised here so that it exists before the constructor body adds the currency to it.
  std::shared_ptr<Orvex::Economy::CurrencyViewModelCollection> _currencies =
      std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
};

// Gives a cell its amount text view (a child, so a template's copies get their own).
template <class TCell>
void AddValueText(TCell& cell, std::int64_t currencyId = kTierPoints) {
  // The argument depends on TCell, which makes the call's type dependent. Without the template
  // keyword, the < after AddComponent would not parse as a template argument list.
  auto text = Ui("Value", cell.GetGameObject())->template AddComponent<Orvex::UI::UITextView>();
  cell._valueTextView = text.get();
  cell._currencyIdentifier.identifier = currencyId;
}

// A missing view gets its own marker because an empty string is an expected result in several
// tests, and a lost view must not pass for one.
template <class TCell>
std::string ValueText(const TCell& cell) {
  auto* text = cell._valueTextView.get();
  return text ? text->text() : "<no text view>";
}

// The same reward goes through a reward cell, a user reward cell and a cell whose currency id is
// unknown. One table row therefore checks that the first two agree and shows what the currency's
// format adds.
TEST(RewardAmountText, FollowsTheFirstEntitysTypeForRewardsAndUserRewardsAlike) {
  Engine::Testing::EngineHarness engine;
  CurrencyRegistry currencies;
  auto root = Ui("Cells", nullptr);
  auto rewardCell = Ui("RewardCell", root.get())->AddComponent<RewardCollectionViewItemCell>();
  auto userCell = Ui("UserCell", root.get())->AddComponent<UserRewardClaimCollectionViewCell>();
  auto unformatted = Ui("Unformatted", root.get())->AddComponent<RewardCollectionViewTierPointStackCell>();
  AddValueText(*rewardCell);
  AddValueText(*userCell);
  AddValueText(*unformatted, 6);  // a currency the collection does not hold

  // The text field is expected from the first two cells and withoutCurrency from the third. They
  // differ only in the rows that start with tier points.
  struct Case {
    const char* name;
    Orvex::Content::RewardViewModelPtr reward;
    std::string text;
    std::string withoutCurrency;
  };
  // The first entity picks the rule and the rule decides which amounts count. With tier points
  // first, 1150 - 20 + 70 = 1200, so even the coin stack is added. With an item first, 2 gives
  // "2x" and the 9 after it is ignored. With a currency first, 100 + 50 gives "+150".
  const Case cases[] = {
      {"pack: the first amount", Content(1, {Entity(1, VNTEntityType::Pack, 3), Entity(2, VNTEntityType::Pack, 4)}),
       "3", "3"},
      {"tier points: the sum in the currency's format",
       Content(2, {Entity(1, VNTEntityType::TierPointStack, 1150), Entity(2, VNTEntityType::TierPointStack, -20),
                   Entity(3, VNTEntityType::CoinStack, 70)}),
       "<color=white>1,200 TP</color>", "<color=white>1200</color>"},
      {"tier points below zero are red",
       Content(3, {Entity(1, VNTEntityType::TierPointStack, -50), Entity(2, VNTEntityType::TierPointStack, 10)}),
       "<color=red>-40 TP</color>", "<color=red>-40</color>"},
      {"tier points of zero are white", Content(4, {Entity(1, VNTEntityType::TierPointStack, 0)}),
       "<color=white>0 TP</color>", "<color=white>0</color>"},
      {"item: the first amount and x",
       Content(5, {Entity(1, VNTEntityType::Item, 2), Entity(2, VNTEntityType::Item, 9)}), "2x", "2x"},
      {"currency: plus the sum of every reference",
       Content(6, {Entity(1, VNTEntityType::Currency, 100), Entity(2, VNTEntityType::CoinStack, 50)}), "+150", "+150"},
      {"a coin stack first writes nothing",
       Content(7, {Entity(1, VNTEntityType::CoinStack, 5), Entity(2, VNTEntityType::Item, 1)}), "", ""},
      {"a player first writes nothing", Content(8, {Entity(1, VNTEntityType::Player, 1)}), "", ""},
      {"no reference", Content(9, {}), "", ""},
      {"no reward", nullptr, "", ""},
  };
  const IndexPath path{
      .section = 0, .row = 0, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cells are reused from row to row, so each starts with a text that no row expects. Rows
    // that expect "" then prove that the cell clears its text and does not merely leave it alone.
    for (auto* text :
         {rewardCell->_valueTextView.get(), userCell->_valueTextView.get(), unformatted->_valueTextView.get()})
      text->SetText("stale");
    rewardCell->Configure(c.reward, path, false);
    // In the "no reward" row this is a real user reward around null content. A null user reward is
    // a different path and is checked after the loop.
    userCell->Configure(UserReward(40, c.reward), path, false);
    unformatted->Configure(c.reward, path, false);
    EXPECT_EQ(ValueText(*rewardCell), c.text);
    EXPECT_EQ(ValueText(*userCell), c.text) << "a user reward writes its content's text";
    EXPECT_EQ(ValueText(*unformatted), c.withoutCurrency) << "without the currency: plain digits";
  }
  userCell->_valueTextView.get()->SetText("stale");
  userCell->Configure(nullptr, path, false);
  EXPECT_EQ(ValueText(*userCell), "") << "no user reward";
  Engine::DestroyImmediate(root.get());
}

// Logs how each cell was configured ("<kind> <reward id> animated|still"), shared with the
// template's copies.
struct Kinded {
  // The virtual destructor also makes the type polymorphic, which the dynamic_cast in KindOf
  // depends on.
  virtual ~Kinded() = default;
  // A cell starts with a log of its own, and AddTemplate swaps in the scene's log before
  // registering it.
  std::shared_ptr<Log> log = std::make_shared<Log>();
  std::string kind;
};

// Base is the game's cell class and Model the pointer type its Configure takes. Model has to match
// exactly, or the override does not compile.
template <class Base, class Model>
class LoggingCell : public Base, public Kinded {
 public:
  using Base::Configure;
  // Declaring this override would hide the other Configure overloads of Base, which is why they
  // are brought back in with the using line.
  void Configure(Model model, Orvex::CollectionView::IndexPath path, bool animate) override {
    // The id is read before the model is moved into Base::Configure on the next line. Swapping the
    // two would leave a moved-from pointer here and log "-".
    log->push_back(kind + " " + (model ? std::to_string(model->id) : "-") + (animate ? " animated" : " still"));
    Base::Configure(std::move(model), path, animate);
  }
};

std::string KindOf(const std::shared_ptr<Orvex::CollectionView::UICollectionViewCell<>>& cell) {
  const auto* kinded = dynamic_cast<const Kinded*>(cell.get());
  return kinded ? kinded->kind : "<none>";
}

// A horizontal list 2000 × 300 on a canvas, whose layout leaves 300 − 10 − 20 − 5 = 265 across.
class RewardListScene : public ::testing::Test {
 protected:
  static constexpr float kUsableHeight = 265;

  RewardListScene() {
    canvas = Ui("Canvas", nullptr);
    canvas->AddComponent<Engine::Canvas>();
    templates = Ui("Templates", canvas.get());
    // The templates hang under an inactive parent, so they are not on show themselves next to the
    // copies the list makes.
    templates->SetActive(false);
    scrollObject = Ui("Scroll", canvas.get());
    // It stays inactive until Show. Tests add the list under it and set widths and templates
    // first, so the list wakes with its setup complete.
    scrollObject->SetActive(false);
    auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 1});
    // Both anchors sit on the same corner, so this delta is the actual size. The width leaves room
    // for all cells at once: those of the reward list add up to 1300 and those of the claim list
    // to 1082.
    viewport.SetSizeDelta({2000, 300});
    scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->inertia = false;
    auto* content = &Engine::RectTransform::GetOrAdd(*Ui("Content", scrollObject.get()));
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, 0});
    scroll->content = content;
    layout->contentInsets.top = 10;
    layout->contentInsets.bottom = 20;
    layout->sectionInsets.top = 5;
  }
  // The body runs before any member is destroyed, so the canvas goes while the engine and the
  // currency registration still exist.
  ~RewardListScene() override { Engine::DestroyImmediate(canvas.get()); }

  // The logging subclass is registered under the plain game class TRegistered, so the list finds
  // it when it asks for that class. TRegistered and TModel must be named by the caller, while
  // TList is deduced.
  template <class TRegistered, class TModel, class TList>
  std::shared_ptr<LoggingCell<TRegistered, TModel>> AddTemplate(TList& list, const char* kind) {
    auto cell = Ui(kind, templates.get())->template AddComponent<LoggingCell<TRegistered, TModel>>();
    cell->log = log;
    cell->kind = kind;
    AddValueText(*cell);
    // The call is virtual and reaches a derived fixture's version only once that fixture is
    // constructed. Call AddTemplate from the test body, not from this class's constructor.
    Dress(*cell);
    list.template Register<TRegistered>(cell, 4);
    // The template is returned so a test can add to it before Show or compare its views with those
    // of a copy.
    return cell;
  }
  // Adds what a kind of template needs beyond its amount text.
  virtual void Dress(Orvex::CollectionView::UICollectionViewCell<>&) {}

  // Call this after the templates are registered and before the data source is set. The scroll
  // view and the limit are assigned while the list is still inactive, and the layout follows once
  // it is awake.
  template <class TList>
  void Show(TList& list) {
    list.scrollView = scroll.get();
    // This is far above the six or three cells the tests show, so the limit does not spread them
    // over frames.
    list._initialCellsPerFrameInstantiateLimit = 100;
    scrollObject->SetActive(true);
    list.SetLayoutEngine(layout);
  }

  template <class TList>
  void WaitForCells(TList& list, std::size_t count) {
    engine.RunFrames(3);
    // A failed ASSERT leaves only this helper and the test goes on, so callers check sizes and
    // pointers again. More cells than asked for also pass here, and the tests catch a surplus by
    // comparing the log and the paths exactly.
    ASSERT_TRUE(engine.RunUntil([&] { return Peer::BoundCount(list) >= count; }, 600));
  }

  // Members are built in this order and destroyed in reverse, so the engine is there before the
  // first object is created and goes last.
  Engine::Testing::EngineHarness engine;
  CurrencyRegistry currencies;
  std::shared_ptr<Engine::GameObject> canvas, templates, scrollObject;
  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  std::shared_ptr<Orvex::CollectionView::UICollectionViewHorizontalLayout> layout =
      std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>();
  // All templates write to this one log, so it shows the order of configuration across different
  // kinds of cell.
  std::shared_ptr<Log> log = std::make_shared<Log>();
};

class RewardContentListScene : public RewardListScene {
 protected:
  // The pack template has a whole-reward view and two pack views.
  void Dress(Orvex::CollectionView::UICollectionViewCell<>& cell) override {
    // AddTemplate calls this for every kind. The cast succeeds for LoggingCell over the pack cell,
    // which derives from it, and the other kinds leave unchanged.
    auto* pack = dynamic_cast<RewardCollectionViewPackCell*>(&cell);
    if (!pack) return;
    // The view is a child of the template, like the amount text, so each copy comes with its own.
    // The test checks this at the end.
    pack->_bindableView = Ui("Reward", pack->GetGameObject())->AddComponent<Orvex::Content::RewardBindableView>().get();
    for (const char* name : {"Pack0", "Pack1"})
      pack->_packEntityReferenceBindableViews.emplace_back(
          Ui(name, pack->GetGameObject())->AddComponent<Orvex::Content::EntityReferenceBindableView>().get());
  }
};

TEST_F(RewardContentListScene, EachRewardGetsTheCellAndWidthOfItsFirstEntityTheLayoutsHeightAndItsAmount) {
  auto list = Ui("Rewards", scrollObject.get())->AddComponent<RewardCollectionView>();
  // The four widths all differ, so a wrong width also shows which kind was chosen by mistake.
  list->_packCellWidth = 300;
  list->_tierPointStackCellWidth = 250;
  list->_itemCellWidth = 200;
  list->_currencyStackCellWidth = 150;
  using Model = Orvex::Content::RewardViewModelPtr;
  auto packTemplate = AddTemplate<RewardCollectionViewPackCell, Model>(*list, "pack");
  AddTemplate<RewardCollectionViewTierPointStackCell, Model>(*list, "tier");
  AddTemplate<RewardCollectionViewItemCell, Model>(*list, "item");
  AddTemplate<RewardCollectionViewCurrencyStackCell, Model>(*list, "currency");
  Show(*list);

  // The coin stack sits between the packs on purpose: the second pack view must skip it and show
  // 32, not 4.
  auto packs = Content(
      11, {Entity(31, VNTEntityType::Pack, 2), Entity(4, VNTEntityType::CoinStack), Entity(32, VNTEntityType::Pack)});
  auto rewards =
      std::make_shared<std::vector<Orvex::Content::RewardViewModelPtr>>(std::vector<Orvex::Content::RewardViewModelPtr>{
          packs, Content(12, {Entity(1, VNTEntityType::TierPointStack, 1500)}),
          Content(13, {Entity(55, VNTEntityType::Item, 3)}),
          Content(14, {Entity(2, VNTEntityType::Currency, 80), Entity(3, VNTEntityType::Currency, 20)}),
          Content(15, {Entity(4, VNTEntityType::CoinStack, 500)}), Content(16, {Entity(7, VNTEntityType::Player)})});
  list->SetDataSource(rewards);
  WaitForCells(*list, 6);

  // The whole log is compared, so a cell configured twice, out of order or without animation
  // fails. Rewards 15 and 16 start with a coin stack and a player, and both fall back to the item
  // cell.
  EXPECT_EQ(*log, (Log{"pack 11 animated", "tier 12 animated", "item 13 animated", "currency 14 animated",
                       "item 15 animated", "item 16 animated"}));
  struct Row {
    const char* kind;
    float width;
    std::string text;
  };
  // The currency row is 80 + 20. The last two rows use the item cell but stay empty, because the
  // text follows the entity's type and not the cell's kind: the coin stack's 500 is not written.
  const Row rows[] = {{"pack", 300, "2"},  {"tier", 250, "<color=white>1,500 TP</color>"},
                      {"item", 200, "3x"}, {"currency", 150, "+100"},
                      {"item", 200, ""},   {"item", 200, ""}};
  const auto& paths = Peer::IndexPaths(*list);
  // This must stop the test on a mismatch, since the loop indexes rows by the position in paths.
  ASSERT_EQ(paths.size(), std::size(rows));
  for (std::size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(i);
    const Engine::Rect rect = Peer::RectOf(*list, paths[i]);
    EXPECT_FLOAT_EQ(rect.width, rows[i].width);
    EXPECT_FLOAT_EQ(rect.height, kUsableHeight);
    auto cell = std::dynamic_pointer_cast<RewardCollectionViewCell>(Peer::Bound(*list, paths[i]));
    ASSERT_TRUE(cell);
    EXPECT_EQ(KindOf(cell), rows[i].kind);
    EXPECT_EQ(ValueText(*cell), rows[i].text);
  }
  auto pack = std::dynamic_pointer_cast<RewardCollectionViewPackCell>(Peer::Bound(*list, paths[0]));
  ASSERT_TRUE(pack);
  auto* whole = pack->_bindableView.get();
  ASSERT_TRUE(whole);
  EXPECT_NE(whole, packTemplate->_bindableView.get()) << "the copy's own view";
  // This compares pointers: the view holds the very reward that was passed in, not an equal one.
  EXPECT_EQ(whole->model, packs);
  auto* first = pack->_packEntityReferenceBindableViews[0].get();
  auto* second = pack->_packEntityReferenceBindableViews[1].get();
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(first->model && second->model);
  EXPECT_EQ(first->model->id, 31);
  EXPECT_EQ(second->model->id, 32);
}

// Three user rewards of different sizes go in under ids that are not sorted. The test then checks
// order, section, width, text and binding for each.
TEST_F(RewardListScene, AClaimListShowsASectionPerUserRewardEachAsWideAsItsDistinctReferences) {
  auto list = Ui("Claim", scrollObject.get())->AddComponent<UserRewardClaimCollectionView>();
  auto claimTemplate =
      AddTemplate<UserRewardClaimCollectionViewCell, Orvex::Content::UserRewardViewModelPtr>(*list, "claim");
  // Copies bind the user reward into their own bindable view.
  claimTemplate->_userRewardBindableView =
      Ui("UserReward", claimTemplate->GetGameObject())->AddComponent<Orvex::Content::UserRewardBindableView>().get();
  Show(*list);

  auto three = UserReward(901, Content(21, {Entity(1, VNTEntityType::Item, 2), Entity(2, VNTEntityType::Item),
                                            Entity(2, VNTEntityType::Item)}));
  auto coins = UserReward(902, Content(22, {Entity(4, VNTEntityType::Currency, 75)}));
  // A reward without references still gets a section and a bound cell, only with width 0. It
  // counts among the three cells waited for below.
  auto empty = UserReward(903, Content(23, {}));
  // The ids come as 903, 901, 902, so the expected log would fail if the list sorted them.
  list->SetDataSource(UserRewardsById{{903, {empty}}, {901, {three}}, {902, {coins}}});
  WaitForCells(*list, 3);

  EXPECT_EQ(*log, (Log{"claim 903 animated", "claim 901 animated", "claim 902 animated"}))
      << "sections in the rewards' order, which is the claim order";
  struct Row {
    Orvex::Content::UserRewardViewModelPtr reward;
    float width;
    std::string text;
  };
  // The first factor counts distinct references and the second the gaps between all of them.
  // Reward 901 has three references, two of them equal, so it is 2 × 350 + 2 × 16 = 732. A single
  // reference has no gap and gives 350.
  const Row rows[] = {{empty, 0, ""}, {three, 2 * 350.f + 2 * 16.f, "2x"}, {coins, 350, "+75"}};
  const auto& paths = Peer::IndexPaths(*list);
  ASSERT_EQ(paths.size(), std::size(rows));
  for (std::size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(paths[i].section, static_cast<std::int32_t>(i));
    const Engine::Rect rect = Peer::RectOf(*list, paths[i]);
    EXPECT_FLOAT_EQ(rect.width, rows[i].width);
    EXPECT_FLOAT_EQ(rect.height, kUsableHeight);
    auto cell = std::dynamic_pointer_cast<UserRewardClaimCollectionViewCell>(Peer::Bound(*list, paths[i]));
    ASSERT_TRUE(cell);
    EXPECT_EQ(ValueText(*cell), rows[i].text);
    auto* bound = cell->_userRewardBindableView.get();
    ASSERT_TRUE(bound);
    EXPECT_NE(bound, claimTemplate->_userRewardBindableView.get());
    EXPECT_EQ(bound->model, rows[i].reward);
  }
}

}  // namespace
}  // namespace VNT::Progression
