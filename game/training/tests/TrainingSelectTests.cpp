// The training select step: one cell per training type in content order, mapped with the owned
// player as the players action returns him; no types or no owned players load no data; an unknown
// player fails the load; completing closes the player select screen (not animated) and then this
// one (animated) in one routing request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "engine/core/GameObject.h"
#include "game/training/presentation/PlayerTrainingTrainingSelect.h"
#include "game/training/presentation/PlayerTrainingTrainingSelectScreen.h"

namespace VNT::Training {
namespace {

using Strings = std::vector<std::string>;
using TrainingList = Orvex::Content::BasePlayerTrainingList;

// The output is read from the public field when the action runs, so a test may fill or clear the
// list after the presenter has been built. The field is a pointer and stays null until `Select`
// sets it.
class Types final : public Orvex::Actions::ScriptableActionOutput<TrainingList>, public Orvex::Content::IBasePlayerTrainingGetAllAction {
 public:
  TrainingList types;

 protected:
  Engine::Task<TrainingList> GenerateOutputAsync() override { return Engine::Task<TrainingList>::FromResult(types); }
};

// Hands out the same player pointers the test holds, so a test can check by identity that the
// presenter passed on this very player and not a copy.
class Owned final : public Orvex::Actions::ScriptableActionOutput<Players::UserPlayerList>, public Players::IUserPlayerGetAllAction {
 public:
  Players::UserPlayerList players;

