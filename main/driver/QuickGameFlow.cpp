// --quick-game: once the main menu is ready, the quick game screen's presenter on a printing view
// built here; its forced route to the opponent choice opens the choice's presenter on its own
// printing view, the first offered opponent is chosen, and with the skip toggle on one match is
// played with the data set's ticket. The season record is printed before and after, and the
// MatchPlayedMessage the play announces. The match completes the data set's "matches played" mission
// one short of its threshold: the run ends once its toast has shown in the main menu (the claim is
// played by taps from the mission overview: main/journeys/missions-claim.vnt).
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/modes/logic/FixtureActions.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/quickgame/QuickGamePickOpponent.h"
#include "game/modes/quickgame/QuickGamePresenter.h"
#include "engine/core/Waits.h"
#include "game/missions/screens/MissionApplicationStateListener.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"
#include "startup/account/presentation/AccountViewModels.h"
#include "startup/account/presentation/UserViewModel.h"

namespace VNT::Driver {

namespace {

using namespace Orvex::Core;
using Orvex::Presentation::IRouter;

// The data set's quick game ticket: product 1108, bought at its price 709 (one of currency 3).
constexpr std::int64_t kTicketProduct = 1108;
constexpr std::int64_t kTicketPrice = 709;

// Names the view type a routing request asks for, without opening anything.
class ViewTypeProbe final : public IRouter {
 public:
  Engine::TypeId viewType = nullptr;
  std::shared_ptr<Dictionary> parameters;
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary> routeParameters, Completion) override {
    viewType = type;
    parameters = std::move(routeParameters);
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

std::string Record(const Modes::SeasonViewModel& season) {
  return std::to_string(season.wins) + " wins, " + std::to_string(season.losses) + " losses, " + std::to_string(season.draws) +
         " draws";
}

// The quick game screen as vnt shows it: each answer printed, the last season kept.
class QuickGameScreen final : public Modes::IQuickGameView {
 public:
  Modes::SeasonViewModelPtr season;
  bool failed = false;
  bool played = false;

  void SetPlayMatchByVideoInteractable(bool) override {}
  void SetPlayMatchByVideoAllowed(bool) override {}
  void SetPlayMatchInteractable(bool) override {}
  void DidLoadData(const Modes::SeasonViewModelPtr& seasonViewModel) override { season = seasonViewModel; }
  void DidLoadNoData() override {
    failed = true;
    Print("quick game: no season");
  }
  void DidFailToLoadData() override {
    failed = true;
    Print("quick game: the season did not load");
  }
  void WillPlayMatch() override { Print("quick game: playing"); }
  void DidPlayMatch() override { played = true; }
  void DidFailToPlayMatch() override {
    failed = true;
    Print("quick game: the match was not played");
  }
  void WillRefreshOpponent() override {}
  void DidRefreshOpponent() override {}
  void DidFailToRefreshOpponent() override {}
  void DidFailToOpenPickOpponent() override {
    failed = true;
    Print("quick game: the opponent choice did not open");
  }
  void DidFailToOpenRewardTrack() override {}
};

// The opponent choice as vnt shows it: the offered opponents in order.
class OpponentChoiceScreen final : public Modes::IQuickGamePickOpponentView {
 public:
  std::vector<Modes::PickOpponentEntry> offered;
  bool failed = false;

  void DidLoadData(const std::vector<Modes::PickOpponentEntry>& opponents) override {
    offered = opponents;
    for (std::size_t i = 0; i < opponents.size(); ++i) {
      const auto& [user, franchise] = opponents[i];
      Print("opponent choice " + std::to_string(i + 1) + ": " + (franchise ? "\"" + franchise->name + "\" (franchise " +
                                                                                    std::to_string(franchise->id) + ")"
                                                                              : std::string("?")) +
            (user ? " of \"" + user->name + "\"" : std::string()));
    }
  }
  void DidLoadNoData() override { Print("opponent choice: no opponents"); }
  void DidFailToLoadData() override {
    failed = true;
    Print("opponent choice: the opponents did not load");
  }
  void DidFailToChooseOpponent() override {
    failed = true;
    Print("opponent choice: the choice failed");
  }
  void SetLoading(bool) override {}
};

// What the run keeps alive: the bus holds its subscribers weakly.
class QuickGameRun final : public ISubscriber<Orvex::Presentation::RoutingRequestMessage>, public ISubscriber<Modes::MatchPlayedMessage> {
 public:
  bool choiceAsked = false;
  bool matchPlayedHeard = false;
  // A Default mission's toast was shown.
  bool toastShown = false;

  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (!message.builder) return;
    ViewTypeProbe probe;
    message.builder(probe);
    if (probe.viewType != Engine::TypeOf<Modes::IQuickGamePickOpponentView>()) return;
    choiceAsked = true;
    Print("route: the quick game opponent choice");
  }
  void OnMessage(const Modes::MatchPlayedMessage& message) override {
    matchPlayedHeard = true;
    const char* result = message.didWin ? "won" : message.didLose ? "lost" : message.didTie ? "tied" : "no result";
    Print("MatchPlayedMessage: match " + std::to_string(message.matchId) + ", type " + std::to_string(message.matchType) + ", " +
          (message.matchIsOwn ? "own, " : "") + result + ", " + std::to_string(message.matchPlays.size()) + " plays");
  }
};

// Until the completed Default mission's toast shows (printed by the toast template's listener), or
// the run is stuck.
Engine::Task<void> WaitForTheMissionToastAsync(std::shared_ptr<QuickGameRun> run) {
  const auto since = Clock::now();
  auto waiting = Engine::WaitUntil([run, since] { return run->toastShown || Clock::now() - since > kStuckAfter; });
  co_await waiting;
  if (!run->toastShown) throw std::runtime_error("no mission toast shown");
}

Engine::Task<std::size_t> PendingCount(std::int64_t franchiseId) {
  auto pending = DependencyContainer::Instance().Resolve<Modes::IFixtureGetPendingAction>();
  const Modes::FixtureGetPendingInput input(franchiseId, Modes::MatchMode::QuickGame);
  auto reading = pending->ProcessAsync(input);
  const Modes::FixtureList fixtures = co_await reading;
  co_return fixtures ? fixtures->size() : 0;
}

Engine::Task<void> PlayQuickGameAsync(std::shared_ptr<QuickGameRun> run) {
  auto& container = DependencyContainer::Instance();
  auto bus = container.Resolve<IMessageBus>();
  bus->Subscribe(run);
  auto screen = std::make_shared<QuickGameScreen>();
  auto presenter = container.Resolve<Modes::IQuickGamePresenter>();
  presenter->Bind(screen);
  Print("quick game: open");
  auto loading = presenter->LoadDataAsync();
  co_await loading;
  if (screen->failed || !screen->season) throw std::runtime_error("the quick game screen did not load its season");
  const std::int64_t franchiseId = screen->season->franchiseId;
  const std::int64_t playedBefore = screen->season->GetTotalMatchesPlayed();
  Print("quick game record before: " + Record(*screen->season));
  if (!run->choiceAsked) throw std::runtime_error("the quick game screen did not force the opponent choice");

  auto choiceScreen = std::make_shared<OpponentChoiceScreen>();
  auto choice = container.Resolve<Modes::IQuickGamePickOpponentPresenter>();
  choice->Bind(choiceScreen);
  auto offering = choice->LoadDataAsync();
  co_await offering;
  if (choiceScreen->offered.empty() || !choiceScreen->offered.front().second)
    throw std::runtime_error("the opponent choice offered no opponent");
  const auto first = choiceScreen->offered.front().second;
  Print("opponent choice: choose \"" + first->name + "\"");
  // The choice's FixtureUpdatedMessage has the quick game screen check again: now it must not ask.
  run->choiceAsked = false;
  auto choosing = choice->ChooseOpponentAsync(first->id);
  co_await choosing;
  choice->Unbind();
  if (choiceScreen->failed) throw std::runtime_error("the opponent choice failed");
  auto counting = PendingCount(franchiseId);
  const std::size_t left = co_await counting;
  Print("quick game: " + std::to_string(left) + " fixture pending after the choice");
  if (left != 1) throw std::runtime_error("the choice left " + std::to_string(left) + " quick game fixtures pending, not one");
  if (run->choiceAsked) throw std::runtime_error("the quick game screen asked for the opponent choice again after the choice");

  presenter->SetMatchExperienceEnabled(true);
  const auto* concrete = dynamic_cast<const Modes::QuickGamePresenter*>(presenter.get());
  Print(std::string("quick game: skip toggle ") + (concrete && concrete->skipMatchExperience() ? "on" : "off"));
  auto playing = presenter->PlayMatchByProductAsync(kTicketProduct, kTicketPrice);
  co_await playing;
  if (screen->failed || !screen->played) throw std::runtime_error("the quick game match was not played");
  if (!run->matchPlayedHeard) throw std::runtime_error("the played match was not announced");
  screen->season = nullptr;
  auto reloading = presenter->LoadDataAsync();
  co_await reloading;
  if (!screen->season) throw std::runtime_error("the quick game season did not load after the match");
  Print("quick game record after: " + Record(*screen->season));
  if (screen->season->GetTotalMatchesPlayed() != playedBefore + 1)
    throw std::runtime_error("the season record did not count the played match");
  presenter->Unbind();
  Print("quick game: done");
}

// A failure ends the run with its text; the flow is done either way.
Engine::Task<void> RunGuarded(Session* session, std::shared_ptr<QuickGameRun> run) {
  try {
    auto listener = session->missionToasts.lock();
    if (!listener) throw std::runtime_error("no mission toast listener");
    std::weak_ptr<QuickGameRun> weak = run;
    listener->onToastShow.Add([weak](Missions::MissionCompletedToastView* toast) {
      auto self = weak.lock();
      if (!self || !toast) return;
      // The first toast of a Default collection's mission (a path mission's toast opens the path).
      const auto& mission = toast->_claimAbleMission;
      if (!mission || !mission->content || !mission->content->collection ||
          mission->content->collection->collectionGroupId != static_cast<std::int32_t>(Missions::VNTMissionCollectionType::Default))
        return;
      self->toastShown = true;
    });
    auto playing = PlayQuickGameAsync(run);
    co_await playing;
    auto toast = WaitForTheMissionToastAsync(run);
    co_await toast;
  } catch (...) {
    session->failure = std::current_exception();
  }
  session->quickGameDone = true;
}

}  // namespace

bool PlayAQuickGame(Session& session) {
  if (session.quickGameDone) return true;
  if (session.quickGameRun) return false;
  auto run = std::make_shared<QuickGameRun>();
  session.quickGameRun = run;
  RunGuarded(&session, run).Forget();
  return false;
}

}  // namespace VNT::Driver
