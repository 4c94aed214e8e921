// Line-up editing: the depth-chart order editor with its automatic ordering, the line-up screen's
// presenter and position elements, the drag-and-drop component and the position screen's
// presenter, switch rules, paging and completion. Franchise 42, position WR unless said; the reads
// are fakes that answer at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/playbook/presentation/LineupScreens.h"
#include "game/playbook/presentation/lineup/DragDropComponent.h"
#include "game/playbook/presentation/lineup/LineupPosition.h"
#include "game/playbook/presentation/lineup/LineupPositionElementView.h"
#include "game/playbook/presentation/lineup/LineupPositionOrder.h"
#include "game/playbook/presentation/lineup/LineupPresenter.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/playbook/presentation/lineup/LineupView.h"
#include "game/playbook/bootstrap/PlaybookModule.h"
#include "game/playbook/tests/LineupOrderListScene.h"
#include "game/playbook/tests/LineupPositionListScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/rating/RatingView.h"
#include "game/players/presentation/PlayerViewModelMapper.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Playbook {
namespace {

using P = Position;
using L = Players::UserPlayer::Location;
using Players::UserPlayerViewModelPtr;
using Players::UserPlayerWithContentList;
// The current franchise, the owned players and the charts all carry this id, so a check on a
// request's franchise shows that the presenter took it from the session variable.
constexpr std::int64_t kFranchise = 42;

// ---- fakes ----------------------------------------------------------------------------------------

template <class TOutput>
struct Answer {
  // A test assigns this before the read. Each call copies it into its task, so a later change
  // reaches only the calls that follow.
  TOutput value{};
  std::exception_ptr failure;
  int calls = 0;
  // Counts first, so a refused call counts too. A set failure wins over the value, and either way
  // the returned task is already finished, so the fake itself adds no waiting.
  Engine::Task<TOutput> Give() {
    ++calls;
    if (failure) return Engine::Task<TOutput>::FromException(failure);
    return Engine::Task<TOutput>::FromResult(value);
  }
};

// Fakes an action that takes an input. Inputs are recorded in call order and the Answer decides
// the outcome; validation accepts everything, so a test that wants a refusal sets answer.failure.
template <class TInterface, class TInput, class TOutput>
class FakeIn final : public TInterface {
 public:
  Engine::Task<bool> ValidateAsync(TInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<TOutput> ProcessAsync(TInput input) override {
    // Recorded before the answer is given, so a refused call leaves its input behind as well: one
    // accepted and one refused save make two inputs.
    inputs.push_back(input);
    return answer.Give();
  }
  Answer<TOutput> answer;
  std::vector<TInput> inputs;
};

// The same for an action without input; only answer.calls tells how often it was read.
template <class TInterface, class TOutput>
class FakeOut final : public TInterface {
 public:
  Engine::Task<TOutput> ProcessAsync() override { return answer.Give(); }
  Answer<TOutput> answer;
};

using FakeOwned = FakeOut<Players::IUserPlayerGetAllWithContentAction, UserPlayerWithContentList>;
using FakeLineup = FakeIn<ILineupGetAction, std::int64_t, LineupPtr>;
using FakeLimits = FakeIn<IStartingLimitsGetByActiveFormationsAction, std::int64_t, StartingLimits>;
using FakeSave = FakeIn<ILineupUpdatePositionAction, LineupUpdatePositionInput, LineupPtr>;

// Keeps whole messages in order of arrival: seen.back() is the latest toast, and seen.size() shows
// that no additional one was sent.
class Toasts final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& m) override { seen.push_back(m); }
  std::vector<Orvex::Presentation::DisplayToastMessage> seen;
};

// Answers one remote variable and leaves the others undefined, so an element under test sees only
// the flag that the test controls.
class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  bool sumRating = false;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    // Gives the address of the flag, not a copy. A test can flip sumRating after the element has
    // received the collection, and the next lookup sees the new value.
    return name == "Roster.SumRating" && type == Engine::TypeOf<bool>() ? &sumRating : nullptr;
  }
};

// The position titles the element scene's collection gives: WR only.
class ElementTitles final : public Players::IPlayerPositionCollection {
 public:
  Engine::LocalizedString GetPositionLocalization(Players::Player::Position position, Players::PlayerLocalizationType type) override {
    // Any other position, or WR in a form other than Title, gets an empty string object, so the
    // expected title also shows which position and form the element asked for.
    return position == Players::Player::Position::WR && type == Players::PlayerLocalizationType::Title
               ? Engine::LocalizedString("Generic", "Test_Element_WR")
               : Engine::LocalizedString();
  }
};

// The style state last applied to a side slot (none before any).
class LastStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  // Only the latest state is kept. `last` stays empty until the first call, which tells a slot
  // that was never styled from one styled as Default.
  void ApplyStyles(Orvex::UI::StyleBootstrap::State state) override { last = state; }
  std::optional<Orvex::UI::StyleBootstrap::State> last;
};

// A position element as its template builds it, woken: the button, the title, the rating badge's
// number, the large card, the first ordinal, `slots` side slots (each its card on a child, its rank
// text and its style), the activity indicator and the root and upgrade canvas groups. The ordinal
// and rank formats are the "Generic" table's "No. {0}" and "#{0}".
struct ElementScene {
  // Builds the element inactive, fills in its references and wakes it last. `slots` is the number
  // of side slots, so the element can show slots + 1 players. Without `remote` it keeps the
  // collection it found in the container.
  ElementScene(Players::Player::Position position, int slots, std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remote = nullptr) {
    // The localization settings belong to the whole process. Every scene resets and loads them
    // again, so the entries added below start from the files; a second scene built while one is
    // alive resets them for both.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
    table->AddEntry("Test_Element_WR", "Wide Receivers");
    table->AddEntry("Test_Element_Ordinal", "No. {0}");
    table->AddEntry("Test_Element_Rank", "#{0}");

    object = Ui("Element", nullptr);
    // Inactive while the components are added: the element reads its title, its indicator and the
    // remote values when it wakes, and by then the references must be set.
    object->SetActive(false);
    element = object->AddComponent<LineupPositionElementView>();
    element->_position = position;
    element->playerLocalizedPositionCollection = std::make_shared<ElementTitles>();
    // The element takes the remote values from the container when it wakes.
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // An earlier registration wins. The fallback has sumRating false and stays registered for
    // later scenes until somebody clears the container.
    if (!container.IsRegistered(Engine::TypeOf<Orvex::Core::IRemoteConfigCollection>()))
      container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<RemoteVariables>());
    button = Ui("Button", object.get())->AddComponent<Orvex::UI::UIButton>().get();
    element->_button = button;
    title = Ui("Title", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    element->_positionTitle = title;
    auto ratingObject = Ui("Rating", object.get());
    auto rating = ratingObject->AddComponent<UI::RatingView>();
    ratingText = Ui("Value", ratingObject.get())->AddComponent<Orvex::UI::UITextView>().get();
    rating->_value = ratingText;
    element->_valueRatingView = rating.get();
    card = Ui("Card", object.get())->AddComponent<Players::UserPlayerBindableView>().get();
    element->userPlayerBindableView = card;
    firstOrdinal = Ui("Ordinal", object.get())->AddComponent<Orvex::UI::UITextView>().get();
    element->_firstPlayerOrdinalTextView = firstOrdinal;
    element->_ordinalLocalizedString = Engine::LocalizedString("Generic", "Test_Element_Ordinal");
    // Slot 0 stands for the second player, because the large card shows the first: slot i shows
    // player i + 1, counted from 0.
    for (int i = 0; i < slots; ++i) {
      auto slotObject = Ui("Slot", object.get());
      auto side = slotObject->AddComponent<LineupPositionElementSideView>();
      side->userPlayerBindableView = Ui("Card", slotObject.get())->AddComponent<Players::UserPlayerBindableView>().get();
      side->_ordinalTextView = Ui("Rank", slotObject.get())->AddComponent<Orvex::UI::UITextView>().get();
      side->_rankLocalization = Engine::LocalizedString("Generic", "Test_Element_Rank");
      auto style = slotObject->AddComponent<Orvex::UI::StyleBootstrap>();
      // The same recorder goes into `styles` and into the slot's style data, so styles[i] tells
      // what was applied to sides[i].
      styles.push_back(std::make_shared<LastStyle>());
      style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{styles.back()};
      side->_styleBootstrap = style.get();
      element->_otherPlayerViews.emplace_back(side.get());
      sides.push_back(side.get());
    }
    auto indicatorObject = Ui("Indicator", object.get());
    auto spinner = indicatorObject->AddComponent<UI::ActivityIndicator>();
    indicatorGroup = indicatorObject->AddComponent<Engine::CanvasGroup>().get();
    spinner->_canvasGroup = indicatorGroup;
    // Starts visible, so an alpha of 0 after waking can only come from the element hiding its
    // indicator.
    indicatorGroup->SetAlpha(1);
    element->_indicator = spinner.get();
    root = object->AddComponent<Engine::CanvasGroup>().get();
    element->_rootCanvasGroup = root;
    upgrade = Ui("Upgrade", object.get())->AddComponent<Engine::CanvasGroup>().get();
    element->_upgradeCanvasGroup = upgrade;
    object->SetActive(true);  // wakes
    // Runs after waking, so the test's collection replaces the one taken from the container.
    if (remote) element->Constructor(std::move(remote));
  }
  ~ElementScene() {
    // The object goes first, while the string tables its texts were built on are still loaded.
    Engine::DestroyImmediate(object.get());
    Engine::LocalizationSettings::Reset();
  }
  // A copy would hold the same object, and both destructors would destroy it.
  ElementScene(const ElementScene&) = delete;
  ElementScene& operator=(const ElementScene&) = delete;

  // What each side slot shows: its card's player (0 for none), rank text, style and visibility.
  struct Side {
    std::int64_t player;
    std::string rank;
    std::optional<Orvex::UI::StyleBootstrap::State> style;
    bool shown;
    // Lets a test compare all slots with one EXPECT_EQ, so a failure shows every slot and not just
    // the first that differs.
    bool operator==(const Side&) const = default;
  };
  std::vector<Side> Sides() const {
    std::vector<Side> shown;
    for (std::size_t i = 0; i < sides.size(); ++i) {
      const auto& model = sides[i]->userPlayerBindableView.get()->model;
      // `sides` and `styles` grow together in the constructor, so one index fits both. The id is 0
      // without a model, a number that no test player has.
      shown.push_back({model ? model->id : 0, sides[i]->_ordinalTextView.get()->text(), styles[i]->last, sides[i]->IsShown()});
    }
    return shown;
  }
  // The visibility alone, for checks where slots are shown with no player behind them.
  std::vector<bool> Visible() const {
    std::vector<bool> shown;
    for (const auto* side : sides) shown.push_back(side->IsShown());
    return shown;
  }

  // Gives every object its RectTransform right after creation, before components that lay out or
  // draw are added to it.
  static std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
    auto created = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*created);
    return created;
  }

  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<LineupPositionElementView> element;
  // The bare pointers here and below point to components that `object` owns through its tree; they
  // are valid until the destructor destroys it.
  Orvex::UI::UIButton* button = nullptr;
  Orvex::UI::UITextView* title = nullptr;
  Orvex::UI::UITextView* ratingText = nullptr;
  Players::UserPlayerBindableView* card = nullptr;
  Orvex::UI::UITextView* firstOrdinal = nullptr;
  std::vector<LineupPositionElementSideView*> sides;
  std::vector<std::shared_ptr<LastStyle>> styles;
  Engine::CanvasGroup* indicatorGroup = nullptr;
  Engine::CanvasGroup* root = nullptr;
  Engine::CanvasGroup* upgrade = nullptr;
};

// ---- data -----------------------------------------------------------------------------------------

// Owned id u with card u + 1000 of person `person` (the card id when 0).
Players::UserPlayerWithContent Pair(std::int64_t id, P position, std::int32_t rating, L location = L::Roster, std::int64_t person = 0,
                                    std::int64_t cardId = 0) {
  auto card = std::make_shared<Players::Player>();
  // With cardId 0 each player has a card of its own: id 3 gets card 1003. Passing 100 for two ids
  // makes them two owned copies of card 100.
  card->id = cardId ? cardId : id + 1000;
  // Without a person the card's id takes its place, so ids 1 and 2 are persons 1001 and 1002.
  // Passing 500 for both makes them two cards of one person, which the ordering and substitution
  // rules tell apart from two persons.
  card->mainId = person ? person : card->id;
  card->position = position;
  // The given rating comes first, where the tests expect primaryRating to find it; the other three
  // are constant fillers.
  card->ratings = {rating, 1, 2, 3};
  auto owned = std::make_shared<Players::UserPlayer>();
  owned->id = id;
  owned->baseId = card->id;
  owned->location = location;
  owned->franchiseId = kFranchise;
  return {owned, card};
}
// Within a position the order of the ids is the depth: {WR, {3, 1}} puts 3 ahead of 1. A roster
// player left out here is unlisted, a case several tests rely on.
LineupPtr Chart(std::vector<LineupPosition> positions) {
  auto lineup = std::make_shared<Lineup>();
  lineup->franchiseId = kFranchise;
  lineup->positions = std::move(positions);
  return lineup;
}
// A null player becomes 0, so a hole in a list shows up in the comparison and does not crash the
// test.
std::vector<std::int64_t> Ids(const std::vector<UserPlayerViewModelPtr>& players) {
  std::vector<std::int64_t> ids;
  for (const auto& p : players) ids.push_back(p ? p->id : 0);
  return ids;
}

