// The live-ops popups: the players popup's cards from the template's id list, the centre popup's
// confirm button from the template's texts, the confirm listeners, the players popup's animations,
// and the popup screens' dismissal (the bridge's handler in place of the screen's own, told once
// however the popup ends).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/liveops/popups/LiveOpsCenterPopupViewController.h"
#include "shell/liveops/popups/LiveOpsPlayersPopupViewController.h"
#include "shell/liveops/popups/MarketingEventPlayerCollectionView.h"
#include "shell/liveops/popups/MarketingEventPlayerCollectionViewCell.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/components/UIRawImageView.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "engine/core/Component.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/PlayerReadActions.h"
#include "game/players/logic/PlayerStatisticsGetAction.h"
#include "game/players/logic/UserPlayerMoveActions.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/PlayerStatisticsViewModelMapper.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/newplayers/NewPlayerTracking.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "tools/standin/StandInServer.h"

namespace VNT::LiveOps {
namespace {

using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Orvex::CollectionView::UICollectionViewDrivenType;
using Color = UI::BaseButton::ButtonColor;
using Ids = std::vector<std::int64_t>;
using Lines = std::vector<std::string>;

// Callers often drop the returned pointer at once and keep just a raw pointer to one of its
// components, so they count on the parent to hold the child.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Row and index are the same number, which holds while the collection has a single section and no
// cells but ordinary ones, as the players popup's row does.
IndexPath Item(int row) { return IndexPath{.section = 0, .row = row, .index = row, .type = UICollectionViewCellType::Cell}; }

// Fields other than the id and position keep their defaults. The position matters just to the test
// that checks the grouping, so the rest leave it at QB.
Players::PlayerPtr Card(std::int64_t id, Players::Player::Position position = Players::Player::Position::QB) {
  return std::make_shared<Players::Player>(Players::Player{.id = id, .position = position});
}

// ---- The players popup's collaborators -----------------------------------------------------------

class ScriptedCards final : public Players::IPlayerGetAllAction {
 public:
  // The read is logged before the failure is looked at, so a failing read still counts as one that
  // was started. Either way the task is complete on return, so the read itself costs no frame.
  Engine::Task<Players::PlayerList> ProcessAsync() override {
    log->push_back("cards");
    if (failure) return Engine::Task<Players::PlayerList>::FromException(failure);
    return Engine::Task<Players::PlayerList>::FromResult(cards);
  }
  // Points at the same list as ScriptedOwned's log, which is how a test sees the order between the
  // two reads. It is written to without a null check, so it must be set before the first read; the
  // fixture's constructor does that.
  std::shared_ptr<Lines> log;
  Players::PlayerList cards;
  // Null means the read succeeds. While it is set it wins over the cards, which are then not
  // delivered.
  std::exception_ptr failure;
};

// The twin of ScriptedCards for the owned players. It writes "owned" into the shared log, and a
// set failure likewise takes the place of the list.
class ScriptedOwned final : public Players::IUserPlayerGetAllWithContentAction {
 public:
  Engine::Task<Players::UserPlayerWithContentList> ProcessAsync() override {
    log->push_back("owned");
    if (failure) return Engine::Task<Players::UserPlayerWithContentList>::FromException(failure);
    return Engine::Task<Players::UserPlayerWithContentList>::FromResult(owned);
  }
  std::shared_ptr<Lines> log;
  Players::UserPlayerWithContentList owned;
  std::exception_ptr failure;
};

// The module's mapper, watched: what it was handed.
class WatchedMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  // The overload the popup's load goes through. It copies its arguments before passing them on, so
  // a test can look at them after the load has ended. A null grouping leaves the last recorded one
  // in place. The other three overloads pass through unrecorded.
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList& players,
                                                      const Players::UserPlayersByPosition* allPlayers) override {
    mapped = players;
    if (allPlayers) grouping = *allPlayers;
    return mapper.MapMany(players, allPlayers);
  }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList& players,
                                                      const Players::UserPlayersByPosition* allPlayers) override {
    return mapper.MapMany(players, allPlayers);
  }
  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player,
                                            const Players::UserPlayersByPosition* allPlayers) override {
    return mapper.MapSingle(player, allPlayers);
  }
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr& player,
                                            const Players::UserPlayersByPosition* allPlayers) override {
    return mapper.MapSingle(player, allPlayers);
  }
  // Built with three null collaborators, so the mapping does without them. The tests read no more
  // from the resulting models than the base id, the ownership flag and the location.
  Players::UserPlayerViewModelMapper mapper{nullptr, nullptr, nullptr};
  Players::PlayerList mapped;
  Players::UserPlayersByPosition grouping;
};

// Both requests complete at once with null, so binding a card neither waits for a picture nor
// reaches the network.
class NoDownloads final : public Orvex::Services::IRemoteTextureDataSource {
 public:
  Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>> GetSpriteReferenceAsync(std::string) override {
    return Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>>::FromResult(nullptr);
  }
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string) override {
    return Engine::Task<std::shared_ptr<Engine::Texture2D>>::FromResult(nullptr);
  }
};

