// Pushing the missions' heaviest screen with its data onto the navigation stack and popping it
// again, and scrolling its list. The session list holds the stand-in account's missions
// (data/standin: the account's user missions, the content's missions and collections), the string
// tables a run loads are loaded, and the screens come from their modules' templates.
// Run: scripts/bench
//
//   Make<Template>          the making and destruction of one candidate screen's template alone
//                           (the mission overview, the mission collections, the challenge
//                           overview, the season reset's reward progress)
//   MissionOverviewPushPop  the mission overview ("MissionOverview": tab bar, the collection's
//                           list and its cell) made as its registered maker makes it, added
//                           unanimated with the frames until its completion and until the real
//                           presenter's missions are loaded and the rows in view stop growing
//                           ("rows"), then removed with the frames until that completion and the
//                           copy's disposal
//   RewardProgressPushPop, MissionCollectionsPushPop, ChallengeOverviewPushPop
//                           the season reset's reward progress (a 12-level tracker: the stand-in
//                           keeps no season trackers), the mission collections (the real
//                           presenter) and the challenge overview (the stand-in's challenge
//                           missions in their sections) pushed and popped the same way
//   ScrollFrame/N           the mission overview over a collection of N missions: the content moves
//                           150 units and one frame runs (the list releases and binds the rows that
//                           left and entered)
// Goals: the mission overview's push and pop (the most allocations) and the challenge overview's
// (as long) ≤ 2 ms and ≤ 2,000 allocations ("allocs/cycle"); the list of 10,000 scrolls within
// 1.5 × the frame of the list of 100.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "bench/ScreenBenchSupport.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionView.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/missions/challenges/presentation/ChallengeOverviewPresenter.h"
#include "game/missions/challenges/screens/ChallengeOverviewScreens.h"
#include "game/missions/challenges/screens/ChallengeScreenTemplates.h"
#include "game/missions/community/logic/CommunityMissionActions.h"
#include "game/missions/presentation/MissionDefinitions.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/missions/presentation/UserMissions.h"
#include "game/missions/screens/MissionOverviewPresenter.h"
#include "game/missions/screens/MissionOverviewView.h"
#include "game/missions/screens/MissionScreenTemplates.h"
#include "game/missions/screens/UserMissionCollectionOverview.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerRewardProgressScreen.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerRewardProgressTemplate.h"
#include "startup/TimestampTickerApplicationStateListener.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace {

using Engine::GameObject;
using namespace VNT::Missions;

constexpr std::int64_t kNow = 1'800'000'000;

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream file(std::string(VNT_STANDIN_DIR) + "/" + path);
  return nlohmann::json::parse(file);
}

// The remote values the overview reads, at their shipped defaults (data/config).
class Remote final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::string order = "25,22,21";
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "Missions.Order" && type == Engine::TypeOf<std::string>() ? &order : nullptr;
  }
};

struct NoClaim final : IUserMissionClaimAction {
  Engine::Task<bool> ValidateAsync(UserMissionClaimInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<UserMissionClaimOutput> ProcessAsync(UserMissionClaimInput) override {
    return Engine::Task<UserMissionClaimOutput>::FromResult(UserMissionClaimOutput{});
  }
};

struct NoCommunityMissions final : Community::ICommunityMissionGetAllAction {
  Engine::Task<Community::CommunityMissions> ProcessAsync() override {
    return Engine::Task<Community::CommunityMissions>::FromResult(Community::CommunityMissions{});
  }
};

// The challenge overview's presenter: answers its load at once with the given sections.
class Challenges final : public IChallengeOverviewPresenter {
 public:
  void Bind(std::shared_ptr<IChallengeOverViewView> shown) override { view = shown; }
  void Unbind() override { view.reset(); }
  void DidSelectChallenge(UserChallengeViewModelPtr) override {}
  Engine::Task<void> LoadDataAsync() override {
    if (auto shown = view.lock()) {
      shown->DidLoadData(groups, {});
      ++loads;
    }
    return Engine::CompletedTask();
  }