// One row of the order editor in comparable form: the player's id in place of the model, whether
// the row is a starter row, and its depth index.
struct Row {
  std::int64_t id;
  bool isStarter;
  std::int32_t index;
  bool operator==(const Row&) const = default;
};
// Unlike Ids this expects a player in each row and reads it without a test.
std::vector<Row> Rows(const LineupPositionOrderRows& rows) {
  std::vector<Row> out;
  for (const auto& [player, isStarter, index] : rows) out.push_back({player->id, isStarter, index});
  return out;
}
// Googletest finds this by argument-dependent lookup, so it has to stay in Row's namespace;
// without it a failed comparison would print the rows as raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << "(" << r.id << ", " << r.isStarter << ", " << r.index << ")"; }

// The base of the tests with data: the real bus, mapper and content collection, with fakes only
// for the reads and the save. Derived constructors run after this one, so they can already resolve
// from the container.
class LineupFixture : public ::testing::Test {
 protected:
  LineupFixture() {
    auto& c = Orvex::Core::DependencyContainer::Instance();
    // The container outlives a test. A test without this fixture may leave registrations behind,
    // as ElementScene's fallback does, so they are cleared at the start as well as at the end.
    c.ClearAll();
    c.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    c.RegisterSingleton<Account::IFranchise>(franchise);
    c.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    c.Register<Players::IUserPlayerViewModelMapper, Players::UserPlayerViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    // One shared instance, so the cards that Own adds are the ones later resolved by whoever asks
    // for the collection.
    c.Register<Players::IPlayerViewModelCollection, Players::PlayerViewModelCollection>(Orvex::Core::DependencyScope::Singleton);
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = kFranchise;
    // The current franchise is set before a derived fixture builds its presenter, so the first
    // load already has an id to ask with.
    franchise->SetCurrent(current);
    bus->Subscribe(toasts);
  }
  // The members are destroyed after this body, so the container lets go of its singletons while
  // the engine harness still exists.
  ~LineupFixture() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  template <class T>
  std::shared_ptr<T> Get() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
  }
  // The pairs' cards go into the content collection; the pairs become the owned players.
  void Own(UserPlayerWithContentList pairs) {
    Players::PlayerViewModelMapper mapper;
    for (const auto& [u, card] : pairs)
      if (card) Get<Players::IPlayerViewModelCollection>()->Add(card->id, mapper.MapSingle(card));
    // Moved last, after the loop has read the pairs. The owned players are replaced as a whole,
    // while cards added by an earlier call stay in the content collection.
    owned->answer.value = std::move(pairs);
  }
  // Owned players as the mapper gives them (no flags).
  std::vector<UserPlayerViewModelPtr> Models(UserPlayerWithContentList pairs) {
    // Passes a copy, because the loop below still needs the pairs. The result keeps their order,
    // so tests can write m[0] for the first pair.
    Own(pairs);
    Players::UserPlayerList list;
    for (const auto& [u, card] : pairs) list.push_back(u);
    // With null for the players by position no upgrade flags are set; a test that needs one sets
    // it on the model itself.
    return Get<Players::IUserPlayerViewModelMapper>()->MapMany(list, nullptr);
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<FakeOwned> owned = std::make_shared<FakeOwned>();
  std::shared_ptr<FakeLineup> lineup = std::make_shared<FakeLineup>();
  std::shared_ptr<FakeLimits> limits = std::make_shared<FakeLimits>();
  std::shared_ptr<FakeSave> save = std::make_shared<FakeSave>();
};

// ---- the order editor -----------------------------------------------------------------------------

class RecordingOrderView final : public ILineupPositionOrderView {
 public:
  void DidLoadData(LineupPositionOrderData models) override { data = std::move(models); }
  void DidLoadNoData() override { ++empty; }
  void DidFailToLoadData() override { ++failures; }
  // Empty until a load arrives, which tells a screen that has not loaded from one that loaded no
  // rows.
  std::optional<LineupPositionOrderData> data;
  int empty = 0, failures = 0;
};

// Runs the order editor with the real presenter and the real list over a scene of cells. Only the
// view between them is a recorder, so Open carries the loaded data across.
class OrderEditorTest : public LineupFixture {
 protected:
  OrderEditorTest() {
    presenter = std::make_shared<LineupPositionOrderPresenter>(Get<Players::IUserPlayerViewModelMapper>(), bus, owned, lineup, limits,
                                                               franchise);
    presenter->Bind(view);
  }
  // Runs before the base destructor, so the presenter lets go of its view before the container is
  // cleared.
  ~OrderEditorTest() override { presenter->Unbind(); }
  // Opens the editor on WR, over a new list, with a context holding a recording completion.
  std::unique_ptr<LineupPositionOrderScreen> Open() {
    scene.reset();  // its texts go before the new scene's come
    scene = std::make_unique<Testing::LineupOrderListScene>(engine);
    context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set("Position", Orvex::Core::Value(P::WR));
    // Emptied on each opening, so a value found after closing can only come from this screen's
    // completion.
    handed.reset();
    auto completion = std::make_shared<LineupCompletion>([this](const std::vector<UserPlayerViewModelPtr>& players) { handed = Ids(players); });
    context->Set("completion", Orvex::Core::Value(completion));
    // Without this the data of an earlier opening would satisfy the wait below at once.
    view->data.reset();
    auto screen = std::make_unique<LineupPositionOrderScreen>(presenter, context, scene->list);
    auto load = screen->ViewDidLoad();
    // An EXPECT, because googletest's fatal ASSERT cannot be used in a function that returns a
    // value; the test for data on the next line covers the failed wait.
    EXPECT_TRUE(engine.RunUntil([&] { return view->data.has_value(); }));
    // The recording view only stores what it gets, so the rows are handed to the list here.
    if (view->data) screen->collectionView()->SetDataSource(*view->data);
    EXPECT_TRUE(scene->Settle());
    return screen;
  }
  std::unique_ptr<Testing::LineupOrderListScene> scene;

  std::shared_ptr<RecordingOrderView> view = std::make_shared<RecordingOrderView>();
  std::shared_ptr<LineupPositionOrderPresenter> presenter;
  std::shared_ptr<Orvex::Core::Dictionary> context;
  std::optional<std::vector<std::int64_t>> handed;
};

// Follows one editing session: load, move by button, substitute by button, two substitutions in a
// row, a cell returned to the pool, and closing. Each part starts from the rows the previous one
// left, so the order of the parts matters.
TEST_F(OrderEditorTest, LoadMovesAndSubstitutionKeepRowFlags) {
  Own({Pair(1, P::WR, 80), Pair(3, P::WR, 75), Pair(5, P::WR, 82), Pair(7, P::WR, 88, L::Collection), Pair(9, P::WR, 60, L::Collection),
       Pair(20, P::QB, 99)});
  // The chart lists 3 and 1 but not 5, which makes 5 the unlisted roster player. 20 is a
  // quarterback and must not appear among the receivers.
  lineup->answer.value = Chart({{P::WR, {3, 1}}});
  limits->answer.value = {{P::WR, 2}};
  auto screen = Open();
  auto& list = *screen->collectionView();
  EXPECT_EQ(lineup->inputs, std::vector<std::int64_t>{kFranchise});
  // A row is id, starter flag and depth index. The rank text is the index plus one: 5 with -1
  // reads "#0", 3 with 0 reads "#1", 1 with 1 reads "#2".
  EXPECT_EQ(Rows(list.RowsOf(L::Roster)), (std::vector<Row>{{5, true, -1}, {3, true, 0}, {1, true, 1}}))
      << "missing from the chart: first, a starter, rank text 0";
  EXPECT_EQ(Rows(list.RowsOf(L::Collection)), (std::vector<Row>{{7, true, -1}, {9, true, -1}}));
  // The limit is 2 and still three rows count as starters, since -1, 0 and 1 are all below 2.
  EXPECT_EQ(list.amountOfStarters(), 3);
  EXPECT_EQ(list.position(), P::WR);
  using B = LineupPositionOrderCollectionView::MoveButtons;
  using C = LineupPositionOrderCollectionView::MoveButtonColor;
  // The fields are up, down and colour, and "up" leads to the next higher row number: row 0 offers
  // only up, the last row only down.
  EXPECT_EQ(list.MoveButtonsOf(0), (B{true, false, C::Blue}));
  EXPECT_EQ(list.MoveButtonsOf(1), (B{true, true, C::Gray}));
  EXPECT_EQ(list.MoveButtonsOf(2), (B{false, true, C::Gray}));
  // A substitution always aims at the last roster row, here row 2 of section 0, whichever
  // collection row starts it.
  EXPECT_EQ(list.substituteTargetPlayerIndexPath().row, 2);
  EXPECT_EQ(list.substituteTargetPlayerIndexPath().section, 0);

  // The cells show what the list says.
  EXPECT_EQ(scene->HeaderTitle(0), "Roster");
  EXPECT_EQ(scene->HeaderTitle(1), "Collection");
  using Color = UI::BaseButton::ButtonColor;
  // The same expectations as for the list, now read from the cells, so a correct list with a
  // wrongly bound cell fails here.
  const struct {
    int row;
    const char* rank;
    bool up, down;
    Color color;
  } rosterCells[] = {{0, "#0", true, false, Color::Blue}, {1, "#1", true, true, Color::Gray}, {2, "#2", false, true, Color::Gray}};
  for (const auto& c : rosterCells) {
    auto& cell = scene->RosterCell(c.row);
    EXPECT_EQ(cell._rankTextView->text(), c.rank) << c.row;
    EXPECT_EQ(cell._moveUpButton->interactable(), c.up) << c.row;
    EXPECT_EQ(cell._moveDownButton->interactable(), c.down) << c.row;
    EXPECT_EQ(cell._moveUpButton->_defaultColor, c.color) << c.row;
    EXPECT_EQ(cell._moveDownButton->_defaultColor, c.color) << c.row;
  }
  for (int row : {0, 1}) {
    // The button counts rows from 1, so row 2 is "#3", although that row's own rank text is "#2"
    // because of the unlisted first player.
    EXPECT_EQ(scene->CollectionCell(row)._replaceButtonTitleTextView->text(), "Replace #3") << "the last roster row's number";
    EXPECT_TRUE(scene->CollectionCell(row)._substituteButton->interactable());
  }

  list.MoveDown(0);  // not offered on the first row
  EXPECT_FALSE(list.isDirty());
  // Raised on the cell's button and not called on the list, so the cell's wiring is tested along
  // with the move.
  scene->RosterCell(0)._moveUpButton->onClick.Raise();
  // Rows 0 and 1 exchange their players, while flag and index stay with the row: 3 now has -1 and
  // 5 has 0.
  EXPECT_EQ(Rows(list.RowsOf(L::Roster)), (std::vector<Row>{{3, true, -1}, {5, true, 0}, {1, true, 1}}));
  EXPECT_TRUE(list.isDirty());
  ASSERT_TRUE(scene->Settle());
  EXPECT_EQ(scene->RosterCell(0)._rankTextView->text(), "#0") << "the row keeps its rank";

  // The substitute button of collection row 1: both containers fade out, the batch's move runs,
  // then they fade back in.
  auto* leaving = scene->RosterCell(2)._actionContainerCanvasGroup.get();
  // The groups are looked up before the tap, because afterwards the same row numbers can lead to
  // other cells.
  auto* coming = scene->CollectionCell(1)._actionContainerCanvasGroup.get();
  auto* staying = scene->CollectionCell(0)._actionContainerCanvasGroup.get();
  scene->CollectionCell(1)._substituteButton->onClick.Raise();
  EXPECT_EQ(Rows(list.RowsOf(L::Roster)), (std::vector<Row>{{3, true, -1}, {5, true, 0}, {9, true, 1}}));
  EXPECT_EQ(Rows(list.RowsOf(L::Collection)), (std::vector<Row>{{7, true, -1}, {1, true, -1}}));
  // The location on the models changes with the exchange; the rows alone would not tell a card
  // which list it now belongs to.
  EXPECT_EQ(std::get<0>(list.RowsOf(L::Roster)[2])->location, L::Roster);
  EXPECT_EQ(std::get<0>(list.RowsOf(L::Collection)[1])->location, L::Collection);
  // The wait for 0 has to come first: both groups are at 1 before the fade starts, so the later
  // wait for 1 would succeed without any fade.
  EXPECT_TRUE(engine.RunUntil([&] { return leaving->alpha() == 0 && coming->alpha() == 0; }));
  // Collection row 0 takes no part in the exchange and must keep its buttons visible throughout.
  EXPECT_EQ(staying->alpha(), 1);
  EXPECT_TRUE(engine.RunUntil([&] { return leaving->alpha() == 1 && coming->alpha() == 1; }));
  ASSERT_TRUE(scene->Settle());

  // A second substitution while one moves: both batches run in turn and every container ends shown.
  list.Substitute(0);
  // Called before any frame runs, so it meets the first substitution still under way. The roster
  // 3, 5, 9 and collection 7, 1 become 3, 5, 7 and 9, 1, then 3, 5, 1 and 9, 7.
  list.Substitute(1);
  ASSERT_TRUE(scene->Settle());
  EXPECT_TRUE(engine.RunUntil([&] {
    return scene->CollectionCell(0)._actionContainerCanvasGroup->alpha() == 1 && scene->CollectionCell(1)._actionContainerCanvasGroup->alpha() == 1 &&
           scene->RosterCell(2)._actionContainerCanvasGroup->alpha() == 1;
  }));
  EXPECT_EQ(Rows(list.RowsOf(L::Roster)), (std::vector<Row>{{3, true, -1}, {5, true, 0}, {1, true, 1}}))
      << "7 came in for 9, then 1 for 7";

  // A cell going back to the pool while its container fades out comes back opaque and stays so.
  auto& reused = scene->RosterCell(0);
  // Starts a fade and stops it three frames in. The twenty frames after the reuse would let a fade
  // that was still running finish, so the second check catches one that was merely reset and not
  // stopped.
  reused.HideActionsContainer();
  engine.RunFrames(3);
  reused.PrepareForReuse();
  EXPECT_EQ(reused._actionContainerCanvasGroup->alpha(), 1);
  engine.RunFrames(20);
  EXPECT_EQ(reused._actionContainerCanvasGroup->alpha(), 1) << "the fade was stopped";

  screen->OnDestroy();
  // Closing hands back the roster rows in their order, without the collection; the completion runs
  // because the list is dirty.
  EXPECT_EQ(handed, (std::vector<std::int64_t>{3, 5, 1}));
}

