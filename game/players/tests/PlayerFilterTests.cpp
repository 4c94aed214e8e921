// The player filter as the filter tiles, the property screens and the sorted lists show it: the
// bindings through their binding components on a real bindable view; the price, ranged and
// sub-rating screens on a real navigation stack with real sliders, inputs and buttons; the sort
// rules; the training-select grid's exclusions and the row count of an owned-player grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/collection/PlayerTrainingSelectViews.h"
#include "game/players/presentation/filters/PlayerFilterBindings.h"
#include "game/players/presentation/filters/PlayerFilterRangedViews.h"
#include "game/players/presentation/filters/PlayerFilterViews.h"
#include "game/players/presentation/sorting/PlayerSortDescriptors.h"

namespace VNT::Players {
namespace {

using Position = Player::Position;
using Property = PlayerFilterViewModel::Property;
using Orvex::UI::UITextView;

// Gives every object a RectTransform on creation, because the helpers here build canvas content
// from it. Without a parent the object is a root, and the caller must keep the returned pointer.
// With a parent, Part and Add below keep just the component, so the child must be held by its
// parent.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Wraps the values in a fresh shared list. The filter's list fields tell a null list from an empty
// one, so Ints({}) stands for "applied, but nothing chosen", while leaving the field alone stands
// for "not filtered". The binding tests depend on that difference.
PlayerFilterViewModel::List Ints(std::vector<std::int32_t> values) {
  return std::make_shared<std::vector<std::int32_t>>(std::move(values));
}
// The filter stores positions as plain 32-bit numbers, so the enum values are cast here. Order and
// duplicates are passed on unchanged.
PlayerFilterViewModel::List Of(std::initializer_list<Position> positions) {
  auto list = std::make_shared<std::vector<std::int32_t>>();
  for (Position position : positions) list->push_back(static_cast<std::int32_t>(position));
  return list;
}

// Builds a new owned player with new content on every call, so two calls with the same id give two
// distinct objects that count as the same player only by id. The training test uses this to check
// matching by id. Ratings must hold four entries for the sort rules: the first is the primary
// rating and the following three are ratings 1 to 3.
UserPlayerViewModelPtr Owned(std::int64_t id, std::string name = {}, Position position = Position::QB,
                             std::vector<std::int32_t> ratings = {70, 60, 50, 40}) {
  auto content = std::make_shared<PlayerViewModel>();
  content->fullName = std::move(name);
  content->position = position;
  content->ratings = std::move(ratings);
  auto owned = std::make_shared<UserPlayerViewModel>(UserPlayer::Location::Roster, true);
  owned->id = id;
  owned->content = content;
  return owned;
}

// The texts the editor would set, in one table of the project's localization.
class Localized {
 public:
  // The order matters: the old state is dropped, the project's tables are loaded and initialised,
  // and then the Generic table can be fetched and extended. Templates are kept as bare as
  // possible, so an expected text such as "70 to 80" shows exactly which arguments a binding
  // passed and in which order.
  Localized() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"Filter_Any", "Any"}, {"Filter_Range", "{0} to {1}"}, {"Filter_One", "{0}"},
             {"Filter_Height", "{0} ft {1} in"}, {"Filter_Weight", "{0} lbs"}, {"Filter_Amount", "{0} filters"},
             {"Filter_Single", "{0} {1}-{2}"}, {"Filter_Count", "{0} set"}, {"Filter_Preset", "{0}-{1}"},
             {"Filter_Rows", "{0} players"}, {"Filter_Tackle", "TKL"}, {"Filter_Tackling", "Tackling"},
             {"Filter_Tab", "{0} ({1})"}, {"Filter_Chosen", "A player is chosen"}, {"Filter_OnePosition", "Pick one position"},
             {"Filter_Busy", "In training"}, {"Filter_Injured", "Injured"}})
      table->AddEntry(key, value);
  }
  // Drops the entries added above together with the loaded tables, so the next test that builds a
  // Localized starts from a fresh load.
  ~Localized() { Engine::LocalizationSettings::Reset(); }
  // Returns a reference by table and key, not the text itself. That is why the tests can compare
  // either the resolved string or just the entry key.
  static Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString("Generic", key); }
};

// ---- Bindings -----------------------------------------------------------------------------------

class FilterView final : public UI::PlayerFilterBindableView {
 public:
  using BaseBindableView::_bindings;
};

// A collection with a single Normal rarity covering ratings 75 to 84. One entry is enough for both
// outcomes of the sprite binding: an exact match gives gold_preview, and anything else must fall
// back to the placeholder.
class Rarities final : public UI::PlayerRarityDefinitionCollection {
 public:
  Rarities() {
    auto normal = std::make_shared<UI::BasePlayerCardRarityDefinition>();
    normal->identifier = "gold";
    normal->rarity = Orvex::Content::Rarity::Normal;
    normal->minRating = 75;
    normal->maxRating = 84;
    normal->smallPreviewCard = Engine::Sprite::Create({.name = "gold_preview"});
    _items = {normal};
  }
};

class FilterBindingTest : public ::testing::Test {
 protected:
  // The root is put to sleep before the view is added, so nothing wakes while a test is still
  // attaching parts. The container is cleared and the rarities registered here because the sprite
  // binding receives its collection when the view wakes. Registering after Wake would be too late
  // for it.
  FilterBindingTest() {
    root->SetActive(false);
    view = root->AddComponent<FilterView>();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<UI::IPlayerRarityDefinitionCollection>(rarities);
  }
  ~FilterBindingTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // Puts the component and its wrapper on one child object, links wrapper to component and
  // binding, and enters the wrapper in the view's list, which Bind later works through. It has to
  // run before Wake. The returned component is what the tests read, so a check covers the path
  // from filter through binding and wrapper to the displayed value.
  template <class TWrapper, class TComponent, class TBinding>
  std::shared_ptr<TComponent> Add(std::shared_ptr<TBinding> binding) {
    // The current list size makes the names unique: the first part is Part0, the next Part1.
    auto object = Ui("Part" + std::to_string(view->_bindings.size()), root.get());
    auto component = object->template AddComponent<TComponent>();
    auto wrapper = object->template AddComponent<TWrapper>();
    wrapper->component = component;
    wrapper->binding = std::move(binding);
    view->_bindings.push_back(wrapper);
    return component;
  }
  template <class TBinding>
  std::shared_ptr<Engine::CanvasGroup> Layer() {
    return Add<PlayerFilterCanvasGroupWrapper, Engine::CanvasGroup>(std::make_shared<TBinding>());
  }
  // The default argument creates a plain binding of the given type. Bindings that need localized
  // templates are set up first and passed in.
  template <class TBinding>
  std::shared_ptr<UITextView> Text(std::shared_ptr<TBinding> binding = std::make_shared<TBinding>()) {
    return Add<PlayerFilterTextBindingWrapper, UITextView>(std::move(binding));
  }
  // Prepares the two templates that the status texts share: one for a property without a filter
  // and one for a property that has it. The default template takes two arguments, a minimum and a
  // maximum. Filter_One takes a single argument and suits the position count and the player name.
  template <class TBinding>
  std::shared_ptr<TBinding> Status(const char* filterKey = "Filter_Range") {
    auto binding = std::make_shared<TBinding>();
    binding->_anyFilterLocalizedString = Localized::Text("Filter_Any");
    binding->_filterLocalizedString = Localized::Text(filterKey);
    return binding;
  }
  // Activating the root wakes the view and the parts beneath it. Call it after the last Add and
  // before the first Bind.
  void Wake() { root->SetActive(true); }

