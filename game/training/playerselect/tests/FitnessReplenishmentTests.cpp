// The fitness replenishment screen with device clock V, fitness duration D = 600 and fit threshold
// 70: the presenter lists the roster players still recovering on the device clock, least fit first,
// then by depth and rating, with the starter flag from the line-up and limits; the list groups them
// on the server clock into unfit (0) and fit (1) under their headers, filters to starters from the
// remembered rows, and the coach's bubble, the rank texts, the styles and a tap follow; the coach's
// transition timelines come from the template. Then the training presentation registrator's
// fourteen registrations.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AssetRegistry.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/training/playerselect/bootstrap/VNTPlayerTrainingPresentationDependencyRegistrator.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelect.h"
#include "game/training/playerselect/presentation/PlayerTrainingReplenishment.h"
#include "game/training/playerselect/presentation/PlayerTrainingReplenishmentScreen.h"
#include "game/training/presentation/PlayerTrainingReplenishmentTile.h"
#include "game/training/presentation/PlayerTrainingTile.h"
#include "game/training/presentation/PlayerTrainingTrainingSelect.h"
#include "game/training/presentation/PlayerTrainingViewModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Training {
namespace {

using Position = Players::Player::Position;
using Location = Players::UserPlayer::Location;
using Strings = std::vector<std::string>;
// Unix seconds at which both fixtures freeze the device clock. Recovery moments are written as
// offsets from it, so V + 600 is ten minutes in the future and V itself counts as already
// recovered.
constexpr std::int64_t V = 1'700'000'000;
// Goes into the franchise session variable, and the tests expect it back as the id the line-up was
// asked for.
constexpr std::int64_t kFranchise = 42;

// ---- The presenter ------------------------------------------------------------------------------

class OwnedWithContent final : public Orvex::Actions::ScriptableActionOutput<Players::UserPlayerWithContentList>,
                               public Players::IUserPlayerGetAllWithContentAction {
 public:
  // Handed out as it stands on each read, so a test can add players between two loads and the next
  // load sees them.
  Players::UserPlayerWithContentList pairs;
  // Counts how often the presenter fetched the players, which is how the tests tell a reload from
  // no reload.
  int reads = 0;
  // Adds an owned player and its card. The card id is 1000 above the owned id, so code that looked
  // up the line-up (which holds owned ids) by card id would find nobody and report depth -1.
  void Add(std::int64_t id, std::int64_t replenished, Position position = Position::WR, std::int32_t rating = 70,
           Location location = Location::Roster) {
    auto owned = std::make_shared<Players::UserPlayer>();
    owned->id = id;
    owned->baseId = 1000 + id;
    owned->location = location;
    owned->fitnessReplenishedTimestamp = replenished;
    auto card = std::make_shared<Players::Player>();
    card->id = 1000 + id;
    card->position = position;
    pairs.emplace_back(owned, card);
    ratings[id] = rating;
  }
  // Keyed by the owned id, not the card id. It sits beside the pairs because the rating reaches
  // the presenter through CardMapper's view model.
  std::map<std::int64_t, std::int32_t> ratings;

 protected:
  Engine::Task<Players::UserPlayerWithContentList> GenerateOutputAsync() override {
    ++reads;
    return Engine::Task<Players::UserPlayerWithContentList>::FromResult(pairs);
  }
};

// Maps an owned card with its position, rating and fitness moment.
class CardMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  // Shares the source object instead of copying its pairs, so players added after the presenter
  // was built can still be mapped.
  explicit CardMapper(std::shared_ptr<OwnedWithContent> owned) : _owned(std::move(owned)) {}
  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition*) override {
    for (const auto& [owned, card] : _owned->pairs) {
      // Matches by pointer, not by id: an equal copy of an owned player falls through the loop and
      // maps to null.
      if (owned != player) continue;
      auto content = std::make_shared<Players::PlayerViewModel>();
      content->id = card->id;
      content->position = card->position;
      // A list with a single rating. The map's index operator would insert 0 for an id without an
      // entry, but Add stores one for every pair.
      content->ratings = {_owned->ratings[owned->id]};
      auto model = std::make_shared<Players::UserPlayerViewModel>(owned->location, true);
      model->id = owned->id;
      model->fitnessReplenishedTimestamp = owned->fitnessReplenishedTimestamp;
      model->content = std::move(content);
      return model;
    }
    return nullptr;
  }
  // Keeps the input order and length, so an unknown player leaves a null at its place rather than
  // shortening the list.
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList& players, const Players::UserPlayersByPosition* all) override {
    std::vector<Players::UserPlayerViewModelPtr> models;
    for (const auto& player : players) models.push_back(MapSingle(player, all));
    return models;
  }
  // The overloads for cards without an owner are needed to satisfy the interface; they yield null
  // and an empty list.
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override { return {}; }

 private:
  std::shared_ptr<OwnedWithContent> _owned;
};

// Returns whatever line-up the test has set and notes each franchise asked for, so a test can
// check both the id and the number of queries.
class Lineups final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, Playbook::LineupPtr>, public Playbook::ILineupGetAction {
 public:
  Playbook::LineupPtr lineup;
  std::vector<std::int64_t> asked;

