// The set-editing property screens of the player filter (positions with their platoon toggles,
// the remotely offered rarities, the cities) and the name search, on a real navigation stack with
// real buttons, toggles, inputs and collection views; the rarity reader over remote text.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/presentation/PlayerViewModelMapper.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/filters/PlayerFilterChoiceViews.h"
#include "game/players/presentation/filters/PlayerFilterNameViews.h"
#include "startup/account/bindings/FranchiseDefinitions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Players {
namespace {

using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Position = Player::Position;
using Property = PlayerFilterViewModel::Property;
using Rarity = Orvex::Content::Rarity;
using State = Orvex::UI::StyleBootstrap::State;
using Lines = Orvex::Presentation::Testing::Lines;

// The optional parent decides the kind of object: with none, the result is a root that the caller
// must keep and destroy; with one, it is a child that goes with that parent. The RectTransform is
// ensured here, so Part, Screen and List can treat the result as a UI element at once.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Each call allocates its own array, so two filters in one test never share a choice. Even an
// empty list gives a non-null pointer, which matters because the filter keeps "no array" and
// "empty array" apart.
PlayerFilterViewModel::List Ints(std::vector<std::int32_t> values) { return std::make_shared<std::vector<std::int32_t>>(std::move(values)); }
// Keeps the order of its arguments and does not sort, so a comparison with the result also checks
// order: Of({K, P}) and Of({P, K}) are different expectations.
std::vector<std::int32_t> Of(std::initializer_list<Position> positions) {
  std::vector<std::int32_t> out;
  for (Position position : positions) out.push_back(static_cast<std::int32_t>(position));
  return out;
}
// The lists here are filled in section 0 only, so the running index equals the row. A test with a
// second section could not use this helper as it is.
IndexPath Row(int row) { return IndexPath{.section = 0, .row = row, .index = row, .type = UICollectionViewCellType::Cell}; }

// The remote configuration: text and bool variables by name, counting the reads of each.
class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  // FindValue hands out addresses of the strings and bools inside these maps. An entry must
  // therefore not be erased while a caller still uses the returned pointer; the tests change the
  // maps only between searches or screens.
  std::map<std::string, std::string> texts;
  std::map<std::string, bool> flags;
  std::map<std::string, int> reads;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    // Counted before the lookup, so asking for a variable that is missing counts as a read too.
    // The name search relies on this to tell "asked and found nothing" from "did not ask".
    ++reads[name];
    // The requested type picks the map. A name that is present only under the other type is
    // answered with null, just like an unknown name.
    if (type == Engine::TypeOf<std::string>())
      if (auto found = texts.find(name); found != texts.end()) return &found->second;
    if (type == Engine::TypeOf<bool>())
      if (auto found = flags.find(name); found != flags.end()) return &found->second;
    return nullptr;
  }
};

// The sprite name and the localization entry are both derived from the name, so a cell can be
// checked by text: "normal" gives the sprite "normal_preview" and the entry "Rarity_normal". The
// fixture adds no Rarity_ entries to the table, so tests compare the entry reference and not a
// translated title.
std::shared_ptr<UI::BasePlayerCardRarityDefinition> RarityDefinition(std::int32_t number, const std::string& name) {
  auto definition = std::make_shared<UI::BasePlayerCardRarityDefinition>();
  definition->identifier = name;
  definition->rarity = static_cast<Rarity>(number);
  definition->smallPreviewCard = Engine::Sprite::Create({.name = name + "_preview"});
  definition->rarityLocalization = Engine::LocalizedString("Generic", "Rarity_" + name);
  return definition;
}

// Definitions of rarities 1, 3 and 22.
class Rarities final : public UI::PlayerRarityDefinitionCollection {
 public:
  // The gaps between the numbers matter: 99 parses as a number yet has no definition here, which
  // is how the tests tell an unparsable piece of text from an unknown rarity.
  Rarities() { _items = {RarityDefinition(1, "normal"), RarityDefinition(3, "halloween"), RarityDefinition(22, "prostars")}; }
};

class Franchises final : public Account::IFranchiseDefinitionCollection {
 public:
  Account::BaseFranchiseDefinitionPtr GetById(std::int32_t id) override {
    // The same bounds as the City_ entries the fixture adds to the table, so each definition
    // handed out has a title: id 3 gives the sprite "city_3" and the text "City 3". Ids 0, 34 or
    // 99 give null.
    if (id < 1 || id > 33) return nullptr;
    // A new definition is built on each call, so two lookups of one id return different pointers.
    // Compare ids or sprite names, not addresses.
    auto definition = std::make_shared<Account::BaseFranchiseDefinition>();
    definition->id = id;
    definition->smallSprite = Engine::Sprite::Create({.name = "city_" + std::to_string(id)});
    definition->localizedName = Engine::LocalizedString("Generic", "City_" + std::to_string(id));
    return definition;
  }
};

// Records each style state a bootstrap applies.
class RecordingStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  // The log is shared with the test, so it can still be read when the style bootstrap has dropped
  // this recorder.
  explicit RecordingStyle(std::shared_ptr<std::vector<State>> applied) : _applied(std::move(applied)) {}
  void ApplyStyles(State state) override { _applied->push_back(state); }

 private:
  std::shared_ptr<std::vector<State>> _applied;
};

// Swaps the bootstrap's style data for a single recorder and returns its log. Only states applied
// after this call are logged, so install it before waking a screen to catch the first styling, or
// later in a test to start from an empty log.
std::shared_ptr<std::vector<State>> Recorded(Orvex::UI::StyleBootstrap& style) {
  auto applied = std::make_shared<std::vector<State>>();
  style._styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{std::make_shared<RecordingStyle>(applied)};
  return applied;
}

class ChoiceScreenTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  // The base fixture and the member initializers have run before this body, so the remote
  // variables already exist when they are registered. The registrations come before Start and
  // before a screen is built, because the code under test finds these services through the
  // container.
  ChoiceScreenTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    // The entries go into the table after the load, since a later Reset or Load would discard
    // them. The city titles and both toggle captions asserted in the tests come from here.
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
    table->AddEntry("Filter_Select", "Select all");
    table->AddEntry("Filter_Deselect", "Deselect all");
    for (int id = 1; id <= 33; ++id) table->AddEntry("City_" + std::to_string(id), "City " + std::to_string(id));
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container and the test share this one object, so a test can change the remote text after
    // construction and the next read sees it.
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    container.RegisterSingleton<UI::IPlayerRarityDefinitionCollection>(std::make_shared<Rarities>());
    container.RegisterSingleton<Account::IFranchiseDefinitionCollection>(std::make_shared<Franchises>());
    Start();
    // A base screen that stays at the bottom of the stack. Tests recognise a closed property
    // screen by Names() being back to just "Grid".
    stack->Add(Orvex::Presentation::Testing::MakeScreen("Grid"), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
  }
  ~ChoiceScreenTest() override {
    // Holds the roots made by Screen and List, including those of screens a test has already
    // closed or replaced. They are destroyed while the localization is still loaded; the reset
    // comes last so that the added entries do not reach the next test.
    for (auto& object : objects) Engine::DestroyImmediate(object.get());
    Engine::LocalizationSettings::Reset();
  }

  template <class T>
  std::shared_ptr<T> Part(Engine::GameObject& parent, const std::string& name) {
    return Ui(name, &parent)->AddComponent<T>();
  }
  // The view with its two buttons and its controller, not yet awake.
  template <class TController>
  std::shared_ptr<TController> Screen(const std::string& name) {
    // The object is inactive before its first component is added, which delays the wake until Open
    // activates it. Without that, the view and the controller would wake with their references
    // still unset.
    auto object = Ui(name);
    object->SetActive(false);
    objects.push_back(object);
    // The view type is taken from the controller's own view member, so naming the controller is
    // enough and the two cannot be mismatched.
    auto view = object->template AddComponent<typename decltype(std::declval<TController>().view)::element_type>();
    // The members apply and clear are overwritten on each call and belong to the screen made last.
    // A test with two screens must finish pressing the first one's buttons before it makes the
    // second.
    apply = Part<Orvex::UI::UIButton>(*object, "Apply");
    clear = Part<Orvex::UI::UIButton>(*object, "Clear");
    view->applyButton = apply.get();
    view->clearButton = clear.get();
    auto controller = object->template AddComponent<TController>();
    controller->view = view;
    return controller;
  }
  template <class TController>
  void Open(const std::shared_ptr<TController>& controller, PlayerFilterViewModelPtr filter) {
    // The route carries the same filter object the test holds, which is why a test can read the
    // result of apply from its own pointer.
    auto route = std::make_shared<Orvex::Core::Dictionary>();
    route->Set(PlayerFilterRouteKeys::kFilter, Orvex::Core::Value(std::move(filter)));
    // The context is set before the object becomes active, so the filter is already there when the
    // controller wakes, and the screen joins the stack only after that. The frames that follow let
    // it appear and bind.
    controller->SetContext(route);
    controller->GetGameObject()->SetActive(true);
    stack->Add(controller, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(4);
  }
  // A collection view of `TList` in its own 600 × 1000 scroll view, three cells a row, with a cell
  // template that `decorate` completes.
  // The list lives beside the screen and fills its cell pools before the screen binds it.
  template <class TList, class TCell, class TDecorate>
  std::shared_ptr<TList> List(Engine::GameObject&, TDecorate decorate, std::int32_t perRow = 3) {
    // The whole hierarchy is built under an inactive root and activated at the end, so the list
    // wakes once, with its scroll view, layout and cell template in place. The screen argument is
    // not used.
    auto root = Ui("ListRoot");
    root->SetActive(false);
    objects.push_back(root);
    auto& parent = *root;
    auto scrollObject = Ui("Scroll", &parent);
    auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
    // With both anchors in one corner the size delta is the absolute size, so the viewport is
    // exactly 600 by 1000 whatever its parent measures. Which rows are shown, and can thus be
    // tapped, depends on that size.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({600, 1000});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    // Without inertia or elastic limits the content neither coasts nor springs back, so between
    // two steps of a test the scroll view does not move the rows by itself.
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    auto contentObject = Ui("Content", scrollObject.get());
    auto* content = Engine::RectTransform::Of(contentObject.get());
    // Stretched over the viewport's width and pinned to its top left corner, so the content grows
    // downwards and row 0 starts at the top.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    scroll->content = content;
    auto templates = Ui("Templates", &parent);
    // The template lives under an inactive parent, so it does not wake or show itself as an extra
    // cell.
    templates->SetActive(false);
    auto cell = Ui("Cell", templates.get())->AddComponent<TCell>();
    decorate(*cell);
    auto list = scrollObject->AddComponent<TList>();
    list->scrollView = scroll.get();
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    layout->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
    // The count per row decides how much fits on the screen: the 33 cities take 11 rows at three
    // per row but only 6 rows at six per row. The name lists pass 1 for plain rows.
    layout->desiredElementsPerRow = perRow;
    list->SetLayoutEngine(layout);
    list->_initialCellsPerFrameInstantiateLimit = 100;
    list->template Register<TCell>(cell, 12);
    root->SetActive(true);
    engine.RunFrames(3);
    return list;
  }
  template <class TList>
  void Settle(TList& list) {
    // The first frames give a change time to reach the list; without them the list might not be
    // busy yet and the wait would end too early. The wait is bounded, and a failed assertion ends
    // this helper only, so the calling test goes on.
    engine.RunFrames(3);
    ASSERT_TRUE(engine.RunUntil([&] { return !CollectionViewTestPeer::Busy(list); }, 200));
    engine.RunFrames(2);
  }
  template <class TCell, class TList>
  std::shared_ptr<TCell> CellAt(TList& list, int row) {
    // Null when the row is not bound to a cell or when its cell has another type, so callers check
    // the result before they read the cell's parts.
    return std::dynamic_pointer_cast<TCell>(CollectionViewTestPeer::Bound(list, Row(row)));
  }
  template <class TList>
  void Tap(TList& list, int row) {
    // The events are sent to the list and not to the cell. Both raycasts name the row's cell
    // object, the only thing that differs between two taps, so that is how the list learns which
    // row was meant. Down comes before click, as with a real pointer.
    auto cell = CollectionViewTestPeer::Bound(list, Row(row));
    ASSERT_NE(cell, nullptr) << "row " << row << " is not shown";
    Engine::PointerEventData data;
    data.pointerPressRaycast.gameObject = cell->GameObjectPtr();
    data.pointerCurrentRaycast.gameObject = cell->GameObjectPtr();
    list.OnPointerDown(data);
    list.OnPointerClick(data);
  }

  std::shared_ptr<RemoteVariables> remote = std::make_shared<RemoteVariables>();
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  std::shared_ptr<Orvex::UI::UIButton> apply, clear;
};

