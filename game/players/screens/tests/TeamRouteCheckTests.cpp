// The route check of the team's screens: the main router, holding the links the players', playbook's
// and training's module entries added, is asked for every view type those modules (and the other
// modules routing into them) route to; each must put a screen of that type, made from its module's
// template, on the stack with its data loaded (its presenter asked to load, the routed data bound).
// A view type without a link fails by name.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/platform/FakeShareSheet.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/services/memory/IRemoteTextureGetAction.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/playbook/bootstrap/PlaybookModule.h"
#include "game/playbook/presentation/editor/TacticsEditors.h"
#include "game/playbook/presentation/preset/TacticsPresetSelect.h"
#include "game/playbook/presentation/select/TacticsFormationSelectView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/filters/PlayerFilterChoiceViews.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/players/presentation/filters/PlayerFilterNameViews.h"
#include "game/players/presentation/filters/PlayerFilterRangedViews.h"
#include "game/players/screens/team/PlayerFilterTemplates.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/players/screens/bootstrap/PlayerScreensModule.h"
#include "game/players/screens/consumable/PlayerConsumableApplyScreen.h"
#include "game/players/screens/info/PlayerInformationScreens.h"
#include "game/players/screens/info/PlayerStatisticsScreen.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/players/presentation/PlayerStatisticsViewModelMapper.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "game/players/screens/reveal/RosterRevealListTemplates.h"
#include "game/players/screens/reveal/RosterRevealScreens.h"
#include "game/players/screens/share/RosterShare.h"
#include "game/players/screens/substitute/PlayerSubstituteScreens.h"
#include "game/training/bootstrap/TrainingModule.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelect.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelectScreen.h"
#include "game/training/presentation/PlayerTrainingTrainingSelect.h"
#include "game/training/presentation/PlayerTrainingTrainingSelectScreen.h"
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"
#include "game/ui/templates/ScreenLinks.h"

