// The friends' list screens, made from their templates as vnt makes them, with the stand-in
// account's friends and requests (data/standin/accounts/friends.json) and the string tables a run
// loads, on a real navigation stack. Run: scripts/bench
//
//   FriendListPushPop     the friend list ("FriendList": the count header and a row per friend),
//                         pushed unanimated with its presenter answering at once with the stand-in's
//                         accounts as friends, the frames until rows are bound and stop growing
//                         ("rows": the cells bound), then popped and disposed
//   FriendRequestListPushPop  the requests ("FriendRequestList": received and sent sections, each
//                         row with its request buttons and countdown) the same way, with the
//                         stand-in's open requests
//   FriendTabPushPop      the friends screen ("FriendTab": the own id, the search, the tab bar and
//                         its pages made from their templates), pushed the same way until its
//                         Friends page shows its rows (the suggestions' presenter answers with
//                         none, the reward panel is hidden), then popped
//   InstantiateFriendList the making and destruction of the friend list alone
//   FriendListScroll/N    one frame of the friend list at N friends scrolled by two rows: the rows
//                         coming into view are bound, the others left alone
//   FriendListIdle        one frame of the friend list at rest with the stand-in's friends shown:
//                         what a frame costs when nothing changes
//   FriendTabIdle         the same on the friends screen showing its Friends page
// Goals: each push and pop ≤ 2 ms and ≤ 2,000 allocations ("allocs/cycle"); the scroll frame at
// 10,000 friends costs what it costs at 100 (≤ 1.5 ×).
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "bench/ScreenBenchSupport.h"
#include "engine/async/Task.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/friends/screens/presentation/FriendListViews.h"
#include "game/friends/screens/presentation/FriendRequestList.h"
#include "game/friends/screens/presentation/FriendScreenTemplates.h"
#include "game/friends/screens/presentation/FriendSuggestedList.h"
#include "game/friends/screens/presentation/FriendTab.h"

namespace {

using Engine::GameObject;
using Orvex::Presentation::UINavigationController;
using Orvex::Presentation::UIViewController;
using namespace VNT::Friends;
using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kMaxFriends = 100;

class NoTicker final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>) override {}
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>&) override {}
};

nlohmann::json StandinFile(const std::string& path) {
  std::ifstream in(std::string(VNT_STANDIN_DIR) + "/" + path);
  return nlohmann::json::parse(in);
}
nlohmann::json StandinFriends() { return StandinFile("accounts/friends.json"); }

// The stand-in's settings ("MaxFriends", "MaxFriendRequests" among them), which the request
// buttons read as they wake.
std::shared_ptr<Orvex::Content::SettingViewModelCollection> StandinSettings() {
  auto settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  for (const auto& entry : StandinFile("get/api/v1/configuration/settings.json")) {
    if (!entry.contains("value") || !entry.at("value").is_number_integer()) continue;
    auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
    setting->name = entry.at("name").get<std::string>();
    setting->value = entry.at("value").get<std::int64_t>();
    settings->Add(setting->name, setting);
  }
  return settings;
}

struct Account {
  std::string username;
  std::shared_ptr<VNT::Account::UserViewModel> user;
  std::shared_ptr<VNT::Account::FranchiseViewModel> franchise;
};

// The stand-in's accounts with ids in its order, as its answers give them.
std::vector<Account> StandinAccounts(const nlohmann::json& data) {
  std::vector<Account> accounts;
  std::int64_t id = 1;
  for (const auto& entry : data.at("accounts")) {
    Account account;
    account.username = entry.at("username").get<std::string>();
    account.user = std::make_shared<VNT::Account::UserViewModel>();
    account.user->id = id;
    const auto& user = entry.at("user");
    account.user->name = user.at("name").get<std::string>();
    account.user->createdTimestamp = user.value("createdTimestamp", std::int64_t{0});
    account.user->lastLoginTimestamp = user.value("lastLoginTimestamp", std::int64_t{0});
    account.user->collectionPoints = user.value("collectionPoints", std::int64_t{0});
    account.user->logoId = user.value("logoId", std::int64_t{0});
    account.franchise = std::make_shared<VNT::Account::FranchiseViewModel>();
    account.franchise->id = 1000 + id;
    account.franchise->userId = id;
    const auto& franchise = entry.at("franchise");
    account.franchise->name = franchise.at("name").get<std::string>();
    account.franchise->tierPoints = franchise.value("tierPoints", 0);
    account.franchise->highestTierPoints = franchise.value("highestTierPoints", 0);
    accounts.push_back(std::move(account));
    ++id;
  }
  return accounts;
}