// ---- Positions ----------------------------------------------------------------------------------

class PositionScreenTest : public ChoiceScreenTest {
 protected:
  PositionScreenTest() { Make(); }
  // A position screen with its fourteen buttons and three toggles, not yet awake.
  void Make() {
    // Called by the constructor and again for each case that needs a new screen. The maps must be
    // emptied first, or buttons and styles would still lead to the earlier screen's objects.
    buttons.clear();
    screen = Screen<PlayerFilterPositionViewController>("Positions");
    auto* object = screen->GetGameObject();
    styles.clear();
    positions = Part<PlayerPositionsView>(*object, "Buttons");
    // The picker hands out the positions by each platoon's order when the view wakes; the maps are
    // keyed by the position each button is expected to get.
    auto platoon = [&](std::vector<Engine::ComponentRef<PlayerPositionButtonView>>& list, std::initializer_list<Position> order) {
      for (Position position : order) {
        auto view = Part<PlayerPositionButtonView>(*object, "Position" + std::to_string(static_cast<int>(position)));
        auto* buttonObject = view->GetGameObject();
        auto tap = buttonObject->AddComponent<Orvex::UI::UIButton>();
        auto style = buttonObject->AddComponent<Orvex::UI::StyleBootstrap>();
        view->_button = tap.get();
        view->_styleBootstrap = style.get();
        // The recorder is in place before the view wakes, so the styling done while the filter is
        // bound is logged as well, not just the changes made by taps.
        styles[position] = Recorded(*style);
        list.push_back(view.get());
        buttons[position] = tap;
      }
    };
    // The order inside each list is part of the setup. If two entries were swapped here,
    // buttons[Position::QB] would press a button that stands for another position, and each
    // expectation about it would fail.
    platoon(positions->_offenseButtons, {Position::QB, Position::RB, Position::WR, Position::TE, Position::C, Position::OT, Position::OG});
    platoon(positions->_defenseButtons, {Position::DT, Position::DE, Position::LB, Position::CB, Position::S});
    platoon(positions->_specialButtons, {Position::K, Position::P});
    screen->view->playerPositionsView = positions.get();
    auto toggle = [&](const char* name) {
      auto made = Part<PlayerFilterPositionPlatoonToggleView>(*object, name);
      made->_title = Part<Orvex::UI::UITextView>(*made->GetGameObject(), "Title").get();
      // Both captions point at entries the fixture added, so a title can be compared as plain text
      // and shows which of the two the toggle picked.
      made->_selectLocalizedString = Engine::LocalizedString("Generic", "Filter_Select");
      made->_deselectLocalizedString = Engine::LocalizedString("Generic", "Filter_Deselect");
      return made;
    };
    offense = toggle("Offense");
    defense = toggle("Defense");
    special = toggle("Special");
    screen->view->_offensePlatoonToggleView = offense.get();
    screen->view->_defensePlatoonToggleView = defense.get();
    screen->view->_specialPlatoonToggleView = special.get();
  }
  // Reads what the buttons show, not what the view stores, so a test can check the two against
  // each other. The map is ordered by position, so the result is sorted by number and not by the
  // order of the taps.
  std::vector<std::int32_t> Chosen() const {
    std::vector<std::int32_t> chosen;
    // A button is chosen when the last style it applied is Selected.
    for (const auto& [position, applied] : styles)
      if (!applied->empty() && applied->back() == State::Selected) chosen.push_back(static_cast<std::int32_t>(position));
    return chosen;
  }
  static std::string Title(const PlayerFilterPositionPlatoonToggleView& toggle) { return toggle._title.get()->text(); }

  std::shared_ptr<PlayerFilterPositionViewController> screen;
  std::shared_ptr<PlayerPositionsView> positions;
  std::map<Position, std::shared_ptr<Orvex::UI::UIButton>> buttons;
  std::map<Position, std::shared_ptr<std::vector<State>>> styles;
  std::shared_ptr<PlayerFilterPositionPlatoonToggleView> offense, defense, special;
};

TEST_F(PositionScreenTest, TappedPositionsDriveThePlatoonTogglesWithoutNotifyingThem) {
  auto filter = std::make_shared<PlayerFilterViewModel>();
  Open(screen, filter);
  EXPECT_EQ(Title(*special), "Select all") << "bound: nothing chosen";
  // One of the platoon's two positions is not enough; the toggle turns on only when K and P are
  // both chosen, and turns off again as soon as either leaves.
  buttons[Position::K]->onClick.Raise();
  EXPECT_FALSE(special->isOn());
  buttons[Position::P]->onClick.Raise();
  EXPECT_TRUE(special->isOn());
  EXPECT_EQ(Title(*special), "Deselect all");
  // A toggle that raised its change event here would run the platoon's add step on top of the two
  // taps. The exact list of two shows that only its value and title were changed.
  EXPECT_EQ(screen->view->data(), Of({Position::K, Position::P})) << "set without notice: the toggle did not re-add them";
  buttons[Position::P]->onClick.Raise();
  EXPECT_FALSE(special->isOn());
  EXPECT_EQ(Title(*special), "Select all");
  EXPECT_EQ(screen->view->data(), Of({Position::K}));

  // K is still chosen at this point, which shows that a platoon counts as complete by its own
  // positions, whatever else is in the choice.
  for (Position position : {Position::QB, Position::RB, Position::WR, Position::TE, Position::C, Position::OT, Position::OG})
    buttons[position]->onClick.Raise();
  EXPECT_TRUE(offense->isOn()) << "the whole offense, one by one";
  buttons[Position::TE]->onClick.Raise();
  EXPECT_FALSE(offense->isOn());
  EXPECT_FALSE(filter->positions) << "nothing reaches the filter before apply";
}