namespace VNT::Players {
namespace {

using Lines = std::vector<std::string>;
using Dictionary = Orvex::Core::Dictionary;

// Presenters that only say what they were asked to load.
template <class TView>
struct Quiet : virtual Orvex::Presentation::IPresenter<TView> {
  // The virtual base is shared with the presenter interface a double also derives from, so these
  // two overrides serve there as well. The view is not kept, which means a presenter built on this
  // can never answer its screen.
  void Bind(std::shared_ptr<TView>) override {}
  void Unbind() override {}
};

struct PlayerSelectPresenter final : Training::IPlayerTrainingPlayerSelectPresenter, Quiet<Training::IPlayerTrainingPlayerSelectListView> {
  explicit PlayerSelectPresenter(Lines& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(std::int64_t selected, PlayerPreFilter preFilter, PlayerFilterViewModelPtr) override {
    // A filter cannot be compared, so it is probed with two blank players who differ only in
    // location. Accepting the roster player and refusing the one in the collection is logged as "
    // roster"; a missing filter, or one that lets both through, as " all".
    UserPlayer roster;
    roster.location = UserPlayer::Location::Roster;
    UserPlayer collection;
    collection.location = UserPlayer::Location::Collection;
    const Player card;
    const bool rosterOnly = preFilter && preFilter(roster, card) && !preFilter(collection, card);
    loads.push_back("players " + std::to_string(selected) + (rosterOnly ? " roster" : " all"));
    return Engine::CompletedTask();
  }
  void OpenTrainingSelect(std::shared_ptr<Dictionary>) override {}
  // Refers to the fixture's list and does not own it. The container holds the doubles, and the
  // fixture empties the container in its destructor, before the list goes away.
  Lines& loads;
};

struct TrainingSelectPresenter final : Training::IPlayerTrainingTrainingSelectPresenter, Quiet<Training::IPlayerTrainingTrainingSelectView> {
  explicit TrainingSelectPresenter(Lines& loads) : loads(loads) {}
  // Completes at once and hands the view nothing, so the player shown on the training screen can
  // only have come from the route.
  Engine::Task<void> LoadDataAsync(std::int64_t playerId) override {
    loads.push_back("trainings " + std::to_string(playerId));
    return Engine::CompletedTask();
  }
  void OnComplete() override {}
  Lines& loads;
};

struct SubstitutesPresenter final : IPlayerSubstituteSelectPresenter, Quiet<IPlayerSubstituteSelectView> {
  explicit SubstitutesPresenter(Lines& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(std::int64_t selected, PlayerPreFilter, PlayerFilterViewModelPtr filter) override {
    // A missing filter, or one without positions, counts as not restricted. Only the number of
    // positions is looked at, not which position it is.
    const bool onePosition = filter && filter->positions && filter->positions->size() == 1;
    loads.push_back("substitutes " + std::to_string(selected) + (onePosition ? " of his position" : ""));
    return Engine::CompletedTask();
  }
  Lines& loads;
};

// The franchise's owned cards: a quarterback and a receiver on the roster.
struct OwnedCards final : IUserPlayerGetAllWithContentAction {
  explicit OwnedCards(Lines& loads) : loads(loads) {}
  Engine::Task<UserPlayerWithContentList> ProcessAsync() override {
    loads.push_back("owned cards");
    UserPlayerWithContentList pairs;
    // The owned ids 11 and 12 pair with the content cards 111 and 112. NamedMapper repeats the
    // names, positions and ratings by hand, so a change here has to be made there too.
    for (const auto& [id, position, name, rating] : {std::tuple{11, Player::Position::QB, "Avery Abbott", 70},
                                                     std::tuple{12, Player::Position::WR, "Blake Holloway", 80}}) {
      auto owned = std::make_shared<UserPlayer>();
      owned->id = id;
      owned->baseId = id + 100;
      owned->location = UserPlayer::Location::Roster;
      auto card = std::make_shared<Player>();
      card->id = id + 100;
      card->position = position;
      card->fullName = name;
      card->ratings = {rating, 0, 0, 0};
      pairs.emplace_back(owned, card);
    }
    return Engine::Task<UserPlayerWithContentList>::FromResult(pairs);
  }
  Lines& loads;
};

struct LineupRead final : Playbook::ILineupGetAction {
  explicit LineupRead(Lines& loads) : loads(loads) {}
  Engine::Task<bool> ValidateAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Playbook::LineupPtr> ProcessAsync(std::int64_t franchiseId) override {
    // The franchise id is logged to show that the session's current franchise was asked for. The
    // line-up returned is empty, yet the share test expects both roster cards on the picture, so
    // drawing them must not depend on being listed in it.
    loads.push_back("line-up of " + std::to_string(franchiseId));
    return Engine::Task<Playbook::LineupPtr>::FromResult(std::make_shared<Playbook::Lineup>());
  }
  Lines& loads;
};

struct PicturesRead final : Orvex::Services::IRemoteTextureGetAllAction {
  explicit PicturesRead(Lines& loads) : loads(loads) {}
  Engine::Task<bool> ValidateAsync(std::vector<std::string>) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Orvex::Services::SpriteList> ProcessAsync(std::vector<std::string> urls) override {
    // Logs how many addresses were asked for and returns no sprites. The share must therefore get
    // through to its picture even when the download brings nothing.
    loads.push_back(std::to_string(urls.size()) + " pictures");
    return Engine::Task<Orvex::Services::SpriteList>::FromResult(Orvex::Services::SpriteList{});
  }
  Lines& loads;
};

// The owned cards with their content cards' names, positions and overall ratings; says whom it mapped.
struct NamedMapper final : IUserPlayerViewModelMapper {
  explicit NamedMapper(Lines& loads) : loads(loads) {}
  UserPlayerViewModelPtr MapSingle(const UserPlayerPtr& player, const UserPlayersByPosition*) override {
    auto model = std::make_shared<UserPlayerViewModel>(player->location, true);
    model->id = player->id;
    model->baseId = player->baseId;
    auto content = std::make_shared<PlayerViewModel>();
    content->id = player->baseId;
    // Id 11 becomes the quarterback and any other id the receiver. This mapper knows only the two
    // players of OwnedCards.
    const bool quarterback = player->id == 11;
    content->position = quarterback ? Player::Position::QB : Player::Position::WR;
    content->fullName = quarterback ? "Avery Abbott" : "Blake Holloway";
    content->ratings = {quarterback ? 70 : 80, 0, 0, 0};
    model->content = content;
    return model;
  }
  // One call writes one line with the names in the order given, while MapSingle logs nothing. The
  // number of "mapped" lines in a test is thus the number of lists mapped, and their names show
  // which players had been filtered out beforehand.
  std::vector<UserPlayerViewModelPtr> MapMany(const UserPlayerList& players, const UserPlayersByPosition* all) override {
    std::vector<UserPlayerViewModelPtr> models;
    std::string names;
    for (const auto& player : players) {
      models.push_back(MapSingle(player, all));
      names += (names.empty() ? "" : ", ") + models.back()->content->fullName;
    }
    loads.push_back("mapped " + names);
    return models;
  }
  // The overloads for plain players give null and an empty list, so a screen that took this path
  // would have no card to show.
  UserPlayerViewModelPtr MapSingle(const PlayerPtr&, const UserPlayersByPosition*) override { return nullptr; }
  std::vector<UserPlayerViewModelPtr> MapMany(const PlayerList&, const UserPlayersByPosition*) override { return {}; }
  Lines& loads;
};

// The statistics tab's read: a quarterback's season so far.
struct StatisticsRead final : IPlayerStatisticsGetAction {
  explicit StatisticsRead(Lines& loads) : loads(loads) {}
  Engine::Task<bool> ValidateAsync(PlayerStatisticsGetInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<PlayerStatisticsPtr> ProcessAsync(PlayerStatisticsGetInput input) override {
    // Both ids are logged, so the test sees that the read used the routed player and the session's
    // current league.
    loads.push_back("statistics of " + std::to_string(input.playerId) + " in league " + std::to_string(input.leagueId));
    auto statistics = std::make_shared<PlayerStatistics>();
    statistics->id = 1;
    statistics->matchesPlayed = 6;
    // 121 of 188 passes completed is 64.36 percent, shown as "64.4%". The figures not set here
    // keep their defaults and appear as zeros.
    statistics->passes = 188;
    statistics->completePasses = 121;
    return Engine::Task<PlayerStatisticsPtr>::FromResult(statistics);
  }
  Lines& loads;
};

// No remote variable set: the details tab's city line stays hidden.
struct NoRemoteValues final : Orvex::Core::IRemoteConfigCollection {
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Null for each name and type, so no remote variable is ever found, "PlayerDetails.City"
  // included.
  const void* FindValue(const std::string&, Engine::TypeId) override { return nullptr; }
};

// One template serves both sides of the playbook. The side's word, a literal that is not owned,
// starts the log line, so mixing up the offence's and defence's presenters shows in the test.
template <class TPresenter, class TView, class TViewModel>
struct PresetsPresenter final : TPresenter, Quiet<TView> {
  PresetsPresenter(Lines& loads, const char* side) : loads(loads), side(side) {}
  Engine::Task<Playbook::TacticsPresetLoad<TViewModel>> LoadDataAsync() override {
    loads.push_back(std::string(side) + " presets");
    return Engine::Task<Playbook::TacticsPresetLoad<TViewModel>>::FromResult(Playbook::TacticsPresetLoad<TViewModel>{});
  }
  Engine::Task<void> DidTapSelectAsync(std::shared_ptr<TViewModel>) override { return Engine::CompletedTask(); }
  Engine::Task<void> CreateAsync() override { return Engine::CompletedTask(); }
  Engine::Task<void> DidTapEditAsync(std::shared_ptr<TViewModel>) override { return Engine::CompletedTask(); }
  Engine::Task<void> DidTapRenameAsync(std::shared_ptr<TViewModel>) override { return Engine::CompletedTask(); }
  Lines& loads;
  const char* side;
};
// The editors' presenters hand the routed preset to their view as the real ones do.
template <class TPresenter, class TView, class TViewModel>
struct EditorPresenter final : TPresenter {
  EditorPresenter(Lines& loads, const char* side) : loads(loads), side(side) {}
  // Unlike the quiet presenters this one keeps its view, because LoadData has to pass the preset
  // on. The shared pointer holds the view until Unbind.
  void Bind(std::shared_ptr<TView> bound) override { view = std::move(bound); }
  void Unbind() override { view.reset(); }
  void LoadData(std::shared_ptr<TViewModel> tactics) override {
    // The line is written before the view is looked at, so a load without a bound view still shows
    // in the log. A missing preset is logged as "none" and handed on as null.
    loads.push_back(std::string(side) + " editor of " + (tactics ? tactics->name : std::string("none")));
    if (view) view->DidLoadData(tactics);
  }
  void ReloadData() override {}
  void ChooseFormationButtonPressed(std::int32_t) override {}
  Engine::Task<void> UpdateTacticsAsync(std::shared_ptr<TViewModel>) override { return Engine::CompletedTask(); }
  Lines& loads;
  const char* side;
  std::shared_ptr<TView> view;
};

struct FormationsPresenter final : Playbook::ITacticsFormationSelectPresenter, Quiet<Playbook::ITacticsFormationSelectView> {
  explicit FormationsPresenter(Lines& loads) : loads(loads) {}
  // The slot is logged exactly as routed, without any shift, so a picker opened for index 2 must
  // report slot 2.
  void LoadData(Playbook::BaseTacticsViewModelPtr tactics, std::int32_t slot) override {
    loads.push_back("formations of " + (tactics ? tactics->name : std::string("none")) + " for slot " + std::to_string(slot));
  }
  void DidPickFormation(Playbook::FormationViewModelPtr) override {}
  Lines& loads;
};

using OffensePresets =
    PresetsPresenter<Playbook::IOffenseTacticsPresetSelectPresenter, Playbook::IOffenseTacticsPresetSelectView, Playbook::OffenseTacticsViewModel>;
using DefensePresets =
    PresetsPresenter<Playbook::IDefenseTacticsPresetSelectPresenter, Playbook::IDefenseTacticsPresetSelectView, Playbook::DefenseTacticsViewModel>;

// Builds a navigation controller and a router over the links the modules register, with doubles in
// place of the presenters and reads. Tests send a route, look at the top screen's view, and
// compare `loads` with the exact calls expected.
class TeamRouteCheckTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  TeamRouteCheckTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // Starts from an empty container. The doubles are registered before the modules add their own
    // presentation entries, and the expected log lines appear only if the doubles are what the
    // screens get.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    container.RegisterSingleton<Training::IPlayerTrainingPlayerSelectPresenter>(std::make_shared<PlayerSelectPresenter>(loads));
    container.RegisterSingleton<Training::IPlayerTrainingTrainingSelectPresenter>(std::make_shared<TrainingSelectPresenter>(loads));
    container.RegisterSingleton<Playbook::IOffenseTacticsPresetSelectPresenter>(std::make_shared<OffensePresets>(loads, "offense"));
    container.RegisterSingleton<Playbook::IDefenseTacticsPresetSelectPresenter>(std::make_shared<DefensePresets>(loads, "defense"));
    container.RegisterSingleton<IPlayerSubstituteSelectPresenter>(std::make_shared<SubstitutesPresenter>(loads));
    container.RegisterSingleton<Playbook::IOffenseTacticsPresenter>(
        std::make_shared<EditorPresenter<Playbook::IOffenseTacticsPresenter, Playbook::IOffenseTacticsView, Playbook::OffenseTacticsViewModel>>(
            loads, "offense"));
    container.RegisterSingleton<Playbook::IDefenseTacticsPresenter>(
        std::make_shared<EditorPresenter<Playbook::IDefenseTacticsPresenter, Playbook::IDefenseTacticsView, Playbook::DefenseTacticsViewModel>>(
            loads, "defense"));
    container.RegisterSingleton<Playbook::ITacticsFormationSelectPresenter>(std::make_shared<FormationsPresenter>(loads));
    container.RegisterSingleton<IPlayerStatisticsGetAction>(std::make_shared<StatisticsRead>(loads));
    container.RegisterSingleton<IPlayerStatisticsViewModelMapper>(std::make_shared<PlayerStatisticsViewModelMapper>());
    auto league = std::make_shared<Leagues::LeagueSessionVariable>();
    auto current = std::make_shared<Leagues::LeagueViewModel>();
    // The id that must come back in "statistics of 42 in league 12".
    current->id = 12;
    league->SetCurrent(current);
    container.RegisterSingleton<Leagues::ILeague>(league);
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<NoRemoteValues>());
    // The starting index paths and the main links live outside the fixture and would carry over
    // from an earlier test. They are cleared before the modules add theirs, and again in the
    // destructor.
    UI::internal::StartingIndexPaths().clear();
    VNT::UI::Templates::ClearMainLinks();
    // What the start-up does with the module entries.
    Playbook::PlaybookModule playbook;
    Training::TrainingModule training;
    PlayerScreensModule screens;
    // Each module registers its presentation and then its templates, which is when its links are
    // added. The modules are locals that end with the constructor, so nothing they register may
    // refer back to them.
    for (Startup::GameModule* module : std::initializer_list<Startup::GameModule*>{&playbook, &training, &screens}) {
      module->RegisterPresentation(container);
      module->RegisterTemplates();
    }