// An animation whose completion the test gives.
class HeldAnimation final : public Engine::Testing::SequenceControllerStub {
 public:
  // The callback is kept instead of run, so the animation stays "playing" until Finish. A second
  // Play before that replaces the first callback, which then does not run.
  void Play(Engine::TweenCallback onComplete) override {
    ++plays;
    completion = std::move(onComplete);
  }
  // The member is emptied before the callback runs, so a callback that plays the animation again
  // can store a new completion without it being wiped. With nothing held, or on a second Finish in
  // a row, this does nothing.
  void Finish() {
    auto done = std::exchange(completion, {});
    if (done) done();
  }
  int plays = 0;
  Engine::TweenCallback completion;
};

// ---- Screens as their templates build them ----------------------------------------------------------

template <class TScreen>
class Supplied : public TScreen {
 public:
  // Sets the fields a template would fill. The "this->" is required: the base is a template
  // parameter, so the compiler does not look the names up in it otherwise.
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    this->_rootCanvas = std::move(canvas);
    this->_rootCanvasGroup = std::move(group);
  }
};
using CentreScreen = Supplied<LiveOpsCenterPopupViewController>;
using PlayersScreen = Supplied<LiveOpsPlayersPopupViewController>;
using HomeScreen = Supplied<Orvex::Presentation::UIViewController>;

// Each cell builds its own card object when it wakes, so the raw pointer refers to a view below
// that same cell and not to one shared with the cell template.
class CardCell : public MarketingEventPlayerCollectionViewCell {
 protected:
  void Awake() override {
    MarketingEventPlayerCollectionViewCell::Awake();
    auto card = Ui("Card", GetGameObject());
    userPlayerBindableView = card->AddComponent<Players::UserPlayerBindableView>().get();
  }
};

// The using-declarations open these two members to the fixture: MakePlayers sets the layout, and
// Shown reads the section count.
class Row : public MarketingEventPlayerCollectionView {
 public:
  using MarketingEventPlayerCollectionView::_layout;
  using MarketingEventPlayerCollectionView::SectionCount;
};

// The sprite carries the colour's enum name, so a test can tell which style a button applied by
// reading the name of the sprite it shows.
std::shared_ptr<Orvex::UI::SpriteStyleDefinition> Style(Color color) {
  auto definition = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
  definition->sprite = Engine::Sprite::Create({.name = Orvex::Core::EnumName(color)});
  return definition;
}

class LiveOpsPopupTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  LiveOpsPopupTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is one instance for the whole process, so registrations from an earlier test
    // have to go before this test's doubles are put in.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Services::IRemoteTextureDataSource>(std::make_shared<NoDownloads>());
    // One list for both reads, so that their order relative to each other is recorded.
    cards->log = owned->log = reads;
    container.RegisterSingleton<Players::IPlayerGetAllAction>(cards);
    container.RegisterSingleton<Players::IUserPlayerGetAllWithContentAction>(owned);
    container.RegisterSingleton<Players::IUserPlayerViewModelMapper>(mapper);

    auto navigation = Ui("Navigation", canvas.get());
    // The object stays inactive while the component is added and given its stack view, so the
    // controller finds its template in place when it wakes on activation.
    navigation->SetActive(false);
    auto stackView = Ui("StackView", navigation.get());
    stack = navigation->AddComponent<Orvex::Presentation::UINavigationController>();
    stack->SetTemplate(Engine::RectTransform::Of(stackView.get())->SharedAs<Engine::RectTransform>(), nullptr, {}, true);
    navigation->SetActive(true);
    auto homeObject = Ui("Home", canvas.get());
    auto home = homeObject->AddComponent<HomeScreen>();
    home->Supply(homeObject->AddComponent<Engine::Canvas>(), homeObject->AddComponent<Engine::CanvasGroup>());
    // A plain screen goes in first, so the popups are later laid over something and removing one
    // does not empty the stack.
    stack->Add(home, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
  }
  // Drops the doubles from the process-wide container, so they do not outlive the test through it.
  ~LiveOpsPopupTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // The screen's object (inactive), its canvas and group, and the object the view goes on: the
  // screen's own, or a child of it.
  template <class TScreen>
  std::shared_ptr<TScreen> MakeScreenObject(const std::string& name, bool viewOnChild, Engine::GameObject*& viewHolder) {
    auto object = Ui(name, canvas.get());
    // The object is left inactive on return. The caller adds the view and its parts and then
    // activates it, so that waking sees a complete popup; activating it here would wake the screen
    // without a view.
    object->SetActive(false);
    auto screen = object->AddComponent<TScreen>();
    screen->Supply(object->AddComponent<Engine::Canvas>(), object->AddComponent<Engine::CanvasGroup>());
    // Handed out as a raw pointer, which stays good because the child hangs below the object and
    // the object is kept in the list on the next line.
    viewHolder = viewOnChild ? Ui("View", object.get()).get() : object.get();
    objects.push_back(object);
    return screen;
  }
  template <class TView>
  static void AddBaseParts(TView& view, Engine::GameObject& holder) {
    // The two parts both kinds of popup share; each Make method adds the rest itself.
    view._contentCanvasGroup = Ui("Content", &holder)->AddComponent<Engine::CanvasGroup>().get();
    view._backgroundImageView = Ui("Background", &holder)->AddComponent<Orvex::UI::UIRawImageView>().get();
  }
  static std::shared_ptr<Orvex::UI::UITextView> Text(Engine::GameObject& holder, const std::string& name) {
    return Ui(name, &holder)->AddComponent<Orvex::UI::UITextView>();
  }

  // The centre popup; its confirm button has a style for every colour but DarkGray and shows Green.
  std::shared_ptr<CentreScreen> MakeCentre(bool viewOnChild = false) {
    Engine::GameObject* holder = nullptr;
    auto screen = MakeScreenObject<CentreScreen>("CenterPopup", viewOnChild, holder);
    auto view = holder->AddComponent<LiveOpsCenterPopupView>();
    AddBaseParts(*view, *holder);
    view->_titleTextView = Text(*holder, "Title").get();
    view->_descriptionTextView = Text(*holder, "Description").get();
    auto buttonObject = Ui("Confirm", holder);
    // The button is inactive until its styles and default colour are filled in, so it does not
    // wake with an empty style list.
    buttonObject->SetActive(false);
    auto button = buttonObject->AddComponent<UI::BaseButton>();
    button->_backgroundImageView = Ui("ButtonBackground", buttonObject.get())->AddComponent<Orvex::UI::UIImageView>().get();
    for (Color color : {Color::Green, Color::Gray, Color::Orange, Color::LightBlue, Color::DarkBlue, Color::Red, Color::Blue})
      button->_styles.push_back({.color = color, .definition = Style(color)});
    button->_defaultColor = Color::Green;
    buttonObject->SetActive(true);
    // Puts the Green sprite on the background, which gives the colour tests a known starting
    // point: field and picture both say Green.
    button->SetStyle(Color::Green);
    view->_ctaButton = button.get();
    // The text is a child of the button, so switching the button's object off hides the text with
    // it.
    view->_ctaTextView = Text(*buttonObject, "ConfirmText").get();
    screen->view = view;
    // Has to come last, since activation wakes the screen and its view, and both need the parts
    // assigned above.
    screen->GetGameObject()->SetActive(true);
    return screen;
  }

  std::shared_ptr<PlayersScreen> MakePlayers(bool viewOnChild = false) {
    Engine::GameObject* holder = nullptr;
    auto screen = MakeScreenObject<PlayersScreen>("PlayersPopup", viewOnChild, holder);
    auto view = holder->AddComponent<LiveOpsPlayersPopupView>();
    AddBaseParts(*view, *holder);
    view->_titleTextView = Text(*holder, "Title").get();
    view->_subtitleTextView = Text(*holder, "Subtitle").get();
    auto buttonObject = Ui("Confirm", holder);
    view->_ctaButton = buttonObject->AddComponent<Orvex::UI::UIButton>().get();
    view->_ctaTextView = Text(*buttonObject, "ConfirmText").get();
    // The two held animations belong to the fixture, not the popup. Popups made one after another
    // in a test share them, so the play counts add up and a later Play replaces an unfinished
    // completion.
    view->_appearSequenceController = appear;
    view->_disappearSequenceController = disappear;

    // The cell template lives under the fixture's templates object and not inside the popup, so
    // destroying a popup does not take the template's object with it.
    auto cellObject = Ui("CardCell", templates.get());
    auto cellTemplate = cellObject->AddComponent<CardCell>();
    auto rowObject = Ui("Cards", holder);
    auto row = rowObject->AddComponent<Row>();
    row->scrollView = scroll.get();
    auto layout = VerticalLayout();
    layout->drivenType = UICollectionViewDrivenType::ElementCount;
    layout->desiredElementsPerRow = 5;
    row->_layout = layout;
    // Far above the two cards the longest expected list holds, so the limit does not spread the
    // cells over several frames and a short fixed wait is enough before reading them.
    row->_initialCellsPerFrameInstantiateLimit = 100;
    row->Register<MarketingEventPlayerCollectionViewCell>(cellTemplate, 10);
    // The view holds the collection as its base type; RowOf relies on the object put here being a
    // Row.
    view->_collectionView = row.get();
    screen->view = view;
    screen->GetGameObject()->SetActive(true);
    return screen;
  }

  // An unchecked cast, valid just for views built by MakePlayers.
  static Row& RowOf(LiveOpsPlayersPopupView& view) { return static_cast<Row&>(*view._collectionView.get()); }

  // The ids of the cards the row was given, or none while it was given no data.
  static std::optional<Ids> Shown(LiveOpsPlayersPopupView& view) {
    Row& row = RowOf(view);
    // No section means the row was not given data at all, while an empty list that was given still
    // makes a section and yields an empty Ids. The tests depend on the difference: "nothing to
    // show" gives {}, a failed load gives nullopt.
    if (row.SectionCount() == 0) return std::nullopt;
    Ids ids;
    for (const auto& model : *row.GetValuesInSection(0)) ids.push_back(model->baseId);
    return ids;
  }
  // The ids the row's cells are bound with, row by row.
  static Ids Bound(LiveOpsPlayersPopupView& view) {
    Ids ids;
    Row& row = RowOf(view);
    // There is no upper bound: the loop ends at the first row without a bound CardCell. A null
    // cell passes through the cast as null, so one check covers both a missing cell and one of
    // another type.
    for (int i = 0;; ++i) {
      auto cell = std::dynamic_pointer_cast<CardCell>(CollectionViewTestPeer::Bound(row, Item(i)));
      if (!cell) return ids;
      const auto& model = cell->userPlayerBindableView->model;
      // A bound cell without a model is reported as -1, which is in none of the expected lists, so
      // the comparison fails readably instead of a null model being read.
      ids.push_back(model ? model->baseId : -1);
    }
  }
  bool OnStack(const std::shared_ptr<Orvex::Presentation::UIViewController>& screen) const {
    for (const auto& shown : stack->allViewControllers())
      if (shown == screen) return true;
    return false;
  }

  // These initialisers run before the constructor's body, which therefore can already link the
  // logs and register the doubles.
  std::shared_ptr<Lines> reads = std::make_shared<Lines>();
  std::shared_ptr<ScriptedCards> cards = std::make_shared<ScriptedCards>();
  std::shared_ptr<ScriptedOwned> owned = std::make_shared<ScriptedOwned>();
  std::shared_ptr<WatchedMapper> mapper = std::make_shared<WatchedMapper>();
  std::shared_ptr<HeldAnimation> appear = std::make_shared<HeldAnimation>();
  std::shared_ptr<HeldAnimation> disappear = std::make_shared<HeldAnimation>();
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
  // Holds the popups' root objects until the fixture ends. A test may thus still ask an object
  // whether it was destroyed after the engine has destroyed it.
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