TEST_F(PositionScreenTest, APlatoonToggleAppendsItsPositionsInOrderAndRemovesExactlyThem) {
  auto filter = std::make_shared<PlayerFilterViewModel>();
  filter->positions = Ints(Of({Position::QB, Position::LB}));
  Open(screen, filter);
  EXPECT_EQ(Chosen(), Of({Position::QB, Position::LB})) << "the filter's positions shown";

  defense->SetIsOn(true);
  // LB was already chosen, yet it appears once and in its place in the platoon's order. The
  // platoon's positions come as one block behind the rest: QB, LB becomes QB, then DT, DE, LB, CB,
  // S.
  EXPECT_EQ(screen->view->data(), Of({Position::QB, Position::DT, Position::DE, Position::LB, Position::CB, Position::S}));
  EXPECT_EQ(Title(*defense), "Deselect all") << "the toggle's own title follows its value";
  EXPECT_EQ(Chosen(), Of({Position::QB, Position::LB, Position::CB, Position::S, Position::DT, Position::DE}))
      << "every button of the platoon marked (listed by number)";
  defense->SetIsOn(false);
  // LB goes as well, although it came from the filter and not from the toggle: switching a platoon
  // off removes all its positions, however they were chosen. QB belongs to another platoon and
  // stays.
  EXPECT_EQ(screen->view->data(), Of({Position::QB}));
  EXPECT_EQ(Chosen(), Of({Position::QB}));
  special->Toggle();
  EXPECT_EQ(screen->view->data(), Of({Position::QB, Position::K, Position::P}));
}