    auto navigationObject = Engine::GameObject::Create("Navigation", canvas.get());
    // The controller stays inactive until it has its template and the router until it has its
    // parts, so neither wakes up half wired. The navigation is built first because the router is
    // given it.
    navigationObject->SetActive(false);
    auto view = Engine::RectTransform::GetOrAdd(*Engine::GameObject::Create("View", navigationObject.get())).SharedAs<Engine::RectTransform>();
    navigation = navigationObject->AddComponent<Orvex::Presentation::UINavigationController>();
    navigation->SetTemplate(view, nullptr, {}, true);
    navigationObject->SetActive(true);
    auto routerObject = Engine::GameObject::Create("Router", canvas.get());
    routerObject->SetActive(false);
    router = routerObject->AddComponent<Orvex::Presentation::Router>();
    auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
    // The links are copied out of the shared list once, here. A link added to that list later in a
    // test would not reach this router.
    for (const auto& link : VNT::UI::Templates::AddedMainLinks()) links->GetAll().push_back(link);
    // The roster reveal's position screens, which the session router holds.
    for (const auto& link : RosterRevealScreenLinks()) links->GetAll().push_back(link);
    router->SetParts(links, {}, navigation);
    routerObject->SetActive(true);
    engine.RunFrames(1);
  }
  // The canvas is destroyed first, while the links, assets and registered services its screens use
  // still exist; the shared lists and the container are emptied after it.
  ~TeamRouteCheckTest() override {
    Engine::DestroyImmediate(canvas.get());
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    UI::internal::StartingIndexPaths().clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Routes to `TView` with `parameters`; the top screen's view once the stack has settled.
  template <class TView>
  TView* Route(std::shared_ptr<Dictionary> parameters) {
    // A missing link is reported by the type's name and gives null, so the caller's ASSERT_TRUE
    // ends the test before anything is read from a wrong screen.
    if (!router->HasRouteToViewType(Engine::TypeOf<TView>())) {
      ADD_FAILURE() << "no route to " << Engine::TypeOf<TView>()->FullName();
      return nullptr;
    }
    // The router opens screens over several frames, so the stack's growth is the sign that the
    // screen has arrived. The result of the wait is not checked: if nothing was pushed, the type
    // check below fails and names the screen on top.
    const auto before = navigation->allViewControllers().size();
    router->RouteToViewType(Engine::TypeOf<TView>(), std::move(parameters), {});
    engine.RunUntil([&] { return navigation->allViewControllers().size() > before; }, 100);
    engine.RunFrames(10);
    auto top = navigation->topViewController();
    auto* object = top ? top->GetGameObject() : nullptr;
    auto view = object ? object->GetComponent<TView>() : nullptr;
    EXPECT_TRUE(view) << "the top screen is " << (object ? object->Name() : std::string("none")) << ", not a "
                      << Engine::TypeOf<TView>()->FullName();
    // The pointer is owned by the screen's object, so it is valid only as long as that screen
    // exists.
    return view.get();
  }

  // What the share and the reveal's list read, beside the presenters the module entries registered:
  // the franchise "Ada Aces" (7) of the user "Ada" with its two roster cards.
  void RegisterRosterReads() {
    // Called at the start of a test, after the constructor's module registrations and before the
    // first route, so the screens find these reads when they open.
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<IUserPlayerGetAllWithContentAction>(std::make_shared<OwnedCards>(loads));
    container.RegisterSingleton<Playbook::ILineupGetAction>(std::make_shared<LineupRead>(loads));
    container.RegisterSingleton<Orvex::Services::IRemoteTextureGetAllAction>(std::make_shared<PicturesRead>(loads));
    container.RegisterSingleton<IUserPlayerViewModelMapper>(std::make_shared<NamedMapper>(loads));
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    auto user = std::make_shared<Account::UserSessionVariable>();
    auto named = std::make_shared<Account::UserViewModel>();
    // The user's name is expected both on the picture and at the start of its file name,
    // "Ada_Roster_".
    named->name = "Ada";
    user->SetCurrent(named);
    container.RegisterSingleton<Account::IUser>(user);
    auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
    auto current = std::make_shared<Account::FranchiseViewModel>();
    // The id comes back in the log as "line-up of 7", while the name is drawn on the picture.
    current->id = 7;
    current->name = "Ada Aces";
    franchise->SetCurrent(current);
    container.RegisterSingleton<Account::IFranchise>(franchise);
  }

  // Makes a new card with id 42 at each call. It sets no position, so tests that depend on one set
  // it themselves on the returned card.
  static UserPlayerViewModelPtr Card() {
    auto content = std::make_shared<PlayerViewModel>();
    content->fullName = "Avery Abbott";
    auto owned = std::make_shared<UserPlayerViewModel>(UserPlayer::Location::Roster, true);
    owned->id = 42;
    owned->content = content;
    return owned;
  }

  Lines loads;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
  std::shared_ptr<Orvex::Presentation::Router> router;
};

TEST_F(TeamRouteCheckTest, EveryRoutedTeamViewTypeOpensItsScreenWithItsDataLoaded) {
  // The training centre's free slot: the roster's players.
  auto slot = std::make_shared<Dictionary>();
  // The list of excluded players is empty and no player is routed. The presenter must then be
  // asked with -1 as the selected player and with a filter that admits only the roster.
  slot->Set("excludedPlayers", Orvex::Core::Value(std::make_shared<std::vector<std::int64_t>>()));
  ASSERT_TRUE(Route<Training::IPlayerTrainingPlayerSelectView>(slot));
  EXPECT_EQ(loads, (Lines{"players -1 roster"}));

  // The chosen player's trainings, his card shown from the route.
  auto chosen = std::make_shared<Dictionary>();
  const auto player = Card();
  chosen->Set("player", Orvex::Core::Value(player));
  loads.clear();
  // The route goes by the interface; the cast to the concrete view is needed to reach the card it
  // shows. A different class behind the interface would fail the next line.
  auto* trainings = dynamic_cast<Training::PlayerTrainingTrainingSelectView*>(Route<Training::IPlayerTrainingTrainingSelectView>(chosen));
  ASSERT_TRUE(trainings && trainings->userPlayerBindableView.get());
  EXPECT_EQ(trainings->userPlayerBindableView->model, player) << "the routed player's card is shown";
  EXPECT_EQ(loads, (Lines{"trainings 42"}));
  // The second modal was pushed on top of the first and did not replace it. Route depends on this,
  // since it waits for the stack to grow.
  EXPECT_EQ(navigation->allViewControllers().size(), 2u) << "both modals stand on the stack";

  // The tactics tiles' and the quick game's preset lists.
  loads.clear();
  // Neither list needs any routed data, so null parameters must be accepted.
  ASSERT_TRUE(Route<Playbook::IOffenseTacticsPresetSelectView>(nullptr));
  ASSERT_TRUE(Route<Playbook::IDefenseTacticsPresetSelectView>(nullptr));
  EXPECT_EQ(loads, (Lines{"offense presets", "defense presets"}));

  // A preset list's edit: the side's editor with the routed preset's name shown; a slot's choose:
  // the formation picker for that slot.
  loads.clear();
  auto offense = std::make_shared<Playbook::OffenseTacticsViewModel>();
  offense->name = "Ground Game";
  auto editOffense = std::make_shared<Dictionary>();
  editOffense->Set("OffenseTacticsViewModel", Orvex::Core::Value(offense));
  auto* offenseEditor = dynamic_cast<Playbook::OffenseTacticsView*>(Route<Playbook::IOffenseTacticsView>(editOffense));
  ASSERT_TRUE(offenseEditor);
  ASSERT_TRUE(offenseEditor->_bindableView.get());
  // Takes the first text found below the bindable view, inactive objects included. Placing another
  // text ahead of the name in the template would break this check.
  const auto name = offenseEditor->_bindableView->GetGameObject()->GetComponentInChildren<Orvex::UI::UITextView>(true);
  ASSERT_TRUE(name) << "the preset's name comes first";
  EXPECT_EQ(name->text(), "Ground Game");
  EXPECT_EQ(offenseEditor->_formationViews.size(), 4u) << "the preset's four slots";
  auto defense = std::make_shared<Playbook::DefenseTacticsViewModel>();
  defense->name = "Blitz";
  auto editDefense = std::make_shared<Dictionary>();
  editDefense->Set("DefenseTacticsViewModel", Orvex::Core::Value(defense));
  ASSERT_TRUE(Route<Playbook::IDefenseTacticsView>(editDefense));
  auto pick = std::make_shared<Dictionary>();
  // Stored as a pointer to the base type, the same type that names the key, and not as the
  // offence's own type.
  pick->Set("BaseTacticsViewModel", Orvex::Core::Value(std::static_pointer_cast<Playbook::BaseTacticsViewModel>(offense)));
  pick->Set("slotIndex", Orvex::Core::Value(std::int32_t{2}));
  ASSERT_TRUE(Route<Playbook::TacticsFormationSelectView>(pick));
  // The order of the lines is part of the check: each screen loads once, when it is routed to, and
  // the editors do not load again when the picker opens.
  EXPECT_EQ(loads, (Lines{"offense editor of Ground Game", "defense editor of Blitz", "formations of Ground Game for slot 2"}));

  // The status dialog's swap: the candidates of the routed player's position, his card shown.
  loads.clear();
  auto swap = std::make_shared<Dictionary>();
  // The very card used for the trainings is routed again, so the model check compares the same
  // object and not an equal copy.
  swap->Set("player", Orvex::Core::Value(player));
  auto* substitutes = dynamic_cast<PlayerSubstituteSelectView*>(Route<IPlayerSubstituteSelectView>(swap));
  ASSERT_TRUE(substitutes && substitutes->userPlayerBindableView.get());
  EXPECT_EQ(substitutes->userPlayerBindableView->model, player);
  EXPECT_EQ(loads, (Lines{"substitutes 42 of his position"}));

  // The status dialog's details and the depth chart's tapped player: the information screen, its
  // header, details and statistics tabs all showing the routed player, his position's figures read
  // in the current league.
  loads.clear();
  const auto quarterback = Card();
  // The statistics sections depend on the position, which Card leaves unset; QB gives the three
  // sections checked at the end.
  quarterback->content->position = Player::Position::QB;
  auto inspected = std::make_shared<Dictionary>();
  inspected->Set("player", Orvex::Core::Value(quarterback));
  inspected->Set("initialtabindex", Orvex::Core::Value(std::int32_t{0}));
  auto* information = Route<PlayerInformationView>(inspected);
  ASSERT_TRUE(information && information->userPlayerBindableView.get());
  EXPECT_EQ(information->userPlayerBindableView->model, quarterback);
  // Gives the tabs inside the screen time to bind their player and to start the statistics read.
  engine.RunFrames(5);
  auto* object = information->GetGameObject();
  // The search includes inactive objects, as a tab that is not selected may be switched off and
  // must still hold the routed player.
  auto details = object->GetComponentInChildren<PlayerDetailsView>(true);
  auto statistics = object->GetComponentInChildren<PlayerStatisticsView>(true);
  ASSERT_TRUE(details && details->_bindableView.get()) << "the details tab stands on the screen";
  EXPECT_EQ(details->_bindableView->model, quarterback);
  EXPECT_TRUE(object->GetComponentInChildren<PlayerConsumableApplyView>(true)) << "the fitness tab stands between them";
  ASSERT_TRUE(statistics && statistics->userPlayerBindableView.get()) << "the statistics tab stands on the screen";
  EXPECT_EQ(statistics->userPlayerBindableView->model, quarterback);
  EXPECT_EQ(loads, (Lines{"statistics of 42 in league 12"}));
  // A quarterback's sections: matches, passing, rushing; the passing lines from the routed figures.
  ASSERT_EQ(statistics->sections().size(), 3u);
  Lines passing;
  // Section 1 is passing. Its lines begin with 188 attempts and 121 completions, then 121 / 188 as
  // a percentage; the zeros come from figures StatisticsRead leaves unset.
  for (const auto& row : statistics->sections()[1]->rows()) passing.push_back(row->_value->text());
  EXPECT_EQ(passing, (Lines{"188", "121", "64.4%", "0", "0.0", "0", "0", "0"}));
}

// Completes without reading anything or writing to the log, so the name screen can open without
// its real data source.
struct NamePresenter final : IPlayerFilterNamePresenter, Quiet<IPlayerFilterNameView> {
  Engine::Task<void> LoadDataAsync(std::string) override { return Engine::CompletedTask(); }
};

// The collection filter's grid, opened by its link with a filter of one position (so no tile is
// locked): each property tile opens that property's own screen, made from its template, over the
// grid and editing the very filter the grid holds; its apply closes it again. The city tile shows
// only with the remote variable "PlayerDetails.City" (none here): hidden, never bound.
TEST_F(TeamRouteCheckTest, EachFilterTileOpensItsPropertysScreenOnTheGridsFilter) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The grid and its tiles get their real presenters, since the test is about what the tiles do;
  // only the name screen's presenter is replaced.
  container.Register<IPlayerFilterPresenter, PlayerFilterPresenter>();
  container.Register<IPlayerFilterTilePresenter, PlayerFilterTilePresenter>();
  container.RegisterSingleton<IPlayerFilterNamePresenter>(std::make_shared<NamePresenter>());
  auto filter = std::make_shared<PlayerFilterViewModel>();
  // Exactly one position, the quarterback. The test expects every shown tile to be tappable under
  // this filter, so more positions or none would change what is checked.
  filter->positions = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{static_cast<std::int32_t>(Player::Position::QB)});
  auto parameters = std::make_shared<Dictionary>();
  parameters->Set("filter", Orvex::Core::Value(filter));
  // Opened straight through the navigation controller with the filter's link, without asking the
  // router for a view type.
  navigation->Open(PlayerFilterLink(), parameters, false, {}, false);
  engine.RunFrames(10);
  auto grid = navigation->topViewController();
  ASSERT_TRUE(grid && grid->GetGameObject()->GetComponent<PlayerFilterView>()) << "the grid is on the stack";