// ---- The players popup's cards ----------------------------------------------------------------------

TEST_F(LiveOpsPopupTest, ThePlayersPopupShowsTheListedCardsOnceEachInTheOrderOfTheList) {
  // The cards stand in an order unlike that of the lists below. With "3,9,3" they offer 9 before
  // 3, so the expected {3, 9} can come just from the list, and the repeated 3 adds no second card.
  cards->cards = {Card(9), Card(5), Card(3), Card(12), Card(7)};
  struct Case {
    std::string eventPlayers;
    Ids shown;
  };
  // In " 12 , 7,,12 " the spaces around a number are trimmed and the empty part between two
  // adjacent commas is skipped; a sign, as in "+5", is accepted. The literal with the 9 is split
  // in two because a hex escape takes as many hex digits as follow, and would swallow the 9.
  const std::vector<Case> cases = {
      {.eventPlayers = "3,9,3", .shown = {3, 9}},
      {.eventPlayers = " 12 , 7,,12 ", .shown = {12, 7}},
      {.eventPlayers = "7,\t+5", .shown = {7, 5}},
      {.eventPlayers = "\xc2\xa0" "9\xe3\x80\x80", .shown = {9}},  // no-break and ideographic spaces around
      {.eventPlayers = "44,9,1000", .shown = {9}},                  // ids without a card are left out
      {.eventPlayers = ",,", .shown = {}},
      {.eventPlayers = "", .shown = {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.eventPlayers);
    auto screen = MakePlayers();
    screen->view->WithPlayers(c.eventPlayers, 3, 2);
    // Stops the test if the row gets no data in time; the next line reads the optional's value and
    // needs it to be there.
    ASSERT_TRUE(engine.RunUntil([&] { return Shown(*screen->view).has_value(); }, 10));
    EXPECT_EQ(*Shown(*screen->view), c.shown);
    // The row has its data before its cells exist, so a few more frames are run before the bound
    // cells are read.
    engine.RunFrames(3);
    EXPECT_EQ(Bound(*screen->view), c.shown) << "each cell's card is bound with its model";
    Engine::DestroyImmediate(screen->GetGameObject());
  }
}

TEST_F(LiveOpsPopupTest, AnIdListThatIsNoListOfNumbersOrAFailingReadShowsNoCardsAndThePopupStays) {
  // Ids 4, 12 and 7 all have cards here, so an empty result in the cases below comes from the bad
  // list or the failed read and not from a missing card.
  cards->cards = {Card(4), Card(12), Card(7)};
  struct Case {
    std::string eventPlayers;
    bool failingCards = false;
    bool failingOwned = false;
    Lines reads;
  };
  // One bad part refuses the whole list: in "4, x" the 4 has a card and is still not shown. The
  // empty read logs show that the ids are parsed before either read starts. The twenty-digit
  // number is past what 64 bits can hold. When the owned players fail the cards are not asked for,
  // so that case logs one read and the failing cards log two.
  const std::vector<Case> cases = {
      {.eventPlayers = "4, x", .reads = {}},
      {.eventPlayers = "12, ,7", .reads = {}},  // a blank part is no number
      {.eventPlayers = "4,99999999999999999999", .reads = {}},
      {.eventPlayers = "4;12", .reads = {}},
      {.eventPlayers = "4,12", .failingCards = true, .reads = {"owned", "cards"}},
      {.eventPlayers = "4,12", .failingOwned = true, .reads = {"owned"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.eventPlayers + (c.failingCards ? " cards fail" : "") + (c.failingOwned ? " owned fail" : ""));
    reads->clear();
    // Null in the other branch also clears the failure left by the previous case.
    cards->failure = c.failingCards ? std::make_exception_ptr(Engine::InvalidOperationException("cards down")) : nullptr;
    owned->failure = c.failingOwned ? std::make_exception_ptr(Engine::InvalidOperationException("owned down")) : nullptr;
    auto screen = MakePlayers();
    int dismissed = 0;
    screen->WithDismissHandler([&] { ++dismissed; });
    // Capturing starts after the popup is built, so the single expected error is one logged from
    // WithPlayers onwards.
    Engine::ConsoleCapture console;
    screen->view->WithPlayers(c.eventPlayers, 0, 0);
    // The expected outcome is that nothing appears, so there is no condition to wait for and a
    // fixed number of frames is run instead.
    engine.RunFrames(5);
    EXPECT_EQ(Shown(*screen->view), std::nullopt) << "the row was given no data";
    EXPECT_EQ(*reads, c.reads);
    EXPECT_EQ(console.Texts(Engine::LogType::Error).size(), 1u) << "the failure is logged";
    EXPECT_FALSE(screen->isNullOrDestroyed());
    EXPECT_EQ(dismissed, 0) << "the popup stays open";
    Engine::DestroyImmediate(screen->GetGameObject());
  }
}

TEST_F(LiveOpsPopupTest, ThePlayersLoadAtTheEndOfTheFrameOwnedPlayersFirstAndMapAgainstThemByPosition) {
  using P = Players::Player::Position;
  auto qbCard = Card(100, P::QB), wrCard = Card(101, P::WR), otherQbCard = Card(102, P::QB);
  auto first = std::make_shared<Players::UserPlayer>(Players::UserPlayer{.id = 1});
  auto second = std::make_shared<Players::UserPlayer>(Players::UserPlayer{.id = 2});
  auto third = std::make_shared<Players::UserPlayer>(Players::UserPlayer{.id = 3});
  // Two quarterbacks around a receiver: the grouping must bring the first and third together under
  // QB, in this order, and leave the second alone under WR.
  owned->owned = {{first, qbCard}, {second, wrCard}, {third, otherQbCard}};
  // Card 20 is not in the list "6,8", so it must be dropped before mapping; 8 and 6 stand in the
  // reverse of the list's order.
  cards->cards = {Card(8, P::WR), Card(6, P::QB), Card(20, P::K)};

  auto screen = MakePlayers();
  screen->view->WithPlayers("6,8", 1, 1);
  EXPECT_TRUE(reads->empty()) << "nothing runs inside the call";
  // A single frame is enough for both reads, because the doubles return completed tasks.
  engine.RunFrames(1);
  EXPECT_EQ(*reads, (Lines{"owned", "cards"}));
  ASSERT_EQ(mapper->mapped.size(), 2u);
  EXPECT_EQ(mapper->mapped[0]->id, 8) << "the kept cards go to the mapper in the cards' order";
  EXPECT_EQ(mapper->mapped[1]->id, 6);
  // The groups come from the owned players, QB and WR. A grouping made from the cards read above
  // would have K as well.
  ASSERT_EQ(mapper->grouping.size(), 2u);
  ASSERT_EQ(mapper->grouping[P::QB].size(), 2u);
  EXPECT_EQ(std::get<0>(mapper->grouping[P::QB][0]), first);
  EXPECT_EQ(std::get<0>(mapper->grouping[P::QB][1]), third);
  ASSERT_EQ(mapper->grouping[P::WR].size(), 1u);
  EXPECT_EQ(std::get<1>(mapper->grouping[P::WR][0]), wrCard);
  ASSERT_TRUE(engine.RunUntil([&] { return Shown(*screen->view).has_value(); }, 10));
  // The mapper received 8 before 6, yet the row shows 6 before 8, so the order of the list is
  // restored after the mapping.
  EXPECT_EQ(*Shown(*screen->view), (Ids{6, 8}));
  for (const auto& model : *RowOf(*screen->view).GetValuesInSection(0)) {
    EXPECT_FALSE(model->isOwn) << "cards the player does not own";
    EXPECT_EQ(model->location, Players::UserPlayer::Location::Unassigned) << "shown as fresh cards";
  }
}

TEST_F(LiveOpsPopupTest, APlayersPopupDestroyedBeforeItsPlayersLoadIsNotTouched) {
  cards->cards = {Card(3)};
  auto screen = MakePlayers();
  // A pointer of its own to the view, so the call on the next line and the destruction after it do
  // not depend on the screen's field.
  auto view = screen->view;
  view->WithPlayers("3", 0, 0);
  // The destruction is immediate and falls between the call and the end of the frame, where the
  // load would begin. The empty log then shows that the load did not start, not merely that its
  // result was dropped.
  Engine::DestroyImmediate(screen->GetGameObject());
  Engine::ConsoleCapture console;
  engine.RunFrames(3);
  EXPECT_TRUE(reads->empty());
  EXPECT_TRUE(console.Texts(Engine::LogType::Error).empty());
}

TEST_F(LiveOpsPopupTest, ThePlayersModulesRegistrationsServeThePopup) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Removes the scripted reads and the watched mapper that the fixture registered, so what the
  // popup gets below comes from the players' own registrators.
  container.ClearAll();
  container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
  container.RegisterSingleton<Orvex::Services::IRemoteTextureDataSource>(std::make_shared<NoDownloads>());
  // The players' sources read the stand-in's ready player through a real client and the cache.
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  server.Start();
  server.AddAccount("ready-player", "pw");
  // The id and secret must equal those the server was started with, and the login below must be
  // the account added to it, or the sign-in does not succeed.
  auto client = Orvex::Core::ApiClient::Create(
      "vnt-test", "test-secret", server.BaseUrl(), 1,
      std::make_shared<Orvex::Core::TokenDataSource>(std::make_shared<Orvex::Core::PlayerPrefWrapper>()),
      std::make_shared<Orvex::Core::ApiRequestFactory>(), Orvex::Core::MessageBus::Default(), "ewj441");
  auto token = client->AuthenticateAsync("ready-player", "pw");
  // The answer comes over a real connection, so the wait is on the task's completion and not on a
  // number of frames.
  ASSERT_TRUE(engine.PumpUntil([&] { return token.IsCompleted(); }));
  container.RegisterSingleton<Orvex::Core::IApiClient>(client);
  container.RegisterSingleton<Orvex::Core::ICache>(std::make_shared<Orvex::Core::InMemoryCache>());
  Players::VNTPlayersDependencyRegistrator().Register(container);
  Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
  // What the owned-card mapper reads, registered by the account and presentation registrators.
  container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
  container.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(
      std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
  // Built after all the registrations because the popup takes its actions and mapper from the
  // container; nothing in MakePlayers assigns them.
  auto screen = MakePlayers();
  EXPECT_NE(screen->view->_playerGetAllAction, nullptr);
  EXPECT_NE(screen->view->_userPlayerGetAllAction, nullptr);
  EXPECT_EQ(screen->view->_mapper, container.Resolve<Players::IUserPlayerViewModelMapper>()) << "one mapper";
  screen->view->WithPlayers("1,2", 0, 0);
  ASSERT_TRUE(engine.PumpUntil([&] { return Shown(*screen->view).has_value(); }));
  // An empty list and not nullopt: the ids were parsed, both reads succeeded and data was given to
  // the row, but no card matched. A failed load would have left the wait above unfulfilled.
  EXPECT_EQ(*Shown(*screen->view), Ids{}) << "the data set has no cards 1 and 2";
}

TEST_F(LiveOpsPopupTest, ThePlayersPopupAppearsWhenItWakesAndIsDestroyedOnlyWhenItsDisappearAnimationEnds) {
  auto screen = MakePlayers();
  EXPECT_EQ(appear->plays, 1);
  // Taken before the dismissal and usable after it, since the fixture's object list keeps the
  // memory alive past the engine's destruction.
  auto* object = screen->GetGameObject();
  screen->view->Dismiss();
  EXPECT_EQ(disappear->plays, 1);
  engine.RunFrames(3);
  EXPECT_FALSE(object->IsDestroyed()) << "still disappearing";
  disappear->Finish();
  // The destruction asked for by the completion takes effect with the frame, so one is run before
  // looking.
  engine.RunFrames(1);
  EXPECT_TRUE(object->IsDestroyed());
}

// ---- Texts and the confirm button -----------------------------------------------------------------

TEST_F(LiveOpsPopupTest, TheCentrePopupsConfirmColourIsAColourNameInAnyCaseOrAColoursNumber) {
  struct Case {
    std::string text;
    Color color;
  };
  // Outer spaces are trimmed but inner ones are not removed, so " blue " matches and "light blue"
  // does not. A number must belong to a colour: "2" is Orange and "+5" is Red, while "9" and "-1"
  // belong to none. Whatever is not a single known colour, including the pair "Orange,Red", ends
  // as Green without an error.
  const std::vector<Case> cases = {
      {.text = "orange", .color = Color::Orange},   {.text = "ORANGE", .color = Color::Orange},
      {.text = "Orange", .color = Color::Orange},   {.text = "2", .color = Color::Orange},
      {.text = " blue ", .color = Color::Blue},     {.text = "lightblue", .color = Color::LightBlue},
      {.text = "+5", .color = Color::Red},          {.text = "purple", .color = Color::Green},
      {.text = "", .color = Color::Green},          {.text = "9", .color = Color::Green},
      {.text = "-1", .color = Color::Green},        {.text = "Orange,Red", .color = Color::Green},
      {.text = "light blue", .color = Color::Green}, {.text = "2.0", .color = Color::Green},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto screen = MakeCentre();
    Engine::ConsoleCapture console;
    screen->view->WithConfirmButtonColor(c.text);
    UI::BaseButton& button = *screen->view->_ctaButton.get();
    EXPECT_EQ(button._defaultColor, c.color);
    // The field above is the button's setting; the sprite's name shows that the matching style was
    // applied to the picture too.
    EXPECT_EQ(button._backgroundImageView->sprite()->name(), Orvex::Core::EnumName(c.color));
    EXPECT_TRUE(console.Texts(Engine::LogType::Error).empty());
    Engine::DestroyImmediate(screen->GetGameObject());
  }
}

TEST_F(LiveOpsPopupTest, AColourTheButtonHasNoStyleForIsLoggedAndLeavesTheColour) {
  auto screen = MakeCentre();
  Engine::ConsoleCapture console;
  // Unlike an unknown word, which quietly gives Green, this names a real colour, the one
  // MakeCentre leaves without a style. The miss is reported as one logged error and does not reach
  // the caller as an exception.
  EXPECT_NO_THROW(screen->view->WithConfirmButtonColor("darkgray"));
  EXPECT_EQ(screen->view->_ctaButton->_defaultColor, Color::Green);
  EXPECT_EQ(console.Texts(Engine::LogType::Error).size(), 1u);
}

TEST_F(LiveOpsPopupTest, AnEmptyConfirmTextRemovesOnlyTheCentrePopupsButton) {
  auto centre = MakeCentre();
  centre->view->WithTitle("Kick-off").WithMessage("Week 3").WithConfirmButtonText("Play now");
  EXPECT_EQ(centre->view->_titleTextView->text(), "Kick-off");
  EXPECT_EQ(centre->view->_descriptionTextView->text(), "Week 3");
  EXPECT_EQ(centre->view->_ctaTextView->text(), "Play now");
  EXPECT_TRUE(centre->view->_ctaButton->GetGameObject()->ActiveSelf());
  centre->view->WithConfirmButtonText("");
  EXPECT_FALSE(centre->view->_ctaButton->GetGameObject()->ActiveSelf()) << "no confirm button";
  // Hiding is one-way: the empty text switched the button's object off, and a later text does not
  // switch it on, so a caller that wants the button must not pass an empty text first.
  centre->view->WithConfirmButtonText("Back");
  EXPECT_FALSE(centre->view->_ctaButton->GetGameObject()->ActiveSelf()) << "a text does not bring it back";

  auto players = MakePlayers();
  players->view->WithTitle("Stars").WithSubtitle("Wave 2").WithConfirmButtonText("");
  EXPECT_EQ(players->view->_titleTextView->text(), "Stars");
  EXPECT_EQ(players->view->_subtitleTextView->text(), "Wave 2");
  EXPECT_TRUE(players->view->_ctaButton->GetGameObject()->ActiveSelf()) << "the players popup keeps its button";
}

TEST_F(LiveOpsPopupTest, EveryConfirmActionRunsOnOneTap) {
  auto centre = MakeCentre();
  auto players = MakePlayers();
  Lines taps;
  centre->view->WithConfirmButtonAction([&] { taps.push_back("centre 1"); }).WithConfirmButtonAction([&] {
    taps.push_back("centre 2");
  });
  players->view->WithConfirmButtonAction([&] { taps.push_back("players 1"); }).WithConfirmButtonAction([&] {
    taps.push_back("players 2");
  });
  // Raising the click event stands in for the tap. The listeners add up instead of replacing one
  // another, and run in the order they were added.
  centre->view->_ctaButton->onClick.Raise();
  players->view->_ctaButton->onClick.Raise();
  EXPECT_EQ(taps, (Lines{"centre 1", "centre 2", "players 1", "players 2"}));
}

// ---- Dismissal ----------------------------------------------------------------------------------

TEST_F(LiveOpsPopupTest, TheBridgesDismissHandlerReplacesTheScreensOwnDismiss) {
  for (bool withHandler : {false, true}) {
    SCOPED_TRACE(withHandler ? "with the bridge's handler" : "without a handler");
    auto screen = MakeCentre();
    int dismissed = 0;
    // Given before the screen goes on the stack, so the handler is in place whatever ends the
    // popup afterwards.
    if (withHandler) screen->WithDismissHandler([&] { ++dismissed; });
    stack->Add(screen, false, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
    engine.RunFrames(3);
    ASSERT_TRUE(OnStack(screen));
    // The screen has hooked itself into the view by now; the next line calls the hook, which has
    // to be set for that.
    ASSERT_TRUE(screen->view->onDismiss);
    screen->view->onDismiss();
    engine.RunFrames(5);
    EXPECT_EQ(dismissed, withHandler ? 1 : 0);
    // With a handler the popup is merely reported as dismissed and stays on the stack, so whoever
    // set the handler has to remove it. Without one the screen takes itself off and is destroyed.
    EXPECT_EQ(OnStack(screen), withHandler) << "the screen's own Dismiss removes it from the stack";
    EXPECT_EQ(screen->isNullOrDestroyed(), !withHandler);
    if (withHandler) {
      // Does the removal the handler left undone. This is a second end for the same popup, and the
      // count checked below must still be 1.
      stack->Remove(screen, false);
      engine.RunFrames(5);
    }
    EXPECT_EQ(dismissed, withHandler ? 1 : 0) << "told once in all";
  }
}

TEST_F(LiveOpsPopupTest, APopupIsDismissedOnceHoweverItEnds) {
  // The failure trace prints the value as a number, so 0 is the removal from the stack and 3 the
  // destroyed object.
  enum class End { RemovedFromTheStack, ViewDismissed, BackgroundRefused, ObjectDestroyed };
  // With the view on a child, the view's object can go while the screen's remains, so the two ends
  // may come apart; on a shared object they fall together. With four ends and two popups this
  // makes 16 rounds.
  for (bool viewOnChild : {false, true}) {
    for (End end : {End::RemovedFromTheStack, End::ViewDismissed, End::BackgroundRefused, End::ObjectDestroyed}) {
      for (bool players : {false, true}) {
        SCOPED_TRACE(std::string(players ? "players" : "centre") + (viewOnChild ? ", view on a child" : ", view on the screen") +
                     ", end " + std::to_string(static_cast<int>(end)));
        std::shared_ptr<Orvex::Presentation::UIViewController> screen;
        UI::BaseLiveOpsView* view = nullptr;
        int dismissed = 0;
        // The two popups have different screen and view types, so the typed call is wrapped here
        // while the rest of the round works through base pointers. The captured popup also keeps
        // the screen in memory after the engine has destroyed it.
        std::function<void()> dismissView;
        if (players) {
          auto popup = MakePlayers(viewOnChild);
          popup->WithDismissHandler([&] { ++dismissed; });
          view = popup->view.get();
          dismissView = [popup] {
            popup->view->Dismiss();
          };
          screen = popup;
        } else {
          auto popup = MakeCentre(viewOnChild);
          popup->WithDismissHandler([&] { ++dismissed; });
          view = popup->view.get();
          dismissView = [popup] { popup->view->Dismiss(); };
          screen = popup;
        }
        stack->Add(screen, false, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
        engine.RunFrames(3);
        switch (end) {
          case End::RemovedFromTheStack: stack->Remove(screen, true); break;
          case End::ViewDismissed:
            dismissView();
            // Needed for the players popup, whose view is destroyed just once its disappear
            // animation completes. The centre popup is built without either held animation and
            // does not depend on this.
            disappear->Finish();
            break;
          // The text is not accepted as a background image, and the view then goes away by itself,
          // with no call to Dismiss from the test.
          case End::BackgroundRefused: view->WithBackground("data:image/png;base64,AAAA"); break;
          // This destruction is the deferred kind, so the frames run below are what carry it out.
          case End::ObjectDestroyed: Engine::Destroy(screen->GetGameObject()); break;
        }
        // The view is what disappears in each of the four cases, so it is the thing to wait for;
        // the screen may still be there.
        ASSERT_TRUE(engine.RunUntil([&] { return view->isNullOrDestroyed(); }, 20));
        engine.RunFrames(3);
        EXPECT_EQ(dismissed, 1);
        // Reached when the view went and the screen outlived it. Taking the screen off the stack
        // now is its own, later end, and the handler that already ran must not run again.
        if (!screen->isNullOrDestroyed()) {
          stack->Remove(screen, false);
          engine.RunFrames(5);
          EXPECT_EQ(dismissed, 1) << "the screen's later end tells no one again";
        }
      }
    }
  }
}

}  // namespace
}  // namespace VNT::LiveOps