  ChallengeGroups groups;
  std::weak_ptr<IChallengeOverViewView> view;
  int loads = 0;
};

// The reward progress's presenter: answers its load at once with a tracker of `levels` levels (the
// stand-in keeps no season trackers for its accounts; a level has no rewards), a third done.
class RewardProgress final : public VNT::SeasonReset::ISeasonResetTrackerRewardProgressPresenter {
 public:
  explicit RewardProgress(int levels) : tracker(std::make_shared<VNT::SeasonReset::SeasonResetTrackerViewModel>()) {
    tracker->key = "TierPoints";
    tracker->progress = 300.0 * levels / 3;
    for (int i = 0; i < levels; ++i) {
      auto level = std::make_shared<VNT::SeasonReset::SeasonResetRewardViewModel>();
      level->level = i + 1;
      level->minProgress = 300.0f * static_cast<float>(i);
      level->maxProgress = 300.0f * static_cast<float>(i + 1);
      level->progress = tracker->progress;
      level->isUnlocked = level->maxProgress <= tracker->progress;
      tracker->rewardViewModels.push_back(level);
    }
    tracker->rewardViewModels.back()->isLast = true;
    tracker->currentRewardIndex = levels / 3;
    tracker->rewardViewModels[levels / 3]->isCurrent = true;
    tracker->currentRewardViewModel = tracker->rewardViewModels[levels / 3];
    if (levels / 3 + 1 < levels) {
      tracker->rewardViewModels[levels / 3 + 1]->isNext = true;
      tracker->nextRewardViewModel = tracker->rewardViewModels[levels / 3 + 1];
    }
    tracker->totalRewardCount = levels;
  }
  void Bind(std::shared_ptr<VNT::SeasonReset::ISeasonResetTrackerRewardProgressView> shown) override { view = shown; }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync(std::optional<std::string>) override {
    if (auto shown = view.lock()) {
      shown->DidLoadData(tracker);
      ++loads;
    }
    return Engine::CompletedTask();
  }

  VNT::SeasonReset::SeasonResetTrackerViewModelPtr tracker;
  std::weak_ptr<VNT::SeasonReset::ISeasonResetTrackerRewardProgressView> view;
  int loads = 0;
};

struct MissionsScene {
  // The stand-in account's missions; with `extra` > 0, that many more running ones in its first
  // Default collection.
  explicit MissionsScene(int extra = 0) {
    Engine::Screen::SetSize(1080, 2400);
    Engine::Culture::SetCurrent(Engine::Culture("en-US"));
    // The string tables a run loads at start.
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    container.RegisterSingleton<IUserMissions>(userMissions);
    container.RegisterSingleton<IMissionCollectionViewModelCollection>(collections);
    ticker = GameObject::Create("Ticker")->AddComponent<VNT::Startup::TimestampTickerApplicationStateListener>();
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    ticker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always, userMissions);
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<Remote>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.RegisterSingleton<IUserMissionViewModelMapper>(
        std::make_shared<UserMissionViewModelMapper>(std::make_shared<MissionViewModelCollection>()));
    container.RegisterSingleton<VNT::Account::IFranchise>(std::make_shared<VNT::Account::FranchiseSessionVariable>());
    container.RegisterSingleton<IUserMissionClaimAction>(std::shared_ptr<IUserMissionClaimAction>(std::make_shared<NoClaim>()));
    container.Register<IMissionOverviewPresenter, MissionOverviewPresenter>(Orvex::Core::DependencyScope::PerResolve);
    container.RegisterSingleton<Community::ICommunityMissionGetAllAction>(std::make_shared<NoCommunityMissions>());
    container.Register<IUserMissionCollectionOverviewPresenter, UserMissionCollectionOverviewPresenter>(
        Orvex::Core::DependencyScope::PerResolve);
    container.RegisterSingleton<IChallengeOverviewPresenter>(challenges);
    container.RegisterSingleton<VNT::SeasonReset::ISeasonResetTrackerRewardProgressPresenter>(rewardProgress);
    LoadStandinMissions(extra);