  struct Case {
    const char* tile;
    Engine::TypeId view;
  };
  for (const auto& [tile, type] : std::initializer_list<Case>{{"NameTile", Engine::TypeOf<PlayerFilterNameView>()},
                                                               {"PositionTile", Engine::TypeOf<PlayerFilterPositionView>()},
                                                               {"RarityTile", Engine::TypeOf<PlayerFilterRarityView>()},
                                                               {"RatingTile", Engine::TypeOf<PlayerFilterRangedRatingView>()},
                                                               {"SubRatingTile", Engine::TypeOf<PlayerFilterRangedRatingSubView>()},
                                                               {"AgeTile", Engine::TypeOf<PlayerFilterRangedAgeView>()},
                                                               {"HeightTile", Engine::TypeOf<PlayerFilterRangedHeightView>()},
                                                               {"WeightTile", Engine::TypeOf<PlayerFilterRangedWeightView>()},
                                                               {"CityTile", Engine::TypeOf<PlayerFilterCityView>()}}) {
    SCOPED_TRACE(tile);
    Engine::GameObject* object = nullptr;
    // Looks only at the grid's direct children, so the tiles have to stay directly below the
    // screen's object and keep these names.
    for (const auto& child : grid->GetGameObject()->Children())
      if (child->Name() == tile) object = child.get();
    ASSERT_TRUE(object) << "the grid has no " << tile;
    auto controller = object->GetComponent<PlayerFilterTileViewController>();
    ASSERT_TRUE(controller && controller->_button.get());
    // The city tile is the one exception in the loop: it must be hidden and has no filter bound,
    // but its screen is still opened below to show that the link works.
    const bool city = std::string(tile) == "CityTile";
    EXPECT_EQ(object->ActiveSelf(), !city);
    if (!city) {
      EXPECT_TRUE(controller->_button->IsInteractable()) << "no tile is locked with one position chosen";
    }
    // Calls the tile's handler directly and not through the button's click, so the hidden city
    // tile can be tried in the same way as the others.
    controller->HandleOnTileTap();
    engine.RunFrames(10);
    auto top = navigation->topViewController();
    ASSERT_TRUE(top && top != grid) << tile << " opened nothing";
    // The exact runtime type is compared. A screen built on the same base class, such as another
    // ranged filter, would satisfy a plain lookup by base type and hide a wrong link.
    std::shared_ptr<BasePlayerFilterView> view;
    for (const auto& candidate : top->GetGameObject()->GetComponents<BasePlayerFilterView>())
      if (Engine::TypeOfDynamic(*candidate) == type) view = candidate;
    ASSERT_TRUE(view) << tile << " opened " << top->GetGameObject()->Name();
    // Pointer equality: a copy with the same contents would fail, because edits made on it would
    // never reach the grid. For the city tile null is expected, as it was never bound.
    EXPECT_EQ(view->filter(), city ? nullptr : filter) << "the screen edits the grid's filter itself";
    if (auto* rarity = dynamic_cast<PlayerFilterRarityView*>(view.get())) {
      // A rarity row names its rarity: the cell's event writes into the row's own text.
      auto cells = rarity->GetGameObject()->GetComponentsInChildren<PlayerFilterRarityCollectionViewCell>(true);
      ASSERT_FALSE(cells.empty());
      // The row gets a definition made here, with a known localised text, so the check does not
      // depend on which rarities are configured.
      auto definition = std::make_shared<UI::BasePlayerCardRarityDefinition>();
      definition->rarityLocalization = Engine::LocalizedString("Players", "Filter_Rarity");
      cells.front()->Configure({.definition = definition, .selected = false}, {}, false);
      auto* name = cells.front()->_titleLocalizationEvent->_target.get();
      ASSERT_TRUE(name) << "the rarity's name has no text to show in";
      // The event must write into the text component on the cell's own object. The comparison with
      // the component found there rules out a target that points at some other text.
      EXPECT_EQ(name->GetGameObject()->GetComponent<Orvex::UI::UITextView>().get(), name);
      EXPECT_EQ(name->text(), definition->rarityLocalization.GetLocalizedString());
      EXPECT_FALSE(name->text().empty());
    }
    ASSERT_TRUE(view->applyButton.get());
    // Raising the click must bring the grid back on top. The next tile depends on it, since each
    // round begins with the grid as the top screen.
    view->applyButton->onClick.Raise();
    engine.RunFrames(10);
    EXPECT_EQ(navigation->topViewController(), grid) << "apply closes the screen";
  }
}

// The text of the part `path` (names from `object` down) of a screen.
std::string TextAt(Engine::GameObject& object, const std::vector<const char*>& path) {
  // Walks down one level per name, taking the first child that matches. A missing part or text
  // gives a marker such as "(no Card)" and not an empty string, so a failed comparison shows where
  // the path broke.
  Engine::GameObject* at = &object;
  for (const char* name : path) {
    Engine::GameObject* next = nullptr;
    for (const auto& child : at->Children())
      if (child->Name() == name && !next) next = child.get();
    if (!next) return "(no " + std::string(name) + ")";
    at = next;
  }
  auto text = at->GetComponent<Orvex::UI::UITextView>();
  return text ? text->text() : "(no text)";
}

// A share sheet that reads the picture's texts the moment it is handed the file, while the
// picture's canvas is on.
struct PictureReadingSheet final : Engine::IShareSheet {
  // Records nothing, so a share that sent only text would leave `shares` empty and fail the test.
  void ShareText(std::string, std::string) override {}
  void ShareFile(std::string text, std::string filePath, std::string chooserTitle, std::string mimeType) override {
    // The share is recorded before the picture is examined, so it counts even when the view cannot
    // be found.
    shares.push_back({std::move(text), std::move(filePath), std::move(chooserTitle), std::move(mimeType)});
    auto views = root ? root->GetComponentsInChildren<RosterShareView>(true) : decltype(root->GetComponentsInChildren<RosterShareView>(true)){};
    // With no share view, or with several, it is unclear which picture to read. The texts then
    // stay empty and canvasOn false, which the test's expectations catch.
    if (views.size() != 1) return;
    auto* view = views.front().get();
    // Read at the moment of the handover, because the canvas is switched off again afterwards and
    // a later look could not tell whether it had been on.
    canvasOn = view->_canvas && view->_canvas->Enabled();
    auto& picture = *view->GetGameObject();
    for (const auto& path : std::vector<std::vector<const char*>>{{"Franchise", "Name"},
                                                                  {"User", "Name"},
                                                                  {"Positions", "QB", "Card", "Player", "Name"},
                                                                  {"Positions", "WR", "Card", "Player", "Name"},
                                                                  {"Positions", "WR", "Rating", "Value"},
                                                                  {"Strength", "Overall", "Value"},
                                                                  {"Strength", "Defense", "Value"}}) {
      // The paths above start below "Picture/Content", so this shared beginning is put in front of
      // each of them.
      std::vector<const char*> full = {"Picture", "Content"};
      full.insert(full.end(), path.begin(), path.end());
      texts.push_back(TextAt(picture, full));
    }
  }
  std::vector<Engine::FakeShareSheet::FileShare> shares;
  // Set by the test to the canvas, before the share is routed to. It is not owned, and without it
  // no texts are read.
  Engine::GameObject* root = nullptr;
  bool canvasOn = false;
  Lines texts;
};

// The line-up's share button: the share screen over the screen below it reads the roster, draws
// its picture with the franchise, the user, each position's cards and the squad's strength, hands
// the written picture to the share sheet and closes itself.
TEST_F(TeamRouteCheckTest, TheShareScreenDrawsTheRostersPictureHandsItToTheShareSheetAndCloses) {
  RegisterRosterReads();
  auto sheet = std::make_shared<PictureReadingSheet>();
  Engine::ShareSheet().Install(sheet);
  // Something has to lie under the share screen, so that its closing can be seen as the return of
  // exactly this controller. Its load is cleared from the log below.
  ASSERT_TRUE(Route<Playbook::IOffenseTacticsPresetSelectView>(nullptr)) << "a screen under the share";
  const auto below = navigation->topViewController();
  loads.clear();
  ASSERT_TRUE(router->HasRouteToViewType(Engine::TypeOf<IRosterShareView>())) << "no route to the share screen";
  sheet->root = canvas.get();
  // Routes directly and not through Route, because the share screen closes itself: by the time
  // Route looked at the top of the stack, it might already be gone.
  router->RouteToViewType(Engine::TypeOf<IRosterShareView>(), nullptr, {});
  engine.RunUntil([&] { return !sheet->shares.empty(); }, 200);
  ASSERT_EQ(sheet->shares.size(), 1u);
  const auto& shared = sheet->shares[0];
  const auto file = std::filesystem::path(shared.filePath).filename().string();
  // The clock is not pinned here, so the part of the name between the user's prefix and the
  // extension is left unchecked.
  EXPECT_TRUE(file.starts_with("Ada_Roster_") && file.ends_with(".png")) << file;
  EXPECT_TRUE(std::filesystem::exists(shared.filePath));
  EXPECT_EQ(shared.mimeType, "image/*");
  EXPECT_EQ(shared.chooserTitle, "Select App To Share With");
  // The cards and the line-up are read before any mapping, and the picture addresses come last.
  // The two roster cards are mapped twice over, each time in the order they were read.
  EXPECT_EQ(loads, (Lines{"owned cards", "line-up of 7", "mapped Avery Abbott, Blake Holloway", "mapped Avery Abbott, Blake Holloway", "2 pictures"}));
  EXPECT_TRUE(sheet->canvasOn) << "the picture is taken with its canvas on";
  // The receiver's group shows 80.0, his own rating. The overall strength is (70 + 80) / 2 = 75.0,
  // and the defence shows 0.0 because neither player is a defender, so an empty side must not fail
  // or show something other than a number.
  EXPECT_EQ(sheet->texts, (Lines{"Ada Aces", "Ada", "Avery Abbott", "Blake Holloway", "80.0", "75.0", "0.0"}));

  engine.RunUntil([&] { return navigation->topViewController() == below; }, 200);
  EXPECT_EQ(navigation->topViewController(), below) << "the share screen closed itself";
  Engine::ShareSheet().Install(nullptr);
}

// The roster reveal's tapped position: its player list reads the owned cards and lists exactly
// those of that position; a listed player's information shows him on its header, details and
// statistics tabs, and offers no fitness refill during the reveal.
TEST_F(TeamRouteCheckTest, TheRosterRevealsPositionScreensOpenWithTheirData) {
  RegisterRosterReads();
  auto position = std::make_shared<Dictionary>();
  // One of the two owned cards is a receiver, so the filter has one player to keep and one to
  // drop.
  position->Set("position", Orvex::Core::Value(Player::Position::WR));
  auto* list = dynamic_cast<RosterRevealPlayerListView*>(Route<IRosterRevealPlayerListView>(position));
  ASSERT_TRUE(list && list->collectionView()) << "the list's cards";
  // Only the receiver reaches the mapper, so the position filter works on the cards that were
  // read, before any model is made.
  EXPECT_EQ(loads, (Lines{"owned cards", "mapped Blake Holloway"}));

  loads.clear();
  const auto receiver = Card();
  // Card leaves the position unset, so the receiver's is given here, before the card goes into the
  // route.
  receiver->content->position = Player::Position::WR;
  auto inspected = std::make_shared<Dictionary>();
  inspected->Set("player", Orvex::Core::Value(receiver));
  // Marks the route as part of the reveal. The player is passed under the same "player" key as for
  // the ordinary information screen.
  inspected->Set("isInRosterReveal", Orvex::Core::Value(true));
  auto* information = dynamic_cast<RosterRevealPlayerInformationView*>(Route<IRosterRevealPlayerInformationView>(inspected));
  ASSERT_TRUE(information && information->userPlayerBindableView.get());
  EXPECT_EQ(information->userPlayerBindableView->model, receiver);
  // The tabs bind and read a little after the screen arrives, and the log line checked below
  // depends on that read.
  engine.RunFrames(5);
  auto* object = information->GetGameObject();
  auto details = object->GetComponentInChildren<PlayerDetailsView>(true);
  auto statistics = object->GetComponentInChildren<PlayerStatisticsView>(true);
  ASSERT_TRUE(details && details->_bindableView.get());
  EXPECT_EQ(details->_bindableView->model, receiver);
  ASSERT_TRUE(statistics && statistics->userPlayerBindableView.get());
  EXPECT_EQ(statistics->userPlayerBindableView->model, receiver);
  // The search covers inactive objects too, so the fitness tab must not exist on this screen at
  // all; merely hiding it would not do.
  EXPECT_FALSE(object->GetComponentInChildren<PlayerConsumableApplyView>(true)) << "no refill during the reveal";
  // Opening the player's information adds the statistics read alone. The list below does not read
  // the owned cards a second time.
  EXPECT_EQ(loads, (Lines{"statistics of 42 in league 12"}));
  EXPECT_EQ(navigation->allViewControllers().size(), 2u) << "the information stands over the list";
}

}  // namespace
}  // namespace VNT::Players