  // Members are built in this order and destroyed in reverse, so the localization and the engine
  // exist before the root and view and outlive them. The fixture's constructor body already uses
  // root and rarities, which works because member initialisers run before it.
  Localized localized;
  Engine::Testing::EngineHarness engine;
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::shared_ptr<Rarities> rarities = std::make_shared<Rarities>();
  std::shared_ptr<Engine::GameObject> root = Ui("Tile");
  std::shared_ptr<FilterView> view;
};

// Binds six filters one after the other to the same awake view. Because nothing is rebuilt between
// cases, each bind must also hide layers and replace texts left by the case before.
TEST_F(FilterBindingTest, TheCounterAndTheLayersFollowTheChosenPlayerTheListsAndTheBounds) {
  auto amount = std::make_shared<PlayerFilterAmountTextBinding>();
  amount->_amountFormat = Localized::Text("Filter_Amount");
  auto amountText = Text(amount);
  const std::vector<std::pair<const char*, std::shared_ptr<Engine::CanvasGroup>>> layers{
      {"name locked", Layer<PlayerFilterNameLockedCanvasGroupBinding>()},
      {"name set", Layer<PlayerFilterNameSetCanvasGroupBinding>()},
      {"position locked", Layer<PlayerFilterPositionLockedCanvasGroupBinding>()},
      {"positions not set", Layer<PlayerFilterPositionsNotSetCanvasGroupBinding>()},
      {"position set", Layer<PlayerFilterPositionSetCanvasGroupBinding>()},
      {"rarity locked", Layer<PlayerFilterRarityLockedCanvasGroupBinding>()},
      {"rating locked", Layer<PlayerFilterRatingLockedCanvasGroupBinding>()},
      {"rating not set", Layer<PlayerFilterRatingNotSetCanvasGroupBinding>()},
      {"rating set", Layer<PlayerFilterRatingSetCanvasGroupBinding>()},
      {"sub-rating locked", Layer<PlayerFilterSubRatingLockedCanvasGroupBinding>()},
      {"price locked", Layer<PlayerFilterPriceLockedCanvasGroupBinding>()},
      {"price not set", Layer<PlayerFilterPriceNotSetCanvasGroupBinding>()},
      {"price set", Layer<PlayerFilterPriceSetCanvasGroupBinding>()},
      {"age locked", Layer<PlayerFilterBirthTimestampLockedCanvasGroupBinding>()},
      {"height locked", Layer<PlayerFilterHeightLockedCanvasGroupBinding>()},
      {"weight locked", Layer<PlayerFilterWeightLockedCanvasGroupBinding>()},
      {"city locked", Layer<PlayerFilterCityLockedCanvasGroupBinding>()},
      {"city not set", Layer<PlayerFilterCityNotSetCanvasGroupBinding>()},
  };
  // The position status is given the number of chosen positions, so a filter for QB alone reads
  // "1", not the position's name.
  auto positionStatus = Text(Status<PlayerFilterPositionStatusTextBinding>("Filter_One"));
  auto ratingStatus = Text(Status<PlayerFilterRatingStatusTextBinding>());
  auto priceStatus = Text(Status<PlayerFilterPriceStatusTextBinding>());
  Wake();

  // A factory and not a shared object: the table needs this filter once without and once with a
  // price bound, and adding the bound to a common instance would change both cases.
  auto chosen = [] {
    auto filter = std::make_shared<PlayerFilterViewModel>();
    filter->userPlayer = Owned(1, "Adam");
    // The positions, rarities and rating set here do not add to the counter while a player is
    // chosen. The filter has four things set and still reads "1 filters"; a price bound raises it
    // to 2.
    filter->positions = Of({Position::QB});
    filter->rarities = Ints({1});
    filter->minPrimaryRating = 70;
    filter->maxPrimaryRating = 80;
    filter->isPriceAvailable = true;
    return filter;
  };
  auto chosenWithPrice = chosen();
  chosenWithPrice->minPrice = 10;
  // Empty lists differ from null ones. With an empty position list neither "positions not set" nor
  // "position set" is visible, and the same holds for "city not set", yet the counter stays at 0
  // and the status still reads "Any".
  auto emptyLists = std::make_shared<PlayerFilterViewModel>();
  emptyLists->positions = Ints({});
  emptyLists->baseFranchiseIds = Ints({});
  emptyLists->isPriceAvailable = true;
  auto onlyMinRating = std::make_shared<PlayerFilterViewModel>();
  onlyMinRating->minPrimaryRating = 70;
  onlyMinRating->isPriceAvailable = true;
  auto onlyMaxPrice = std::make_shared<PlayerFilterViewModel>();
  onlyMaxPrice->maxPrice = 1500;
  onlyMaxPrice->isPriceAvailable = true;
  // Nine properties are touched: positions, rarities, two sub-ratings, birth, height, weight,
  // cities and price. The range properties have just one bound each, which is enough for the
  // counter. The price layers and the price text differ here because isPriceAvailable is not
  // switched on.
  auto everything = std::make_shared<PlayerFilterViewModel>();
  everything->positions = Of({Position::CB});
  everything->rarities = Ints({1, 2});
  everything->minSubRatingTwo = 50;
  everything->maxSubRatingThree = 90;
  // Zero is a real bound: the counter looks at whether the optional holds a value, not at the
  // value itself.
  everything->minBirthTimestamp = 0;
  everything->maxHeight = 80;
  everything->minWeight = 200;
  everything->baseFranchiseIds = Ints({3});
  everything->maxPrice = 5;

  // The sub-rating lock depends on the position list: it is visible with no list, an empty list or
  // a chosen player, and hidden for the last filter, which has exactly one position and no player.
  // For a price, a missing minimum reads as 0 and a missing maximum as a dash, so 10 alone gives
  // "10 to -" and 1500 alone gives "0 to 1,500", with the icon before each part.
  const struct {
    const char* what;
    PlayerFilterViewModelPtr filter;
    const char* amount;
    std::vector<const char*> visible;  // every other layer is hidden
    const char* positionStatus;
    const char* ratingStatus;
    const char* priceStatus;
  } cases[] = {
      {"a chosen player counts one and locks all but the name and the price", chosen(), "1 filters",
       {"name set", "position locked", "position set", "rarity locked", "rating locked", "rating set", "sub-rating locked",
        "price not set", "age locked", "height locked", "weight locked", "city locked", "city not set"},
       "1", "70 to 80", "Any"},
      {"and a price bound one more", chosenWithPrice, "2 filters",
       {"name set", "position locked", "position set", "rarity locked", "rating locked", "rating set", "sub-rating locked",
        "price set", "age locked", "height locked", "weight locked", "city locked", "city not set"},
       "1", "70 to 80", "<sprite name=SC> 10 to <sprite name=SC> -"},
      {"lists applied empty show neither layer", emptyLists, "0 filters",
       {"name locked", "rating not set", "sub-rating locked", "price not set"}, "Any", "Any", "Any"},
      {"a primary rating with only a minimum shows neither layer yet counts", onlyMinRating, "1 filters",
       {"name locked", "positions not set", "sub-rating locked", "price not set", "city not set"}, "Any", "Any", "Any"},
      {"a price with only a maximum is set", onlyMaxPrice, "1 filters",
       {"name locked", "positions not set", "rating not set", "sub-rating locked", "price set", "city not set"}, "Any", "Any",
       "<sprite name=SC> 0 to <sprite name=SC> 1,500"},
      {"every property counts once", everything, "9 filters",
       {"name locked", "position set", "rating not set", "price locked", "price set"}, "1", "Any", "untouched"},
  };
  for (const auto& c : cases) {
    // Puts a known text in place before every bind. Without it, the last case could pass or fail
    // on whatever the previous case had written, since an unavailable price leaves the text alone.
    priceStatus->SetText("untouched");
    view->Bind(c.filter);
    EXPECT_EQ(amountText->text(), c.amount) << c.what;
    for (const auto& [name, group] : layers) {
      const std::string layer = name;
      // Every layer is checked in every case, so a layer that is wrongly visible fails as surely
      // as one that is wrongly hidden. The names must match the layer table letter for letter;
      // wrapping one side in std::string makes the comparison go by content and not by pointer.
      const bool expected = std::any_of(c.visible.begin(), c.visible.end(), [&layer](const char* v) { return layer == v; });
      EXPECT_EQ(group->alpha(), expected ? 1.0f : 0.0f) << c.what << ": " << layer;
    }
    EXPECT_EQ(positionStatus->text(), c.positionStatus) << c.what;
    EXPECT_EQ(ratingStatus->text(), c.ratingStatus) << c.what;
    EXPECT_EQ(priceStatus->text(), c.priceStatus) << c.what << " (a price that cannot be filtered keeps its text)";
  }
  EXPECT_EQ(PlayerFilterAmountTextBinding::CountActiveFilters(PlayerFilterViewModel{}), 0);
}