    stack = VNT::Bench::MakeNavigationWindow(window);
  }
  ~MissionsScene() {
    if (window) Engine::DestroyImmediate(window.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::AssetRegistry::Clear();
    Engine::LocalizationSettings::Reset();
    Engine::Screen::Reset();
  }

  // The collections, the content's missions and the account's user missions as the stand-in
  // serves them, start and end offsets from now.
  void LoadStandinMissions(int extra) {
    std::int64_t firstDefault = -1;
    for (const auto& entry : ReadJson("get/api/v3/content/missioncollections.json")) {
      auto collection = std::make_shared<MissionCollectionViewModel>();
      collection->id = entry.at("id").get<std::int64_t>();
      collection->collectionGroupId = entry.at("collectionGroupId").get<std::int32_t>();
      collection->definition = std::make_shared<MissionCollectionDefinition>();
      collection->definition->id = collection->id;
      collection->definition->nameLocalizedSting = Engine::LocalizedString("Missions", entry.at("name").get<std::string>());
      collections->Add(collection->id, collection);
      if (firstDefault < 0 && collection->collectionGroupId == 1) firstDefault = collection->id;
    }
    std::map<std::int64_t, nlohmann::json> content;
    for (const auto& entry : ReadJson("get/api/v3/content/missions.json")) content[entry.at("id").get<std::int64_t>()] = entry;
    // A user mission of `id` on the content mission `base`, under `contentId` when given.
    const auto make = [&](std::int64_t id, const nlohmann::json& base, std::int64_t contentId = 0) {
      auto mission = std::make_shared<UserMissionViewModel>();
      mission->id = id;
      mission->content = std::make_shared<MissionViewModel>();
      mission->content->id = contentId ? contentId : base.at("id").get<std::int64_t>();
      mission->baseId = mission->content->id;
      mission->content->collection = collections->GetByIdentifier(base.at("collectionId").get<std::int64_t>());
      mission->content->threshold = base.at("threshold").get<std::int32_t>();
      mission->content->groupMissionId = base.value("groupMissionId", std::int64_t{0});
      mission->content->isRepeatable = base.value("isRepeatable", false);
      mission->content->definition = std::make_shared<MissionDefinition>();
      mission->content->definition->id = mission->content->id;
      mission->content->definition->progressKey = base.value("progressKey", std::string());
      return mission;
    };
    std::vector<UserMissionViewModelPtr> missions;
    for (const auto& entry : ReadJson("accounts/missions.json")) {
      const auto found = content.find(entry.at("baseId").get<std::int64_t>());
      if (found == content.end()) continue;
      auto mission = make(entry.at("id").get<std::int64_t>(), found->second);
      mission->progress = entry.value("progress", std::int64_t{0});
      if (entry.contains("claimedOffset")) mission->claimedTimestamp = kNow + entry.at("claimedOffset").get<std::int64_t>();
      if (entry.contains("startOffset")) mission->startTimestamp = kNow + entry.at("startOffset").get<std::int64_t>();
      if (entry.contains("endOffset")) mission->endTimestamp = kNow + entry.at("endOffset").get<std::int64_t>();
      if (mission->content->collection && mission->content->collection->id == firstDefault && !shownMission) shownMission = mission;
      missions.push_back(mission);
    }
    // More running missions of the first Default collection (each its own content mission).
    for (const auto& [id, base] : content) {
      if (extra == 0) break;
      if (base.at("collectionId").get<std::int64_t>() != firstDefault || base.value("groupMissionId", std::int64_t{0}) != 0) continue;
      for (int i = 0; i < extra; ++i) {
        auto mission = make(2'000'000 + i, base, 1'000'000 + i);
        mission->progress = i % 3;
        missions.push_back(mission);
      }
      break;
    }
    for (const auto& mission : missions) userMissions->AddMission(mission);
    LoadStandinChallenges(missions);
  }

  // The challenge collections' sections as the overview's presenter groups them (by the grouping
  // the collections' definitions give in data/config, highest first; group members left out), each
  // challenge's slots from the content's challenge its progress key names.
  void LoadStandinChallenges(const std::vector<UserMissionViewModelPtr>& missions) {
    const std::map<std::int64_t, ChallengeGroupingIndex> grouping = {{26, ChallengeGroupingIndex::Event},
                                                                     {27, ChallengeGroupingIndex::Tier},
                                                                     {24, ChallengeGroupingIndex::Career},
                                                                     {28, ChallengeGroupingIndex::Daily}};
    std::map<std::int64_t, std::int32_t> slots;
    for (const auto& entry : ReadJson("get/api/v2/content/challenges.json"))
      slots[entry.at("id").get<std::int64_t>()] = entry.value("entityCount", 0);
    std::map<ChallengeGroupingIndex, std::vector<UserChallengeViewModelPtr>, std::greater<>> sections;
    for (const auto& mission : missions) {
      const auto& collection = mission->content->collection;
      const auto group = collection ? grouping.find(collection->id) : grouping.end();
      if (group == grouping.end() || mission->content->groupMissionId != 0) continue;
      auto challenge = std::make_shared<UserChallengeViewModel>();
      challenge->mission = mission;
      challenge->challenge = std::make_shared<ChallengeViewModel>();
      const std::string& key = mission->content->definition->progressKey;
      constexpr std::string_view kPrefix = "challenge_";
      std::int64_t id = 0;  // a group's key names no challenge
      if (key.starts_with(kPrefix)) std::from_chars(key.data() + kPrefix.size(), key.data() + key.size(), id);
      challenge->challenge->id = id;
      challenge->challenge->entityCount = slots[id];
      sections[group->second].push_back(challenge);
    }
    for (auto& [index, members] : sections) challenges->groups.emplace_back(index, std::move(members));
  }

  // Pushes the overview on the shown mission's collection; its view once its missions are loaded
  // and the rows in view stop growing.
  MissionOverviewView* Push(std::shared_ptr<GameObject>& object) {
    object = MakeMissionOverviewTemplate();
    object->SetActive(true);
    auto screen = object->GetComponent<MissionViewModelOverviewViewController>();
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set("mission", Orvex::Core::Value(shownMission));
    screen->SetContext(context);
    VNT::Bench::PushScreen(engine, *stack, screen);
    auto* view = object->GetComponent<MissionOverviewView>().get();
    engine.RunUntil([&] { return view && view->isInitialized(); }, 20);
    VNT::Bench::RunUntilRowsSettle(engine, [&] { return Rows(*object); });
    return view;
  }
  void Pop(const std::shared_ptr<GameObject>& object) {
    VNT::Bench::PopScreen(engine, *stack, object->GetComponent<MissionViewModelOverviewViewController>());
  }
  static std::size_t Rows(GameObject& object) { return object.GetComponentsInChildren<MissionOverviewCollectionViewCell>(false).size(); }

  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<UserMissions> userMissions = std::make_shared<UserMissions>();
  std::shared_ptr<MissionCollectionViewModelCollection> collections = std::make_shared<MissionCollectionViewModelCollection>();
  std::shared_ptr<VNT::Startup::TimestampTickerApplicationStateListener> ticker;
  UserMissionViewModelPtr shownMission;
  std::shared_ptr<Challenges> challenges = std::make_shared<Challenges>();
  std::shared_ptr<RewardProgress> rewardProgress = std::make_shared<RewardProgress>(12);
  std::shared_ptr<GameObject> window;
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
};

// A candidate's template made and destroyed, not shown.
template <std::shared_ptr<GameObject> (*Make)()>
void MakeTemplate(benchmark::State& state) {
  MissionsScene scene;
  VNT::Bench::MakeAndDestroyEachStep(state, scene.engine, [&] { return Make(); });
}
BENCHMARK_TEMPLATE(MakeTemplate, MakeMissionOverviewTemplate)->Name("MakeMissionOverview")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(MakeTemplate, MakeMissionCollectionOverviewTemplate)->Name("MakeMissionCollections")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(MakeTemplate, MakeChallengeOverviewTemplate)->Name("MakeChallengeOverview")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(MakeTemplate, VNT::SeasonReset::MakeSeasonResetTrackerRewardProgressTemplate)
    ->Name("MakeSeasonResetRewardProgress")
    ->Unit(benchmark::kMicrosecond);

void MissionOverviewPushPop(benchmark::State& state) {
  MissionsScene scene;
  VNT::Bench::AllocationTally tally;
  std::size_t shown = 0;
  bool loaded = true;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    std::shared_ptr<GameObject> object;
    auto* view = scene.Push(object);
    loaded = loaded && view && view->isInitialized();
    shown = MissionsScene::Rows(*object);
    scene.Pop(object);
  }
  if (!loaded || shown == 0) state.SkipWithError("the mission overview did not show its missions");
  state.counters["rows"] = static_cast<double>(shown);
  tally.Report(state, "allocs/cycle");
}
BENCHMARK(MissionOverviewPushPop)->Unit(benchmark::kMicrosecond);