 protected:
  Engine::Task<Playbook::LineupPtr> GenerateOutputAsync(std::int64_t franchise) override {
    asked.push_back(franchise);
    return Engine::Task<Playbook::LineupPtr>::FromResult(lineup);
  }
};

class Limits final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, Playbook::StartingLimits>,
                     public Playbook::IStartingLimitsGetByActiveFormationsAction {
 public:
  // One starter each for WR and QB. TE is left out on purpose of the failure test, which adds a TE
  // player and expects the load to fail.
  Playbook::StartingLimits limits{{Position::WR, 1}, {Position::QB, 1}};
  bool fail = false;

 protected:
  Engine::Task<Playbook::StartingLimits> GenerateOutputAsync(std::int64_t) override {
    // The error travels inside the returned task rather than being thrown from this call, so it
    // surfaces where the task's result is taken.
    if (fail) return Engine::Task<Playbook::StartingLimits>::FromException(Engine::InvalidOperationException("limits unreadable"));
    return Engine::Task<Playbook::StartingLimits>::FromResult(limits);
  }
};

// "u7 S 0, u3 - 1" per load; "failed".
class RecordingView final : public IPlayerTrainingReplenishmentView {
 public:
  // Flattens one delivery into one log entry, so the size of the log is the number of deliveries.
  // An empty row list would log an empty string, distinct from "no data".
  void DidLoadData(std::vector<PlayerTrainingPlayerRow> rows) override {
    std::string line;
    for (const auto& [player, starter, depth] : rows)
      line += (line.empty() ? "" : ", ") + std::string("u") + std::to_string(player->id) + (starter ? " S " : " - ") + std::to_string(depth);
    log.push_back(line);
  }
  void DidLoadNoData() override { log.push_back("no data"); }
  void DidFailToLoadData() override { log.push_back("failed"); }
  Strings log;
};