TEST_F(OrderEditorTest, AutoOrderKeepsTheBestCardOfEachPersonAndTellsOnce) {
  // X 90 and X' 95 are one person (500).
  Own({Pair(1, P::WR, 90, L::Roster, 500), Pair(2, P::WR, 70), Pair(3, P::WR, 95, L::Collection, 500), Pair(4, P::WR, 72, L::Collection)});
  lineup->answer.value = Chart({{P::WR, {1, 2}}});
  limits->answer.value = {{P::WR, 2}};
  auto screen = Open();
  auto& list = *screen->collectionView();
  // A substitution would replace 2, the last roster row, and leave X in row 0, so person 500 would
  // stand in the roster twice. Card 4 belongs to somebody new.
  EXPECT_FALSE(list.CanSubstitute(0)) << "X' is the person of roster card X";
  EXPECT_TRUE(list.CanSubstitute(1));
  EXPECT_FALSE(scene->CollectionCell(0)._substituteButton->interactable());
  EXPECT_TRUE(scene->CollectionCell(1)._substituteButton->interactable());

  // The best card of each person is 3 at 95, 4 at 72 and 2 at 70. Two roster rows take 3 and 4;
  // the cards left over, 1 at 90 and 2 at 70, become the collection.
  screen->DidTapAutoOrder();
  const auto& roster = list.RowsOf(L::Roster);
  const auto& collection = list.RowsOf(L::Collection);
  // The ordering numbers the rows from 0, also in the collection, so the first cell reads "#1" and
  // no row keeps the -1 of an unlisted player.
  EXPECT_EQ(Rows(roster), (std::vector<Row>{{3, true, 0}, {4, true, 1}}));
  EXPECT_EQ(Rows(collection), (std::vector<Row>{{1, false, 0}, {2, false, 0}}));
  EXPECT_FALSE(std::get<0>(roster[0])->canUpgrade) << "only its own person stood higher";
  EXPECT_TRUE(std::get<0>(roster[1])->canUpgrade) << "X' stood in the collection at 95";
  EXPECT_TRUE(std::get<0>(collection[0])->isUpgrade) << "Z 72 is another person below 90";
  EXPECT_FALSE(std::get<0>(collection[1])->isUpgrade);
  EXPECT_EQ(std::get<0>(roster[0])->location, L::Roster);
  EXPECT_EQ(std::get<0>(collection[0])->location, L::Collection);
  ASSERT_EQ(toasts->seen.size(), 1u);
  EXPECT_EQ(toasts->seen[0].id, "LineupPositionOrderPresenter_AutoOrder");
  // That the player is told once rests on this flag of the message; the test checks the flag and
  // does not tap a second time.
  EXPECT_TRUE(toasts->seen[0].shouldShowOnceDuringLifetime);
  EXPECT_EQ(toasts->seen[0].priority, Orvex::Presentation::OverlayPriority::Low);
  // The whole list is bound again with the new rows.
  ASSERT_TRUE(scene->Settle());
  EXPECT_EQ(scene->RosterCell(0)._rankTextView->text(), "#1");
  EXPECT_EQ(scene->RosterCell(1)._rankTextView->text(), "#2");
  EXPECT_EQ(scene->CollectionCell(1)._rankTextView->text(), "#1");
  auto* blocked = scene->CollectionCell(0)._substituteButton.get();
  // The last roster row is now 4. Replacing it with X would leave X' of the same person in row 0,
  // so the rule blocks the pair the other way round too.
  EXPECT_FALSE(blocked->interactable()) << "X now stands behind X' in the roster";
  EXPECT_TRUE(scene->CollectionCell(1)._substituteButton->interactable());
  // A tap on the disabled button tells why.
  blocked->Constructor(bus);
  Engine::PointerEventData tap;
  // The button was given the fixture's bus just above, so its toast lands in the same recorder as
  // the ordering's and makes two in all.
  blocked->OnPointerClick(tap);
  ASSERT_EQ(toasts->seen.size(), 2u);
  EXPECT_EQ(toasts->seen[1].id, UI::BaseButton::kNonInteractableToastId);
  screen->OnDestroy();
  EXPECT_EQ(handed, (std::vector<std::int64_t>{3, 4}));

  // Only a player opened: nothing handed back.
  auto again = Open();
  std::shared_ptr<Orvex::Core::Dictionary> opened;
  // Replaces the opening of the player's screen with a recorder, so the test sees the context
  // without any navigation.
  again->openPlayer = [&](std::shared_ptr<Orvex::Core::Dictionary> data) { opened = data; };
  // A tap on the cell of collection row 0, as the list's pointer handling gets it.
  auto tapped = scene->CollectionCell(0).GameObjectPtr();
  Engine::PointerEventData press;
  // Press and current raycast name the same cell, as for a tap that did not slide off it.
  press.pointerPressRaycast.gameObject = tapped;
  press.pointerCurrentRaycast.gameObject = tapped;
  again->collectionView()->OnPointerDown(press);
  again->collectionView()->OnPointerClick(press);
  ASSERT_TRUE(opened);
  // The new opening reads the fakes again, and in their data 3 is still a collection player; the
  // earlier ordering changed only that screen's models.
  EXPECT_EQ(opened->At("player").As<UserPlayerViewModelPtr>()->id, 3);
  EXPECT_EQ(opened->At("initialtabindex").As<std::int32_t>(), 0);
  again->OnDestroy();
  EXPECT_FALSE(handed.has_value());
}

// Three lists at the edge: a roster of one person twice, no roster at all, and more collection
// players than the editor shows.
TEST_F(OrderEditorTest, EdgesOfTheListAndTheOrdering) {
  // Fewer persons than roster rows: the ordering changes nothing.
  Own({Pair(1, P::WR, 90, L::Roster, 500), Pair(2, P::WR, 70, L::Roster, 500)});
  lineup->answer.value = Chart({});
  limits->answer.value = {{P::WR, 1}};
  auto screen = Open();
  const auto before = Rows(screen->collectionView()->RowsOf(L::Roster));
  // The limit is 1 and both rows are starters, because without a chart entry both have index 0.
  EXPECT_EQ(before, (std::vector<Row>{{1, true, 0}, {2, true, 0}})) << "no chart entry: depth 0 for all, the read's order by rating";
  {
    Engine::ConsoleCapture capture;
    // Cards 1 and 2 are one person, so the best card of each person gives one candidate for two
    // rows. That is too few, and the rows stay as they were.
    screen->collectionView()->AutoOrderDataSource();
  }
  EXPECT_EQ(Rows(screen->collectionView()->RowsOf(L::Roster)), before);
  EXPECT_FALSE(screen->collectionView()->isDirty());
  screen->OnDestroy();
  // The refused ordering left the list clean, so closing calls no completion.
  EXPECT_FALSE(handed.has_value());

  // No roster row: the context's position stays and a substitution does nothing.
  Own({Pair(7, P::WR, 88, L::Collection)});
  auto empty = Open();
  EXPECT_EQ(empty->collectionView()->position(), P::WR);
  // There is no last roster row to aim at, so the call must return without marking the list dirty.
  empty->collectionView()->Substitute(0);
  EXPECT_FALSE(empty->collectionView()->isDirty());
  EXPECT_EQ(Rows(empty->collectionView()->RowsOf(L::Collection)), (std::vector<Row>{{7, true, 0}}));

  // 130 collection players give 100 rows, the best first.
  UserPlayerWithContentList many{Pair(1, P::WR, 50)};
  // i % 50 makes the ratings run from 40 to 89 and start over; i = 49 and i = 99 both give 89, the
  // rating the first row must show.
  for (int i = 0; i < 130; ++i) many.push_back(Pair(100 + i, P::WR, 40 + i % 50, L::Collection));
  Own(many);
  auto big = Open();
  const auto& collection = big->collectionView()->RowsOf(L::Collection);
  ASSERT_EQ(collection.size(), 100u);
  EXPECT_EQ(std::get<0>(collection.front())->primaryRating(), 89);
}

// Calls the presenter directly, without a screen or list: one failing read of the three is enough
// to fail the load.
TEST_F(OrderEditorTest, AFailedReadShowsTheFailedState) {
  Own({Pair(1, P::WR, 80)});
  lineup->answer.failure = std::make_exception_ptr(Engine::InvalidOperationException("offline"));
  Engine::ConsoleCapture capture;
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  // Count and value, not a list: one element that holds the number of WR.
  filter->positions = std::make_shared<std::vector<std::int32_t>>(1, static_cast<std::int32_t>(P::WR));
  auto load = presenter->LoadDataAsync(-1, nullptr, filter);
  EXPECT_TRUE(engine.RunUntil([&] { return view->failures == 1; }));
  EXPECT_FALSE(view->data.has_value());
}

// ---- the line-up screen ---------------------------------------------------------------------------