// The season reset's reward progress pushed the same way until its strip shows the levels in view.
void RewardProgressPushPop(benchmark::State& state) {
  using namespace VNT::SeasonReset;
  MissionsScene scene;
  VNT::Bench::AllocationTally tally;
  std::size_t shown = 0;
  const auto cells = [](GameObject& object) {
    return object.GetComponentsInChildren<BaseSeasonResetTrackerRewardProgressCollectionViewCell>(false).size();
  };
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    const int loads = scene.rewardProgress->loads;
    auto object = MakeSeasonResetTrackerRewardProgressTemplate();
    object->SetActive(true);
    auto screen = object->GetComponent<SeasonResetTrackerRewardProgressViewController>();
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set(SeasonResetTrackerRewardProgressViewController::kKeyParameter, Orvex::Core::Value(std::string("TierPoints")));
    screen->SetContext(context);
    shown = VNT::Bench::PushUntilShownThenPop(
        scene.engine, *scene.stack, screen, [&] { return scene.rewardProgress->loads > loads; }, [&] { return cells(*object); });
  }
  if (scene.rewardProgress->loads == 0 || shown == 0) state.SkipWithError("the reward progress did not show its levels");
  state.counters["rows"] = static_cast<double>(shown);
  tally.Report(state, "allocs/cycle");
}
BENCHMARK(RewardProgressPushPop)->Unit(benchmark::kMicrosecond);