TEST_F(PositionScreenTest, ApplyStoresTheChoiceAndKeepsSubRatingsOnlyForASinglePosition) {
  // Sub-ratings survive only with exactly one position. The case with no taps matters as much as
  // the one with two: zero positions drop them too, so a rule of "at most one" would be wrong.
  struct Case {
    const char* name;
    std::vector<Position> taps;
    std::vector<std::int32_t> stored;
    bool keepsSubRatings;
  } cases[] = {
      {"two positions", {Position::QB, Position::WR}, Of({Position::QB, Position::WR}), false},
      {"one position", {Position::WR}, Of({Position::WR}), true},
      {"none", {}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto filter = std::make_shared<PlayerFilterViewModel>();
    filter->minSubRatingOne = 40;
    filter->maxSubRatingOne = 60;
    filter->minSubRatingTwo = 50;
    filter->maxSubRatingTwo = 70;
    filter->minSubRatingThree = 20;
    filter->maxSubRatingThree = 90;
    filter->minPrimaryRating = 60;
    // Apply closes the screen, so each case needs a new one. The screen built by the constructor
    // is replaced before it is ever opened.
    Make();
    Open(screen, filter);
    for (Position position : c.taps) buttons[position]->onClick.Raise();
    apply->onClick.Raise();
    // Checked before the pointer is followed below; for the case without taps the array must exist
    // and be empty, not be missing.
    ASSERT_TRUE(filter->positions) << "an empty choice stores an empty array";
    EXPECT_EQ(*filter->positions, c.stored);
    // One bound of each of the three sub-ratings is sampled: the minimum of the first, the maximum
    // of the second and the minimum of the third.
    EXPECT_EQ(filter->minSubRatingOne.has_value(), c.keepsSubRatings);
    EXPECT_EQ(filter->maxSubRatingTwo.has_value(), c.keepsSubRatings);
    EXPECT_EQ(filter->minSubRatingThree.has_value(), c.keepsSubRatings);
    EXPECT_EQ(filter->minPrimaryRating, 60) << "the primary rating is not a sub-rating";
    engine.RunFrames(6);
    EXPECT_EQ(Names(), (Lines{"Grid"})) << "apply closes the screen";
  }
}

// ---- Rarities -----------------------------------------------------------------------------------

TEST(PlayerFilterRarityTextTest, OnlyWholeNumbersInTheTextsOrderAreRead) {
  // Pieces are split at commas, trimmed of blanks and tabs, and dropped unless the rest is an
  // optional sign followed by plain decimal digits that fit 32 bits. So "+4" is read, while "7 7",
  // "1.5", "0x10" and a lone sign are not. 2147483647 is kept and 2147483648 is dropped, not
  // clamped; -2147483648 is still in range. A dropped piece does not stop the ones after it.
  struct Case {
    const char* text;
    std::vector<std::int32_t> numbers;
  } cases[] = {
      {"22, 1,x,99", {22, 1, 99}},
      {"", {}},
      {" 3 ,\t+4, -5", {3, 4, -5}},
      {"1,,2,", {1, 2}},
      {"1.5,2e3,0x10,+,-, ,7 7", {}},
      {"2147483647,2147483648,-2147483648,-2147483649", {INT32_MAX, INT32_MIN}},
      {"99999999999999999999999,6", {6}},
      {"++1,1-,٣", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlayerFilterRarityText::Parse(c.text), c.numbers) << "\"" << c.text << "\"";

  Rarities rarities;
  std::vector<std::string> offered;
  // The text reads as 22, 1, 99, 3, 1. The number 99 has no definition and goes, while the
  // repeated 1 stays, so "normal" is offered twice: duplicates are not merged.
  for (const auto& definition : PlayerFilterRarityText::AvailableRarities("22, 1,x,99,3,1", rarities)) offered.push_back(definition->identifier);
  EXPECT_EQ(offered, (std::vector<std::string>{"prostars", "normal", "halloween", "normal"}))
      << "the text's order; a number without a definition is left out";
}

class RarityScreenTest : public ChoiceScreenTest {
 protected:
  // Tests set the remote text before they open the screen made here. The members list and box are
  // replaced on each call and, like the buttons, belong to the newest screen.
  std::shared_ptr<PlayerFilterRarityViewController> Make() {
    auto made = Screen<PlayerFilterRarityViewController>("Rarities");
    auto* object = made->GetGameObject();
    list = List<PlayerFilterRarityCollectionView, PlayerFilterRarityCollectionViewCell>(*object, [](PlayerFilterRarityCollectionViewCell& cell) {
      // The cell's references are filled on the template, before it is registered; the cells shown
      // on the screen get theirs from it.
      cell._playerCardRarityImageView = Ui("Image", cell.GetGameObject())->AddComponent<Orvex::UI::UIImageView>().get();
      cell._titleLocalizationEvent = Ui("Title", cell.GetGameObject())->AddComponent<Orvex::UI::LocalizeStringEvent>().get();
      cell._styleBootstrap = cell.GetGameObject()->AddComponent<Orvex::UI::StyleBootstrap>().get();
    });
    box = Part<Orvex::UI::CheckBoxView>(*object, "SelectAll");
    made->view->playerFilterRarityCollectionView = list.get();
    made->view->selectAllFiltersCheckBoxView = box.get();
    return made;
  }
  // Reads the list's data and not its cells, so rows that are not shown are included. A section
  // without data gives an empty result, and a missing definition shows up as "?" instead of
  // crashing the test.
  std::vector<std::pair<std::string, bool>> Shown() const {
    std::vector<std::pair<std::string, bool>> shown;
    const auto& items = list->GetValuesInSection(0);
    if (items)
      for (const auto& item : *items) shown.emplace_back(item.definition ? item.definition->identifier : "?", item.selected);
    return shown;
  }

  std::shared_ptr<PlayerFilterRarityCollectionView> list;
  std::shared_ptr<Orvex::UI::CheckBoxView> box;
};

TEST_F(RarityScreenTest, TheRemoteTextOffersItsRaritiesAndATapFlipsOneCell) {
  remote->texts["Market.Filters"] = "22, 1,x,99";
  auto screen = Make();
  auto filter = std::make_shared<PlayerFilterViewModel>();
  filter->rarities = Ints({1, 3});
  Open(screen, filter);
  Settle(*list);
  using Shown_ = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(Shown(), (Shown_{{"prostars", false}, {"normal", true}})) << "3 is chosen but not offered";
  // Row 1 is "normal" because the rows follow the remote text, 22 before 1, and not the rarity
  // numbers.
  auto second = CellAt<PlayerFilterRarityCollectionViewCell>(*list, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->_isSelected);
  EXPECT_EQ(second->_playerCardRarityImageView.get()->sprite()->name(), "normal_preview");
  EXPECT_EQ(second->_titleLocalizationEvent.get()->StringReference().TableEntryReference(), "Rarity_normal");

  std::vector<std::string> raised;
  list->onRaritySelected.Add([&](UI::BasePlayerCardRarityDefinitionPtr definition) { raised.push_back(definition->identifier); });
  Tap(*list, 0);
  Settle(*list);
  EXPECT_EQ(raised, (std::vector<std::string>{"prostars"}));
  EXPECT_EQ(Shown(), (Shown_{{"prostars", true}, {"normal", true}})) << "the list set again with the flag flipped";
  // Fetched again after the tap: the list was set anew, so a cell held from before may no longer
  // be the one bound to this row.
  auto first = CellAt<PlayerFilterRarityCollectionViewCell>(*list, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->_isSelected);
  auto applied = Recorded(*first->_styleBootstrap.get());
  // A copy, so the item given to Configure does not depend on the list's own storage.
  const auto shownItems = *list->GetValuesInSection(0);
  // The row is first configured as not chosen and then as chosen, which makes both styles appear
  // in the new log in a known order.
  first->Configure({shownItems[0].definition, false}, Row(0), false);
  first->Configure(shownItems[0], Row(0), false);
  EXPECT_EQ(*applied, (std::vector<State>{State::Default, State::Selected})) << "a chosen rarity's cell is Selected";
  EXPECT_EQ(*filter->rarities, (std::vector<std::int32_t>{1, 3})) << "nothing reaches the filter before apply";
  Tap(*list, 1);
  Settle(*list);
  apply->onClick.Raise();
  // Follow the flags: 1 was chosen at the start, 22 was added by the first tap and 1 removed by
  // the second. Rarity 3 was in the filter but is not offered, so it has no row and is lost on
  // apply.
  EXPECT_EQ(*filter->rarities, (std::vector<std::int32_t>{22}));
}

TEST_F(RarityScreenTest, SelectAllSetsEveryFlagAndTheBoxIsNotDrivenByTheList) {
  remote->texts["Market.Filters"] = "1,3,22";
  auto screen = Make();
  auto filter = std::make_shared<PlayerFilterViewModel>();
  Open(screen, filter);
  Settle(*list);
  using Shown_ = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(Shown(), (Shown_{{"normal", false}, {"halloween", false}, {"prostars", false}})) << "no rarity array: none chosen";
  box->Configure(true, false, true);
  Settle(*list);
  EXPECT_EQ(Shown(), (Shown_{{"normal", true}, {"halloween", true}, {"prostars", true}}));
  // Turns off "halloween" alone. The box stays on, so from here on its value is no statement about
  // the list, only about the last time it was pressed.
  Tap(*list, 1);
  Settle(*list);
  EXPECT_TRUE(box->isOn()) << "a deselected cell leaves the box";
  // The list is mixed at this point, with two rows on and one off. The box sets each flag to its
  // own value instead of flipping it; flipping would have turned "halloween" back on.
  box->Configure(false, false, true);
  Settle(*list);
  EXPECT_EQ(Shown(), (Shown_{{"normal", false}, {"halloween", false}, {"prostars", false}}));
  apply->onClick.Raise();
  // The filter began without an array, so this also shows that apply creates one even when nothing
  // is chosen.
  ASSERT_TRUE(filter->rarities);
  EXPECT_TRUE(filter->rarities->empty()) << "an empty choice stores an empty array";
}

TEST_F(RarityScreenTest, AMissingOrEmptyVariableOffersNoRarity) {
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "empty text" : "no variable");
    remote->texts.clear();
    // A variable holding an empty text and a variable that does not exist take different ways
    // through the remote lookup, a pointer to "" and a null, and must end in the same empty list.
    if (present) remote->texts["Market.Filters"] = "";
    auto screen = Make();
    Open(screen, std::make_shared<PlayerFilterViewModel>());
    EXPECT_TRUE(screen->view->availableRarities().empty());
    Settle(*list);
    EXPECT_TRUE(Shown().empty());
    // Closes this pass's screen and gives it time to go, so the second pass opens on the same
    // stack as the first.
    apply->onClick.Raise();
    engine.RunFrames(6);
  }
}