 protected:
  Engine::Task<Players::UserPlayerList> GenerateOutputAsync() override { return Engine::Task<Players::UserPlayerList>::FromResult(players); }
};

// One model per type, carrying the type and the owned player it was mapped with.
class RecordingMapper final : public IPlayerTrainingTrainingSelectViewModelMapper {
 public:
  PlayerTrainingTrainingSelectViewModelPtr MapSingle(const std::shared_ptr<Orvex::Content::BasePlayerTraining>& type,
                                                     const Players::UserPlayerPtr& player) override {
    auto model = std::make_shared<PlayerTrainingTrainingSelectViewModel>();
    model->playerTrainingViewModel = std::make_shared<PlayerTrainingViewModel>();
    // The id is the only thing carried over, and it is what the view prints; a null type becomes 0
    // instead of a crash.
    model->playerTrainingViewModel->id = type ? type->id : 0;
    // Recorded for each mapped type, so the length of the list tells how often the mapper ran and
    // an empty list shows that it was never reached.
    mappedWith.push_back(player);
    return model;
  }
  std::vector<PlayerTrainingTrainingSelectViewModelPtr> MapMany(const std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>& types,
                                                                const Players::UserPlayerPtr& player) override {
    std::vector<PlayerTrainingTrainingSelectViewModelPtr> models;
    // Goes through MapSingle, so `mappedWith` fills in the same way whichever of the two methods
    // the presenter uses, and the models keep the order of the types.
    for (const auto& type : types) models.push_back(MapSingle(type, player));
    return models;
  }
  std::vector<Players::UserPlayerPtr> mappedWith;
};

// Turns each callback into one line, so comparing the whole list also catches a second callback or
// a wrong order. A load with the types 3, 5 and 8 reads "loaded 3 5 8".
class RecordingView final : public IPlayerTrainingTrainingSelectView {
 public:
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(const std::vector<PlayerTrainingTrainingSelectViewModelPtr>& models) override {
    std::string line = "loaded";
    for (const auto& model : models) line += " " + std::to_string(model->playerTrainingViewModel->id);
    calls.push_back(line);
  }
  Strings calls;
};

// Runs each routing request's builder and records the removals with their animation flag.
class RecordingRouter final : public Orvex::Presentation::IRouter,
                              public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    // Logged before the builder runs, so the removals follow their request. Two removals after a
    // single "request" prove that both were made in one message.
    heard.push_back("request");
    // The builder gets this router itself, so the calls it chains come back to the overrides
    // below.
    if (message.builder) message.builder(*this);
  }
  // Returning itself lets a builder chain on; routes and replacements are accepted without being
  // logged.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest, bool animated, Completion completion) override {
    // The view test is not evaluated and a completion is only noted, never run. The animation flag
    // is therefore what tells the two removals apart.
    heard.push_back(std::string("remove") + (animated ? ", animated" : "") + (completion ? ", with completion" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  // Finished at once with 0, so a caller awaiting overlays does not hang.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
  Strings heard;
};

// The presenter over the types 3, 5, 8 and the owned players 640 and 501.
struct Select {
  Select() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is shared by the whole process, so registrations left by an earlier test are
    // dropped before this bus goes in.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    // Has to happen before a test completes the step, or the routing request would be published
    // with nobody to record it.
    bus->Subscribe(router);
    // Built while the type list is still null and the owned list empty. This works because both
    // actions are asked for their output during the load, not here.
    presenter = std::make_shared<PlayerTrainingTrainingSelectPresenter>(bus, types, owned, mapper);
    presenter->Bind(view);
    types->types = std::make_shared<std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>>();
    for (const std::int64_t id : {3, 5, 8}) {
      auto type = std::make_shared<Orvex::Content::BasePlayerTraining>();
      type->id = id;
      types->types->push_back(type);
    }
    // The player the tests load, 501, comes second on purpose: a presenter that simply took the
    // first owned player would map with 640 and fail.
    for (const std::int64_t id : {640, 501}) {
      auto player = std::make_shared<Players::UserPlayer>();
      player->id = id;
      owned->players.push_back(player);
    }
  }
  // Runs before the members are destroyed, so the container lets go of the bus while the engine
  // harness is still alive.
  ~Select() { Orvex::Core::DependencyContainer::Instance().ClearAll(); }
  void Load(std::int64_t playerId) {
    auto task = presenter->LoadDataAsync(playerId);
    // Pumps the engine until the task has completed. A failed ASSERT leaves only this helper, not
    // the calling test, so the checks after a Load still run.
    ASSERT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
  }

  // First member, so it is up before the bus and the presenter are created and goes down after
  // them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::shared_ptr<Types> types = std::make_shared<Types>();
  std::shared_ptr<Owned> owned = std::make_shared<Owned>();
  std::shared_ptr<RecordingMapper> mapper = std::make_shared<RecordingMapper>();
  std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
  std::shared_ptr<PlayerTrainingTrainingSelectPresenter> presenter;
};

TEST(TrainingSelectTest, EveryTypeInContentOrderMappedWithTheOwnedPlayerAsTheActionReturnsHim) {
  Select select;
  select.Load(501);
  EXPECT_EQ(select.view->calls, (Strings{"loaded 3 5 8"}));
  // Asserted before the loop, because a loop over an empty list would pass without checking
  // anything.
  ASSERT_EQ(select.mapper->mappedWith.size(), 3u);
  // Compares pointers: index 1 is the player with id 501, and each of the three types must have
  // been mapped with that same object.
  for (const auto& player : select.mapper->mappedWith) EXPECT_EQ(player, select.owned->players[1]);
}

TEST(TrainingSelectTest, NoTypesOrNoOwnedPlayersLoadNoDataAndAnUnknownPlayerFails) {
  struct Case {
    const char* name;
    // True keeps the fixture's list, false empties it before the load. The third case keeps both
    // and asks for 777, which is neither 640 nor 501.
    bool types, players;
    std::int64_t player;
    Strings calls;
  } cases[] = {
      {"no types", false, true, 501, {"no data"}},
      {"no owned players", true, false, 501, {"no data"}},
      {"a player not owned", true, true, 777, {"failed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A complete new fixture for each case, since the lists are cleared in place and the view's
    // calls add up.
    Select fixture;
    if (!c.types) fixture.types->types->clear();
    if (!c.players) fixture.owned->players.clear();
    fixture.Load(c.player);
    EXPECT_EQ(fixture.view->calls, c.calls);
    // In all three cases the presenter must stop before mapping.
    EXPECT_TRUE(fixture.mapper->mappedWith.empty());
  }
}

TEST(TrainingSelectTest, CompletingRemovesThePlayerSelectScreenFirstWithoutAnimationThenThisOne) {
  Select select;
  // No load comes before it, so closing does not depend on data. The log is read straight
  // afterwards without pumping, so the request must be delivered within the call.
  select.presenter->OnComplete();
  EXPECT_EQ(select.router->heard, (Strings{"request", "remove", "remove, animated"}));
}

// What the screen asks of its presenter, in order.
class RecordingPresenter final : public IPlayerTrainingTrainingSelectPresenter {
 public:
  // The log is shared with the completion in the test below, which puts the presenter's calls and
  // the completion on one timeline.
  explicit RecordingPresenter(std::shared_ptr<Strings> log) : _log(std::move(log)) {}
  void Bind(std::shared_ptr<IPlayerTrainingTrainingSelectView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::int64_t playerId) override {
    _log->push_back("load " + std::to_string(playerId));
    // Already completed, so the screen's load does not wait for a pumped frame.
    return Engine::CompletedTask();
  }
  void OnComplete() override { _log->push_back("close both"); }

 private:
  std::shared_ptr<Strings> _log;
};

TEST(TrainingSelectScreenTest, AChosenTypeClosesBothScreensThenStartsTheContextPlayerUnlessNoCompletionWasGiven) {
  Engine::Testing::EngineHarness engine;
  auto contextPlayer = std::make_shared<Players::UserPlayerViewModel>(Players::UserPlayer::Location::Roster, true);
  contextPlayer->id = 501;
  auto chosen = std::make_shared<PlayerTrainingTrainingSelectViewModel>();
  chosen->playerTrainingViewModel = std::make_shared<PlayerTrainingViewModel>();
  chosen->playerTrainingViewModel->id = 5;
  for (const bool withCompletion : {true, false}) {
    SCOPED_TRACE(withCompletion ? "with a completion" : "without one");
    auto log = std::make_shared<Strings>();
    auto object = Engine::GameObject::Create("TrainingSelect");
    // Stays inactive for the whole iteration; the test wires the controller and calls its steps
    // itself.
    object->SetActive(false);
    auto controller = object->AddComponent<PlayerTrainingTrainingSelectViewController>();
    controller->view = object->AddComponent<PlayerTrainingTrainingSelectView>();
    controller->Constructor(std::make_shared<RecordingPresenter>(log));
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set(PlayerTrainingTrainingSelectKeys::kPlayer, Orvex::Core::Value(contextPlayer));
    if (withCompletion) {
      auto completion = std::make_shared<PlayerTrainingSelectionCompletion>(
          [log](const Players::UserPlayerViewModelPtr& player, std::int64_t type) {
            log->push_back("start " + std::to_string(player ? player->id : 0) + " " + std::to_string(type));
          });
      // Stored under the player select step's key, not this screen's own: the completion is read
      // from the entry the earlier step uses. Leaving it out is the case where a choice only
      // closes the screens.
      context->Set(PlayerTrainingPlayerSelectKeys::kCompletion, Orvex::Core::Value(completion));
    }
    // Must precede ViewDidLoad, which takes the player from the context; that is where "load 501"
    // comes from.
    controller->SetContext(context);
    controller->ViewDidLoad();
    controller->HandleOnTrainingSelected(chosen);
    // Both screens are closed before training starts. The 501 comes from the player in the context
    // and the 5 from the chosen model; without a completion the log ends at the closing.
    EXPECT_EQ(*log, withCompletion ? (Strings{"load 501", "close both", "start 501 5"}) : (Strings{"load 501", "close both"}));
    // Removes the object before the next iteration creates another one under the same name.
    Engine::DestroyImmediate(object.get());
  }
}

}  // namespace
}  // namespace VNT::Training