// `count` friends from the stand-in's accounts, repeated with new ids past its end.
FriendViewModelList Friends(const std::vector<Account>& accounts, int count) {
  FriendViewModelList rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto& account = accounts[static_cast<std::size_t>(i) % accounts.size()];
    auto row = std::make_shared<FriendViewModel>();
    row->id = 1 + i;
    row->user = account.user;
    row->franchise = account.franchise;
    rows.push_back(std::move(row));
  }
  return rows;
}

// The stand-in's open requests (an expiry in the past is not open) in its two sections.
IFriendRequestListView::Sections Requests(const nlohmann::json& data, const std::vector<Account>& accounts) {
  const auto find = [&](const std::string& name) -> const Account* {
    for (const auto& account : accounts)
      if (account.username == name) return &account;
    return nullptr;
  };
  IFriendRequestListView::Sections sections;
  std::int64_t id = 1;
  for (const auto& entry : data.at("requests")) {
    const auto expiresIn = entry.value("expiresIn", std::int64_t{0});
    if (expiresIn < 0) continue;
    const bool received = entry.at("to").get<std::string>() == "ready-player";
    const Account* other = find(entry.at(received ? "from" : "to").get<std::string>());
    if (!other) continue;
    auto row = std::make_shared<FriendRequestViewModel>();
    row->id = id++;
    row->expirationTimestamp = kNow + expiresIn;
    row->user = other->user;
    row->franchise = other->franchise;
    sections[received ? IFriendRequestListView::Section::Received : IFriendRequestListView::Section::Sent].push_back(std::move(row));
  }
  return sections;
}

// Delivers the rows it holds as soon as the screen asks, as a presenter with a warm cache does.
class FriendsPresenter final : public IFriendListPresenter {
 public:
  void Bind(std::shared_ptr<IFriendListView> view) override { _view = view; }
  void Unbind() override { _view.reset(); }
  Engine::Task<void> LoadDataAsync() override {
    if (auto view = _view.lock()) {
      view->DidLoadFriendData(static_cast<std::int32_t>(rows.size()), 0);
      view->DidLoadData(rows, kMaxFriends);
    }
    return Engine::CompletedTask();
  }
  void OpenFranchiseCompare(std::int64_t) override {}
  FriendViewModelList rows;

 private:
  std::weak_ptr<IFriendListView> _view;
};

class RequestsPresenter final : public IFriendRequestListPresenter {
 public:
  void Bind(std::shared_ptr<IFriendRequestListView> view) override { _view = view; }
  void Unbind() override { _view.reset(); }
  Engine::Task<void> LoadDataAsync() override {
    if (auto view = _view.lock()) {
      view->DidLoadFriendData(0, static_cast<std::int32_t>(sections[IFriendRequestListView::Section::Sent].size()));
      view->DidLoadData(sections, kMaxFriends);
    }
    return Engine::CompletedTask();
  }
  Engine::Task<void> CancelRequestAsync(std::int64_t) override { return Engine::CompletedTask(); }
  Engine::Task<void> AcceptRequestAsync(std::int64_t) override { return Engine::CompletedTask(); }
  Engine::Task<void> RejectRequestAsync(std::int64_t) override { return Engine::CompletedTask(); }
  void OpenFranchiseCompare(std::int64_t) override {}
  IFriendRequestListView::Sections sections;

 private:
  std::weak_ptr<IFriendRequestListView> _view;
};

class SuggestionsPresenter final : public IFriendSuggestedListPresenter {
 public:
  void Bind(std::shared_ptr<IFriendSuggestedListView> view) override { _view = view; }
  void Unbind() override { _view.reset(); }
  Engine::Task<void> LoadDataAsync() override {
    if (auto view = _view.lock()) view->DidLoadData(FriendSuggestionSections());
    return Engine::CompletedTask();
  }
  Engine::Task<void> AddFriendAsync(std::int64_t) override { return Engine::CompletedTask(); }
  void OpenFranchiseCompare(std::int64_t) override {}

 private:
  std::weak_ptr<IFriendSuggestedListView> _view;
};

class TabPresenter final : public IFriendTabPresenter {
 public:
  void Bind(std::shared_ptr<IFriendTabView> view) override { _view = view; }
  void Unbind() override { _view.reset(); }
  Engine::Task<void> LoadDataAsync() override {
    if (auto view = _view.lock()) view->DidLoadData(kOwnUserId, false, nullptr);
    return Engine::CompletedTask();
  }
  Engine::Task<void> FindUserAsync(std::int64_t) override { return Engine::CompletedTask(); }
  void DidTapCopyUserId() override {}
  static constexpr std::int64_t kOwnUserId = 4'242'424'242;