// ---- Cities -------------------------------------------------------------------------------------

TEST_F(ChoiceScreenTest, TheCitiesAreAlwaysOneToThirtyThreeFlaggedFromTheFiltersIds) {
  auto screen = Screen<PlayerFilterCityViewController>("Cities");
  auto list = List<PlayerFilterCityCollectionView, PlayerFilterCityCollectionViewCell>(*screen->GetGameObject(),
                                                                                      [](PlayerFilterCityCollectionViewCell& cell) {
    cell._cityImageView = Ui("Image", cell.GetGameObject())->AddComponent<Orvex::UI::UIImageView>().get();
    cell._cityTitleTextView = Ui("Title", cell.GetGameObject())->AddComponent<Orvex::UI::UITextView>().get();
    cell._styleBootstrap = cell.GetGameObject()->AddComponent<Orvex::UI::StyleBootstrap>().get();
  }, 6);
  screen->view->collectionView = list.get();
  auto filter = std::make_shared<PlayerFilterViewModel>();
  // Out of order and with one unknown id on purpose: the flags are set by walking ids 1 to 33, so
  // 30, 3, 99 comes out as 3, 30.
  filter->baseFranchiseIds = Ints({30, 3, 99});
  Open(screen, filter);
  Settle(*list);
  const auto& items = screen->view->data();
  ASSERT_EQ(items.size(), 33u);
  std::vector<std::int32_t> chosen;
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].id, static_cast<std::int32_t>(i) + 1);
    if (items[i].selected) chosen.push_back(items[i].id);
  }
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{3, 30})) << "an id outside 1 to 33 is no entry";

  auto third = CellAt<PlayerFilterCityCollectionViewCell>(*list, 2);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->_cityImageView.get()->sprite()->name(), "city_3");
  EXPECT_EQ(third->_cityTitleTextView.get()->text(), "City 3");
  auto fifth = CellAt<PlayerFilterCityCollectionViewCell>(*list, 4);
  // The recorder is installed after the list has settled, so whatever it logs was caused by the
  // tap that follows.
  auto applied = Recorded(*fifth->_styleBootstrap.get());
  std::vector<std::int32_t> raised;
  list->onCitySelected.Add([&](std::int32_t id) { raised.push_back(id); });
  Tap(*list, 4);
  Settle(*list);
  // The event carries the city's id and not its row: row 4 holds id 5, since ids start at 1.
  EXPECT_EQ(raised, (std::vector<std::int32_t>{5}));
  ASSERT_FALSE(applied->empty());
  EXPECT_EQ(applied->back(), State::Highlighted) << "a chosen city's cell is Highlighted, not Selected";
  apply->onClick.Raise();
  // The stored array is rebuilt from the flags in id order, so the filter's own order is not kept
  // and the unknown 99 disappears.
  EXPECT_EQ(*filter->baseFranchiseIds, (std::vector<std::int32_t>{3, 5, 30})) << "the chosen ids in order";

  // No list is attached to this second screen, so its 33 entries must come from the view's own
  // data. From here on, apply is this screen's button.
  auto none = Screen<PlayerFilterCityViewController>("Cities");
  auto emptied = std::make_shared<PlayerFilterViewModel>();
  Open(none, emptied);
  EXPECT_EQ(none->view->data().size(), 33u) << "no ids: all 33, none chosen";
  apply->onClick.Raise();
  ASSERT_TRUE(emptied->baseFranchiseIds);
  EXPECT_TRUE(emptied->baseFranchiseIds->empty());
}

// ---- Name search --------------------------------------------------------------------------------

class Cards final : public IPlayerGetAllAction {
 public:
  Engine::Task<PlayerList> ProcessAsync() override {
    // Counted before the failure check, so runs is the number of searches started, whether they
    // succeeded or not.
    ++runs;
    if (fail) return Engine::Task<PlayerList>::FromException(Engine::InvalidOperationException("no cards"));
    // The task is already complete when it is returned, which is why a single frame is enough for
    // the presenter to answer in the tests.
    return Engine::Task<PlayerList>::FromResult(cards);
  }
  PlayerList cards;
  bool fail = false;
  int runs = 0;
};

// Position and ratings are the same for each card, so only the name, the active flag and the
// rarity can decide whether a search finds it.
PlayerPtr Card(std::int64_t id, std::string name, bool active, Rarity rarity) {
  auto card = std::make_shared<Player>();
  card->id = id;
  card->fullName = std::move(name);
  card->isActive = active;
  card->rarity = rarity;
  card->position = Position::WR;
  card->ratings = {80, 70, 60, 50};
  return card;
}

