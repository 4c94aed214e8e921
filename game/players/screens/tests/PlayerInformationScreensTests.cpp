// The player information screen on real engine objects: the tab screen's initial tab, the context
// every tab's check gets and the header following its player; the details tab's city line; the
// statistics presenter over a scripted read and the statistics view's sections and states; the
// position picker.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/core/foundation/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/TabDefinition.h"
#include "game/players/screens/info/PlayerInformationScreens.h"
#include "game/players/screens/info/PlayerStatisticsScreen.h"

namespace VNT::Players {
namespace {

using Lines = std::vector<std::string>;
using Position = Player::Position;

// Makes the view model the screens are opened with. The position sits on the content rather than
// on the owned card, so the content is always set, here with QB unless the test says otherwise.
UserPlayerViewModelPtr Owned(std::int64_t id, Position position = Position::QB, std::int64_t fitness = 0) {
  auto model = std::make_shared<UserPlayerViewModel>(UserPlayer::Location::Roster, true);
  model->id = id;
  model->fitnessReplenishedTimestamp = fitness;
  auto content = std::make_shared<PlayerViewModel>();
  content->position = position;
  model->content = content;
  return model;
}

// Makes an object with a rect transform and one component of type T. Just the objects without a
// parent go into the list, because the fixture destroys that list and a child goes with its
// parent. With `asleep` the object is made inactive before the component is added, so the
// component does not wake until the caller has filled its references and activates the object.
template <class T>
std::shared_ptr<T> Add(std::vector<std::shared_ptr<Engine::GameObject>>& objects, const std::string& name,
                       Engine::GameObject* parent = nullptr, bool asleep = false) {
  auto object = Engine::GameObject::Create(name, parent);
  if (asleep) object->SetActive(false);  // wakes when the test has set it up
  Engine::RectTransform::GetOrAdd(*object);
  if (!parent) objects.push_back(object);
  return object->AddComponent<T>();
}

// Makes a new model on every call and counts the calls, so a test can tell a remapped player from
// the first one by pointer as well as by its fitness timestamp. The mappings the tests don't need
// return nothing and are not counted.
class Mapper final : public IUserPlayerViewModelMapper {
 public:
  int maps = 0;
  UserPlayerViewModelPtr MapSingle(const UserPlayerPtr& player, const UserPlayersByPosition*) override {
    ++maps;
    auto model = Owned(player->id);
    model->fitnessReplenishedTimestamp = player->fitnessReplenishedTimestamp;
    return model;
  }
  std::vector<UserPlayerViewModelPtr> MapMany(const UserPlayerList&, const UserPlayersByPosition*) override { return {}; }
  UserPlayerViewModelPtr MapSingle(const PlayerPtr&, const UserPlayersByPosition*) override { return nullptr; }
  std::vector<UserPlayerViewModelPtr> MapMany(const PlayerList&, const UserPlayersByPosition*) override { return {}; }
};

// Notes the context passed with each availability check and answers that the content is not
// available, with no reason to show. The answer comes at once, so the checks need no frames to
// finish.
class Restrictions final : public Orvex::Presentation::IContentRestrictionHandler {
 public:
  std::vector<std::shared_ptr<Orvex::Core::Dictionary>> asked;
  Engine::Task<bool> IsContentAvailableAsync(bool, std::optional<Orvex::Presentation::ContentRestrictionList>,
                                             std::shared_ptr<Orvex::Core::Dictionary> context) override {
    asked.push_back(context);
    return Engine::Task<bool>::FromResult(false);
  }
  Engine::Task<std::shared_ptr<const Engine::LocalizedString>> GetUnavailableReasonAsync(
      bool, std::optional<Orvex::Presentation::ContentRestrictionList>, std::shared_ptr<Orvex::Core::Dictionary>) override {
    return Engine::Task<std::shared_ptr<const Engine::LocalizedString>>::FromResult(nullptr);
  }
};

class ScreenTest : public ::testing::Test {
 protected:
  // Registers the services before any test makes a component, as the screens resolve them from the
  // container.
  ScreenTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<IUserPlayerViewModelMapper>(mapper);
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(restrictions);
  }
  // Destroys the objects before clearing the container, so the services stay registered while the
  // components shut down. The container is one instance for the process; without the clearing, the
  // next test would start with this test's bus and mapper.
  ~ScreenTest() override {
    for (auto& object : objects) Engine::DestroyImmediate(object.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }
  // Builds a route context from key and value pairs. A key given twice is set twice, in the order
  // written.
  static std::shared_ptr<Orvex::Core::Dictionary> Route(std::initializer_list<std::pair<const char*, Orvex::Core::Value>> entries) {
    auto route = std::make_shared<Orvex::Core::Dictionary>();
    for (const auto& [key, value] : entries) route->Set(key, value);
    return route;
  }

  Engine::Testing::EngineHarness engine;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Mapper> mapper = std::make_shared<Mapper>();
  std::shared_ptr<Restrictions> restrictions = std::make_shared<Restrictions>();
};

// ---- Information screen --------------------------------------------------------------------------

class InformationScreenTest : public ScreenTest {
 protected:
  // Opens a tab screen in the order it needs: the view and the tabs are set while the object
  // sleeps, then it wakes, gets its route and loads. The context must be there before ViewDidLoad,
  // which reads the player and the initial tab from it. Calling this twice gives two live screens,
  // both destroyed by the fixture.
  std::shared_ptr<PlayerInformationTabViewController> Open(std::shared_ptr<Orvex::Core::Dictionary> route) {
    auto view = Add<PlayerInformationView>(objects, "Information", nullptr, true);
    auto* object = view->GetGameObject();
    object->SetActive(false);
    card = Add<UserPlayerBindableView>(objects, "Header", object);
    view->userPlayerBindableView = card.get();
    auto controller = object->AddComponent<PlayerInformationTabViewController>();
    controller->view = view;
    for (int i = 0; i < 2; ++i) {
      auto tab = std::make_shared<Orvex::Presentation::TabDefinition>();
      // A tab that is always available would have no need of the restriction handler; with this
      // off, both tabs are checked and their contexts recorded.
      tab->isAlwaysAvailable = false;
      controller->_tabDefinitions.push_back(tab);
    }
    object->SetActive(true);
    controller->SetContext(std::move(route));
    controller->ViewDidLoad();
    return controller;
  }
  // The header of the screen opened last; a second Open replaces it.
  std::shared_ptr<UserPlayerBindableView> card;
};

// The route has two entries but each tab's check must get a context with one, the player: the tab
// index is for the screen and is not passed on. With two tabs made by Open, exactly two checks are
// expected.
TEST_F(InformationScreenTest, TheLowerCaseTabIndexOpensThatTabAndEveryTabsCheckGetsThePlayer) {
  auto shown = Owned(305);
  auto screen = Open(Route({{"player", Orvex::Core::Value(shown)}, {"initialtabindex", Orvex::Core::Value(std::int32_t{1})}}));
  EXPECT_EQ(screen->_initialIndex, 1);
  EXPECT_EQ(card->model, shown) << "the header card";
  screen->SetupTabs().Forget();
  ASSERT_EQ(restrictions->asked.size(), 2u);
  for (const auto& context : restrictions->asked) {
    ASSERT_TRUE(context);
    EXPECT_EQ(context->Count(), 1);
    EXPECT_EQ(context->At("player").As<UserPlayerViewModelPtr>(), shown);
  }

  // Gives the two spellings different values, 0 and 1, so the result tells which one was read.
  auto both = Open(Route({{"player", Orvex::Core::Value(shown)}, {"initialTabIndex", Orvex::Core::Value(std::int32_t{0})},
                          {"initialtabindex", Orvex::Core::Value(std::int32_t{1})}}));
  EXPECT_EQ(both->_initialIndex, 0) << "the base's own key wins";
}

// The screen compares ids before it maps. A message for 306 while 305 is shown must leave the
// mapper uncalled and keep the same model pointer in the screen and the header; one for 305 maps
// once and replaces the model in both.
TEST_F(InformationScreenTest, AModifiedMessageForTheShownPlayerRebindsTheHeaderAndAnotherChangesNothing) {
  auto shown = Owned(305);
  auto screen = Open(Route({{"player", Orvex::Core::Value(shown)}}));
  auto other = std::make_shared<UserPlayer>();
  other->id = 306;
  UserPlayerModifiedMessage message;
  message.userPlayer = other;
  bus->Publish(message);
  EXPECT_EQ(mapper->maps, 0);
  EXPECT_EQ(screen->userPlayer(), shown);
  EXPECT_EQ(card->model, shown);

  auto same = std::make_shared<UserPlayer>();
  same->id = 305;
  // The first model has 0 here, so 777 can only come from the message's player.
  same->fitnessReplenishedTimestamp = 777;
  message.userPlayer = same;
  bus->Publish(message);
  EXPECT_EQ(mapper->maps, 1);
  ASSERT_NE(screen->userPlayer(), shown) << "mapped anew";
  EXPECT_EQ(screen->userPlayer()->fitnessReplenishedTimestamp, 777);
  EXPECT_EQ(card->model, screen->userPlayer()) << "the header shows the new data";
  // The context must follow too, or a tab set up later would get the old model from it.
  EXPECT_EQ(screen->GetContext()->At("player").As<UserPlayerViewModelPtr>(), screen->userPlayer());
}

// ---- Details tab ---------------------------------------------------------------------------------

class Remote final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::map<std::string, bool> flags;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Returns a pointer into the map, or null when the name is absent or the type asked for is not
  // bool. The pointer holds until that flag is erased, so the map must not be cleared while a
  // caller still uses it.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    auto found = flags.find(name);
    return found != flags.end() && type == Engine::TypeOf<bool>() ? &found->second : nullptr;
  }
};