// Wires a real presenter to the fakes above. Members are initialised in declaration order before
// the constructor body, so the engine and the frozen clock exist before the presenter; they are
// destroyed in reverse, so the presenter goes first.
struct Replenishment {
  Replenishment() {
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = kFranchise;
    franchise->SetCurrent(current);
    lineups->lineup = std::make_shared<Playbook::Lineup>();
    // A player's index in its position's list is its depth: 3, 5 and 7 have depths 0, 1 and 2. An
    // id that is not listed, such as 11, gets -1.
    lineups->lineup->positions = {{Position::WR, {3, 5, 7}}, {Position::QB, {9}}};
    presenter = std::make_shared<PlayerTrainingReplenishmentPresenter>(std::make_shared<CardMapper>(owned), bus, owned, lineups, limits, franchise);
    presenter->Bind(view);
  }
  // Loads with no selected player (-1), the roster-only pre-filter and no user filter, then runs
  // two more frames so that work queued behind the task is done before the log is read. A failed
  // ASSERT leaves this helper only, not the calling test.
  void Load() {
    auto task = presenter->LoadDataAsync(-1, RosterPlayersOnly(), nullptr);
    ASSERT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
    engine.RunFrames(2);
  }

  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(V, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<OwnedWithContent> owned = std::make_shared<OwnedWithContent>();
  std::shared_ptr<Lineups> lineups = std::make_shared<Lineups>();
  std::shared_ptr<Limits> limits = std::make_shared<Limits>();
  std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
  std::shared_ptr<PlayerTrainingReplenishmentPresenter> presenter;
};

// Checks the sort keys one at a time: each case makes the earlier keys equal so that the next one
// decides. A later recovery moment means less fit, so V + 40'000 comes before V + 4'000.
TEST(FitnessReplenishmentPresenterTest, OnlyPlayersRecoveringOnTheDeviceClockAreListedLeastFitFirstThenByDepthThenRating) {
  struct Case {
    const char* name;
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int32_t>> players;  // id, replenished, rating (all WR)
    std::string listed;
  } cases[] = {
      // Ids 3, 5 and 7 stand at depth 0, 1 and 2 of WR; with limit 1 only depth 0 and -1 start.
      {"the moment itself and earlier ones are full",
       {{5, V + 4'000, 70}, {3, V + 40'000, 70}, {7, V, 70}, {11, V - 100, 70}}, "u3 S 0, u5 - 1"},
      {"equal moments: depth ascending, a missing one (-1) first", {{7, V + 600, 70}, {5, V + 600, 70}, {11, V + 600, 70}}, "u11 S -1, u5 - 1, u7 - 2"},
      {"equal moments and depth: rating descending", {{12, V + 600, 60}, {13, V + 600, 80}, {3, V + 900, 50}}, "u3 S 0, u13 S -1, u12 S -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps the players, the view log and the line-up queries of one
    // case out of the next.
    Replenishment screen;
    for (const auto& [id, replenished, rating] : c.players) screen.owned->Add(id, replenished, Position::WR, rating);
    // Still recovering and rated 99, so nothing but its Collection location keeps it out. If it
    // were let through in the first case, it would stand between 3 and 5.
    screen.owned->Add(20, V + 7'000, Position::WR, 99, Location::Collection);
    screen.Load();
    // Comparing the whole log also fails on a second delivery or an extra callback, not just on a
    // wrong order.
    EXPECT_EQ(screen.view->log, Strings{c.listed});
    EXPECT_EQ(screen.lineups->asked, std::vector<std::int64_t>{kFranchise});
  }
}

// Covers what makes the presenter load again after the first load, and the two ways in which the
// starting limits can make a load fail.
TEST(FitnessReplenishmentPresenterTest, AModifiedPlayerLoadsAgainOtherMessagesDoNotAndAMissingLimitFails) {
  Replenishment screen;
  screen.owned->Add(3, V + 600);
  screen.Load();
  ASSERT_EQ(screen.owned->reads, 1);
  Players::UserPlayerModifiedMessage modified;
  // Carries the very owned object from the source list, because CardMapper finds players by
  // pointer.
  modified.userPlayer = std::get<0>(screen.owned->pairs[0]);
  screen.bus->Publish(Players::UserPlayerCreatedMessage{});
  screen.bus->Publish(Players::UserPlayerRemovedMessage{});
  screen.bus->Publish(Players::UserPlayerSubstitutedMessage{});
  screen.bus->Publish(Players::UserPlayerLocationChangedMessage{});
  // Gives an unwanted reload time to happen; without these frames the unchanged read count would
  // prove little.
  screen.engine.RunFrames(2);
  EXPECT_EQ(screen.owned->reads, 1) << "only a modified player reloads";
  screen.bus->Publish(modified);
  // Publishing does not promise a finished load, so frames run until the second delivery is in the
  // log: one from Load, one from the message.
  ASSERT_TRUE(screen.engine.RunUntil([&] { return screen.view->log.size() == 2; }));
  EXPECT_EQ(screen.owned->reads, 2);

  screen.view->log.clear();
  // The player is recovering and on the roster, so it would be listed, but its position has no
  // entry in the limits. The log then holds "failed" alone: the whole load fails, and player 3 is
  // not shown without it.
  screen.owned->Add(9, V + 600, Position::TE);  // no TE limit
  screen.Load();
  EXPECT_EQ(screen.view->log, Strings{"failed"});
  screen.view->log.clear();
  screen.limits->fail = true;
  screen.Load();
  EXPECT_EQ(screen.view->log, Strings{"failed"});
}

// ---- The screen ---------------------------------------------------------------------------------

class RecordingPresenter final : public IPlayerTrainingReplenishmentPresenter {
 public:
  void Bind(std::shared_ptr<IPlayerTrainingReplenishmentView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::int64_t selected, Players::PlayerPreFilter preFilter, Players::PlayerFilterViewModelPtr filter) override {
    loads.push_back({selected, std::move(preFilter), std::move(filter)});
    return Engine::CompletedTask();
  }
  struct Load {
    std::int64_t selected;
    // Kept as a callable, since two function objects cannot be compared; a test runs it on a
    // sample player instead.
    Players::PlayerPreFilter preFilter;
    Players::PlayerFilterViewModelPtr filter;
  };
  std::vector<Load> loads;
};

// Records the context a tap opens the player information with, and makes no screen.
class RecordingLink final : public Orvex::Presentation::DeeplinkDefinition {
 public:
  // Answering false lets the navigation go on to CreateViewController, where the context is
  // recorded.
  Engine::Task<bool> IsRestricted(std::shared_ptr<Orvex::Core::Dictionary>) override { return Engine::Task<bool>::FromResult(false); }
  void CreateViewController(OnDidCreate, std::shared_ptr<Orvex::Core::Dictionary> data) override {
    // The context has to be stored before the throw below, which ends the navigation without a
    // view controller.
    opened.push_back(std::move(data));
    throw Engine::InvalidOperationException("recorded only");
  }
  std::vector<std::shared_ptr<Orvex::Core::Dictionary>> opened;
};

// Builds a roster row's player directly, without the mapper. The content is left at its defaults
// because the screen tests look at the id and the recovery moment.
Players::UserPlayerViewModelPtr Card(std::int64_t id, std::int64_t replenished) {
  auto model = std::make_shared<Players::UserPlayerViewModel>(Location::Roster, true);
  model->id = id;
  model->fitnessReplenishedTimestamp = replenished;
  model->content = std::make_shared<Players::PlayerViewModel>();
  return model;
}

// Builds the list, its templates, settings and texts in code. The constructor prepares what the
// screen looks up, Open creates the screen, and Show plays the presenter's part; a test calls them
// in that order.
class FitnessReplenishmentScreenTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  FitnessReplenishmentScreenTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is shared by the whole process, so leftovers from another test must go before
    // the fakes are registered. The destructor clears it again.
    container.ClearAll();
    // The offset is process-wide too and is not restored in the destructor; the grouping test
    // leaves it at 5,000, so each test has to start by setting it back.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    container.RegisterSingleton<IPlayerTrainingReplenishmentPresenter>(presenter);
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    // Fitness grows by one point per 600 s, so 40,000 s to go means 66.7 points missing and a
    // fitness of 33, while 4,000 s means 93. With the threshold at 70, the first is unfit and the
    // second fit.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::int64_t>>{{"FitnessReplenishmentDuration", 600},
                                                                                         {"PlayerFitnessThreshold", 70}}) {
      auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
      setting->name = name;
      setting->value = value;
      settings->Add(name, setting);
    }
    // These identifiers must equal the names added to the settings above, since the calculator
    // finds its two numbers by name.
    calculator->_fitnessReplenishmentDuration.identifier = "FitnessReplenishmentDuration";
    calculator->_fitnessThreshold.identifier = "PlayerFitnessThreshold";
    // The list holds an asset reference and not the calculator itself; Open uses this same key, so
    // the list and the tests work with one calculator.
    Engine::AssetRegistry::Register<PlayerFitnessCalculator>("Test.ReplenishmentFitness", [this] { return calculator; });

    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::AvailableLocales().AddLocale(Engine::Locale::CreateLocale("en"));
    auto table = std::make_shared<Engine::StringTable>("Training", "en");
    // Each text is distinct, so an assertion on it also tells which key was chosen. "Rank" is a
    // format whose argument is the depth plus one.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"Low", "Not fit"}, {"High", "Fit"}, {"Rank", "#{0}"}, {"Unfit", "Some need rest"}, {"FitOnes", "Nearly there"},
             {"AllFit", "All rested"}})
      table->AddEntry(key, text, false);
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));

    auto cellObject = Engine::GameObject::Create("Row", templates.get());
    Engine::RectTransform::GetOrAdd(*cellObject);
    cellTemplate = cellObject->AddComponent<PlayerTrainingReplenishmentCollectionViewCell>();
    auto rankObject = Engine::GameObject::Create("Rank", cellObject.get());
    Engine::RectTransform::GetOrAdd(*rankObject);
    cellTemplate->rankTextView = rankObject->AddComponent<Orvex::UI::UITextView>().get();
    cellTemplate->rankLocalization = Engine::LocalizedString("Training", "Rank");
    cellTemplate->_styleBootstrap = cellObject->AddComponent<Orvex::UI::StyleBootstrap>().get();
    auto headerObject = Engine::GameObject::Create("Header", templates.get());
    Engine::RectTransform::GetOrAdd(*headerObject);
    headerTemplate = headerObject->AddComponent<PlayerTrainingReplenishmentCollectionViewHeader>();
    auto bar = headerObject->AddComponent<Orvex::View::Elements::UIStackedProgressBar>();
    // The bar needs one segment before use, as the header's value and colour go into index 0.
    bar->_data.resize(1);
    headerTemplate->stackedProgressBar = bar.get();
    auto titleObject = Engine::GameObject::Create("Title", headerObject.get());
    Engine::RectTransform::GetOrAdd(*titleObject);
    headerTemplate->titleView = titleObject->AddComponent<Orvex::UI::UITextView>().get();
    headerTemplate->ranges = std::make_shared<Orvex::View::Elements::PlayerTrainingStackedProgressBarColorRanges>();
    // Red up to 69 and green from 70. The low header shows the threshold itself, so with 70 it
    // falls into the green range although it heads the unfit players.
    headerTemplate->ranges->_ranges = {{Engine::Color(1, 0, 0, 1), Engine::Color(1, 0, 0, 1), 0, 69},
                                       {Engine::Color(0, 1, 0, 1), Engine::Color(0, 1, 0, 1), 70, 100}};
  }
  ~FitnessReplenishmentScreenTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // Creates the whole screen under the canvas. The parameter names the setting behind the list's
  // own threshold; the calculator's threshold is set apart from it in the constructor.
  void Open(const char* thresholdSetting = "PlayerFitnessThreshold") {
    screenObject = Engine::GameObject::Create("Fitness", canvas.get());
    Engine::RectTransform::GetOrAdd(*screenObject);
    // Stays inactive while the components are added and their references filled in, so that
    // activation meets a fully wired screen.
    screenObject->SetActive(false);
    auto listObject = Engine::GameObject::Create("List", screenObject.get());
    Engine::RectTransform::GetOrAdd(*listObject);
    list = listObject->AddComponent<PlayerTrainingReplenishmentCollectionView>();
    list->scrollView = scroll.get();
    // Rows are sized by the layout (one per line), as the designers set it.
    auto layout = VerticalLayout();
    layout->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
    layout->desiredAspectRatio = 0.16f;
    list->SetLayoutEngine(layout);
    list->_initialCellsPerFrameInstantiateLimit = 100;
    list->Register<PlayerTrainingReplenishmentCollectionViewCell>(cellTemplate, 8);
    list->Register<PlayerTrainingReplenishmentCollectionViewHeader>(headerTemplate, 4);
    // Must be the key registered in the constructor, otherwise the list has no calculator to group
    // with.
    list->fitnessCalculator = PlayerFitnessCalculatorAssetReference("Test.ReplenishmentFitness");
    list->fitnessThreshold.identifier = thresholdSetting;
    list->lowMatchPreparationFitnessThresholdLocalizedString = Engine::LocalizedString("Training", "Low");
    list->highMatchPreparationFitnessThresholdLocalizedString = Engine::LocalizedString("Training", "High");
    auto bubbleObject = Engine::GameObject::Create("Bubble", screenObject.get());
    Engine::RectTransform::GetOrAdd(*bubbleObject);
    bubble = bubbleObject->AddComponent<Orvex::UI::UITextView>();
    view = screenObject->AddComponent<PlayerTrainingReplenishmentView>();
    view->_collectionView = list.get();
    view->_speechBubbleTextView = bubble.get();
    view->_characterDialogUnfitPlayers = Engine::LocalizedString("Training", "Unfit");
    view->_characterDialogFitPlayers = Engine::LocalizedString("Training", "FitOnes");
    view->_characterDialogAllPlayersFit = Engine::LocalizedString("Training", "AllFit");
    controller = screenObject->AddComponent<PlayerTrainingReplenishmentViewController>();
    controller->view = view;
    controller->playerInformationDeeplinkDefinition = link;
    // Activation starts the screen, which takes its presenter from the container and asks for one
    // load. Tests count on exactly that one request being recorded after Open.
    screenObject->SetActive(true);
    engine.RunFrames(1);
  }
  // Delivers rows as the presenter would, then runs frames so that the list has built its cells
  // and headers before a test looks at them.
  void Show(std::vector<PlayerTrainingPlayerRow> rows) {
    view->DidLoadData(std::move(rows));
    engine.RunFrames(5);
  }
  // "0[1 2] 1[3]": section keys with their players' ids.
  std::string Sections() const {
    std::string out;
    for (const auto& [key, rows] : *list->activeData()) {
      out += (out.empty() ? "" : " ") + std::to_string(key) + "[";
      for (std::size_t i = 0; i < rows->size(); ++i) out += (i ? " " : "") + std::to_string(std::get<0>((*rows)[i])->id);
      out += "]";
    }
    return out;
  }
  // Fetches the cell or header at an index path from the list. Headers are addressed with row -1,
  // cells with their row in the section.
  template <class TCell>
  std::shared_ptr<TCell> At(std::int32_t section, std::int32_t row, Orvex::CollectionView::UICollectionViewCellType type) {
    return list->Dequeue<TCell>({.section = section, .row = row, .type = type});
  }

  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
  std::shared_ptr<RecordingLink> link = std::make_shared<RecordingLink>();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<PlayerFitnessCalculator> calculator = std::make_shared<PlayerFitnessCalculator>();
  // Server time is this clock plus the offset, so freezing it fixes both times and the fitness
  // values stay exact.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(V, Engine::DateTimeKind::Utc)};
  std::shared_ptr<PlayerTrainingReplenishmentCollectionViewCell> cellTemplate;
  std::shared_ptr<PlayerTrainingReplenishmentCollectionViewHeader> headerTemplate;
  std::shared_ptr<Engine::GameObject> screenObject;
  std::shared_ptr<PlayerTrainingReplenishmentCollectionView> list;
  std::shared_ptr<Orvex::UI::UITextView> bubble;
  std::shared_ptr<PlayerTrainingReplenishmentView> view;
  std::shared_ptr<PlayerTrainingReplenishmentViewController> controller;
};