class RecordingNameView final : public IPlayerFilterNameView {
 public:
  // One entry per answer, in order, so comparing the whole list also catches a presenter that
  // answers twice. The players are replaced only when data arrives; after "none" or "fail" they
  // are still those of an earlier search.
  std::vector<std::string> calls;
  std::vector<UserPlayerViewModelPtr> players;
  void DidLoadData(std::vector<UserPlayerViewModelPtr> loaded) override {
    calls.push_back("data");
    players = std::move(loaded);
  }
  void DidLoadNoData() override { calls.push_back("none"); }
  void DidFailToLoadData() override { calls.push_back("fail"); }
};

class NameSearchTest : public ChoiceScreenTest {
 protected:
  NameSearchTest() {
    auto& c = Orvex::Core::DependencyContainer::Instance();
    c.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    c.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    c.RegisterSingleton<IPlayerGetAllAction>(cards);
    // Both registrations must precede the Resolve calls further down, which ask the container for
    // the player collection and the mappers.
    VNTPlayersPresentationDependencyRegistrator().Register(c);
    PlayersModule().RegisterPresentation(c);
    // Each card tests one rule for the keyword "ann" with rarities 1 and 3 offered. Anna Berg
    // matches at the start and Joe Hannon inside a word; Ann Lee is inactive, Annika Holm has
    // rarity 12, and Bo Smith does not contain the keyword.
    cards->cards = {Card(1, "Anna Berg", true, Rarity::Normal), Card(2, "Joe Hannon", true, Rarity::Halloween),
                    Card(3, "Ann Lee", false, Rarity::Normal), Card(4, "Annika Holm", true, Rarity::Retro),
                    Card(5, "Bo Smith", true, Rarity::Normal)};
    remote->texts["Market.Filters"] = "1, 3";
    // The content collection the mapper reads the cards from, as the load screen fills it.
    PlayerViewModelMapper mapper;
    for (const auto& card : cards->cards) c.Resolve<IPlayerViewModelCollection>()->Add(card->id, mapper.MapSingle(card));
  }
  // A player without content is listed as "?", so a mapping that found no content card shows up as
  // a readable difference.
  static std::vector<std::string> FullNames(const std::vector<UserPlayerViewModelPtr>& players) {
    std::vector<std::string> names;
    for (const auto& player : players) names.push_back(player && player->content ? player->content->fullName : "?");
    return names;
  }
  std::shared_ptr<Cards> cards = std::make_shared<Cards>();
};

TEST_F(NameSearchTest, AKeywordFindsActiveCardsOfAnOfferedRarityAsFreshOwnedCards) {
  auto presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IPlayerFilterNamePresenter>();
  auto view = std::make_shared<RecordingNameView>();
  presenter->Bind(view);
  // The blanks around the keyword are part of the test: they must be trimmed, since neither
  // expected name contains " ann " with its spaces.
  presenter->LoadDataAsync(" ann ").Forget();
  engine.RunFrames(1);
  ASSERT_EQ(view->calls, (Lines{"data"}));
  EXPECT_EQ(FullNames(view->players), (Lines{"Anna Berg", "Joe Hannon"})) << "any case, anywhere; not inactive, not an unlisted rarity";
  for (const auto& player : view->players) {
    EXPECT_EQ(player->id, player->content->id) << "a fresh owned card of the content card";
    EXPECT_FALSE(player->isOwned);
    EXPECT_FALSE(player->isUpgrade);
    EXPECT_FALSE(player->canUpgrade);
  }

  // A blank keyword is answered before the remote variable is even read. The other cases do read
  // it, and "x, 12" shows that an unreadable piece does not spoil the rest: only rarity 12 is
  // offered then.
  struct Case {
    const char* keyword;
    const char* variable;  // none: the variable is missing
    const char* answer;
    bool readsVariable;
  } cases[] = {
      {"   ", "1, 3", "none", false}, {"", "1, 3", "none", false},  {"zzz", "1, 3", "none", true},
      {"ANN", nullptr, "none", true}, {"ann", "", "none", true},     {"ann", "x, 12", "data", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.keyword + "\" over " + (c.variable ? c.variable : "no variable"));
    remote->texts.clear();
    if (c.variable) remote->texts["Market.Filters"] = c.variable;
    // Cleared for each case, or a read made by an earlier search would count for this one. The
    // same presenter serves them all, so the changing answers also show that the variable is read
    // anew for each search.
    remote->reads.clear();
    view->calls.clear();
    presenter->LoadDataAsync(c.keyword).Forget();
    engine.RunFrames(1);
    EXPECT_EQ(view->calls, (Lines{c.answer}));
    EXPECT_EQ(remote->reads["Market.Filters"] > 0, c.readsVariable);
  }
  EXPECT_EQ(FullNames(view->players), (Lines{"Annika Holm"})) << "the last case lists the rarity 12 card only";

  // The failed card load must end as a single "fail" on the view. It must not be mistaken for an
  // empty result, which would be "none".
  cards->fail = true;
  view->calls.clear();
  presenter->LoadDataAsync("ann").Forget();
  engine.RunFrames(1);
  EXPECT_EQ(view->calls, (Lines{"fail"}));
  presenter->Unbind();
}

class NameScreenTest : public NameSearchTest {
 protected:
  std::shared_ptr<PlayerFilterNameViewController> Make() {
    auto made = Screen<PlayerFilterNameViewController>("Name");
    auto* object = made->GetGameObject();
    input = Part<Orvex::UI::UIInputView>(*object, "Query");
    // The rows are left without any of their optional parts, so the cell has to cope with
    // references that are not set.
    list = List<PlayerFilterNameCollectionView, UI::PlayerCollectionViewListCell>(*object, [](UI::PlayerCollectionViewListCell&) {}, 1);
    made->view->_playerQueryInputField = input.get();
    made->view->_collectionView = list.get();
    return made;
  }
  std::vector<std::string> Listed() const {
    const auto& items = list->GetValuesInSection(0);
    return items ? FullNames(*items) : std::vector<std::string>{};
  }