// Covers a flag that is true, false and not there at all; the last must hide the city line just as
// false does. The header card is bound in all three cases, so a hidden city line can't be the
// result of a screen that failed to load.
TEST_F(ScreenTest, TheCityLineShowsOnlyWhenTheRemoteVariableIsTrue) {
  struct Case {
    const char* name;
    std::optional<bool> flag;
    bool shown;
  };
  auto remote = std::make_shared<Remote>();
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
  for (const Case& c : {Case{"true", true, true}, Case{"false", false, false}, Case{"absent", std::nullopt, false}}) {
    // The same collection serves all three cases, so the flag of the case before has to go;
    // otherwise "absent" would still find a value.
    remote->flags.clear();
    if (c.flag) remote->flags["PlayerDetails.City"] = *c.flag;
    auto view = Add<PlayerDetailsView>(objects, "Details", nullptr, true);
    // The wiring is done while the object sleeps: the bindable view, the city container and the
    // controller's view are set before it wakes, and the context before it loads.
    auto* object = view->GetGameObject();
    object->SetActive(false);
    auto card = Add<UserPlayerBindableView>(objects, "Card", object);
    view->_bindableView = card.get();
    auto city = Engine::GameObject::Create("City", object);
    view->playerCityContainer = &Engine::RectTransform::GetOrAdd(*city);
    auto controller = object->AddComponent<PlayerDetailsViewController>();
    controller->view = view;
    object->SetActive(true);
    auto player = Owned(305);
    controller->SetContext(Route({{"player", Orvex::Core::Value(player)}}));
    controller->ViewDidLoad();
    EXPECT_EQ(city->ActiveSelf(), c.shown) << c.name;
    EXPECT_EQ(card->model, player) << c.name;
  }
}