// Follows one pair of players through the screen twice, with the server clock level with the
// device and then ahead, and checks the request, the groups, the bubble and both headers.
TEST_F(FitnessReplenishmentScreenTest, ItLoadsTheRosterAndGroupsOnTheServerClockUnderTitledColouredHeaders) {
  using Type = Orvex::CollectionView::UICollectionViewCellType;
  struct Case {
    const char* name;
    std::int64_t serverAhead;
    std::string sections, bubbleText;
  } cases[] = {
      {"server and device agree: 33 unfit, 93 fit", 0, "0[1] 1[2]", "Some need rest"},
      {"the server 5,000 s ahead: the second at full fitness stays listed, fit", 5'000, "0[1] 1[2]", "Some need rest"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to be set before Show, since the players are grouped when the rows arrive.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(c.serverAhead);
    Open();
    ASSERT_EQ(presenter->loads.size(), 1u);
    EXPECT_EQ(presenter->loads[0].selected, -1);
    EXPECT_EQ(presenter->loads[0].filter, nullptr);
    Players::UserPlayer owned;
    // Turned away by location alone: the owned player and the card are otherwise defaults.
    owned.location = Location::Collection;
    EXPECT_FALSE(presenter->loads[0].preFilter(owned, Players::Player{})) << "roster players only";
    Show({{Card(1, V + 40'000), true, 0}, {Card(2, V + 4'000), false, 1}});
    EXPECT_EQ(Sections(), c.sections);
    // Confirms that the fitness itself moved from 93 to 100 with the server clock, which the
    // section text cannot show because both values are fit.
    EXPECT_EQ(calculator->Calculate(V + 4'000), c.serverAhead ? 100 : 93);
    EXPECT_EQ(bubble->text(), c.bubbleText);
    EXPECT_TRUE(list->HasAnyUnfit());
    auto low = At<PlayerTrainingReplenishmentCollectionViewHeader>(0, -1, Type::Header);
    auto high = At<PlayerTrainingReplenishmentCollectionViewHeader>(1, -1, Type::Header);
    ASSERT_TRUE(low && high);
    EXPECT_EQ(low->titleView.get()->text(), "Not fit");
    EXPECT_EQ(low->stackedProgressBar.get()->GetValue(0), 70.0f) << "the threshold setting";
    EXPECT_EQ(low->stackedProgressBar.get()->_data[0].color, Engine::Color(0, 1, 0, 1)) << "the range of 70";
    EXPECT_EQ(high->titleView.get()->text(), "Fit");
    // The fit header is filled to 100 rather than to the threshold.
    EXPECT_EQ(high->stackedProgressBar.get()->GetValue(0), 100.0f);
    // Removes the screen so that the next case opens its own, and the recorded loads are cleared
    // below so that its count starts from zero.
    Engine::DestroyImmediate(screenObject.get());
    presenter->loads.clear();
  }
}

// Walks one open screen through its bubble texts: someone unfit, everyone listed fit but still
// recovering, and nobody listed.
TEST_F(FitnessReplenishmentScreenTest, AllFitShowsOneSectionNoneShowsTheStatusAndTheBubbleFollowsOnlyLoads) {
  Open();
  // Fitness 93 and 99, both at or above 70. Section 0 is then missing rather than present and
  // empty.
  Show({{Card(2, V + 4'000), true, 0}, {Card(3, V + 600), false, -1}});
  EXPECT_EQ(Sections(), "1[2 3]");
  EXPECT_FALSE(list->HasAnyUnfit());
  EXPECT_EQ(bubble->text(), "Nearly there");

  // An empty delivery leaves no sections and gets a text of its own, different from the one for
  // fit players who are still recovering.
  Show({});
  EXPECT_EQ(Sections(), "");
  EXPECT_EQ(bubble->text(), "All rested");

  // Starters keep only the starters; the bubble stays; back to All from the remembered rows.
  Show({{Card(1, V + 40'000), false, 1}, {Card(2, V + 4'000), true, 0}});
  EXPECT_EQ(bubble->text(), "Some need rest");
  // 1 selects starters and 0 selects all. Player 2 is the one starter and is fit, so the unfit
  // section disappears while the bubble still speaks of the unfit player.
  view->HandleDropdownValueChanged(1);
  engine.RunFrames(3);
  EXPECT_EQ(Sections(), "1[2]");
  EXPECT_EQ(bubble->text(), "Some need rest") << "chosen only when data arrives";
  view->HandleDropdownValueChanged(0);
  engine.RunFrames(3);
  // Player 1 returns without a new delivery, so the filter must work on a kept copy of all rows
  // and not narrow that copy.
  EXPECT_EQ(Sections(), "0[1] 1[2]");
  EXPECT_EQ(presenter->loads.size(), 1u) << "a filter change reads nothing";
}

TEST_F(FitnessReplenishmentScreenTest, RowsShowRankAndStarterStyleAndATapOpensThePlayerInformationAtTabOne) {
  using Type = Orvex::CollectionView::UICollectionViewCellType;
  auto stack = Engine::GameObject::Create("stack");
  // Inactive until the template is set, for the same reason as the screen in Open.
  stack->SetActive(false);
  Engine::RectTransform::GetOrAdd(*stack);
  auto content = Engine::GameObject::Create("content", stack.get());
  auto& rect = Engine::RectTransform::GetOrAdd(*content);
  auto navigation = stack->AddComponent<Orvex::Presentation::UINavigationController>();
  navigation->SetTemplate(rect.SharedAs<Engine::RectTransform>(), nullptr, {}, false);
  stack->SetActive(true);
  Open();
  // Possible only after Open, which creates the controller. The tap further down needs this
  // navigation to open the player information.
  controller->SetNavigationController(navigation);
  auto starter = Card(1, V + 40'000);
  // Fitness 33 and 50, so both players are unfit and stand as rows 0 and 1 of section 0.
  Show({{starter, true, 0}, {Card(4, V + 30'000), false, -1}});
  struct Case {
    std::int32_t row;
    std::string rank;
  } cases[] = {{0, "#1"}, {1, "#0"}};
  for (const auto& c : cases) {
    auto cell = At<PlayerTrainingReplenishmentCollectionViewCell>(0, c.row, Type::Cell);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->rankTextView.get()->text(), c.rank);
  }

  // The starter style, on a cell of its own so the states it gets are its own.
  struct RecordingStyle final : Orvex::UI::StyleBootstrap::BaseStyleData {
    void ApplyStyles(Orvex::UI::StyleBootstrap::State state) override { states.push_back(state); }
    std::vector<Orvex::UI::StyleBootstrap::State> states;
  };
  auto style = std::make_shared<RecordingStyle>();
  auto loose = Engine::GameObject::Create("LooseRow", canvas.get());
  Engine::RectTransform::GetOrAdd(*loose);
  auto single = loose->AddComponent<PlayerTrainingReplenishmentCollectionViewCell>();
  auto bootstrap = loose->AddComponent<Orvex::UI::StyleBootstrap>();
  bootstrap->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{style};
  single->_styleBootstrap = bootstrap.get();
  // The same player is configured as a starter and then as a non-starter on one cell, so the
  // second call also shows that a reused cell loses its highlight.
  single->Configure(PlayerTrainingPlayerRow{starter, true, 0}, {.section = 0, .row = 0, .type = Type::Cell}, false);
  single->Configure(PlayerTrainingPlayerRow{starter, false, 2}, {.section = 0, .row = 1, .type = Type::Cell}, false);
  ASSERT_GE(style->states.size(), 2u);
  // Looks at the last two states, so any state the bootstrap applied before the first Configure
  // does not matter.
  EXPECT_EQ(style->states[style->states.size() - 2], Orvex::UI::StyleBootstrap::State::Highlighted) << "a starter";
  EXPECT_EQ(style->states.back(), Orvex::UI::StyleBootstrap::State::Default);
  Engine::DestroyImmediate(loose.get());

  auto cell = At<PlayerTrainingReplenishmentCollectionViewCell>(0, 0, Type::Cell);
  Engine::PointerEventData data;
  // Press and release both point at the cell's object, as in a real tap, and the list gets the
  // pointer-down before the click.
  data.pointerPressRaycast.gameObject = cell->GameObjectPtr();
  data.pointerCurrentRaycast.gameObject = cell->GameObjectPtr();
  list->OnPointerDown(data);
  list->OnPointerClick(data);
  // The link is reached through the navigation, which may take some frames, so the test waits for
  // the recorded context before reading it.
  ASSERT_TRUE(engine.RunUntil([&] { return !link->opened.empty(); }, 20));
  const auto& opened = link->opened.front();
  // Compares pointers: the player information receives the same view model that the row was built
  // from, not a copy.
  EXPECT_EQ(opened->At("player").As<Players::UserPlayerViewModelPtr>(), starter);
  EXPECT_EQ(opened->At("initialTabIndex").As<std::int32_t>(), 1);
  Engine::DestroyImmediate(screenObject.get());
  Engine::DestroyImmediate(stack.get());
}

// The list's threshold falls back to 0 when its setting is missing, and the header shows that 0.
TEST_F(FitnessReplenishmentScreenTest, AThresholdSettingThatResolvesToNothingReadsZero) {
  // Without a fallback, an unknown name yields no setting at all.
  settings->SetFallback(nullptr);
  Open("NoSuchSetting");
  EXPECT_EQ(list->lowFitnessThreshold(), 0);
  Show({{Card(1, V + 40'000), true, 0}});
  // The player with fitness 33 is still under the unfit header although the list's threshold is 0,
  // so the grouping follows the calculator's threshold, which is still 70.
  auto low = At<PlayerTrainingReplenishmentCollectionViewHeader>(0, -1, Orvex::CollectionView::UICollectionViewCellType::Header);
  ASSERT_TRUE(low);
  EXPECT_EQ(low->stackedProgressBar.get()->GetValue(0), 0.0f);
}

// A coach animation that counts the sequences asked of it.
class CoachAnimation final : public Engine::IAnimationSequenceController {
 public:
  int generated = 0;
  Engine::Sequence GenerateSequence() override {
    ++generated;
    return Engine::Sequence();
  }
  // The remaining members do nothing: the test asks for sequences and never plays one.
  void Play(Engine::TweenCallback) override {}
  void PlayForward(bool, Engine::TweenCallback) override {}
  void PlayBackwards(bool, Engine::TweenCallback) override {}
  void Pause() override {}
  void Resume() override {}
  void Complete() override {}
  void Kill(bool) override {}
  bool IsPlaying() const override { return false; }
  float GetProgress() const override { return 0.0f; }
  void SetProgress(float) override {}
  Engine::Sequence PlayingSequence() const override { return Engine::Sequence(); }
};

// The transitions ask the screen for the coach's timelines through the character interface: each
// comes from its own template controller, and setting others in code changes neither.
TEST_F(FitnessReplenishmentScreenTest, TheCoachTimelinesComeFromTheTemplateControllersWhateverIsSetInCode) {
  Open();
  auto appear = std::make_shared<CoachAnimation>();
  auto disappear = std::make_shared<CoachAnimation>();
  auto other = std::make_shared<CoachAnimation>();
  controller->_characterAppearAnimation = appear;
  controller->_characterDisappearAnimation = disappear;
  // Used through the interface, as the transitions do, so the calls go through the overrides they
  // would reach.
  ICharacterViewControllerTransition& character = *controller;
  // One object is passed for both directions, so a single counter shows whether either of them was
  // used.
  character.SetCharacterTransition(other, other);
  character.GenerateCharacterAppear();
  EXPECT_EQ(appear->generated, 1);
  EXPECT_EQ(disappear->generated, 0);
  character.GenerateCharacterDisappear();
  EXPECT_EQ(disappear->generated, 1);
  // Still 1 after the second call, so asking for the disappear timeline does not build the appear
  // one again.
  EXPECT_EQ(appear->generated, 1);
  EXPECT_EQ(other->generated, 0);
  EXPECT_EQ(controller->_characterAppearAnimation, appear);
  EXPECT_EQ(controller->_characterDisappearAnimation, disappear);
}

// ---- Registration -------------------------------------------------------------------------------

using Registration = std::pair<Engine::TypeId, std::function<void(Orvex::Core::DependencyContainer&)>>;
// Pairs a type's id with a function that registers it, which lets the test loop over types. The
// factory returns null because the loop asks whether the type is registered and does not resolve
// it.
template <class I>
Registration Taken() {
  return {Engine::TypeOf<I>(), [](Orvex::Core::DependencyContainer& c) { c.RegisterFactory<I>([] { return std::shared_ptr<I>(); }); }};
}

// Each registration in order: one taken already stops the registrator there, so those before it
// are in and those after it are not. Then presenters are new per resolve, mappers and the
// collection shared.
TEST(TrainingPresentationRegistrationTest, FourteenInOrderPresentersPerResolveMappersAndTheCollectionShared) {
  const std::vector<Registration> order = {
      Taken<IPlayerTrainingReplenishmentTilePresenter>(),    Taken<IPlayerTrainingTilePresenter>(),
      Taken<IPlayerTrainingPlayerSelectPresenter>(),         Taken<IPlayerTrainingReplenishmentPresenter>(),
      Taken<IPlayerTrainingTrainingSelectPresenter>(),       Taken<IPlayerTrainingCenterPresenter>(),
      Taken<IPlayerTrainingCenterExplanationPresenter>(),    Taken<IPlayerTrainingViewModelMapper>(),
      Taken<IPlayerTrainingSessionViewModelMapper>(),        Taken<IPlayerTrainingCenterSlotViewModelMapper>(),
      Taken<IPlayerTrainingTrainingSelectViewModelMapper>(), Taken<IPlayerTrainingResultViewModelMapper>(),
      Taken<ITimerViewModelMapper>(),                        Taken<IPlayerTrainingViewModelCollection>(),
  };
  // With the third type taken, for example, the first two are registered by the registrator and
  // the third by the test, while the fourth onwards are absent. That is the condition i <= taken;
  // the messages count from one.
  for (std::size_t taken = 0; taken < order.size(); ++taken) {
    // A separate container for each round, so a half-finished registration does not reach the next
    // round or the shared instance.
    Orvex::Core::DependencyContainer container;
    order[taken].second(container);
    EXPECT_ANY_THROW(VNTPlayerTrainingPresentationDependencyRegistrator().Register(container)) << taken + 1;
    for (std::size_t i = 0; i < order.size(); ++i)
      EXPECT_EQ(container.IsRegistered(order[i].first), i <= taken) << "with #" << taken + 1 << " taken, #" << i + 1;
  }

  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  // Runs before the services below are registered, so registration must not need them; they are
  // looked up when something is resolved.
  VNTPlayerTrainingPresentationDependencyRegistrator().Register(container);
  container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
  auto owned = std::make_shared<OwnedWithContent>();
  container.RegisterSingleton<Players::IUserPlayerViewModelMapper>(std::make_shared<CardMapper>(owned));
  container.RegisterSingleton<Players::IUserPlayerGetAllWithContentAction>(owned);
  container.RegisterSingleton<IPlayerTrainingDefinitionCollection>(std::make_shared<PlayerTrainingDefinitionCollection>());
  auto first = container.Resolve<IPlayerTrainingReplenishmentTilePresenter>();
  EXPECT_NE(std::dynamic_pointer_cast<PlayerTrainingReplenishmentTilePresenter>(first), nullptr);
  // The first presenter is still held here, so a different address means a second object and not
  // reused memory.
  EXPECT_NE(first, container.Resolve<IPlayerTrainingReplenishmentTilePresenter>());
  EXPECT_NE(container.Resolve<IPlayerTrainingCenterExplanationPresenter>(), container.Resolve<IPlayerTrainingCenterExplanationPresenter>());
  // Equal pointers from two resolves mean one shared object, which for the collection lets its
  // users see the same contents.
  EXPECT_EQ(container.Resolve<IPlayerTrainingViewModelCollection>(), container.Resolve<IPlayerTrainingViewModelCollection>());
  EXPECT_EQ(container.Resolve<IPlayerTrainingViewModelMapper>(), container.Resolve<IPlayerTrainingViewModelMapper>());
  EXPECT_EQ(container.Resolve<ITimerViewModelMapper>(), container.Resolve<ITimerViewModelMapper>());
  // Drops the fakes from the shared container so that later tests do not find them.
  container.ClearAll();
}

}  // namespace
}  // namespace VNT::Training