// The mission collections (the missions area's entry) pushed the same way with the real presenter
// until its cards show.
void MissionCollectionsPushPop(benchmark::State& state) {
  MissionsScene scene;
  VNT::Bench::AllocationTally tally;
  std::size_t shown = 0;
  const auto cards = [](GameObject& object) { return object.GetComponentsInChildren<UserMissionCollectionOverviewCell>(false).size(); };
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    auto object = MakeMissionCollectionOverviewTemplate();
    object->SetActive(true);
    auto screen = object->GetComponent<UserMissionCollectionOverviewViewController>();
    screen->SetContext(std::make_shared<Orvex::Core::Dictionary>());
    shown = VNT::Bench::PushUntilShownThenPop(scene.engine, *scene.stack, screen, [] { return true; }, [&] { return cards(*object); });
  }
  if (shown == 0) state.SkipWithError("the mission collections showed no card");
  state.counters["rows"] = static_cast<double>(shown);
  tally.Report(state, "allocs/cycle");
}
BENCHMARK(MissionCollectionsPushPop)->Unit(benchmark::kMicrosecond);

// The challenge overview pushed the same way until its sections show their challenges.
void ChallengeOverviewPushPop(benchmark::State& state) {
  MissionsScene scene;
  VNT::Bench::AllocationTally tally;
  std::size_t shown = 0;
  const auto rows = [](GameObject& object) { return object.GetComponentsInChildren<ChallengeOverviewChallengeView>(false).size(); };
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    const int loads = scene.challenges->loads;
    auto object = MakeChallengeOverviewTemplate();
    object->SetActive(true);
    auto screen = object->GetComponent<Orvex::Presentation::UIViewController>();
    shown = VNT::Bench::PushUntilShownThenPop(
        scene.engine, *scene.stack, screen, [&] { return scene.challenges->loads > loads; }, [&] { return rows(*object); });
  }
  if (scene.challenges->loads == 0 || shown == 0) state.SkipWithError("the challenge overview did not show its challenges");
  state.counters["rows"] = static_cast<double>(shown);
  tally.Report(state, "allocs/cycle");
}
BENCHMARK(ChallengeOverviewPushPop)->Unit(benchmark::kMicrosecond);

void ScrollFrame(benchmark::State& state) {
  MissionsScene scene(static_cast<int>(state.range(0)));
  std::shared_ptr<GameObject> object;
  auto* view = scene.Push(object);
  auto* list = view ? view->collectionView.get() : nullptr;
  auto* scroll = list ? list->scrollView.get() : nullptr;
  if (!scroll || !scroll->content) {
    state.SkipWithError("the mission overview has no scrolled list");
    return;
  }
  auto* content = scroll->content.get();
  const float viewport = Engine::RectTransform::GetOrAdd(*scroll->GetGameObject()).rect().height;
  const float length = std::max(0.0f, content->sizeDelta().y - viewport);
  VNT::Bench::AllocationTally tally;
  float offset = 0;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    // Down 150 units a frame; back to the top at the end, so every frame moves rows in and out.
    offset = offset + 150 > length ? 0 : offset + 150;
    content->SetAnchoredPosition({0, offset});
    scene.engine.RunFrames(1);
  }
  state.counters["rows"] = static_cast<double>(MissionsScene::Rows(*object));
  tally.Report(state, "allocs/frame");
  scene.Pop(object);
}
BENCHMARK(ScrollFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({
    {"ScrollFrame/10000", "ScrollFrame/100", 1.5},
    VNT::Bench::CounterGoal("MissionOverviewPushPop", "real time ms", 2.0),
    VNT::Bench::CounterGoal("MissionOverviewPushPop", "allocs/cycle", 2000),
    VNT::Bench::CounterGoal("ChallengeOverviewPushPop", "real time ms", 2.0),
    VNT::Bench::CounterGoal("ChallengeOverviewPushPop", "allocs/cycle", 2000),
})