 private:
  std::weak_ptr<IFriendTabView> _view;
};

// The rows bound to a cell (the pools' spare copies are active too, with no index path; a cell
// given back keeps its last one): none means the screen never showed its data, and the figures
// would measure nothing.
template <class TCell>
std::size_t ShownRows(const GameObject& screen) {
  using Row = std::tuple<std::int32_t, std::int32_t, int>;
  // Kept between calls so that counting allocates nothing in the measured cycles.
  static std::vector<Row> rows;
  rows.clear();
  const_cast<GameObject&>(screen).VisitDepthFirst(false, [](GameObject& object) {
    if (auto cell = object.GetComponent<TCell>()) {
      const auto& path = cell->IndexPath;
      if (!(path == Orvex::CollectionView::IndexPath::empty)) rows.emplace_back(path.section, path.row, static_cast<int>(path.type));
    }
    return false;
  });
  std::sort(rows.begin(), rows.end());
  return static_cast<std::size_t>(std::unique(rows.begin(), rows.end()) - rows.begin());
}

struct FriendsScene {
  explicit FriendsScene(int friends) {
    Engine::Screen::SetSize(1080, 2400);
    Engine::Culture::SetCurrent(Engine::Culture("en-US"));
    // The string tables a run loads at start: the screens' texts are found, as in vnt.
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    const auto data = StandinFriends();
    const auto accounts = StandinAccounts(data);
    friendsPresenter->rows = Friends(accounts, friends);
    requestsPresenter->sections = Requests(data, accounts);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(std::make_shared<NoTicker>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(StandinSettings());
    container.RegisterSingleton<IFriendListPresenter>(friendsPresenter);
    container.RegisterSingleton<IFriendRequestListPresenter>(requestsPresenter);
    container.RegisterSingleton<IFriendSuggestedListPresenter>(std::make_shared<SuggestionsPresenter>());
    container.RegisterSingleton<IFriendTabPresenter>(std::make_shared<TabPresenter>());
    // The friends screen makes its pages from the registered templates.
    RegisterFriendScreenTemplates();

    window = GameObject::Create("Window");
    Engine::RectTransform::GetOrAdd(*window);
    window->AddComponent<Engine::Canvas>();
    auto object = GameObject::Create("Navigation", window.get());
    object->SetActive(false);
    auto& rect = Engine::RectTransform::GetOrAdd(*object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    auto viewObject = GameObject::Create("View", object.get());
    auto& viewRect = Engine::RectTransform::GetOrAdd(*viewObject);
    viewRect.SetAnchorMin({0, 0});
    viewRect.SetAnchorMax({1, 1});
    stack = object->AddComponent<UINavigationController>();
    stack->SetTemplate(viewRect.SharedAs<Engine::RectTransform>(), nullptr, {}, false);
    object->SetActive(true);
    engine.RunFrames(1);
  }
  ~FriendsScene() {
    Engine::DestroyImmediate(window.get());
    Engine::AssetRegistry::Clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
    Engine::Screen::Reset();
  }

  template <class F>
  void Run(F start) {
    bool done = false;
    start([&done] { done = true; });
    engine.RunUntil([&] { return done; }, 20);
  }

  // The screen made by `make` on the stack, until the rows in view stop growing (the list lays
  // its rows out at the end of the frame of its data and makes its cells a few a frame).
  template <class TController, class TCell, class F>
  std::shared_ptr<TController> Push(F make) {
    auto object = make();
    auto screen = object->template GetComponent<TController>();
    Run([&](auto done) { stack->Add(screen, false, Mode::FullScreen, done); });
    // The pools fill a few cells a frame before the first layout: until rows show and stop growing.
    std::size_t before = 0;
    for (int frame = 0; frame < 60; ++frame) {
      engine.RunFrames(1);
      const std::size_t now = ShownRows<TCell>(*object);
      if (now > 0 && now == before) break;
      before = now;
    }
    return screen;
  }
  void Pop(const std::shared_ptr<UIViewController>& screen) {
    Run([&](auto done) { stack->Remove(screen, false, done); });
    engine.RunFrames(1);  // the removed screen goes
  }

  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<FriendsPresenter> friendsPresenter = std::make_shared<FriendsPresenter>();
  std::shared_ptr<RequestsPresenter> requestsPresenter = std::make_shared<RequestsPresenter>();
  std::shared_ptr<GameObject> window;
  std::shared_ptr<UINavigationController> stack;
};

template <class TController, class TCell, class F>
void PushPop(benchmark::State& state, F make) {
  FriendsScene scene(static_cast<int>(StandinAccounts(StandinFriends()).size()));
  // The first cycle's one-time work (type registrations, caches) out of the count.
  auto first = scene.Push<TController, TCell>(make);
  const std::size_t shown = ShownRows<TCell>(*first->GetGameObject());
  scene.Pop(first);
  if (shown == 0) {
    state.SkipWithError("the screen showed no rows");
    return;
  }
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    scene.Pop(scene.Push<TController, TCell>(make));
  }
  state.counters["rows"] = static_cast<double>(shown);
  tally.Report(state, "allocs/cycle");
}

void FriendListPushPop(benchmark::State& state) {
  PushPop<FriendListViewController, FriendListCollectionViewCell>(state, [] { return MakeFriendListTemplate(); });
}
BENCHMARK(FriendListPushPop)->Unit(benchmark::kMicrosecond);

void FriendRequestListPushPop(benchmark::State& state) {
  PushPop<FriendRequestListViewController, BaseFriendRequestCollectionViewCell>(state, [] { return MakeFriendRequestListTemplate(); });
}
BENCHMARK(FriendRequestListPushPop)->Unit(benchmark::kMicrosecond);

void FriendTabPushPop(benchmark::State& state) {
  PushPop<FriendTabViewController, FriendListCollectionViewCell>(state, [] { return MakeFriendTabTemplate(); });
}
BENCHMARK(FriendTabPushPop)->Unit(benchmark::kMicrosecond);

void InstantiateFriendList(benchmark::State& state) {
  FriendsScene scene(1);
  VNT::Bench::MakeAndDestroyEachStep(state, scene.engine, [&] { return MakeFriendListTemplate(); });
}
BENCHMARK(InstantiateFriendList)->Unit(benchmark::kMicrosecond);

void FriendListScroll(benchmark::State& state) {
  FriendsScene scene(static_cast<int>(state.range(0)));
  auto screen = scene.Push<FriendListViewController, FriendListCollectionViewCell>([] { return MakeFriendListTemplate(); });
  auto* view = dynamic_cast<FriendListView*>(screen->baseView().get());
  auto* list = view ? view->collectionView.get() : nullptr;
  auto* scroll = list ? list->scrollView.get() : nullptr;
  auto* content = scroll ? scroll->content.get() : nullptr;
  if (!content || ShownRows<FriendListCollectionViewCell>(*screen->GetGameObject()) == 0) {
    state.SkipWithError("the friend list showed no rows");
    return;
  }
  state.counters["rows shown"] = static_cast<double>(ShownRows<FriendListCollectionViewCell>(*screen->GetGameObject()));
  VNT::Bench::ScrollTwoRowsAFrameDownAndBack(state, scene.engine, *content, 96.0f);
  scene.Pop(screen);
}
BENCHMARK(FriendListScroll)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

template <class TController, class F>
void IdleFrames(benchmark::State& state, F make) {
  FriendsScene scene(static_cast<int>(StandinAccounts(StandinFriends()).size()));
  auto screen = scene.Push<TController, FriendListCollectionViewCell>(make);
  if (ShownRows<FriendListCollectionViewCell>(*screen->GetGameObject()) == 0) {
    state.SkipWithError("the friend list showed no rows");
    return;
  }
  // Past the frames that settle what the first layout started.
  scene.engine.RunFrames(10);
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep counted(tally);
    scene.engine.RunFrames(1);
  }
  tally.Report(state, "allocs/frame");
  scene.Pop(screen);
}

void FriendListIdle(benchmark::State& state) {
  IdleFrames<FriendListViewController>(state, [] { return MakeFriendListTemplate(); });
}
BENCHMARK(FriendListIdle)->Unit(benchmark::kMicrosecond);

void FriendTabIdle(benchmark::State& state) {
  IdleFrames<FriendTabViewController>(state, [] { return MakeFriendTabTemplate(); });
}
BENCHMARK(FriendTabIdle)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({
    {"FriendListPushPop", "InstantiateFriendList"},
    {"FriendListScroll/10000", "FriendListScroll/100", 1.5},
    VNT::Bench::CounterGoal("FriendListPushPop", "real time ms", 2.0),
    VNT::Bench::CounterGoal("FriendListPushPop", "allocs/cycle", 2000),
    VNT::Bench::CounterGoal("FriendRequestListPushPop", "real time ms", 2.0),
    VNT::Bench::CounterGoal("FriendRequestListPushPop", "allocs/cycle", 2000),
    VNT::Bench::CounterGoal("FriendTabPushPop", "real time ms", 2.0),
    VNT::Bench::CounterGoal("FriendTabPushPop", "allocs/cycle", 2000),
})