  std::shared_ptr<Orvex::UI::UIInputView> input;
  std::shared_ptr<PlayerFilterNameCollectionView> list;
};

TEST_F(NameScreenTest, EachKeystrokeSearchesAndAPickedRowIsTheFiltersPlayer) {
  auto screen = Make();
  auto filter = std::make_shared<PlayerFilterViewModel>();
  Open(screen, filter);
  ASSERT_EQ(Names(), (Lines{"Grid", "Name"}));
  EXPECT_TRUE(Listed().empty());
  // Each SetText raises the input's change event, as typing does. The three searches must end with
  // the list showing the result for the last text.
  input->SetText("a");
  input->SetText("an");
  input->SetText("ann");
  Settle(*list);
  EXPECT_EQ(cards->runs, 3) << "one search per keystroke";
  EXPECT_EQ(Listed(), (Lines{"Anna Berg", "Joe Hannon"}));
  EXPECT_EQ(screen->view->data(), "ann");
  EXPECT_FALSE(filter->userPlayer) << "typing does not reach the filter";

  // Taken before the tap, because picking the row closes the screen. The filter must then hold
  // this very object, not another one mapped from the same card.
  const auto picked = list->GetValuesInSection(0)->at(1);
  Tap(*list, 1);
  EXPECT_EQ(filter->userPlayer, picked);
  engine.RunFrames(6);
  EXPECT_EQ(Names(), (Lines{"Grid"})) << "picking a row closes the screen";
}

TEST_F(NameScreenTest, AChosenPlayerFillsTheInputAtTheEndOfTheFirstFrameAndClearEmptiesIt) {
  auto filter = std::make_shared<PlayerFilterViewModel>();
  filter->userPlayer = Orvex::Core::DependencyContainer::Instance().Resolve<IUserPlayerViewModelMapper>()->MapSingle(cards->cards[1], nullptr);
  auto screen = Make();
  // These are the steps of Open without its frames. Open would run four frames and skip past the
  // moment before the first one ends, which is what this test looks at.
  auto route = std::make_shared<Orvex::Core::Dictionary>();
  route->Set(PlayerFilterRouteKeys::kFilter, Orvex::Core::Value(filter));
  screen->SetContext(route);
  screen->GetGameObject()->SetActive(true);
  stack->Add(screen, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  EXPECT_EQ(input->text(), "") << "not before the frame ends";
  EXPECT_EQ(cards->runs, 0);
  engine.RunFrames(1);
  EXPECT_EQ(input->text(), "Joe Hannon");
  EXPECT_EQ(cards->runs, 1) << "set with notice, so it searched";
  Settle(*list);
  EXPECT_EQ(Listed(), (Lines{"Joe Hannon"}));

  clear->onClick.Raise();
  // Clear takes effect on the filter at once, without waiting for apply, unlike the choices on the
  // set-editing screens.
  EXPECT_FALSE(filter->userPlayer);
  EXPECT_EQ(input->text(), "");
  Settle(*list);
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(cards->runs, 1) << "emptied without notice: no search";

  // A search still works after clear. The typed text then stays out of the filter: only a picked
  // row sets its player.
  input->SetText("bo");
  Settle(*list);
  EXPECT_EQ(Listed(), (Lines{"Bo Smith"}));
  apply->onClick.Raise();
  EXPECT_FALSE(filter->userPlayer) << "apply changes nothing";
  engine.RunFrames(6);
  EXPECT_EQ(Names(), (Lines{"Grid"})) << "apply only closes";
}

TEST_F(NameScreenTest, RowsShowEnabledAndTheHeaderSortsTheList) {
  // The overlay starts in red, so the comparison with the cell's enabled color shows that the row
  // was configured and not merely left as the template had it.
  const Engine::Color red{1, 0, 0, 1};
  auto rows = List<PlayerFilterNameCollectionView, UI::PlayerCollectionViewListCell>(
      *Ui("Rows"), [&](UI::PlayerCollectionViewListCell& cell) {
        auto overlay = Ui("Overlay", cell.GetGameObject())->AddComponent<Orvex::UI::UIImageView>();
        overlay->SetColor(red);
        cell._disabledOverlay = overlay.get();
      }, 1);
  auto mapper = Orvex::Core::DependencyContainer::Instance().Resolve<IUserPlayerViewModelMapper>();
  auto items = std::make_shared<std::vector<UserPlayerViewModelPtr>>();
  for (const auto& card : cards->cards) items->push_back(mapper->MapSingle(card, nullptr));
  // The list is filled directly, with no screen, presenter or search involved, so inactive and
  // unlisted cards are rows here as well.
  rows->SetDataSource(items);
  Settle(*rows);
  auto first = CellAt<UI::PlayerCollectionViewListCell>(*rows, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->_disabledOverlay->color(), first->_enabledColor) << "every row set enabled";

  auto root = Ui("Sorting");
  // Inactive until the header is assigned, because the list attaches itself to the header when it
  // wakes.
  root->SetActive(false);
  objects.push_back(root);
  auto header = Ui("Header", root.get())->AddComponent<UI::PlayerSortableHeaderView>();
  auto sorted = root->AddComponent<PlayerFilterNameCollectionView>();
  sorted->_sortableHeaderView = header.get();
  root->SetActive(true);
  // The header holds its listener weakly, so it must be locked to be read. The cast picks the
  // listener base inside the list, whose address may differ from that of the list itself; without
  // it the two pointers could not be compared properly.
  EXPECT_EQ(header->Delegate.lock().get(), static_cast<Orvex::CollectionView::ISortDescriptorListener<UserPlayerViewModelPtr>*>(sorted.get()))
      << "the list listens to its header from its wake on";
}

}  // namespace
}  // namespace VNT::Players