// Covers the texts for single bounds, the status texts that need an extra unit template, the
// platoon counts and the sprite lookup. The first bind checks one rich filter, and the later binds
// change a few fields to reach the fallbacks.
TEST_F(FilterBindingTest, BoundTextsAgesHeightsPlatoonsListsAndTheRatingSprite) {
  auto ageStatus = Text(Status<PlayerFilterBirthTimestampStatusTextBinding>());
  auto minAge = Text<PlayerFilterMinBirthTimestampTextBinding>();
  auto maxAge = Text<PlayerFilterMaxBirthTimestampTextBinding>();
  // Height and weight use two templates in a row. The unit template formats one bound, then the
  // range template joins the two results: 73 inches become "6 ft 1 in" (6 × 12 + 1), 74 become "6
  // ft 2 in", and together they read "6 ft 1 in to 6 ft 2 in".
  auto heightStatusBinding = Status<PlayerFilterHeightStatusTextBinding>();
  heightStatusBinding->_heightLocalizedString = Localized::Text("Filter_Height");
  auto heightStatus = Text(heightStatusBinding);
  auto weightStatusBinding = Status<PlayerFilterWeightStatusTextBinding>();
  weightStatusBinding->_weightLocalizedString = Localized::Text("Filter_Weight");
  auto weightStatus = Text(weightStatusBinding);
  auto minWeight = Text<PlayerFilterMinWeightTextBinding>();
  auto maxWeight = Text<PlayerFilterMaxWeightTextBinding>();
  auto minHeight = Text<PlayerFilterMinHeightTextBinding>();
  auto minRating = Text<PlayerFilterMinRatingTextBinding>();
  auto minPrice = Text<PlayerFilterMinPriceTextBinding>();
  auto maxPrice = Text<PlayerFilterMaxPriceTextBinding>();
  auto offense = Text<PlayerFilterOffensePositionTextBinding>();
  auto defense = Text<PlayerFilterDefensePositionTextBinding>();
  auto special = Text<PlayerFilterSpecialPositionTextBinding>();
  auto rarity = Text<PlayerFilterRarityTextBinding>();
  auto city = Text<PlayerFilterCityTextBinding>();
  auto nameStatus = Text(Status<PlayerFilterNameStatusTextBinding>("Filter_One"));
  auto sprite = std::make_shared<PlayerFilterRatingSpriteBinding>();
  sprite->_placeholder = Engine::Sprite::Create({.name = "placeholder"});
  auto image = Add<PlayerFilterSpriteBindingWrapper, Orvex::UI::UIImageView>(sprite);
  Wake();
  ASSERT_EQ(sprite->_playerRarityDefinitionCollection, rarities) << "injected when the view wakes";

  // Ten days past a birthday, so the whole years do not depend on the hour.
  const auto born = [](int years) {
    // The extra ten days put the birthday safely in the past, so the age in whole years is exactly
    // the number passed in. A timestamp right on the birthday could fall on either side, depending
    // on the moment of the check.
    return Orvex::Core::DateTimeExtension::ConvertToTimestamp(Engine::DeviceClock::UtcNow().AddYears(-years).AddDays(-10));
  };
  auto filter = std::make_shared<PlayerFilterViewModel>();
  // An earlier birth means a higher age, so the bounds cross over: the minimum timestamp belongs
  // to the 30-year-old and the maximum to the 25-year-old. The status text turns them round again
  // and shows "25 to 30", while the single bound texts keep the field's own side.
  filter->minBirthTimestamp = born(30);
  filter->maxBirthTimestamp = born(25);
  filter->minHeight = 73;
  filter->maxHeight = 74;
  filter->maxWeight = 230;
  filter->minPrimaryRating = 75;
  filter->maxPrimaryRating = 84;
  filter->minPrice = 1234567;
  filter->positions = Of({Position::QB, Position::WR, Position::DT});
  filter->rarities = Ints({2});
  // A present but empty city list gives an empty text, in contrast to the rarity list, which holds
  // one entry and gives "Yes".
  filter->baseFranchiseIds = Ints({});
  // The old text proves that binding an unset bound actively clears the view and does not merely
  // skip it.
  minWeight->SetText("old");
  view->Bind(filter);
  const struct {
    const char* what;
    std::shared_ptr<UITextView> text;
    const char* expected;
  } cases[] = {
      {"ages youngest first", ageStatus, "25 to 30"},
      {"the minimum shows the oldest age", minAge, "30"},
      {"the maximum the youngest", maxAge, "25"},
      {"height in feet and inches", heightStatus, "6 ft 1 in to 6 ft 2 in"},
      {"a weight needs both bounds", weightStatus, "Any"},
      {"an unset minimum weight is empty", minWeight, ""},
      {"the maximum weight", maxWeight, "230"},
      {"height bound in inches", minHeight, "73"},
      {"rating bound", minRating, "75"},
      {"price bound grouped after the icon", minPrice, "<sprite name=SC> 1,234,567"},
      {"an unset price bound is empty", maxPrice, ""},
      {"offense of QB, WR, DT", offense, "2"},
      {"defense", defense, "1"},
      {"special", special, "0"},
      {"rarities present", rarity, "Yes"},
      {"cities present but empty", city, ""},
      {"no player chosen", nameStatus, "Any"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text->text(), c.expected) << c.what;
  // The lookup needs both bounds to equal a rarity's range. Moving just the maximum from 84 to 85
  // below is enough to lose the match, even though the whole gold range still lies inside 75 to
  // 85.
  EXPECT_EQ(image->sprite()->name(), "gold_preview") << "exactly the Normal range 75..84";

  filter->maxPrimaryRating = 85;
  filter->positions = nullptr;
  filter->userPlayer = Owned(4, "Zed Allen");
  view->Bind(filter);
  EXPECT_EQ(image->sprite()->name(), "placeholder") << "75..85 is no rarity's range";
  EXPECT_EQ(offense->text(), "0") << "no position list counts none";
  EXPECT_EQ(nameStatus->text(), "Zed Allen");
  // The maximum returns to 84, the value that matched before, so the missing minimum is the sole
  // reason for the placeholder.
  filter->minPrimaryRating.reset();
  filter->maxPrimaryRating = 84;
  view->Bind(filter);
  EXPECT_EQ(image->sprite()->name(), "placeholder") << "a rating without both bounds";
}

// The text has three forms: "Any" without a complete sub-rating, abbreviation and bounds for one
// complete sub-rating with one position, and otherwise a count. The reason component shows why
// sub-ratings are locked and is changed only when there is such a reason.
TEST_F(FilterBindingTest, SubRatingTextsAndTheLockedReason) {
  auto status = Status<PlayerFilterSubRatingStatusTextBinding>("Filter_Count");
  status->_singleSubRatingLocalizedString = Localized::Text("Filter_Single");
  // One collection for each sub-rating, each indexed by the position's number, so the 15 slots
  // must reach past the highest position value used. Only slot CB of the second collection is
  // filled, so "TKL" can appear only if both the sub-rating index and the position index are
  // right.
  status->_ratingsPlayerLocalizedRatingTitleCollection.resize(3);
  for (auto& slot : status->_ratingsPlayerLocalizedRatingTitleCollection) {
    slot = std::make_shared<PlayerLocalizedRatingTitleCollection>();
    slot->localizedRatingDefinition.resize(15);
  }
  status->_ratingsPlayerLocalizedRatingTitleCollection[1]->localizedRatingDefinition[static_cast<int>(Position::CB)].abbreviation =
      Localized::Text("Filter_Tackle");
  auto text = Text(status);
  auto reasonBinding = std::make_shared<PlayerFilterSubRatingDisabledLocalizedString>();
  reasonBinding->_playerSelectedLocalizedString = Localized::Text("Filter_Chosen");
  reasonBinding->_singlePositionLocalizedString = Localized::Text("Filter_OnePosition");
  auto reason = Add<PlayerFilterLocalizedTextBindingWrapper, Orvex::UI::LocalizeStringEvent>(reasonBinding);
  Wake();

  auto filter = std::make_shared<PlayerFilterViewModel>();
  filter->positions = Of({Position::CB});
  filter->minSubRatingTwo = 60;
  filter->maxSubRatingTwo = 80;
  // A half-open range is ignored by this text, although the counter in the test above counts a
  // sub-rating with one bound. With this bound counted, the first expected text would be "2 set".
  filter->minSubRatingOne = 40;  // one bound only: not set
  // Starts from a reason that the binding itself cannot produce, so the check after the bind shows
  // that an unlocked filter leaves the component untouched.
  reason->SetStringReference(Localized::Text("Filter_Busy"));
  view->Bind(filter);
  EXPECT_EQ(text->text(), "TKL 60-80") << "CB's second abbreviation with the bounds";
  EXPECT_EQ(reason->StringReference().TableEntryReference(), "Filter_Busy") << "one position: left as it was";

  filter->minSubRatingThree = 10;
  filter->maxSubRatingThree = 20;
  view->Bind(filter);
  EXPECT_EQ(text->text(), "2 set");

  filter->positions = Of({Position::CB, Position::S});
  // Removing one bound makes the third sub-rating incomplete, which leaves only the second. Two
  // positions have no common abbreviation to show, so the text falls back to the count form even
  // for a single range.
  filter->minSubRatingThree.reset();
  view->Bind(filter);
  EXPECT_EQ(text->text(), "1 set") << "one set with two positions is the count";
  EXPECT_EQ(reason->StringReference().TableEntryReference(), "Filter_OnePosition");
  // The two positions are still in the filter, so both reasons apply at this point and the check
  // shows which one wins.
  filter->userPlayer = Owned(2);
  view->Bind(filter);
  EXPECT_EQ(reason->StringReference().TableEntryReference(), "Filter_Chosen") << "the chosen player comes first";
  view->Bind(std::make_shared<PlayerFilterViewModel>());
  EXPECT_EQ(text->text(), "Any");
}

// ---- Property screens ---------------------------------------------------------------------------

class FilterScreenTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  // Starts the navigation with a plain Grid screen at the bottom, so a closed property screen
  // leaves a known stack. The frames let that first presentation finish before a test adds another
  // screen.
  FilterScreenTest() {
    Start();
    stack->Add(Orvex::Presentation::Testing::MakeScreen("Grid"), false,
               Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
  }
  // Runs before the fixture's members and its base are torn down, so the screens go away while the
  // localization and the navigation still exist.
  ~FilterScreenTest() override {
    for (auto& object : objects) Engine::DestroyImmediate(object.get());
  }
  // Root objects are recorded so that the destructor can destroy them, even when the screen has
  // already left the stack.
  std::shared_ptr<Engine::GameObject> Asleep(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto object = Ui(name, parent);
    object->SetActive(false);
    if (!parent) objects.push_back(object);
    return object;
  }
  // Adds a child with one component and returns only the component. The views below take raw
  // pointers to such parts, which stay valid as long as the parent object lives.
  template <class T>
  std::shared_ptr<T> Part(Engine::GameObject& parent, const std::string& name) {
    auto object = Ui(name, &parent);
    return object->AddComponent<T>();
  }
  // The view with its two buttons and its controller, not yet awake.
  template <class TController>
  std::shared_ptr<TController> Screen(const std::string& name) {
    auto object = Asleep(name);
    auto view = object->template AddComponent<typename decltype(std::declval<TController>().view)::element_type>();
    apply = Part<Orvex::UI::UIButton>(*object, "Apply");
    clear = Part<Orvex::UI::UIButton>(*object, "Clear");
    view->applyButton = apply.get();
    view->clearButton = clear.get();
    auto controller = object->template AddComponent<TController>();
    controller->view = view;
    return controller;
  }
  // Wakes the screen with {"filter": filter} and puts it on the stack.
  template <class TController>
  void Open(const std::shared_ptr<TController>& controller, PlayerFilterViewModelPtr filter) {
    auto route = std::make_shared<Orvex::Core::Dictionary>();
    route->Set(PlayerFilterRouteKeys::kFilter, Orvex::Core::Value(std::move(filter)));
    controller->SetContext(route);
    controller->GetGameObject()->SetActive(true);
    stack->Add(controller, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(4);
  }
  // A whole-number slider with presets, on a ranged view.
  template <class TView>
  std::shared_ptr<Orvex::View::Elements::UIRangeSlider> Ranged(TView& view, float min, float max,
                                                                std::vector<std::pair<float, float>> presets) {
    auto* object = view.GetGameObject();
    auto range = Part<Orvex::View::Elements::UIRangeSlider>(*object, "Slider");
    range->SetWholeNumbers(true);
    range->SetMinValue(min);
    range->SetMaxValue(max);
    range->SetValueWithoutNotify(min, max);
    view.slider = range.get();
    low = Part<UITextView>(*object, "Low");
    high = Part<UITextView>(*object, "High");
    view._minValueTextView = low.get();
    view._maxValueTextView = high.get();
    presetButtons.clear();
    for (const auto& [a, b] : presets) {
      auto buttonObject = Ui("Preset", object);
      auto button = buttonObject->template AddComponent<PlayerFilterRangeButton>();
      button->canvasGroup = buttonObject->template AddComponent<Engine::CanvasGroup>().get();
      auto text = Part<UITextView>(*buttonObject, "Range");
      button->_rangeTextView = text.get();
      button->_rangeTemplateLocalizedString = Localized::Text("Filter_Preset");
      // Buttons, minimums and maximums are parallel lists: entry i of each describes preset i, so
      // the three must grow together.
      view._buttons.push_back(button.get());
      view._minValues.push_back(a);
      view._maxValues.push_back(b);
      presetButtons.push_back(button);
    }
    return range;
  }
  // Reads the brightness of a preset of the most recently prepared view: 1.0 when lit and 0.35
  // when dimmed.
  float Alpha(std::size_t preset) const { return presetButtons[preset]->canvasGroup.get()->alpha(); }

  Localized localized;
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  std::shared_ptr<Orvex::UI::UIButton> apply, clear;
  std::shared_ptr<UITextView> low, high;
  std::vector<std::shared_ptr<PlayerFilterRangeButton>> presetButtons;
};

using Lines = Orvex::Presentation::Testing::Lines;

// Follows one filter through two price screens in turn. The edit lives in the view as text and
// parsed values; apply copies the readable ones into the filter and closes, while clear works on
// the filter directly and keeps the screen open.
TEST_F(FilterScreenTest, ThePriceScreenKeepsItsEditApartUntilApplyAndOnlyClearRemovesABound) {
  auto screen = Screen<PlayerFilterPriceViewController>("Price");
  auto minInput = Part<Orvex::UI::BaseInputView>(*screen->GetGameObject(), "Min");
  auto maxInput = Part<Orvex::UI::BaseInputView>(*screen->GetGameObject(), "Max");
  screen->view->_minPriceInput = minInput.get();
  screen->view->_maxPriceInput = maxInput.get();
  auto filter = std::make_shared<PlayerFilterViewModel>();
  filter->maxPrice = 900;
  // The rating is there as a bystander, so that the check after clear can show that other
  // properties are left alone.
  filter->minPrimaryRating = 70;
  filter->maxPrimaryRating = 80;
  Open(screen, filter);
  ASSERT_EQ(Names(), (Lines{"Grid", "Price"}));
  EXPECT_EQ(screen->filter(), filter) << "the very object of the context";
  EXPECT_EQ(minInput->text(), "");
  EXPECT_EQ(maxInput->text(), "900");

  minInput->SetText("2,500");
  EXPECT_FALSE(filter->minPrice) << "nothing reaches the filter before apply";
  maxInput->SetText("12abc");
  EXPECT_EQ(screen->view->data().max, std::nullopt) << "a text that does not read is no value";
  maxInput->SetText("99999999999999999999");
  EXPECT_EQ(screen->view->data().max, std::nullopt) << "nor one out of range";
  // With the maximum emptied, the view holds no maximum while the filter still has 900. Applying
  // now shows that a missing value means "no change" and not "remove", and so removing a price
  // bound takes the clear button.
  maxInput->SetText("");
  apply->onClick.Raise();
  EXPECT_EQ(filter->minPrice, 2500);
  EXPECT_EQ(filter->maxPrice, 900) << "an emptied input leaves its bound";
  engine.RunFrames(6);
  EXPECT_EQ(Names(), (Lines{"Grid"})) << "apply closes the screen";

  auto again = Screen<PlayerFilterPriceViewController>("Price");
  auto minAgain = Part<Orvex::UI::BaseInputView>(*again->GetGameObject(), "Min");
  auto maxAgain = Part<Orvex::UI::BaseInputView>(*again->GetGameObject(), "Max");
  again->view->_minPriceInput = minAgain.get();
  again->view->_maxPriceInput = maxAgain.get();
  Open(again, filter);
  EXPECT_EQ(minAgain->text(), "2500") << "digits without grouping";
  clear->onClick.Raise();
  EXPECT_FALSE(filter->minPrice);
  EXPECT_FALSE(filter->maxPrice) << "clear removes both bounds at once";
  EXPECT_EQ(filter->minPrimaryRating, 70) << "and only the price";
  EXPECT_EQ(maxAgain->text(), "");
  engine.RunFrames(6);
  EXPECT_EQ(Names(), (Lines{"Grid", "Price"})) << "clear stays on the screen";
  // Surrounding spaces, grouping and zero decimals are accepted together: the text reads as 1000.
  // The maximum input was emptied by clear and its bound is already gone, so apply leaves it
  // unset.
  minAgain->SetText(" 1,000.00 ");
  apply->onClick.Raise();
  EXPECT_EQ(filter->minPrice, 1000);
  EXPECT_FALSE(filter->maxPrice);
}

TEST_F(FilterScreenTest, PriceTextsReadAsTheCulturesWholeNumbersOrNoValue) {
  // The current culture decides what the separators mean. "1,500" is 1500 in en-US, but in de-DE
  // the comma marks decimals, so it reads as 1.5 and yields no value; "1,00" there is exactly 1
  // and is accepted. Negative numbers parse. 9223372036854775808 is one more than the largest
  // 64-bit signed value and so yields nothing.
  const struct {
    const char* culture;
    const char* text;
    std::optional<std::int64_t> expected;
  } cases[] = {
      {"en-US", "", std::nullopt},          {"en-US", "1,500", 1500},           {"en-US", "-42", -42},
      {"en-US", "7.50", std::nullopt},      {"en-US", "abc", std::nullopt},     {"en-US", "9223372036854775808", std::nullopt},
      {"de-DE", "1.500", 1500},             {"de-DE", "1,00", 1},               {"de-DE", "1,500", std::nullopt},
  };
  for (const auto& c : cases) {
    // Overrides the fixture's en-US for one case and restores it at the end of the loop body, so
    // the cases do not affect each other.
    Engine::ScopedCulture scoped{Engine::Culture(c.culture)};
    EXPECT_EQ(PlayerFilterPriceText::Parse(c.text), c.expected) << c.culture << " \"" << c.text << "\"";
  }
}

TEST_F(FilterScreenTest, PresetsLightUpWhereTheyMeetTheSliderAndMoveTheHandlesInAnOrderThatReachesThem) {
  auto screen = Screen<PlayerFilterRatingViewController>("Rating");
  auto range = Ranged(*screen->view, 40, 99, {{50, 59}, {60, 69}, {70, 79}, {80, 99}});
  auto filter = std::make_shared<PlayerFilterViewModel>();
  filter->minPrimaryRating = 62;
  filter->maxPrimaryRating = 71;
  filter->maxPrice = 5;
  Open(screen, filter);
  EXPECT_EQ(presetButtons[3]->_rangeTextView.get()->text(), "80-99") << "each preset shows its range";
  EXPECT_EQ(low->text(), "62");
  EXPECT_EQ(high->text(), "71");
  // A preset is lit when its range overlaps the slider's, not only when it equals it. The slider
  // stands at 62 to 71, which touches 60 to 69 and 70 to 79 but misses 50 to 59 and 80 to 99.
  const float alphas[] = {0.35f, 1.0f, 1.0f, 0.35f};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Alpha(i), alphas[i]) << "preset " << i;

  // Places both handles below the last preset, which makes the order of the next move matter.
  // Moving the low handle first would mean taking it to 80, past a high handle that still stands
  // at 55.
  range->SetLowValue(50);
  range->SetHighValue(55);
  EXPECT_EQ(screen->view->data(), (PlayerFilterRange<std::int32_t>{50, 55})) << "every slider move is stored";
  presetButtons[3]->onClick.Raise();
  EXPECT_FLOAT_EQ(range->lowValue(), 80);
  EXPECT_FLOAT_EQ(range->highValue(), 99) << "the high handle moved first, so both reached the preset";
  EXPECT_EQ(screen->view->data(), (PlayerFilterRange<std::int32_t>{80, 99}));
  EXPECT_EQ(high->text(), "99");
  EXPECT_FLOAT_EQ(Alpha(3), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(0), 0.35f);

  clear->onClick.Raise();
  EXPECT_FALSE(filter->minPrimaryRating);
  EXPECT_EQ(filter->maxPrice, 5) << "clear resets only the rating";
  EXPECT_FLOAT_EQ(range->lowValue(), 40) << "shown at the full range";
  EXPECT_FLOAT_EQ(range->highValue(), 99);
  // Sets the handles to the preset without telling the view, whose data stays unset after clear.
  // Clicking the preset then moves no handle, no change is reported and nothing is stored, so the
  // apply below has nothing to write.
  range->SetValueWithoutNotify(80, 99);
  presetButtons[3]->onClick.Raise();
  EXPECT_EQ(screen->view->data(), (PlayerFilterRange<std::int32_t>{})) << "a preset equal to the range changes nothing";
  apply->onClick.Raise();
  EXPECT_FALSE(filter->minPrimaryRating);
  EXPECT_FALSE(filter->maxPrimaryRating) << "the unset property stays unset";
}

// The slider's listener and the presets' click handlers have separate lifetimes. After
// RemoveListeners a handle move no longer reaches the view's data, yet a preset click still sets
// the handles and the brightness.
TEST_F(FilterScreenTest, PresetClicksOutliveTheViewsListenersButTheSliderDoesNot) {
  auto screen = Screen<PlayerFilterWeightViewController>("Weight");
  screen->view->_weightLocalizedString = Localized::Text("Filter_Weight");
  auto range = Ranged(*screen->view, 150, 350, {{200, 250}});
  Open(screen, std::make_shared<PlayerFilterViewModel>());
  // The filter is empty, so the low text shows the slider's own minimum, passed through the weight
  // template.
  EXPECT_EQ(low->text(), "150 lbs");
  screen->view->RemoveListeners();
  range->SetLowValue(160);
  EXPECT_EQ(screen->view->data(), (PlayerFilterRange<std::int32_t>{})) << "the slider is no longer heard";
  presetButtons[0]->onClick.Raise();
  EXPECT_FLOAT_EQ(range->lowValue(), 200) << "the preset still moves the slider";
  EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
}

TEST_F(FilterScreenTest, AgesAreStoredAsBirthTimestampsOnTheServerClockAndHeightsReadInFeetAndInches) {
  auto age = Screen<PlayerFilterAgeViewController>("Age");
  auto range = Ranged(*age->view, 18, 45, {});
  auto filter = std::make_shared<PlayerFilterViewModel>();
  Open(age, filter);
  EXPECT_EQ(low->text(), "18");
  // The handles are moved inwards, low first and then high, so neither has to cross the other on
  // its way from 18 to 45.
  range->SetLowValue(22);
  range->SetHighValue(27);
  apply->onClick.Raise();
  // Read after apply, so it lies slightly later than the time the screen used. The tolerance of 5
  // in the checks absorbs that gap. The chosen ages cross over when stored: 27 gives the minimum
  // timestamp and 22 the maximum.
  const Engine::DateTime now = Orvex::Core::ServerDateTime::UtcNow();
  ASSERT_TRUE(filter->minBirthTimestamp && filter->maxBirthTimestamp);
  EXPECT_NEAR(static_cast<double>(*filter->minBirthTimestamp),
              static_cast<double>(Orvex::Core::DateTimeExtension::ConvertToTimestamp(now.AddYears(-27))), 5.0)
      << "the oldest age is the earliest birth";
  EXPECT_NEAR(static_cast<double>(*filter->maxBirthTimestamp),
              static_cast<double>(Orvex::Core::DateTimeExtension::ConvertToTimestamp(now.AddYears(-22))), 5.0);

  auto again = Screen<PlayerFilterAgeViewController>("Age");
  auto againRange = Ranged(*again->view, 18, 45, {});
  Open(again, filter);
  // A birth exactly that many years ago can read one year off by the local clock; never more.
  EXPECT_NEAR(againRange->lowValue(), 22, 1);
  EXPECT_NEAR(againRange->highValue(), 27, 1);
  // Exact halves are the values where rounding modes differ. Rounding half up would turn 22.5 into
  // 23, while 23.5 gives 24 under both modes.
  EXPECT_EQ(again->view->FormatValue(22.5f), "22") << "halves to even";
  EXPECT_EQ(again->view->FormatValue(23.5f), "24");

  auto height = Screen<PlayerFilterHeightViewController>("Height");
  height->view->_heightLocalizedString = Localized::Text("Filter_Height");
  Ranged(*height->view, 66, 84, {});
  auto tall = std::make_shared<PlayerFilterViewModel>();
  // 73 inches are 6 × 12 + 1 and 80 inches are 6 × 12 + 8, so both texts show 6 feet with a
  // different remainder.
  tall->minHeight = 73;
  tall->maxHeight = 80;
  Open(height, tall);
  EXPECT_EQ(low->text(), "6 ft 1 in");
  EXPECT_EQ(high->text(), "6 ft 8 in");
}

// One slider serves three tabs: on a tab change the view loads the range kept for that tab. The
// test opens on a preset bound, edits another tab, applies, and then opens a second screen on the
// resulting filter to check the starting tab and clear.
TEST_F(FilterScreenTest, TheSubRatingScreenEditsEachTabAndWritesOnlyNarrowedRanges) {
  auto screen = Screen<PlayerFilterRatingSubViewController>("Sub");
  auto* object = screen->GetGameObject();
  auto tabs = Part<Orvex::UI::UITabBar>(*object, "Tabs");
  std::vector<std::shared_ptr<Orvex::UI::BaseTabBarButton>> buttons;
  std::vector<std::shared_ptr<Orvex::UI::LocalizeStringEvent>> titles;
  for (int i = 0; i < 3; ++i) {
    buttons.push_back(Part<Orvex::UI::BaseTabBarButton>(*object, "Tab" + std::to_string(i)));
    titles.push_back(Part<Orvex::UI::LocalizeStringEvent>(*buttons.back()->GetGameObject(), "Title"));
    buttons.back()->_titleLocalizeStringEvent = titles.back().get();
    tabs->_tabButtons.push_back(buttons.back().get());
  }
  // Switched off so that the tab checked after opening is the one the view picked from the filter,
  // and not a choice the bar made on waking.
  tabs->_setSelectedTabOnAwake = false;
  screen->view->_tabBarView = tabs.get();
  screen->view->_tabTitleTemplateLocalizedString = Localized::Text("Filter_Tab");
  for (int i = 0; i < 3; ++i) {
    // Inside this loop titles is a rating title collection and hides the outer vector of title
    // components. One collection is needed per tab, and just the CB slot is filled because the
    // filter's single position is CB.
    auto titles = std::make_shared<PlayerLocalizedRatingTitleCollection>();
    titles->localizedRatingDefinition.resize(15);
    auto& cb = titles->localizedRatingDefinition[static_cast<int>(Position::CB)];
    cb.title = Localized::Text("Filter_Tackling");
    cb.abbreviation = Localized::Text("Filter_Tackle");
    screen->view->_ratingsPlayerLocalizedRatingTitleCollection.push_back(titles);
  }
  auto range = Ranged(*screen->view, 0, 99, {});
  auto filter = std::make_shared<PlayerFilterViewModel>();
  filter->positions = Of({Position::CB});
  filter->minSubRatingThree = 0;
  filter->maxSubRatingThree = 99;  // the full range: no filter once applied
  filter->minPrimaryRating = 70;
  filter->maxPrimaryRating = 80;
  Open(screen, filter);
  EXPECT_EQ(screen->view->currentTab(), PlayerFilterRangedRatingSubView::Tab::SubRatingThree) << "the first tab with a bound";
  for (const auto& title : titles)
    EXPECT_EQ(title->StringReference().GetLocalizedString(), "Tackling (TKL)") << "the template over CB's title and abbreviation";

  tabs->SetSelectedTab(1, true);
  EXPECT_EQ(screen->view->currentTab(), PlayerFilterRangedRatingSubView::Tab::SubRatingTwo);
  EXPECT_FLOAT_EQ(range->lowValue(), 0) << "an unset tab shows the full range";
  // Narrows the second tab only. Going to the first tab and back must bring back 40, and the visit
  // to the first tab, where the slider shows 0 to 99, must not turn into a bound.
  range->SetLowValue(40);
  range->SetHighValue(70);
  tabs->SetSelectedTab(0, true);
  EXPECT_FLOAT_EQ(range->lowValue(), 0);
  tabs->SetSelectedTab(1, true);
  EXPECT_FLOAT_EQ(range->lowValue(), 40) << "each tab keeps its own range";
  // Writes all three tabs, not just the one on display. The second is stored as 40 to 70, the
  // first was never narrowed and stays unset, and the third loses the 0 to 99 it came with because
  // it spans the whole slider.
  apply->onClick.Raise();
  EXPECT_EQ(filter->minSubRatingTwo, 40);
  EXPECT_EQ(filter->maxSubRatingTwo, 70);
  EXPECT_FALSE(filter->minSubRatingOne);
  EXPECT_FALSE(filter->minSubRatingThree) << "a range over the whole slider is no filter";
  EXPECT_FALSE(filter->maxSubRatingThree);

  auto again = Screen<PlayerFilterRatingSubViewController>("Sub");
  auto againTabs = Part<Orvex::UI::UITabBar>(*again->GetGameObject(), "Tabs");
  againTabs->_setSelectedTabOnAwake = false;
  for (int i = 0; i < 3; ++i)
    againTabs->_tabButtons.push_back(Part<Orvex::UI::BaseTabBarButton>(*again->GetGameObject(), "Tab" + std::to_string(i)).get());
  again->view->_tabBarView = againTabs.get();
  auto againRange = Ranged(*again->view, 0, 99, {});
  Open(again, filter);
  // The filter now has bounds for the second sub-rating alone, so the search for the first tab
  // with a bound ends there, where the first screen started on the third.
  EXPECT_EQ(again->view->currentTab(), PlayerFilterRangedRatingSubView::Tab::SubRatingTwo);
  clear->onClick.Raise();
  EXPECT_EQ(again->view->currentTab(), PlayerFilterRangedRatingSubView::Tab::SubRatingOne) << "clear selects the first tab";
  EXPECT_FLOAT_EQ(againRange->lowValue(), 0);
  EXPECT_FLOAT_EQ(againRange->highValue(), 99) << "at the full range";
  EXPECT_FALSE(filter->minSubRatingTwo);
  EXPECT_EQ(filter->minPrimaryRating, 70) << "and leaves the other properties";
}

// ---- Sorting ------------------------------------------------------------------------------------

std::vector<std::int64_t> Ids(const PlayerSortDescriptorBase::ListPtr& list) {
  std::vector<std::int64_t> ids;
  for (const auto& player : *list) ids.push_back(player->id);
  return ids;
}

// Runs each rule in both directions on the same four players. Their ratings contain ties on
// purpose, since a tie is where a stable sort differs from a reversed one.
TEST(PlayerSortTest, EveryRuleIsAStableSortOnOneKey) {
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  // The names need a real collation: by bytes the order would be Bo, Zed, adam, Émile, because
  // capitals precede small letters and É lies outside ASCII. The en-US order expected below is
  // adam, Bo, Émile, Zed.
  auto list = std::make_shared<PlayerSortDescriptorBase::List>(PlayerSortDescriptorBase::List{
      Owned(1, "Zed", Position::DT, {80, 10, 70, 1}), Owned(2, "adam", Position::S, {70, 30, 70, 3}),
      Owned(3, "Émile", Position::DE, {80, 20, 60, 2}), Owned(4, "Bo", Position::QB, {70, 40, 50, 4})});
  const auto before = Ids(list);
  // Primary ratings are 80, 70, 80, 70 for ids 1 to 4. Ascending gives 2, 4, 1, 3 and descending
  // 1, 3, 2, 4; simply reversing the ascending result would give 3, 1, 4, 2 and swap equal
  // players. The two fixed rules expect the same order in both columns, because they ignore the
  // direction passed to Sort.
  const struct {
    const char* what;
    std::shared_ptr<PlayerSortDescriptorBase> rule;
    std::vector<std::int64_t> ascending;
    std::vector<std::int64_t> descending;
  } cases[] = {
      {"name by the locale's collation", std::make_shared<PlayerNameSortDescriptor>(), {2, 4, 3, 1}, {1, 3, 4, 2}},
      {"position by number: QB 1, S 10, DT 11, DE 12", std::make_shared<PlayerPositionSortDescriptor>(), {4, 2, 1, 3}, {3, 1, 2, 4}},
      {"equal ratings keep their order both ways", std::make_shared<PlayerPrimaryRatingSortDescriptor>(), {2, 4, 1, 3}, {1, 3, 2, 4}},
      {"fixed ascending", std::make_shared<PlayerPrimaryRatingAscendingSortDescriptor>(), {2, 4, 1, 3}, {2, 4, 1, 3}},
      {"fixed descending", std::make_shared<PlayerPrimaryRatingDescendingSortDescriptor>(), {1, 3, 2, 4}, {1, 3, 2, 4}},
      {"rating 1", std::make_shared<PlayerRating1SortDescriptor>(), {1, 3, 2, 4}, {4, 2, 3, 1}},
      {"rating 2 with a tie", std::make_shared<PlayerRating2SortDescriptor>(), {4, 3, 1, 2}, {1, 2, 3, 4}},
      {"rating 3", std::make_shared<PlayerRating3SortDescriptor>(), {1, 3, 2, 4}, {4, 2, 3, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ids(c.rule->Sort(list, true)), c.ascending) << c.what;
    EXPECT_EQ(Ids(c.rule->Sort(list, false)), c.descending) << c.what;
    // Checked after both calls, so a rule that sorted the given list in place would fail here, and
    // would also have disturbed the input order that the following rules rely on for their ties.
    EXPECT_EQ(Ids(list), before) << c.what << ": the given list is left as it was";
    EXPECT_TRUE(c.rule->Sort(std::make_shared<PlayerSortDescriptorBase::List>(), true)->empty()) << c.what;
  }
}

// ---- Training selection and row count -----------------------------------------------------------

class CountedGrid final : public UI::PlayerCardCollectionView {
 public:
  using PlayerCardCollectionView::_cells;
  using PlayerCardCollectionView::_layout;
};

class PlayerTrainingSelectTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  // The container is emptied first so that nothing registered earlier is resolved by mistake, and
  // the preference wrapper is registered before any grid is created. The two templates hang under
  // the base fixture's template object and are handed to a grid later.
  PlayerTrainingSelectTest() {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Orvex::Core::DependencyContainer::Instance().Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    cardTemplate = Ui("Card", templates.get())->AddComponent<UI::PlayerCardCollectionViewCell>();
    headerTemplate = Ui("CardHeader", templates.get())->AddComponent<UI::PlayerCardCollectionViewHeader>();
  }
  ~PlayerTrainingSelectTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  Localized localized;
  std::shared_ptr<UI::PlayerCardCollectionViewCell> cardTemplate;
  std::shared_ptr<UI::PlayerCardCollectionViewHeader> headerTemplate;
};

TEST_F(PlayerTrainingSelectTest, AnExcludedCardShowsItsFirstReasonAndTheOthersNone) {
  auto trainingObject = Ui("Training", canvas.get());
  // The view sleeps until its scroll view is assigned, so that it wakes fully connected.
  trainingObject->SetActive(false);
  auto training = trainingObject->AddComponent<UI::PlayerCardTrainingSelectCollectionView>();
  training->scrollView = scroll.get();
  trainingObject->SetActive(true);
  auto busy = Owned(7), free = Owned(8);
  // Player 7 is listed twice with different reasons and player 9 belongs to none of the items.
  // This checks in one list that the earliest entry wins and that exclusions of other players have
  // no effect on player 8.
  training->SetExcludedPlayers(std::make_shared<UI::ExcludedPlayerList>(UI::ExcludedPlayerList{
      {7, Localized::Text("Filter_Busy")}, {9, Localized::Text("Filter_Chosen")}, {7, Localized::Text("Filter_Injured")}}));
  // One item for each situation: an excluded player, a permitted one and a cell without a player.
  // The empty cell must be handled by every query without a player to look at, and it counts as
  // not disabled.
  const UI::LineupCellItem busyItem{busy, false, 0}, freeItem{free, true, 2}, emptyItem{nullptr, false, 0};
  EXPECT_TRUE(training->IsDisabled(busyItem));
  EXPECT_EQ(training->GetDisabledReason(busyItem).TableEntryReference(), "Filter_Busy") << "the first exclusion's reason";
  EXPECT_FALSE(training->IsDisabled(freeItem));
  EXPECT_TRUE(training->GetDisabledReason(freeItem).IsEmpty());
  EXPECT_FALSE(training->IsDisabled(emptyItem));
  // GetById returns a predicate. The item tested here holds a different object and different state
  // values, so the match can rest only on the id 7.
  EXPECT_TRUE(training->GetById(busyItem)(UI::LineupCellItem{Owned(7), true, 5})) << "the same player in another state";
  EXPECT_TRUE(training->GetById(8)(freeItem));
  EXPECT_FALSE(training->GetById(busyItem)(freeItem));
  EXPECT_FALSE(training->GetById(emptyItem)(emptyItem)) << "no player matches nothing";
  // The grid groups by position and filters by location, and both are read from the player inside
  // the item, not from the item's other fields.
  EXPECT_EQ(training->GetKey(UI::LineupCellItem{Owned(3, "", Position::CB), false, 0}), Position::CB);
  EXPECT_EQ(training->GetLocation(freeItem), UserPlayer::Location::Roster);
}

TEST_F(PlayerTrainingSelectTest, TheCountTextCountsEveryActiveRow) {
  // Prepares the grid asleep with its layout and two templates, one for player cards and one for
  // section headers, and wakes it once everything is assigned.
  auto gridObject = Ui("Grid", canvas.get());
  gridObject->SetActive(false);
  auto grid = gridObject->AddComponent<CountedGrid>();
  grid->scrollView = scroll.get();
  grid->_layout = VerticalLayout();
  grid->_cells.push_back({.template_ = cardTemplate, .initialBufferCapacity = 4});
  grid->_cells.push_back({.template_ = headerTemplate, .initialBufferCapacity = 4});
  gridObject->SetActive(true);
  auto countObject = Ui("Count", canvas.get());
  countObject->SetActive(false);
  auto count = countObject->AddComponent<UI::PlayerCollectionViewCountComponent>();
  auto text = Ui("Text", countObject.get())->AddComponent<UITextView>();
  count->_textView = text.get();
  // The count component needs its text, grid and template before it wakes, and the grid is already
  // awake by then. The data arrive only later, so the text has to follow changes and cannot rely
  // on a single count at the start.
  count->_collectionView = grid.get();
  count->_localizedString = Localized::Text("Filter_Rows");
  countObject->SetActive(true);
  engine.RunFrames(5);

  auto market = Owned(3, "", Position::WR);
  // Moves one player out of the roster, which is where Owned puts everybody, so that the location
  // filter has something to tell apart.
  market->location = UserPlayer::Location::Market;
  using ItemList = UI::PlayerCardCollectionView::ItemList;
  auto data = std::make_shared<UI::PlayerCardCollectionView::DataSource>();
  // Two sections with 2 and 1 players. The expected text is 3; counting the section headers as
  // well would give 5.
  data->Add(Position::QB, std::make_shared<ItemList>(ItemList{Owned(1), Owned(2)}));
  data->Add(Position::WR, std::make_shared<ItemList>(ItemList{market}));
  grid->SetDataSource(data);
  engine.RunFrames(3);
  EXPECT_EQ(text->text(), "3 players") << "rows of every section, headers not counted";
  // Filters out both roster players, which leaves the single market row. The data source itself is
  // not changed, so the new count must come from what the grid currently shows.
  grid->SetLocationFilter(UserPlayer::Location::Market);
  engine.RunFrames(3);
  EXPECT_EQ(text->text(), "1 players") << "only the rows still shown";
  // Writes zero at once, without a frame in between, while the grid still has a visible row.
  count->SetEmptyCount();
  EXPECT_EQ(text->text(), "0 players");
}

}  // namespace
}  // namespace VNT::Players