// ---- Statistics ----------------------------------------------------------------------------------

class StatisticsRead final : public IPlayerStatisticsGetAction {
 public:
  std::vector<PlayerStatisticsGetInput> asked;
  PlayerStatisticsPtr answer;
  bool fail = false;
  Engine::Task<bool> ValidateAsync(PlayerStatisticsGetInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<PlayerStatisticsPtr> ProcessAsync(PlayerStatisticsGetInput input) override {
    asked.push_back(input);
    if (fail) return Engine::Task<PlayerStatisticsPtr>::FromException(Engine::InvalidOperationException("offline"));
    return Engine::Task<PlayerStatisticsPtr>::FromResult(answer);
  }
};

// Writes one word per outcome, so a test can compare the whole course of several loads in one line
// and notice an outcome reported twice.
class StatisticsLog final : public IPlayerStatisticsView {
 public:
  Lines calls;
  PlayerStatisticsViewModelPtr shown;
  void DidLoadData(PlayerStatisticsViewModelPtr statistics) override {
    shown = statistics;
    calls.push_back("data");
  }
  void DidLoadNoData() override { calls.push_back("none"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// Runs four loads on one bound view: without a league it reports no data and never reaches the
// read; with league 12 it maps the answer; a null answer is no data again; a failed read is
// reported as failed and does not escape to the caller.
TEST_F(ScreenTest, StatisticsAreReadInTheCurrentLeagueAndAnsweredByTheirThreeOutcomes) {
  auto read = std::make_shared<StatisticsRead>();
  auto league = std::make_shared<Leagues::LeagueSessionVariable>();
  auto presenter = std::make_shared<PlayerStatisticsPresenter>(std::make_shared<PlayerStatisticsViewModelMapper>(), read, league, bus);
  auto view = std::make_shared<StatisticsLog>();
  presenter->Bind(view);

  presenter->LoadDataAsync(305).Forget();
  EXPECT_EQ(view->calls, (Lines{"none"})) << "no current league";
  EXPECT_TRUE(read->asked.empty()) << "nothing asked";

  auto current = std::make_shared<Leagues::LeagueViewModel>();
  current->id = 12;
  league->SetCurrent(current);
  read->answer = std::make_shared<PlayerStatistics>();
  read->answer->id = 1;
  // 6 complete passes of 8 are 75 per cent. The percentage is not in the answer, so finding it in
  // the view model proves the mapper ran.
  read->answer->passes = 8;
  read->answer->completePasses = 6;
  presenter->LoadDataAsync(305).Forget();
  ASSERT_EQ(read->asked.size(), 1u);
  EXPECT_EQ(read->asked[0].leagueId, 12);
  EXPECT_EQ(read->asked[0].playerId, 305);
  ASSERT_TRUE(view->shown);
  EXPECT_FLOAT_EQ(view->shown->completePassesPercentage, 75) << "mapped";

  read->answer = nullptr;
  presenter->LoadDataAsync(305).Forget();
  read->fail = true;
  presenter->LoadDataAsync(305).Forget();
  EXPECT_EQ(view->calls, (Lines{"none", "data", "none", "failed"}));
}

// Records the calls in place of the indicator's own showing and hiding, so the tests see when the
// view asks for the spinner and not how it is drawn.
class Spinner final : public Orvex::UI::UIActivityIndicator {
 public:
  Lines calls;

 protected:
  void Show(bool) override { calls.push_back("show"); }
  void Hide(bool) override { calls.push_back("hide"); }
};

// Writes the runs, so a row that reads "7" got its text from the loaded statistics through its
// binding.
class Line final : public Leagues::BasePlayerStatisticsTextBinding {
 public:
  std::optional<std::string> Text(const PlayerStatisticsViewModel& model) const override { return std::to_string(model.runs); }
};

// Builds the statistics view with its spinner, its two canvas groups and one section holding one
// row. The section is a pattern: the tests find two sections with three rows between them though
// just one of each is made here. The members keep the parts reachable, as the view is given plain
// pointers to them.
class StatisticsViewTest : public ScreenTest {
 protected:
  StatisticsViewTest() {
    view = Add<PlayerStatisticsView>(objects, "Statistics", nullptr, true);
    auto* object = view->GetGameObject();
    object->SetActive(false);
    spinner = Add<Spinner>(objects, "Spinner", object);
    viewPort = Add<Engine::CanvasGroup>(objects, "ViewPort", object);
    status = Add<Engine::CanvasGroup>(objects, "Status", object);
    auto content = Engine::GameObject::Create("Content", viewPort->GetGameObject());
    auto section = Add<PlayerStatisticsSectionView>(objects, "Section", object);
    // The pattern sleeps, so it is not seen as a section of its own.
    section->GetGameObject()->SetActive(false);
    auto row = Add<PlayerStatisticsValueView>(objects, "Row", section->GetGameObject());
    auto rowText = row->GetGameObject()->AddComponent<Orvex::UI::UITextView>();
    row->_value = rowText.get();
    section->_valueView = row.get();
    view->_activityIndicator = spinner.get();
    view->_viewPortCanvasGroup = viewPort.get();
    view->_statusCanvasGroup = status.get();
    view->_contentRectTransform = &Engine::RectTransform::GetOrAdd(*content);
    view->_sectionView = section.get();
    auto collection = std::make_shared<Leagues::PlayerStatisticsCollection>();
    Leagues::PlayerStatisticsPosition rb{"RB", Position::RB, {}};
    // Out of type order and with Rushing twice on purpose: this gives Matches first with one row,
    // then Rushing with two, which shows the sorting and the grouping at once. A list already in
    // order would pass without either.
    for (auto type : {Leagues::PlayerStatisticsType::Rushing, Leagues::PlayerStatisticsType::Matches, Leagues::PlayerStatisticsType::Rushing}) {
      auto definition = std::make_shared<Leagues::PlayerStatisticsDefinition>();
      definition->type = type;
      definition->binding = std::make_shared<Line>();
      rb.definitions.push_back(definition);
    }
    collection->_definitions.push_back(rb);
    view->_collection = collection;
    // Wakes the view after its references and its collection are set, then gives it a player whose
    // position, RB, is the one the collection has lines for.
    object->SetActive(true);
    view->SetPlayer(Owned(305, Position::RB));
  }
  std::shared_ptr<PlayerStatisticsView> view;
  std::shared_ptr<Spinner> spinner;
  std::shared_ptr<Engine::CanvasGroup> viewPort, status;
};

// Follows the clock: at 0.1 s the spinner has not been asked for, at 0.3 s it has, since its delay
// is 0.2 s. The data then hides it, and half a second more is enough for the statistics to fade in
// fully.
TEST_F(StatisticsViewTest, StatisticsMakeOneSectionPerTypeInTypeOrderAndFadeIn) {
  EXPECT_EQ(viewPort->alpha(), 0) << "hidden when the view wakes";
  EXPECT_EQ(status->alpha(), 0);
  engine.Advance(0.1);
  EXPECT_TRUE(spinner->calls.empty()) << "not before 0.2 s";
  engine.Advance(0.2);
  EXPECT_EQ(spinner->calls, (Lines{"show"}));

  auto statistics = std::make_shared<PlayerStatisticsViewModel>();
  statistics->runs = 7;
  view->DidLoadData(statistics);
  ASSERT_EQ(view->sections().size(), 2u) << "Matches, then Rushing";
  EXPECT_EQ(view->sections()[0]->rows().size(), 1u);
  ASSERT_EQ(view->sections()[1]->rows().size(), 2u) << "both Rushing lines, in list order";
  EXPECT_EQ(view->sections()[1]->rows()[0]->_value->text(), "7");
  engine.Advance(0.5);
  EXPECT_FLOAT_EQ(viewPort->alpha(), 1);
  EXPECT_TRUE(viewPort->interactable());
  EXPECT_EQ(status->alpha(), 0);
  EXPECT_EQ(spinner->calls, (Lines{"show", "hide"}));
}

// The load ends before any time passes, so the spinner's delayed show is still waiting. The half
// second that follows is longer than its 0.2 s delay, so a show that was not cancelled would turn
// up in the calls.
TEST_F(StatisticsViewTest, NoStatisticsAndAFailedLoadShowTheEmptyStateAndStopTheSpinner) {
  for (bool failed : {false, true}) {
    if (failed)
      view->DidFailToLoadData();
    else
      view->DidLoadNoData();
    engine.Advance(0.5);
    EXPECT_TRUE(view->sections().empty()) << failed;
    EXPECT_FLOAT_EQ(status->alpha(), 1) << failed;
    EXPECT_EQ(viewPort->alpha(), 0) << failed;
    EXPECT_EQ(spinner->calls.back(), "hide") << "never turning for ever: " << failed;
    EXPECT_EQ(std::count(spinner->calls.begin(), spinner->calls.end(), "show"), 0) << "the delayed show was cancelled";
    // Puts the status back to hidden, so the second round must fade it in again and can't pass on
    // the alpha left by the first.
    status->SetAlpha(0);
  }
}

// ---- Position picker -----------------------------------------------------------------------------

TEST_F(ScreenTest, ThePickerGivesEachPlatoonsButtonsTheirPositionsAndATapRaisesIt) {
  auto picker = Add<PlayerPositionsView>(objects, "Picker");
  auto* object = picker->GetGameObject();
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Engine::LocalizationSettings::InitializationOperation();
  auto titles = std::make_shared<PlayerLocalizedPositionCollection>();
  // Fills the titles in the order of the enum's numbers, 0 to 14, so an entry's index is its
  // position's value. Skipping one would shift the titles of all positions after it.
  for (int i = 0; i <= 14; ++i) {
    const std::string name = "position." + Orvex::Core::EnumName(static_cast<Position>(i));
    titles->playerPositionDefinitions.push_back({{"Players", name + ".title"}, {"Players", name + ".abbreviation"}});
  }
  // Holds the buttons of all three lists in the order they are made: 0 to 6 offense, 7 to 11
  // defense, 12 and 13 special, 14 in all. The checks below use these indexes.
  std::vector<std::shared_ptr<PlayerPositionButtonView>> buttons;
  // The tap target and the title are set on each button before it enters its list, since Configure
  // writes the title and listens to the tap.
  auto make = [&](std::vector<Engine::ComponentRef<PlayerPositionButtonView>>& list, int count) {
    for (int i = 0; i < count; ++i) {
      auto button = Add<PlayerPositionButtonView>(objects, "Button", object);
      auto tap = button->GetGameObject()->AddComponent<Orvex::UI::UIButton>();
      auto title = button->GetGameObject()->AddComponent<Orvex::UI::UITextView>();
      button->_button = tap.get();
      button->_title = title.get();
      button->_positionCollection = titles;
      list.push_back(button.get());
      buttons.push_back(button);
    }
  };
  make(picker->_offenseButtons, 7);
  make(picker->_defenseButtons, 5);
  make(picker->_specialButtons, 2);
  // Runs after the lists are filled; a button's position comes from its list and its place in it,
  // so a button added later would have none.
  picker->Configure();
  std::vector<Position> raised;
  picker->OnSelectPosition.Add([&](Position p) { raised.push_back(p); });
  const std::vector<Position> expected{Position::QB, Position::RB, Position::WR, Position::TE, Position::C, Position::OT, Position::OG,
                                       Position::DT, Position::DE, Position::LB, Position::CB, Position::S,  Position::K,  Position::P};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->position(), expected[i]) << i;
    EXPECT_EQ(picker->ButtonFor(expected[i]), buttons[i].get());
    EXPECT_EQ(buttons[i]->_title->text(), Orvex::Core::EnumName(expected[i])) << "titled by abbreviation";
  }
  // Index 13 is the second special button, P, and index 9 the third defense button, LB after DT
  // and DE. They are tapped against list order to show that the order raised is the order tapped.
  buttons[13]->_button->onClick.Raise();
  buttons[9]->_button->onClick.Raise();
  EXPECT_EQ(raised, (std::vector<Position>{Position::P, Position::LB}));
  // Configuring again must not add a second tap handler to a button: the third tap makes three
  // entries, where a doubled handler would make four.
  picker->Configure();
  buttons[13]->_button->onClick.Raise();
  EXPECT_EQ(raised.size(), 3u) << "configured again, one tap still raises once";
}

}  // namespace
}  // namespace VNT::Players