class RecordingLineupView final : public ILineupView {
 public:
  // `loads` goes up last, so a test that waits for it finds the roster and the limits already
  // stored.
  void DidLoadData(LineupRoster r, StartingLimits s) override {
    roster = std::move(r);
    starters = std::move(s);
    ++loads;
  }
  // Stores ids and not models, so the record keeps what was shown at the time of the call.
  void UpdatePlayers(P position, std::vector<UserPlayerViewModelPtr> players) override { updated[position] = Ids(players); }
  // Keeps every change in order, so a test can see that busy came before idle and that neither was
  // repeated.
  void SetLoaderEnabled(P position, bool isEnabled) override { busy.push_back({position, isEnabled}); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { ++failures; }
  LineupRoster roster;
  StartingLimits starters;
  std::map<P, std::vector<std::int64_t>> updated;
  std::vector<std::pair<P, bool>> busy;
  int loads = 0, failures = 0;
};

class LineupScreenTest : public LineupFixture {
 protected:
  LineupScreenTest() {
    presenter = std::make_shared<LineupPresenter>(save, bus, owned, lineup, Get<Players::IUserPlayerViewModelMapper>(), limits, franchise);
    presenter->Bind(view);
  }
  ~LineupScreenTest() override { presenter->Unbind(); }
  std::shared_ptr<RecordingLineupView> view = std::make_shared<RecordingLineupView>();
  std::shared_ptr<LineupPresenter> presenter;
};

// A load, an accepted save and a refused save on one presenter. The save goes through the players
// of the load, and the refused one must leave them alone.
TEST_F(LineupScreenTest, LoadGroupsTheRosterInDepthOrderAndASaveRefreshesOnePosition) {
  Own({Pair(1, P::WR, 71), Pair(2, P::WR, 76), Pair(3, P::WR, 90, L::Collection), Pair(4, P::QB, 70), Pair(5, P::QB, 72)});
  lineup->answer.value = Chart({{P::WR, {2}}, {P::QB, {4, 5}}});
  limits->answer.value = {{P::WR, 2}, {P::QB, 1}};
  auto load = presenter->LoadDataAsync();
  ASSERT_TRUE(engine.RunUntil([&] { return view->loads == 1; }));
  EXPECT_EQ(Ids(view->roster.at(P::WR)), (std::vector<std::int64_t>{1, 2})) << "1 is missing from the chart: first";
  EXPECT_EQ(Ids(view->roster.at(P::QB)), (std::vector<std::int64_t>{4, 5}));
  // Player 1 has 71 while the collection holds a receiver at 90, so the flag proves that the
  // mapping saw more than the roster.
  EXPECT_TRUE(view->roster.at(P::WR)[0]->canUpgrade) << "mapped against the collection";
  EXPECT_EQ(view->starters, (StartingLimits{{P::WR, 2}, {P::QB, 1}}));

  // The stored chart says 1, 2 while the save answers 2, 1. The order expected below can therefore
  // only come from the save's answer and not from reading the chart again.
  lineup->answer.value = Chart({{P::WR, {1, 2}}});
  save->answer.value = Chart({{P::WR, {2, 1}}});
  auto players = view->roster.at(P::WR);
  std::reverse(players.begin(), players.end());
  auto saving = presenter->UpdateLineupPositionAsync(P::WR, players);
  ASSERT_TRUE(engine.RunUntil([&] { return view->updated.count(P::WR) > 0; }));
  ASSERT_EQ(save->inputs.size(), 1u);
  EXPECT_EQ(save->inputs[0].franchiseId, kFranchise);
  EXPECT_EQ(save->inputs[0].position, P::WR);
  // The ids go out in the order of the list handed in, which was reversed just before; the
  // presenter does not sort them.
  EXPECT_EQ(save->inputs[0].playerIds, (std::vector<std::int64_t>{2, 1}));
  EXPECT_EQ(view->updated.at(P::WR), (std::vector<std::int64_t>{2, 1})) << "in the returned chart's order";
  EXPECT_EQ(view->busy, (std::vector<std::pair<P, bool>>{{P::WR, true}, {P::WR, false}}));

  // Refused: idle again, old players kept, the failure toast.
  save->answer.failure = std::make_exception_ptr(Engine::InvalidOperationException("refused"));
  // Both records are emptied, so the wait for two busy changes and the check for no update concern
  // the refused save alone.
  view->updated.clear();
  view->busy.clear();
  Engine::ConsoleCapture capture;
  auto refused = presenter->UpdateLineupPositionAsync(P::WR, players);
  ASSERT_TRUE(engine.RunUntil([&] { return view->busy.size() == 2; }));
  EXPECT_EQ(view->busy.back(), (std::pair<P, bool>{P::WR, false}));
  EXPECT_TRUE(view->updated.empty());
  ASSERT_FALSE(toasts->seen.empty());
  EXPECT_EQ(toasts->seen.back().id, "LineupPresenter");
  EXPECT_EQ(toasts->seen.back().priority, Orvex::Presentation::OverlayPriority::Low);
}

// The screen's template: every position's element holds a card for each player its position
// shows with all players (six wide receivers and linebackers), the large card and its side slots.
TEST_F(LineupScreenTest, TheTemplatesElementsHoldEveryPlayerTheirPositionShows) {
  auto screen = MakeLineupTemplate();
  // Hides the fixture's recording view: this test looks at the real view inside the template and
  // uses no presenter.
  auto view = screen->GetComponent<LineupView>();
  ASSERT_TRUE(view);
  std::map<Players::Player::Position, std::size_t> cards;
  // The added one is the large card. The map is keyed by position, so a second element of a
  // position would overwrite the first one's count.
  for (const auto& element : view->positionViews()) cards[element->_position] = element->_otherPlayerViews.size() + 1;
  ASSERT_EQ(cards.size(), 14u) << "an element per position";
  for (const auto& [position, held] : cards)
    EXPECT_GE(held, static_cast<std::size_t>(LineupPositionElementView::PositionLimit(position)))
        << Players::ToString(position) << " holds " << held << " cards";
}

TEST_F(LineupScreenTest, ASubstitutionElsewhereReloadsTheWholeLineup) {
  Own({Pair(1, P::WR, 71)});
  // No chart is set, so the line-up read answers with a null chart, and both loads must still
  // complete.
  limits->answer.value = {{P::WR, 1}};
  Players::UserPlayerSubstitutedMessage substituted;
  bus->Publish(substituted);
  Players::UserPlayerModifiedMessage modified;
  bus->Publish(modified);
  // Each message starts its own load, and two messages in a row are not merged into one.
  EXPECT_TRUE(engine.RunUntil([&] { return view->loads == 2; }));
}

// Takes one element through load, click, starters filter, reload and update. The visibility of the
// slots carries over from step to step, so the expected lists depend on the calls before them.
TEST_F(LineupScreenTest, AnElementShowsItsPlayersRanksStartersRatingAndUpgradeMarker) {
  using State = Orvex::UI::StyleBootstrap::State;
  auto remote = std::make_shared<RemoteVariables>();
  ElementScene wr(P::WR, 5, remote);
  EXPECT_EQ(wr.title->text(), "Wide Receivers") << "the position's title when it wakes";
  EXPECT_FLOAT_EQ(wr.indicatorGroup->alpha(), 0) << "the indicator hidden when it wakes";

  auto players = Models({Pair(1, P::WR, 71), Pair(2, P::WR, 76), Pair(3, P::WR, 70), Pair(4, P::WR, 73)});
  // Set by hand, because Models maps without upgrade flags.
  players[2]->canUpgrade = true;
  wr.element->SetPositionPlayers(players, 2);
  EXPECT_EQ(wr.element->bestUserPlayer(), players[0]);
  EXPECT_EQ(wr.card->model, players[0]) << "the first player on the large card";
  EXPECT_EQ(wr.firstOrdinal->text(), "No. 1");
  using Side = ElementScene::Side;
  // Four players fill the large card and three slots. Slots 3 and 4 were never bound, so they show
  // id 0, no text and no style.
  EXPECT_EQ(wr.Sides(), (std::vector<Side>{{2, "#2", State::Highlighted, true},
                                           {3, "#3", State::Default, true},
                                           {4, "#4", State::Default, true},
                                           {0, "", std::nullopt, false},
                                           {0, "", std::nullopt, false}}))
      << "two starters: the large card and slot 0; slots without a player hidden";
  EXPECT_EQ(wr.ratingText->text(), "72.5") << "the decimal mean, 290 / 4";
  EXPECT_FLOAT_EQ(wr.upgrade->alpha(), 1) << "one player can be upgraded";

  UserPlayerViewModelPtr selected;
  wr.element->onSelected = [&](UserPlayerViewModelPtr p) { selected = p; };
  wr.button->onClick.Raise();
  EXPECT_EQ(selected, players[0]) << "a click hands on the first player";

  // Starters only, then all players: slot i shows when i + 1 < N, player or not.
  wr.element->SetStartersOnly(true);
  // With two starters N is 2: only slot 0 satisfies i + 1 < 2.
  EXPECT_EQ(wr.Visible(), (std::vector<bool>{true, false, false, false, false}));
  wr.element->SetStartersOnly(false);
  // With all players N is 6 for WR, so slots 0 to 4 show although only three of them have a
  // player.
  EXPECT_EQ(wr.Visible(), (std::vector<bool>{true, true, true, true, true})) << "WR shows six players";
  ElementScene rb(P::RB, 5, remote);
  rb.element->SetPositionPlayers(players, 1);
  rb.element->SetStartersOnly(false);
  // N is 4 for RB: slots 0, 1 and 2 show, and slot 3 fails since 4 < 4 is false.
  EXPECT_EQ(rb.Visible(), (std::vector<bool>{true, true, true, false, false})) << "RB shows four players";

  // A reload keeps a shown slot that has a player; the upgrade marker follows the players.
  wr.element->SetStartersOnly(true);
  auto two = Models({Pair(5, P::WR, 71), Pair(6, P::WR, 76)});
  wr.element->SetPositionPlayers(two, 2);
  // Still the starters' view. Slot 0 was shown and has a player in the new list, so it stays, and
  // the reload opens no further slot.
  EXPECT_EQ(wr.Visible(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(wr.ratingText->text(), "73.5");
  EXPECT_FLOAT_EQ(wr.upgrade->alpha(), 0);

  // A save: 73.5 rounds to 74; the starter amount, ranks and styles stay; each slot keeps its
  // visibility through the rebinding.
  wr.element->SetStartersOnly(false);
  // Shown by hand although two players fill only the large card and slot 0. The update must hide
  // slot 1, which has nobody to show.
  wr.sides[1]->SetShown(true);
  wr.element->UpdatePositionPlayers({two[1], two[0]});
  EXPECT_EQ(wr.card->model, two[1]);
  // The same two players gave "73.5" after the load; only the update rounds the mean, here up to
  // 74.
  EXPECT_EQ(wr.ratingText->text(), "74.0");
  EXPECT_EQ(wr.element->starterAmount(), 2) << "kept by an update";
  EXPECT_EQ(wr.Sides()[0], (Side{5, "#2", State::Highlighted, true}));
  EXPECT_FALSE(wr.Sides()[1].shown) << "no player for it: hidden";

  // Flipped inside the collection that the element already holds, so the next update must look the
  // value up again and cannot use one read earlier.
  remote->sumRating = true;
  wr.element->UpdatePositionPlayers(two);
  EXPECT_EQ(wr.ratingText->text(), "73.5") << "the remote rating form is not rounded";
}

TEST_F(LineupScreenTest, ABusyElementTakesNoTouchesAndAnEmptyOneSelectsNobody) {
  // No remote collection is passed, so the element runs with the container's fallback.
  ElementScene wr(P::WR, 2);
  engine.RunFrames(1);  // the wake's hiding of the indicator runs at the end of the frame
  EXPECT_FLOAT_EQ(wr.indicatorGroup->alpha(), 0);
  wr.element->SetIndicatorEnabled(true);
  // Long enough for the indicator's fade to have finished, in both directions.
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(wr.indicatorGroup->alpha(), 1) << "the indicator shows";
  // The touch lock sits on the root group, so it covers the element as a whole and is lifted
  // together with the indicator.
  EXPECT_FALSE(wr.root->interactable());
  EXPECT_FALSE(wr.root->blocksRaycasts());
  wr.element->SetIndicatorEnabled(false);
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(wr.indicatorGroup->alpha(), 0);
  EXPECT_TRUE(wr.root->interactable());
  EXPECT_TRUE(wr.root->blocksRaycasts());

  wr.element->SetPositionPlayers({}, 0);
  UserPlayerViewModelPtr selected;
  bool raised = false;
  wr.element->onSelected = [&](UserPlayerViewModelPtr p) {
    // The flag is needed beside `selected`: a call with a null player would leave `selected`
    // looking untouched.
    raised = true;
    selected = p;
  };
  wr.button->onClick.Raise();
  EXPECT_FALSE(raised);
  EXPECT_EQ(wr.card->model, nullptr);
  EXPECT_EQ(wr.Visible(), (std::vector<bool>{false, false}));
  // The mean of no players is shown as zero and does not divide by the count.
  EXPECT_EQ(wr.ratingText->text(), "0.0");
}

// Checks the link between two screens: the context made for the editor carries a completion, and
// calling that completion is what saves.
TEST_F(LineupScreenTest, ATappedElementOpensTheEditorWhoseCompletionSaves) {
  auto players = Models({Pair(1, P::WR, 71), Pair(2, P::WR, 76)});
  save->answer.value = Chart({{P::WR, {2, 1}}});
  auto context = MakeLineupPositionContext(players[0], presenter);
  EXPECT_EQ(context->At("Position").As<P>(), P::WR);
  auto completion = context->At("completion").As<std::shared_ptr<LineupCompletion>>();
  (*completion)({players[1], players[0]});
  ASSERT_TRUE(engine.RunUntil([&] { return view->updated.count(P::WR) > 0; }));
  EXPECT_EQ(save->inputs.at(0).playerIds, (std::vector<std::int64_t>{2, 1}));

  std::weak_ptr<LineupPresenter> gone;
  {
    // This presenter lives only inside the block, while the context made with it survives. The
    // completion must therefore not keep its presenter alive.
    auto other = std::make_shared<LineupPresenter>(save, bus, owned, lineup, Get<Players::IUserPlayerViewModelMapper>(), limits, franchise);
    gone = other;
    context = MakeLineupPositionContext(players[0], other);
  }
  (*context->At("completion").As<std::shared_ptr<LineupCompletion>>())(players);
  // The count is still the one save from the first half. Had the completion held the presenter
  // strongly, a second input would be here.
  EXPECT_EQ(save->inputs.size(), 1u) << "no presenter, no save";
}

TEST_F(LineupScreenTest, TheRegistratorResolvesTheThreeScreens) {
  auto& c = Orvex::Core::DependencyContainer::Instance();
  // The module registers the presenters only, so the actions they depend on are supplied here;
  // without them resolving would fail.
  c.RegisterSingleton<Players::IUserPlayerGetAllWithContentAction>(owned);
  c.RegisterSingleton<ILineupGetAction>(lineup);
  c.RegisterSingleton<IStartingLimitsGetByActiveFormationsAction>(limits);
  c.RegisterSingleton<ILineupUpdatePositionAction>(save);
  PlaybookModule().RegisterPresentation(c);
  // Two resolves give two presenters, so screens do not share one. Both are alive during the
  // comparison, so their addresses cannot coincide through reuse of memory.
  EXPECT_NE(Get<ILineupPresenter>(), Get<ILineupPresenter>()) << "per resolve";
  EXPECT_TRUE(Get<ILineupPositionPresenter>());
  EXPECT_TRUE(Get<ILineupPositionOrderPresenter>());
}

// A line-up view with bare groups as pages and no elements, for tests of the tabs. The pages are
// indexed like the tabs: offense, defense, special teams.
struct Field {
  std::shared_ptr<Engine::GameObject> root = Engine::GameObject::Create("lineup");
  std::shared_ptr<LineupView> view;
  std::array<std::shared_ptr<Engine::CanvasGroup>, 3> pages;
  Engine::RectTransform* field = nullptr;
  Field() {
    Engine::RectTransform::GetOrAdd(*root);
    // Inactive until the view's references are set, because waking already places the field
    // picture.
    root->SetActive(false);
    view = root->AddComponent<LineupView>();
    for (int i = 0; i < 3; ++i) {
      auto page = Engine::GameObject::Create("page", root.get());
      Engine::RectTransform::GetOrAdd(*page);
      pages[i] = page->AddComponent<Engine::CanvasGroup>();
    }
    auto picture = Engine::GameObject::Create("field", root.get());
    field = &Engine::RectTransform::GetOrAdd(*picture);
    view->_lineupOffenseView = pages[0].get();
    view->_lineupDefenseView = pages[1].get();
    view->_lineupSpecialView = pages[2].get();
    view->_fieldBackgroundRectTransform = field;
    root->SetActive(true);  // wakes
  }
  // The vertical place of a page relative to its anchor: 0 when current, and 100 or -100 when it
  // waits or has left.
  float PageY(int i) { return Engine::RectTransform::Of(pages[i]->GetGameObject())->anchoredPosition().y; }
};

// Samples one animated tab change at two moments, 0.2 s and 0.55 s, then checks the unanimated
// change and the swipes.
TEST(LineupViews, TabsSlideThePagesAndMoveTheFieldPicture) {
  Engine::Testing::EngineHarness engine;
  Field f;
  EXPECT_FLOAT_EQ(f.field->pivot().y, 0.05f);
  // An offset that differs from zero, so the later check shows that the picture's position is left
  // alone and not just that it is zero.
  f.field->SetAnchoredPosition({0, 30});
  f.view->SetTabIndex(2, true);
  engine.Advance(0.2);
  EXPECT_LT(f.PageY(0), 0) << "the current page leaves from 0 s";
  EXPECT_FLOAT_EQ(f.PageY(2), 100) << "the next one waits until 0.25 s";
  EXPECT_FLOAT_EQ(f.pages[2]->alpha(), 0) << "its fade starts at 0.35 s";
  EXPECT_EQ(f.field->anchoredPosition(), (Engine::Vector2{0, 30})) << "only the pivot moves";
  // Brings the time to 0.55 s, by which the delayed page and its fade, which starts at 0.35 s, are
  // done.
  engine.Advance(0.35);
  EXPECT_FLOAT_EQ(f.PageY(0), -100);
  EXPECT_FLOAT_EQ(f.PageY(2), 0);
  EXPECT_FLOAT_EQ(f.pages[2]->alpha(), 1);
  EXPECT_FLOAT_EQ(f.pages[0]->alpha(), 0);
  // The pivot moves 0.15 per tab: 0.05 for offense, 0.2 for defense, 0.35 for special teams.
  EXPECT_NEAR(f.field->pivot().y, 0.35f, 1e-5);
  EXPECT_EQ(f.view->currentTabIndex(), 2);

  f.view->HandleOnSwipe(false);
  EXPECT_EQ(f.view->currentTabIndex(), 2) << "nothing below special teams";
  f.view->SetTabIndex(1, false);
  // No time passes between the call and these checks, so the unanimated change must put everything
  // in place itself.
  EXPECT_NEAR(f.field->pivot().y, 0.2f, 1e-5);
  EXPECT_FLOAT_EQ(f.PageY(1), 0);
  f.view->HandleOnSwipe(false);
  EXPECT_EQ(f.view->currentTabIndex(), 2) << "a swipe down on defence selects special teams";
  f.view->HandleOnSwipe(true);
  f.view->HandleOnSwipe(true);
  f.view->HandleOnSwipe(true);
  // Three swipes from tab 2 lead to 1, then 0, and the third has no effect, as the one past the
  // other end had none.
  EXPECT_EQ(f.view->currentTabIndex(), 0);
  EXPECT_THROW(f.view->SetPlatoon(Players::Platoon::Unknown), Engine::ArgumentOutOfRangeException);
}

TEST(LineupViews, ALoadFillsEveryElementAndTheDropdownSwitchesThem) {
  Engine::Testing::EngineHarness engine;
  Field f;
  // The TE element stands for a position that neither the roster nor the limits mention.
  ElementScene wrScene(P::WR, 5), teScene(P::TE, 2);
  auto wr = wrScene.element, te = teScene.element;
  f.view->_positionViews = {wr, te};
  // The view only passes the models on, so an id is all they need here; they have no card.
  auto mk = [](std::int64_t id) {
    auto p = std::make_shared<Players::UserPlayerViewModel>();
    p->id = id;
    return p;
  };
  // Both maps name WR alone, so the view must reach TE by walking its elements and not by walking
  // the maps.
  f.view->DidLoadData({{P::WR, {mk(1), mk(2), mk(3)}}}, {{P::WR, 1}});
  EXPECT_EQ(Ids(wr->GetPlayers()), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_TRUE(te->GetPlayers().empty()) << "no roster players, no starter entry: an empty element";
  EXPECT_EQ(te->starterAmount(), 0);
  f.view->DidChangeDropdownValue(1);
  // With one starter i + 1 < 1 holds for no slot. The 1 given to the dropdown above is its
  // starters-only entry.
  EXPECT_EQ(wrScene.Visible(), (std::vector<bool>{false, false, false, false, false})) << "one starter: the large card only";
  f.view->SetLoaderEnabled(P::WR, true);
  EXPECT_FALSE(wrScene.root->interactable()) << "busy";
  // The loader belongs to one position; the other element keeps taking touches.
  EXPECT_TRUE(teScene.root->interactable());
  f.view->UpdatePlayers(P::WR, {mk(3), mk(1)});
  EXPECT_EQ(Ids(wr->GetPlayers()), (std::vector<std::int64_t>{3, 1}));
}

// ---- the drag-and-drop component ------------------------------------------------------------------

class Handler final : public IDragDropHandler<DragDropComponent<Players::UserPlayerBindableView>> {
 public:
  using C = DragDropComponent<Players::UserPlayerBindableView>;
  // This and the overrides below write down only their own name, so the test compares the order in
  // which events arrive and not their data.
  void OnClick(Engine::PointerEventData&, C&) override { events.push_back("click"); }
  void OnBeginDrag(Engine::PointerEventData&, C&) override { events.push_back("begin"); }
  void OnDrag(Engine::PointerEventData&, C&) override { events.push_back("drag"); }
  void OnEndDrag(Engine::PointerEventData&, C&) override { events.push_back("end"); }
  void OnPointerDown(Engine::PointerEventData&, C&) override { events.push_back("down"); }
  void OnPointerUp(Engine::PointerEventData&, C&) override { events.push_back("up"); }
  std::vector<std::string> events;
};

// A card in a list beside a separate drag layer. Place, anchors and sibling index of the card all
// differ from what lifting gives it, so a part that is not restored shows.
struct Stage {
  std::shared_ptr<Engine::GameObject> root = Engine::GameObject::Create("root");
  std::shared_ptr<Engine::GameObject> list = Engine::GameObject::Create("list", root.get());
  std::shared_ptr<Engine::GameObject> layer = Engine::GameObject::Create("layer", root.get());
  std::shared_ptr<Engine::GameObject> card;
  std::shared_ptr<PlayerCardDragDropComponent> component;
  Stage() {
    for (auto* o : {root.get(), list.get(), layer.get()}) Engine::RectTransform::GetOrAdd(*o).SetSizeDelta({1000, 1000});
    auto& l = Engine::RectTransform::GetOrAdd(*list);
    // The list is shifted against the layer, so a card that merely kept its anchored position on
    // the way to the layer would jump on screen.
    l.SetAnchoredPosition({-200, 100});
    // A sibling before and one after put the card at index 1, so a return to the first or last
    // place is not mistaken for its own.
    Engine::GameObject::Create("before", list.get());
    card = Engine::GameObject::Create("card", list.get());
    Engine::GameObject::Create("after", list.get());
    auto& c = Engine::RectTransform::GetOrAdd(*card);
    // Anchored to the top left corner, while lifting uses the centre; the tests can tell whether
    // the anchors were put back.
    c.SetAnchorMin({0, 1});
    c.SetAnchorMax({0, 1});
    c.SetSizeDelta({100, 150});
    c.SetAnchoredPosition({60, -80});
    component = card->AddComponent<PlayerCardDragDropComponent>();
  }
  Engine::RectTransform& rect() { return Engine::RectTransform::GetOrAdd(*card); }
  Engine::RectTransform& layerRect() { return Engine::RectTransform::GetOrAdd(*layer); }
};

// Compares with a tolerance, since changing the parent recalculates the position in floating
// point.
bool Near(Engine::Vector3 a, Engine::Vector3 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f; }

TEST(DragDropComponent, LiftResetAndHighlight) {
  Engine::Testing::EngineHarness engine;
  Stage stage;
  engine.RunFrames(1);  // the component starts
  auto& rect = stage.rect();
  // The world position at rest is the reference for the whole test: lifting must not change it,
  // and each way back must end on it.
  const auto world = rect.position();

  stage.component->ChangeParent(stage.layerRect());
  EXPECT_EQ(stage.card->Parent(), stage.layer.get());
  EXPECT_TRUE(Near(rect.position(), world)) << "no jump";
  EXPECT_EQ(rect.anchorMin(), (Engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(rect.anchorMax(), (Engine::Vector2{0.5f, 0.5f}));
  // Recorded after the lift and in the layer's terms, so it can serve as the target when the card
  // glides back inside the layer.
  EXPECT_EQ(stage.component->initialAnchoredPosition(), rect.anchoredPosition());

  stage.component->HighLight();
  EXPECT_EQ(stage.card->GetSiblingIndex(), stage.layer->ChildCount() - 1);
  engine.Advance(0.3);
  EXPECT_TRUE(Near(rect.localScale(), {1.2f, 1.2f, 1.2f}));

  // Unanimated: everything back within the call.
  rect.SetAnchoredPosition(rect.anchoredPosition() + Engine::Vector2{300, -120});
  stage.component->ResetToOriginalState(false);
  // No frame has run since the reset, so parent, index, anchors and scale must all be back when
  // the call returns.
  EXPECT_EQ(stage.card->Parent(), stage.list.get());
  EXPECT_EQ(stage.card->GetSiblingIndex(), 1u);
  EXPECT_EQ(rect.anchorMin(), (Engine::Vector2{0, 1}));
  EXPECT_TRUE(Near(rect.localScale(), {1, 1, 1}));
  EXPECT_TRUE(Near(rect.position(), world));

  // Animated: glides back in 0.2 s, then returns to its parent without moving.
  stage.component->ChangeParent(stage.layerRect());
  const auto lifted = rect.anchoredPosition();
  rect.SetAnchoredPosition(lifted + Engine::Vector2{300, -120});
  stage.component->ResetToOriginalState(true);
  // Half of the 0.2 s glide: the card is neither at its target nor back under its parent, which
  // follows only at the end.
  engine.Advance(0.1);
  EXPECT_EQ(stage.card->Parent(), stage.layer.get()) << "still gliding";
  EXPECT_NE(rect.anchoredPosition(), lifted);
  ASSERT_TRUE(engine.RunUntil([&] { return stage.card->Parent() == stage.list.get(); }, 30));
  EXPECT_TRUE(Near(rect.position(), world));

  // Un-highlight returns the element home.
  stage.component->ChangeParent(stage.layerRect());
  stage.component->HighLight();
  // No reset is called here; taking the highlight away alone has to bring the card home.
  stage.component->UnHighlight();
  EXPECT_EQ(stage.card->Parent(), stage.list.get());
  EXPECT_EQ(stage.card->GetSiblingIndex(), 1u);
}

TEST(DragDropComponent, EventsReachTheHandlerAndAreIgnoredWithout) {
  Engine::Testing::EngineHarness engine;
  Stage stage;
  Engine::PointerEventData data;
  stage.component->OnPointerDown(data);  // no handler: nothing happens
  auto handler = std::make_shared<Handler>();
  stage.component->SetDragDropHandler(handler);
  stage.component->OnPointerDown(data);
  stage.component->OnBeginDrag(data);
  stage.component->OnDrag(data);
  stage.component->OnPointerUp(data);
  stage.component->OnPointerClick(data);
  stage.component->OnEndDrag(data);
  // The same order as the calls, with nothing merged or left out; the OnPointerDown before the
  // handler was set has left no entry.
  EXPECT_EQ(handler->events, (std::vector<std::string>{"down", "begin", "drag", "up", "click", "end"}));
  // The component holds its handler weakly, so this releases the last owner and the next event
  // finds nobody.
  handler.reset();
  stage.component->OnDrag(data);  // the handler is gone: ignored
}

// ---- the position screen --------------------------------------------------------------------------

class RecordingPositionView final : public ILineupPositionView {
 public:
  void SetPlayer(UserPlayerViewModelPtr) override {}
  void DidLoadRoster(std::vector<UserPlayerViewModelPtr> r, StartingLimits) override { roster = Ids(r); }
  void DidLoadSubstitutes(std::vector<UserPlayerViewModelPtr> s) override {
    substitutes = Ids(s);
    // Counted on the substitutes. Tests wait for this and then read the roster as well, so the
    // presenter has to deliver the roster first.
    ++loads;
  }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { ++failures; }
  std::vector<std::int64_t> roster, substitutes;
  int loads = 0, failures = 0;
};

// Loads one position and checks who is offered as a substitute, then has a purchase trigger the
// same load again.
TEST_F(LineupFixture, PositionPresenterOffersNoCopyOfARosterCardAndReloadsOnAPurchase) {
  // Roster cards 100 and 200; the collection holds card 100 at 90, card 300 and card 400 at 85.
  Own({Pair(1, P::WR, 80, L::Roster, 0, 100), Pair(2, P::WR, 70, L::Roster, 0, 200), Pair(3, P::WR, 90, L::Collection, 0, 100),
       Pair(4, P::WR, 85, L::Collection, 0, 300), Pair(5, P::WR, 85, L::Collection, 0, 400), Pair(6, P::QB, 99, L::Collection)});
  lineup->answer.value = Chart({{P::WR, {2, 1}}});
  // The limit does not shape either list here; it only completes the answers that the load waits
  // for.
  limits->answer.value = {{P::WR, 1}};
  auto view = std::make_shared<RecordingPositionView>();
  auto presenter = std::make_shared<LineupPositionPresenter>(bus, Get<Players::IPlayerViewModelCollection>(), owned, lineup,
                                                             Get<Players::IUserPlayerViewModelMapper>(), limits, franchise);
  presenter->Bind(view);
  auto load = presenter->LoadDataAsync(P::WR);
  ASSERT_TRUE(engine.RunUntil([&] { return view->loads == 1; }));
  EXPECT_EQ(view->roster, (std::vector<std::int64_t>{2, 1}));
  // Player 3 has the best rating, 90, but is a copy of roster card 100. Player 6 plays another
  // position. That leaves 4 and 5, both at 85.
  EXPECT_EQ(view->substitutes, (std::vector<std::int64_t>{4, 5})) << "card 100's copy is left out; ties keep the read's order";

  Market::MarketPlayerBoughtMessage bought;
  // Index 4 is the owned player 5, a wide receiver like the position on screen.
  bought.userPlayer = std::get<0>(owned->answer.value[4]);
  bus->Publish(bought);
  EXPECT_TRUE(engine.RunUntil([&] { return view->loads == 2; }));
  presenter->Unbind();
}

// Checks the screen's rules as plain functions, without a scene: who may switch, how many pages
// there are, and how far a drag moves a card.
TEST_F(LineupFixture, SwitchRulesPagesAndTheDragScale) {
  // Roster: A (person 1), B (person 2); collection: C (person 3), D (person 1), E (person 4).
  auto m = Models({Pair(1, P::WR, 80, L::Roster, 1), Pair(2, P::WR, 70, L::Roster, 2), Pair(3, P::WR, 75, L::Collection, 3),
                   Pair(4, P::WR, 90, L::Collection, 1), Pair(5, P::WR, 60, L::Collection, 4)});
  const std::vector<UserPlayerViewModelPtr> roster{m[0], m[1]};
  struct Case {
    const char* what;
    UserPlayerViewModelPtr dragged, target;
    bool allowed;
  };
  // Two collection cards do not switch. A person may replace their own card; otherwise the
  // collection card may come in only if its person is not yet in the roster, whichever of the two
  // cards was dragged.
  const std::vector<Case> cases{
      {"two collection cards", m[2], m[4], false},
      {"one person, collection onto roster", m[3], m[0], true},
      {"a collection card whose person is in the roster", m[3], m[1], false},
      {"a roster target", m[2], m[1], true},
      {"a roster card onto a collection card of a roster person", m[1], m[3], false},
      {"a roster card onto a free collection card", m[1], m[2], true},
  };
  for (const auto& c : cases) EXPECT_EQ(LineupPositionRules::IsSwitchAllowed(c.dragged, c.target, roster), c.allowed) << c.what;

  // The result is the index of the last page: the content's width over the viewport's, rounded
  // with halves to even, less one. 1500 / 600 = 2.5 gives 2 and then 1; 1800 / 600 = 3 gives 2.
  EXPECT_EQ(LineupPositionRules::TotalPages(1500, 600), 1) << "2.5 rounds to 2";
  EXPECT_EQ(LineupPositionRules::TotalPages(1800, 600), 2);
  EXPECT_EQ(LineupPositionRules::TotalPages(1500, 0), -1) << "no width: no pages";

  // The width ratio is 1620 / 1080 = 1.5, the height ratio 2560 / 1920 = 1.3333, and a match of
  // 0.25 gives 0.75 * 1.5 + 0.25 * 1.3333 = 1.4583. So 70 becomes 48 and 35 becomes 24.
  const float scale = LineupPositionRules::CanvasScale({1620, 2560}, {1080, 1920}, 0.25f);
  const Engine::Vector2 moved = Engine::Vector2{70, 35} / scale;
  // The tolerance is tight enough to tell this linear blend from a logarithmic one, which would
  // give about 48.06.
  EXPECT_NEAR(moved.x, 48, 0.01);
  EXPECT_NEAR(moved.y, 24, 0.01);
  // A match of 3 is treated as 1, which leaves the height ratio alone.
  EXPECT_FLOAT_EQ(LineupPositionRules::CanvasScale({1620, 2560}, {1080, 1920}, 3), 2560.0f / 1920.0f) << "match clamped to 1";
}

// A screen of cards over a real canvas: drops go through the event system's raycast.
struct CardScreen {
  std::shared_ptr<Engine::GameObject> system = Engine::GameObject::Create("EventSystem");
  std::shared_ptr<Engine::GameObject> canvas = Engine::GameObject::Create("Canvas");
  std::shared_ptr<Engine::GameObject> layer, screen;
  std::shared_ptr<LineupPositionView> view;
  std::vector<std::shared_ptr<PlayerCardDragDropComponent>> cards;
  CardScreen() {
    // The screen's size is global to the process, so the destructor resets it for the tests that
    // follow.
    Engine::Screen::SetSize(1080, 1920);
    system->AddComponent<Engine::EventSystem>();
    system->AddComponent<Engine::PointerInputModule>();
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    // Together with the event system this makes the raycast real; a drop finds its target only
    // through a hit on this canvas.
    canvas->AddComponent<Engine::GraphicRaycaster>();
    screen = Engine::GameObject::Create("Screen", canvas.get());
    Engine::RectTransform::GetOrAdd(*screen);
    view = screen->AddComponent<LineupPositionView>();
    layer = Engine::GameObject::Create("DragLayer", canvas.get());
    auto& l = Engine::RectTransform::GetOrAdd(*layer);
    // Stretched over the canvas, so a lifted card has the whole screen as its parent area.
    l.SetAnchorMin({0, 0});
    l.SetAnchorMax({1, 1});
    // A bare pointer to a component owned by the layer object, which this struct keeps alive
    // beside the view.
    view->_dragContainer = &l;
  }
  ~CardScreen() { Engine::Screen::Reset(); }
  // A card at `center` showing `player`.
  PlayerCardDragDropComponent& Add(Engine::Vector2 center, const UserPlayerViewModelPtr& player, std::shared_ptr<LineupPositionView> handler) {
    auto card = Engine::GameObject::Create("Card", canvas.get());
    // The new card was appended after the layer, so the layer is moved to the end again to stay
    // above the cards.
    layer->SetAsLastSibling();
    auto& rt = Engine::RectTransform::GetOrAdd(*card);
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetSizeDelta({100, 100});
    rt.SetAnchoredPosition(center);
    // The raycaster hits graphics, so without one the card could not be found under the pointer.
    card->AddComponent<Engine::Graphic>();
    auto bindable = card->AddComponent<Players::UserPlayerBindableView>();
    bindable->Bind(player);
    auto component = card->AddComponent<PlayerCardDragDropComponent>();
    component->SetTarget(bindable);
    component->SetDragDropHandler(handler);
    cards.push_back(component);
    return *component;
  }
};

TEST_F(LineupFixture, TheDragScaleFollowsTheScenesCanvasScalerAndScreen) {
  auto m = Models({Pair(1, P::WR, 80), Pair(2, P::WR, 70)});
  CardScreen s;
  auto scaler = s.canvas->AddComponent<Engine::CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0.25f;
  s.view->DidLoadRoster({m[0], m[1]}, {{P::WR, 1}});
  auto& a = s.Add({100, 100}, m[0], s.view);
  engine.RunFrames(1);
  // Changed after the view has loaded and the card exists, so the scale has to come from the
  // screen as it is at the time of the drag.
  Engine::Screen::SetSize(1620, 2560);
  Engine::PointerEventData data(Engine::EventSystem::current());
  a.OnBeginDrag(data);
  // Read after the drag has begun, because lifting puts the card under another parent and changes
  // its anchored position.
  const auto start = a.rectTransform().anchoredPosition();
  data.position = {900, 900};
  data.delta = {70, 35};
  a.OnDrag(data);
  const auto moved = a.rectTransform().anchoredPosition() - start;
  // The same numbers as in the rule's own test: the pointer moves 70 by 35 pixels at a scale of
  // 1.4583.
  EXPECT_NEAR(moved.x, 48, 0.01);
  EXPECT_NEAR(moved.y, 24, 0.01);
}

// The position view over the two lists of a scene, on the scene's canvas.
std::shared_ptr<LineupPositionView> PositionViewOn(Testing::LineupPositionListScene& scene, std::shared_ptr<Engine::GameObject>& holder) {
  // The caller keeps the object through `holder`; it is inactive until the scene has attached its
  // lists, so the view wakes with them in place.
  holder = Engine::GameObject::Create("Screen", scene.canvas.get());
  holder->SetActive(false);
  Engine::RectTransform::GetOrAdd(*holder);
  auto view = holder->AddComponent<LineupPositionView>();
  scene.Attach(*view);
  holder->SetActive(true);
  // The new screen was appended after the drag layer, so the layer goes to the end again.
  scene.layer->GetGameObject()->SetAsLastSibling();
  return view;
}

std::string TextOf(const Engine::ComponentRef<Orvex::UI::UITextView>& text) { return text ? text->text() : std::string("<none>"); }
// -1 covers both no card and a card without a player, and no test player has that id.
std::int64_t ShownId(const Engine::ComponentRef<Players::UserPlayerBindableView>& card) {
  return card && card->model ? card->model->id : -1;
}

// Follows the two lists through a load, a swap inside the roster and an exchange between the
// lists, comparing the data source with what the cells show after each.
TEST_F(LineupFixture, ThePositionListsGiveEachRowItsCardRankAndHandler) {
  // Roster A, B, C with one WR starter; substitutes D, E.
  auto m = Models({Pair(1, P::WR, 80), Pair(2, P::WR, 70), Pair(3, P::WR, 60), Pair(4, P::WR, 90, L::Collection),
                   Pair(5, P::WR, 85, L::Collection)});
  Testing::LineupPositionListScene scene(engine);
  std::shared_ptr<Engine::GameObject> holder;
  auto view = PositionViewOn(scene, holder);
  view->DidLoadRoster({m[0], m[1], m[2]}, {{P::WR, 1}});
  view->DidLoadSubstitutes({m[3], m[4]});
  ASSERT_TRUE(scene.Settle());

  struct Row {
    std::int32_t row;
    std::int64_t shown;
    const char* ordinal;
  };
  const auto expectRoster = [&](const std::vector<Row>& rows, const char* when) {
    for (const auto& r : rows) {
      auto& cell = scene.RosterCell(r.row);
      EXPECT_EQ(ShownId(cell.userPlayerBindableView), r.shown) << when << ", row " << r.row;
      EXPECT_EQ(TextOf(cell._ordinalTextView), r.ordinal) << when << ", row " << r.row;
    }
  };
  expectRoster({{0, 1, "#1 Starter"}, {1, 2, "#2"}, {2, 3, "#3"}}, "loaded");
  using Style = Orvex::UI::StyleBootstrap::State;
  // The check below steps back three places from the end, which is only defined with at least
  // three entries; hence the ASSERT. More entries may stand before them from earlier bindings.
  ASSERT_GE(scene.rosterStyles->size(), 3u);
  EXPECT_EQ(std::vector<Style>(scene.rosterStyles->end() - 3, scene.rosterStyles->end()),
            (std::vector<Style>{Style::Highlighted, Style::Default, Style::Default}))
      << "the last binding of rows 0 to 2: one starter";
  EXPECT_EQ(ShownId(scene.SubstituteCell(0).userPlayerBindableView), 4);
  EXPECT_EQ(ShownId(scene.SubstituteCell(1).userPlayerBindableView), 5);
  for (auto* drag : {scene.RosterCell(2)._dragDropComponent.get(), scene.SubstituteCell(1)._dragDropComponent.get()}) {
    ASSERT_NE(drag, nullptr);
    // The cast picks the view's PositionCardHandler part, because with several base classes that
    // address can differ from the view's own.
    EXPECT_EQ(drag->_handler.lock().get(), static_cast<PositionCardHandler*>(view.get())) << "every card drags through the view";
    EXPECT_EQ(drag->target().get(), drag->GetGameObject()->GetComponent<Players::UserPlayerBindableView>().get());
  }
  EXPECT_EQ(Engine::RectTransform::Of(scene.RosterCell(0).GetGameObject())->rect().height, 96) << "the default cell height";
  struct Starter {
    std::size_t row;
    bool starter;
  };
  // Row 3 is past the end of the three players and must answer false like an ordinary row.
  for (const auto& c : std::vector<Starter>{{0, true}, {1, false}, {2, false}, {3, false}})
    EXPECT_EQ(scene.roster->IsStarter(c.row), c.starter) << "row " << c.row;

  // A swap inside the roster keeps the cells (and so the ranks and the starter mark with the rows).
  scene.roster->SubstitutePlayers(m[0], m[1]);
  EXPECT_EQ(Ids(scene.roster->GetDataSource()), (std::vector<std::int64_t>{2, 1, 3}));
  // The data source already has 2 first while row 0 still shows 1: this call changes the list's
  // order only and binds no cell.
  expectRoster({{0, 1, "#1 Starter"}, {1, 2, "#2"}}, "cells not rebound by a swap");
  scene.roster->SubstitutePlayers(m[0], m[3]);
  EXPECT_EQ(Ids(scene.roster->GetDataSource()), (std::vector<std::int64_t>{2, 1, 3})) << "D is not in the roster list";

  // A player taking another's place rebinds that one cell, by its new location.
  m[3]->location = L::Roster;
  // Both locations are changed before the lists are told, because the one cell that is bound again
  // goes by the player's location.
  m[2]->location = L::Collection;
  // The first argument leaves and the second takes its place: C goes out of the roster for D, and
  // the substitutes get the reverse.
  scene.roster->UpdatePlayer(m[2], m[3]);
  scene.substitutes->UpdatePlayer(m[3], m[2]);
  ASSERT_TRUE(scene.Settle());
  EXPECT_EQ(Ids(scene.roster->GetDataSource()), (std::vector<std::int64_t>{2, 1, 4}));
  EXPECT_EQ(Ids(scene.substitutes->GetDataSource()), (std::vector<std::int64_t>{3, 5}));
  expectRoster({{0, 1, "#1 Starter"}, {2, 4, "#3"}}, "after the exchange");
  // Only row 2 was bound again, so the last recorded style belongs to it.
  EXPECT_EQ(scene.rosterStyles->back(), Style::Default) << "row 2 is no starter";
  EXPECT_EQ(ShownId(scene.SubstituteCell(0).userPlayerBindableView), 3) << "now a substitute's card";
}

class TitledPositions final : public Players::IPlayerPositionCollection {
 public:
  // Answers for WR in every form and gives an empty string object for the rest.
  Engine::LocalizedString GetPositionLocalization(Players::Player::Position position, Players::PlayerLocalizationType) override {
    return position == P::WR ? Engine::LocalizedString("Generic", "Test_Position_WR") : Engine::LocalizedString();
  }
};

TEST_F(LineupFixture, ThePositionScreenNamesItsPositionAndFiltersTheMarketByIt) {
  auto m = Models({Pair(1, P::WR, 80), Pair(2, P::WR, 70)});
  Testing::LineupPositionListScene scene(engine);
  // The entries go into the table that the scene's texts already use; "{0}" is where the
  // position's title goes.
  auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
  table->AddEntry("Test_Position_WR", "Wide Receiver");
  table->AddEntry("Test_Position_Subtitle", "Depth of {0}");
  table->AddEntry("Test_Position_Buy", "Buy a {0}");
  std::shared_ptr<Engine::GameObject> holder;
  auto view = PositionViewOn(scene, holder);
  const auto child = [&](const char* name) {
    auto object = Engine::GameObject::Create(name, holder.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  };
  auto card = child("card")->AddComponent<Players::UserPlayerBindableView>();
  auto subtitle = child("subtitle")->AddComponent<Orvex::UI::UITextView>();
  auto buy = child("buy")->AddComponent<Orvex::UI::UITextView>();
  auto market = child("market")->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  auto group = holder->AddComponent<Engine::CanvasGroup>();
  view->userPlayerBindableView = card.get();
  view->_subtitleTextView = subtitle.get();
  view->_buyNewPlayerTextView = buy.get();
  view->_marketDeepLink = market.get();
  view->_canvasGroup = group.get();
  view->_subtitleLocalizedString = Engine::LocalizedString("Generic", "Test_Position_Subtitle");
  view->_buyNewPlayerLocalizedString = Engine::LocalizedString("Generic", "Test_Position_Buy");
  view->_playerLocalizedPositionCollection = std::make_shared<TitledPositions>();

  // The second player is shown, which tells the screen's player from the first of the roster that
  // is loaded later.
  view->SetPlayer(m[1]);
  EXPECT_EQ(card->model, m[1]);
  EXPECT_EQ(subtitle->text(), "Depth of Wide Receiver");
  EXPECT_EQ(buy->text(), "Buy a Wide Receiver");

  EXPECT_FALSE(market->data()->ContainsKey("filter")) << "no filter before the roster";
  view->DidLoadRoster({}, {});
  EXPECT_FALSE(market->data()->ContainsKey("filter")) << "an empty roster names no position";
  view->DidLoadRoster({m[0], m[1]}, {{P::WR, 1}});
  // The market filter appears only now: it takes its position from the loaded roster and not from
  // the player set before.
  auto filter = market->data()->At("filter").As<std::shared_ptr<Players::PlayerFilterViewModel>>();
  ASSERT_TRUE(filter && filter->positions);
  // Exactly one position, stored as its number, which is how the filter keeps positions.
  EXPECT_EQ(*filter->positions, std::vector<std::int32_t>{static_cast<std::int32_t>(P::WR)});

  view->SetInteractable(false);
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocksRaycasts());
  view->SetInteractable(true);
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(group->blocksRaycasts());
}

// Runs drags through a real raycast in one scene: a refused drop, an exchange between the lists, a
// swap inside the roster, a drop on nothing, and a target that changes in the middle of a drag.
// Each starts from the lists the last one left.
TEST_F(LineupFixture, DroppingACardSwapsOrReturnsIt) {
  // Roster A (person 1), B (person 2) with one starter; substitutes C (person 3), D (person 4).
  auto m = Models({Pair(1, P::WR, 80, L::Roster, 1), Pair(2, P::WR, 70, L::Roster, 2), Pair(3, P::WR, 90, L::Collection, 3),
                   Pair(4, P::WR, 60, L::Collection, 4)});
  Testing::LineupPositionListScene scene(engine);
  std::shared_ptr<Engine::GameObject> holder;
  auto view = PositionViewOn(scene, holder);
  view->DidLoadRoster({m[0], m[1]}, {{P::WR, 1}});
  view->DidLoadSubstitutes({m[2], m[3]});
  ASSERT_TRUE(scene.Settle());
  Engine::PointerEventData data(Engine::EventSystem::current());
  // Looks the card up on each call and not once, because exchanges bind and move cells and a
  // stored reference could mean another row's card.
  const auto rosterCard = [&](std::int32_t row) -> PlayerCardDragDropComponent& { return *scene.RosterCell(row)._dragDropComponent.get(); };
  const auto substituteCard = [&](std::int32_t row) -> PlayerCardDragDropComponent& {
    return *scene.SubstituteCell(row)._dragDropComponent.get();
  };
  // Drags `card` onto the point and drops it; the target under it, if any.
  const auto drop = [&](PlayerCardDragDropComponent& card, Engine::Vector2 point) {
    card.OnBeginDrag(data);
    // Taken after the drag has begun, so it is the distance from the lifted card's centre to the
    // point.
    data.delta = point - Testing::LineupPositionListScene::Center(card);
    data.position = point;
    card.OnDrag(data);
    // Read between dragging and dropping, while the view still holds the target.
    auto* hit = view->_hitDragDropComponent;
    card.OnEndDrag(data);
    return hit;
  };
  const auto homeAgain = [&](PlayerCardDragDropComponent& card) {
    auto* cell = card.initialParent();
    // Waits for the roster list to come to rest as well, since a card back in its cell does not
    // yet mean that the list has finished.
    return engine.RunUntil([&] { return card.GetGameObject()->Parent() == cell && !Orvex::CollectionView::CollectionViewTestPeer::Busy(*scene.roster); }, 60);
  };

  // C onto D: both substitutes, refused; C returns to its cell.
  auto& c = substituteCard(0);
  auto* cCell = c.GetGameObject()->Parent();
  c.OnBeginDrag(data);
  EXPECT_EQ(view->state(), LineupPositionView::State::Dragging);
  EXPECT_EQ(c.GetGameObject()->Parent(), scene.layer->GetGameObject());
  // Dropped without any movement first, so that lifting and returning are shown to work before a
  // target comes into play.
  c.OnEndDrag(data);
  ASSERT_TRUE(homeAgain(c));
  // The target is found although the drop is refused: finding a card and allowing the switch are
  // separate steps.
  EXPECT_EQ(drop(c, Testing::LineupPositionListScene::Center(substituteCard(1))), &substituteCard(1));
  EXPECT_EQ(view->state(), LineupPositionView::State::Idle);
  ASSERT_TRUE(homeAgain(c));
  EXPECT_EQ(c.GetGameObject()->Parent(), cCell);
  EXPECT_EQ(Ids(scene.roster->GetDataSource()), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(Ids(scene.substitutes->GetDataSource()), (std::vector<std::int64_t>{3, 4}));

  // C onto A: C joins the roster in A's row, A goes to the substitutes in C's place; the rebound
  // cells show them, C with A's rank and starter mark.
  engine.RunFrames(15);
  EXPECT_EQ(drop(substituteCard(0), Testing::LineupPositionListScene::Center(rosterCard(0))), &rosterCard(0));
  // The wait goes by the model's location, which the exchange sets, and not by a fixed time. Only
  // then are the lists and cells compared.
  ASSERT_TRUE(engine.RunUntil([&] { return m[2]->location == L::Roster; }, 60));
  ASSERT_TRUE(scene.Settle());
  EXPECT_EQ(m[0]->location, L::Collection);
  EXPECT_EQ(Ids(scene.roster->GetDataSource()), (std::vector<std::int64_t>{3, 2}));
  // A takes C's former place at the front of the substitutes and is not appended behind D.
  EXPECT_EQ(Ids(scene.substitutes->GetDataSource()), (std::vector<std::int64_t>{1, 4}));
  EXPECT_EQ(ShownId(scene.RosterCell(0).userPlayerBindableView), 3);
  EXPECT_EQ(TextOf(scene.RosterCell(0)._ordinalTextView), "#1 Starter");
  EXPECT_EQ(ShownId(scene.SubstituteCell(0).userPlayerBindableView), 1);

  // B onto C inside the roster: the places swap, the ranks stay with the rows.
  engine.RunFrames(15);
  // Both cards are in the roster, so no location changes; the two rows only exchange their
  // players.
  EXPECT_EQ(drop(rosterCard(1), Testing::LineupPositionListScene::Center(rosterCard(0))), &rosterCard(0));
  ASSERT_TRUE(engine.RunUntil([&] { return Ids(scene.roster->GetDataSource()) == std::vector<std::int64_t>{2, 3}; }, 60));
  ASSERT_TRUE(scene.Settle());
  EXPECT_EQ(ShownId(scene.RosterCell(0).userPlayerBindableView), 2) << "B moved to row 0";
  EXPECT_EQ(TextOf(scene.RosterCell(0)._ordinalTextView), "#1 Starter");
  EXPECT_EQ(ShownId(scene.RosterCell(1).userPlayerBindableView), 3);
  EXPECT_EQ(TextOf(scene.RosterCell(1)._ordinalTextView), "#2");

  // A drag with nothing under the pointer glides back.
  engine.RunFrames(15);
  auto& a = substituteCard(0);
  // Taken as a world position, so it can be compared after the card has been under another parent.
  const auto home = Engine::RectTransform::Of(a.GetGameObject())->position();
  // There is no card at this point, so the raycast yields no target and the lists must stay as
  // they are.
  EXPECT_EQ(drop(a, {1060, 100}), nullptr);
  ASSERT_TRUE(homeAgain(a));
  const auto back = Engine::RectTransform::Of(a.GetGameObject())->position();
  EXPECT_NEAR(back.x, home.x, 0.01);
  EXPECT_NEAR(back.y, home.y, 0.01);
  EXPECT_EQ(Ids(scene.substitutes->GetDataSource()), (std::vector<std::int64_t>{1, 4}));

  // The card under the pointer is looked up again once the scene changes in the middle of a drag:
  // the same objects under the pointer, their card component destroyed and another added.
  ASSERT_TRUE(scene.Settle());
  auto& dragged = substituteCard(0);
  auto& under = substituteCard(1);
  // Taken now, because `under` refers to a component that is destroyed below; the object itself
  // stays and receives the new component.
  auto* underObject = under.GetGameObject();
  // Only the pointer lies over the other card. With no delta nothing is moved, so just the lookup
  // is tested.
  data.delta = {};
  data.position = Testing::LineupPositionListScene::Center(under);
  dragged.OnBeginDrag(data);
  EXPECT_EQ(view->FindTarget(data), &under);
  Engine::DestroyImmediate(&under);
  // The object under the pointer is the same, so a result remembered for it would still name the
  // destroyed component; the lookup has to notice the change.
  EXPECT_EQ(view->FindTarget(data), nullptr);
  auto replacement = underObject->AddComponent<PlayerCardDragDropComponent>();
  EXPECT_EQ(view->FindTarget(data), replacement.get());
  dragged.OnEndDrag(data);
}

class StubPositionPresenter final : public Orvex::Presentation::Presenter<ILineupPositionView>, public ILineupPositionPresenter {
 public:
  StubPositionPresenter() : Presenter(Orvex::Core::MessageBus::Default()) {}
  // Notes the position and finishes at once without telling the view anything, so the roster
  // arrives exactly when a test hands it to the view itself.
  Engine::Task<void> LoadDataAsync(P position) override {
    positions.push_back(position);
    co_return;
  }
  std::vector<P> positions;
};

// Opens the screen four times: closed before the load, after a failure, without a player, and
// after a roster. Only the last may call the completion.
TEST_F(LineupFixture, ThePositionScreenHandsBackOnlyALoadedRoster) {
  auto players = Models({Pair(1, P::WR, 80), Pair(2, P::WR, 70)});
  std::optional<std::vector<std::int64_t>> handed;
  auto completion = std::make_shared<LineupCompletion>([&](const std::vector<UserPlayerViewModelPtr>& list) { handed = Ids(list); });
  auto presenter = std::make_shared<StubPositionPresenter>();
  // Keeps the objects of all four openings alive, because the screens and their views are used
  // until the end of the test.
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  Testing::LineupPositionListScene lists(engine);
  const auto open = [&](bool withPlayer) {
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    // The player is what names the position to load, so leaving it out makes an opening that
    // cannot load.
    if (withPlayer) context->Set("player", Orvex::Core::Value(players[0]));
    context->Set("completion", Orvex::Core::Value(completion));
    auto object = Engine::GameObject::Create("position");
    objects.push_back(object);
    auto view = object->AddComponent<LineupPositionView>();
    lists.Attach(*view);
    auto screen = std::make_unique<LineupPositionScreen>(presenter, context, view);
    auto load = screen->ViewDidLoad();
    return std::make_pair(std::move(screen), view);
  };

  auto [unloaded, view1] = open(true);
  EXPECT_EQ(presenter->positions, std::vector<P>{P::WR});
  unloaded->OnDestroy();
  EXPECT_FALSE(handed.has_value()) << "closed before the roster arrived";

  auto [failed, view2] = open(true);
  view2->DidFailToLoadData();
  // Closed by destroying the screen and not by OnDestroy, so that way out must not hand anything
  // back either.
  failed.reset();
  EXPECT_FALSE(handed.has_value()) << "closed after a failed load";

  auto [noPlayer, view3] = open(false);
  EXPECT_TRUE(noPlayer->failed());
  EXPECT_TRUE(view3->failedToLoad());
  noPlayer->OnDestroy();
  EXPECT_FALSE(handed.has_value());
  // The first two openings asked for a load; the one without a player did not reach the presenter.
  EXPECT_EQ(presenter->positions.size(), 2u);

  auto [loaded, view4] = open(true);
  view4->DidLoadRoster(players, {{P::WR, 1}});
  loaded->OnDestroy();
  // Unlike the order editor, this screen hands back its roster even when nothing was changed;
  // having loaded is the only condition.
  EXPECT_EQ(handed, (std::vector<std::int64_t>{1, 2})) << "unchanged, still handed back";
}

TEST(LineupPositionPaging, TheButtonsFollowTheLastPageOfTheSubstitutes) {
  Engine::Testing::EngineHarness engine;
  auto root = Engine::GameObject::Create("position");
  root->SetActive(false);
  Engine::RectTransform::GetOrAdd(*root);
  const auto child = [&](const char* name, Engine::GameObject* parent) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  };
  auto scrollObject = child("substitutes", root.get());
  auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
  viewport.SetSizeDelta({600, 200});
  auto contentObject = child("content", scrollObject.get());
  auto& content = *Engine::RectTransform::Of(contentObject.get());
  // Set by hand, so the number of pages follows from fixed widths and needs no cells.
  content.SetSizeDelta({1500, 200});
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->content = &content;
  scroll->isPaginated = true;
  const auto button = [&](const char* name) {
    auto b = child(name, root.get())->AddComponent<UI::BaseButton>();
    b->_styles = {{UI::BaseButton::ButtonColor::Gray, nullptr}};
    return b;
  };
  auto previous = button("previous");
  auto next = button("next");
  auto view = root->AddComponent<LineupPositionView>();
  view->_substitutesScrollView = scroll.get();
  view->_previousButton = previous.get();
  view->_nextButton = next.get();
  // The scroll view and both buttons are set before this wakes the view.
  root->SetActive(true);

  // The load makes the view work out its pages and buttons. An empty list is enough, since the
  // content's width is fixed.
  view->DidLoadSubstitutes({});
  engine.RunFrames(2);
  EXPECT_EQ(view->totalPages(), 1) << "1500 in 600: 2.5 pages, halves to even";
  EXPECT_FALSE(previous->interactable()) << "page 0";
  EXPECT_TRUE(next->interactable());
  next->onClick.Raise();
  // Waits for the button as well as the page, because the buttons are brought up to date after the
  // scroll has arrived.
  ASSERT_TRUE(engine.RunUntil([&] { return scroll->currentPage() == 1 && previous->interactable(); }));
  EXPECT_FALSE(next->interactable()) << "on the last page";
}

// ---- the screens' controllers ---------------------------------------------------------------------

// A link that records the context it was opened with and makes no screen.
class RecordingLink final : public Orvex::Presentation::UIDeepLinkDefinition {
 public:
  // Not restricted, so the opening goes on to the call below, which is where the context is
  // recorded.
  Engine::Task<bool> IsRestricted(std::shared_ptr<Orvex::Core::Dictionary>) override { return Engine::Task<bool>::FromResult(false); }
  void CreateViewController(OnDidCreate, std::shared_ptr<Orvex::Core::Dictionary> data) override {
    opened.push_back(std::move(data));
    // Thrown after the context is stored. It ends the opening there, so the tests need no template
    // for the next screen.
    throw Engine::InvalidOperationException("recorded only");
  }
  std::vector<std::shared_ptr<Orvex::Core::Dictionary>> opened;
};

// Tests the controllers on real objects: Screen builds one with its view, and the presenters come
// from the container. Closing is done by destroying the object.
class LineupControllerTest : public LineupFixture {
 protected:
  LineupControllerTest() {
    auto object = Engine::GameObject::Create("stack");
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto content = Engine::GameObject::Create("content", object.get());
    auto& rect = Engine::RectTransform::GetOrAdd(*content);
    stack = object->AddComponent<Orvex::Presentation::UINavigationController>();
    stack->SetTemplate(rect.SharedAs<Engine::RectTransform>(), nullptr, {}, false);
    object->SetActive(true);
    // Appends each call, so a test can show not only what was handed back but also that it
    // happened once.
    completion = std::make_shared<LineupCompletion>([this](const std::vector<UserPlayerViewModelPtr>& players) { handed.push_back(Ids(players)); });
  }
  // A screen of controller TScreen over a view TView, opened with `context`; `more` runs before it wakes.
  template <class TScreen, class TView>
  std::shared_ptr<TScreen> Screen(std::shared_ptr<Orvex::Core::Dictionary> context, std::function<void(TScreen&, TView&)> more = {}) {
    auto object = Engine::GameObject::Create("screen");
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasGroup>();
    auto screen = object->AddComponent<TScreen>();
    screen->view = object->AddComponent<TView>();
    // Context, link and the test's own settings are all in place before the object is activated,
    // because waking starts the controller.
    screen->SetContext(std::move(context));
    // Only some of the screens have a link; for the others this line is dropped when the template
    // is instantiated.
    if constexpr (requires { screen->_deeplinkDefinition; }) screen->_deeplinkDefinition = link;
    if (more) more(*screen, *screen->view);
    object->SetActive(true);
    screen->SetNavigationController(stack);
    // Holds on to the object after this function returns; the tests end a screen themselves with
    // DestroyImmediate.
    objects.push_back(object);
    return screen;
  }
  std::shared_ptr<Orvex::Core::Dictionary> Context(std::initializer_list<std::pair<const char*, Orvex::Core::Value>> entries) {
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    for (const auto& [key, value] : entries) context->Set(key, value);
    return context;
  }

  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
  std::shared_ptr<RecordingLink> link = std::make_shared<RecordingLink>();
  std::shared_ptr<LineupCompletion> completion;
  std::vector<std::vector<std::int64_t>> handed;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(LineupControllerTest, TheLineupScreenLoadsWithItsViewAndATappedElementOpensTheEditorThatSaves) {
  Own({Pair(1, P::WR, 71), Pair(2, P::WR, 76)});
  lineup->answer.value = Chart({{P::WR, {1, 2}}});
  limits->answer.value = {{P::WR, 1}};
  save->answer.value = Chart({{P::WR, {2, 1}}});
  auto presenter = std::make_shared<LineupPresenter>(save, bus, owned, lineup, Get<Players::IUserPlayerViewModelMapper>(), limits, franchise);
  // Registered as an instance, so the controller resolves the very presenter that the test set up
  // with its fakes.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<ILineupPresenter>(presenter);
  ElementScene wrScene(P::WR, 5);
  auto wr = wrScene.element;
  // The element is handed over before the view wakes, so the first load already finds it.
  auto screen = Screen<LineupViewController, LineupView>(nullptr, [&](LineupViewController&, LineupView& view) { view._positionViews = {wr}; });
  ASSERT_TRUE(engine.RunUntil([&] { return !wr->GetPlayers().empty(); }));
  EXPECT_EQ(Ids(wr->GetPlayers()), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(owned->answer.calls, 1) << "one load when the view has loaded";

  wrScene.button->onClick.Raise();
  ASSERT_TRUE(engine.RunUntil([&] { return !link->opened.empty(); }));
  const auto& context = link->opened.front();
  EXPECT_EQ(context->At("Position").As<P>(), P::WR);
  (*context->At("completion").As<std::shared_ptr<LineupCompletion>>())({wr->GetPlayers()[1], wr->GetPlayers()[0]});
  // The element shows the order of the save's answer, so the path from the tapped element through
  // the completion and the presenter back to the view is closed.
  ASSERT_TRUE(engine.RunUntil([&] { return Ids(wr->GetPlayers()) == std::vector<std::int64_t>{2, 1}; }));
  ASSERT_EQ(save->inputs.size(), 1u);
  EXPECT_EQ(save->inputs[0].franchiseId, kFranchise);
  EXPECT_EQ(save->inputs[0].playerIds, (std::vector<std::int64_t>{2, 1}));

  Engine::DestroyImmediate(screen->GetGameObject());
  bus->Publish(Players::UserPlayerModifiedMessage{});
  engine.RunFrames(2);
  // The two reads are the first load and the one after the save. The message sent after the
  // screen's end adds none, though the test still holds the presenter.
  EXPECT_EQ(owned->answer.calls, 2) << "unbound with its screen: no reload on a message";
}

TEST_F(LineupControllerTest, TheOrderEditorOrdersOpensPlayersAndHandsBackOnlyAChange) {
  Own({Pair(1, P::WR, 70), Pair(2, P::WR, 80), Pair(3, P::WR, 90, L::Collection)});
  lineup->answer.value = Chart({{P::WR, {1, 2}}});
  limits->answer.value = {{P::WR, 2}};
  // A factory, so each of the two openings gets a presenter of its own, as separate screens would.
  Orvex::Core::DependencyContainer::Instance().RegisterFactory<ILineupPositionOrderPresenter>([this] {
    return std::make_shared<LineupPositionOrderPresenter>(Get<Players::IUserPlayerViewModelMapper>(), bus, owned, lineup, limits, franchise);
  });
  std::unique_ptr<Testing::LineupOrderListScene> scene;
  const auto open = [&] {
    scene.reset();
    scene = std::make_unique<Testing::LineupOrderListScene>(engine);
    auto screen = Screen<LineupPositionOrderViewController, LineupPositionOrderView>(
        Context({{"Position", Orvex::Core::Value(P::WR)}, {"completion", Orvex::Core::Value(completion)}}),
        [&](LineupPositionOrderViewController&, LineupPositionOrderView& view) { view.SetCollectionView(scene->list); });
    // Goes by the list's rows, which are empty until the loaded data has passed from the presenter
    // through the view.
    EXPECT_TRUE(engine.RunUntil([&] { return !screen->view->collectionView()->GetDataSource().empty(); }));
    return screen;
  };

  auto untouched = open();
  EXPECT_EQ(untouched->view->collectionView()->position(), P::WR);
  untouched->view->collectionView()->SelectItem(L::Collection, 0);
  ASSERT_TRUE(engine.RunUntil([&] { return !link->opened.empty(); }));
  // Row 0 of the collection is player 3, the only collection player.
  EXPECT_EQ(link->opened[0]->At("player").As<UserPlayerViewModelPtr>()->id, 3);
  EXPECT_EQ(link->opened[0]->At("initialtabindex").As<std::int32_t>(), 0);
  Engine::DestroyImmediate(untouched->GetGameObject());
  EXPECT_TRUE(handed.empty()) << "only a player opened: no completion";

  auto ordered = open();
  ordered->view->DidTapAutoOrder();
  ASSERT_EQ(toasts->seen.size(), 1u);
  EXPECT_EQ(toasts->seen[0].id, "LineupPositionOrderPresenter_AutoOrder");
  Engine::DestroyImmediate(ordered->GetGameObject());
  ASSERT_EQ(handed.size(), 1u);
  // The three are different persons at 90, 80 and 70, and the roster has two rows, so 3 and 2 fill
  // them and 1 drops out.
  EXPECT_EQ(handed[0], (std::vector<std::int64_t>{3, 2})) << "the roster rows after the ordering";
}

TEST_F(LineupControllerTest, ThePositionScreenShowsItsPlayersPositionAndHandsBackTheLoadedRoster) {
  auto players = Models({Pair(1, P::WR, 80), Pair(2, P::WR, 70), Pair(3, P::WR, 60, L::Collection)});
  lineup->answer.value = Chart({{P::WR, {2, 1}}});
  limits->answer.value = {{P::WR, 1}};
  // The real presenter this time, so the roster comes from the fakes and is not handed in by the
  // test.
  auto presenter = std::make_shared<LineupPositionPresenter>(bus, Get<Players::IPlayerViewModelCollection>(), owned, lineup,
                                                             Get<Players::IUserPlayerViewModelMapper>(), limits, franchise);
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<ILineupPositionPresenter>(presenter);
  Testing::LineupPositionListScene lists(engine);
  auto screen = Screen<LineupPositionViewController, LineupPositionView>(
      Context({{"player", Orvex::Core::Value(players[0])}, {"completion", Orvex::Core::Value(completion)}}),
      [&](LineupPositionViewController&, LineupPositionView& view) { lists.Attach(view); });
  ASSERT_TRUE(engine.RunUntil([&] { return screen->view->rosterLoaded(); }));
  EXPECT_EQ(screen->view->player(), players[0]);
  EXPECT_EQ(Ids(screen->view->substitutesCollectionView()->GetDataSource()), std::vector<std::int64_t>{3});
  ASSERT_TRUE(lists.Settle());
  EXPECT_EQ(ShownId(lists.SubstituteCell(0).userPlayerBindableView), 3) << "the list shows what it holds";
  Engine::DestroyImmediate(screen->GetGameObject());
  // The chart's order 2, 1 and not the 1, 2 of the models made above, so what is handed back is
  // the roster that was loaded.
  EXPECT_EQ(handed, (std::vector<std::vector<std::int64_t>>{{2, 1}}));

  auto without = Screen<LineupPositionViewController, LineupPositionView>(Context({{"completion", Orvex::Core::Value(completion)}}));
  engine.RunFrames(2);
  EXPECT_TRUE(without->screen()->failed());
  Engine::DestroyImmediate(without->GetGameObject());
  // Still the one call from the first screen.
  EXPECT_EQ(handed.size(), 1u) << "no player, nothing loaded, no call";
}

TEST_F(LineupControllerTest, TheShareButtonRoutesWithTheRouteTheShareModuleSets) {
  std::vector<Orvex::Presentation::RoutingRequestMessage> routes;
  struct Routes final : Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
    std::vector<Orvex::Presentation::RoutingRequestMessage>* seen;
    void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override { seen->push_back(m); }
  };
  auto routesSeen = std::make_shared<Routes>();
  routesSeen->seen = &routes;
  bus->Subscribe(routesSeen);
  // A reference to a default shared by all presenters, so the assignments below change it for the
  // whole process.
  auto& fallback = LineupPresenter::DefaultShareRosterRoute();
  // A copy, kept to put the default back once the test is done with it.
  const auto previous = fallback;
  fallback = nullptr;
  LineupPresenter unset(save, bus, owned, lineup, Get<Players::IUserPlayerViewModelMapper>(), limits, franchise);
  // Neither presenter is bound to a view; sharing needs only the route and the bus.
  unset.DidTapShareRoster();
  EXPECT_TRUE(routes.empty()) << "no route set: nothing published";
  fallback = [](Orvex::Presentation::IRouter&) {};
  LineupPresenter set(save, bus, owned, lineup, Get<Players::IUserPlayerViewModelMapper>(), limits, franchise);
  set.DidTapShareRoster();
  // Restored before the ASSERT, which leaves the test at once when it fails and would otherwise
  // leave the changed default to later tests.
  fallback = previous;
  ASSERT_EQ(routes.size(), 1u);
  EXPECT_TRUE(routes[0].builder);
}

}  // namespace
}  // namespace VNT::Playbook
