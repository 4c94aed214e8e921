// A pack of 10 items opened in the pack experience at the loopback stand-in, from LoadDataAsync to
// the end of the reveal's first frame, beside the server round trip of the same open plus
// instantiating the walk-out template it reveals on. Run: scripts/bench
//
// The ready player signed in with the content, economy, players, consumables and coin-stack
// registrators as the application runs them, the content cards mapped as the preload maps them, and
// the grant steps of players, tickets and coin stacks in the grant table. Pack 9800 grants eight
// player cards, a ticket and a coin stack (the stand-in answers its open with fresh owned ids every
// time). The reveal screen is built as its template would be (the vnt road's walk-out definition:
// a template per threshold setting, each card with its content card and texts, a 2 s background
// timeline); two cards rated 85 or more make it the double walk-out.
//   Open       untimed: the owned-card list put back as it was, the pack owned again in the client's
//              list, the reveal screen made and bound. Timed: the experience presenter's
//              LoadDataAsync (the open at the stand-in, the grant steps, the owned cards loaded and
//              mapped, the drawn players handed to the reveal, the walk-out instantiated and played)
//              and then one engine frame.
//   Baseline   the same PUT through the bare owned-pack source (request, answer, decode), then
//              Engine::Instantiate of the double walk-out template into the reveal's container.
// Both wait for the answer the same way: a frame, then the main queue's wake-up (a post from the
// transport) or 2 ms. Open runs the baseline right after itself each iteration and reports the
// median of the ratios ("ratio (alternating)"). Goal: Open ≤ 2 × Baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/async/MainThreadWait.h"
#include "engine/base/Console.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/ScriptableActionBuilders.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/coinstacks/CoinStackActions.h"
#include "framework/content/coinstacks/OrvexCoinStacksDependencyRegistrator.h"
#include "framework/content/consumables/OrvexConsumablesRegistrators.h"
#include "framework/content/core/OrvexContentCoreDependencyRegistrator.h"
#include "framework/content/entities/OrvexEntitiesDependencyRegistrator.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/content/packs/OrvexPacksDependencyRegistrator.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/packs/PackDataSources.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"
#include "framework/content/segmentation/OrvexSegmentationDependencyRegistrator.h"
#include "framework/content/settings/OrvexSettingsDependencyRegistrator.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/bootstrap/OrvexEconomyRegistrators.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/components/UITextView.h"
#include "game/content/VNTContentRegistrators.h"
#include "game/packs/experience/bootstrap/VNTPackExperiencePresentationDependencyRegistrator.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"
#include "game/packs/experience/presentation/PackExperienceReveal.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/shop/EntityPresentation.h"
#include "game/shop/GrantedEntitySteps.h"
#include "game/shop/VNTShopRegistrators.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "tools/standin/StandInServer.h"

namespace {

using namespace VNT;
using namespace VNT::Packs;
using Clock = std::chrono::steady_clock;
using Orvex::Core::DependencyContainer;

constexpr double kFrame = 1.0 / 60.0;
constexpr std::int64_t kOwnedPack = 9800;
constexpr std::int64_t kContentPack = 710;
constexpr const char* kOpenPath = "api/v2/user/packs/9800/open";
constexpr const char* kDefinitionKey = "Bench.PackExperienceWalkOutDefinition";

// Eight cards of the data set (two rated 88 and 91, the rest 79-87), a ticket and a coin stack.
constexpr std::int64_t kCards[] = {3061, 3054, 3062, 3063, 3055, 3006, 3012, 3018};

template <class T>
std::shared_ptr<T> Get() {
  return DependencyContainer::Instance().Resolve<T>();
}

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// The experience's own screen as its presenter sees it.
class States final : public IPackExperienceView {
 public:
  std::vector<PackExperienceState> states;
  void DidChangeState(PackExperienceState state) override { states.push_back(state); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// A routing request (the presenter's Close) means the run went wrong.
class Closes final : public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  int count = 0;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage&) override { ++count; }
};

// A walk-out template of `cards` cards: each card an owned card over its content card with name,
// rating and three position-rating texts, a boarding card and a canvas group; a 2 s background.
template <class TWalkOut>
std::shared_ptr<Engine::GameObject> WalkOutTemplate(Engine::GameObject* templates, const char* name, int cards) {
  auto root = Ui(name, templates);
  auto walkOut = root->AddComponent<TWalkOut>();
  auto card = [](Engine::GameObject* parent, const std::string& cardName) {
    auto object = Ui(cardName, parent);
    auto owned = object->AddComponent<Players::UserPlayerBindableView>();
    auto content = Ui("Content", object.get());
    owned->_playerBindableView = content->AddComponent<Players::PlayerBindableView>().get();
    for (const char* text : {"Name", "Rating", "RatingOne", "RatingTwo", "RatingThree"}) Ui(text, content.get())->AddComponent<Orvex::UI::UITextView>();
    return std::make_pair(object, owned);
  };
  for (int i = 0; i < cards; ++i) {
    auto [object, owned] = card(root.get(), "Card" + std::to_string(i));
    walkOut->_userPlayerBindableViews.push_back(owned.get());
    walkOut->_playerCardCanvasGroups.push_back(object->template AddComponent<Engine::CanvasGroup>().get());
    walkOut->_boardingUserPlayerBindableView.push_back(card(root.get(), "Boarding" + std::to_string(i)).second.get());
  }
  auto director = Ui("Background", root.get())->template AddComponent<Engine::PlayableDirector>();
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  timeline->CreateTrack("Background")->CreateClip(nullptr, 0, 2);
  director->SetPlayableAsset(timeline);
  walkOut->_backgroundTimelineDirector = director.get();
  return root;
}

struct Rig {
  // `extraOwned` more owned cards in the client's list beside the account's own (copies of them
  // under new ids, in the collection), for a larger collection.
  explicit Rig(std::int64_t extraOwned = 0) {
    Engine::Application::SetPlaying(true);
    server.AddAccount("ready-player", "pw");
    server.Start();
    server.SetInventory("ready-player", R"({"nextId": 900, "packs": []})");
    // Every open of 9800 grants the same ten entities under fresh owned ids.
    server.Route("PUT", kOpenPath, [this](const Tools::RecordedRequest&) {
      std::string body = "[";
      auto reference = [&](std::int64_t entityId, const char* name, int typeId) {
        if (body.size() > 1) body += ",";
        body += R"({"id":)" + std::to_string(nextGrant.fetch_add(1)) + R"(,"entity":{"id":)" + std::to_string(entityId) +
                R"(,"name":")" + name + R"(","typeId":)" + std::to_string(typeId) + R"(},"behaviour":null})";
      };
      for (const std::int64_t card : kCards) reference(card, ("Player" + std::to_string(card)).c_str(), 3);
      reference(11, "FixtureTicket", 15);
      reference(5, "CoinStackLarge", 2);
      return Tools::ScriptedAnswer{.body = body + "]"};
    });
    client = Orvex::Core::ApiClient::Create("vnt-test", "test-secret", server.BaseUrl(), 1,
                                            std::make_shared<Orvex::Core::TokenDataSource>(std::make_shared<Orvex::Core::PlayerPrefWrapper>()),
                                            std::make_shared<Orvex::Core::ApiRequestFactory>(), std::make_shared<Orvex::Core::MessageBus>(), "u");
    auto token = client->AuthenticateAsync("ready-player", "pw");
    Pump([&] { return token.IsCompleted(); });
    if (!token.IsCompletedSuccessfully() || !token.Result().has_value()) throw std::runtime_error("the sign-in at the stand-in failed");

    auto& container = DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::Singleton<Orvex::Core::ServerDateTime>::Instance());
    Orvex::Content::OrvexSegmentationDependencyRegistrator().Register(container);
    Orvex::Content::OrvexSettingsDependencyRegistrator().Register(container);
    Orvex::Content::OrvexContentCoreDependencyRegistrator().Register(container);
    Orvex::Content::OrvexEntitiesDependencyRegistrator().Register(container);
    Orvex::Content::OrvexEntitiesPresentationDependencyRegistrator().Register(container);
    Shop::VNTEntitiesPresentationDependencyRegistrator().Register(container);
    Orvex::Content::OrvexPacksDependencyRegistrator().Register(container);
    Orvex::Content::OrvexConsumablesDependencyRegistrator().Register(container);
    Orvex::Content::OrvexCoinStacksDependencyRegistrator().Register(container);
    Orvex::Content::VNTContentDependencyRegistrator().Register(container);
    Orvex::Economy::OrvexEconomyDependencyRegistrator().Register(container);
    Players::VNTPlayersDependencyRegistrator().Register(container);
    Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
    Players::PlayersModule().RegisterPresentation(container);
    Shop::VNTConsumablesDependencyRegistrator().Register(container);
    Shop::VNTCoinStacksDependencyRegistrator().Register(container);
    VNTPackExperiencePresentationDependencyRegistrator().Register(container);
    Orvex::Economy::OrvexEconomyScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Players::VNTPlayersScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Get<Orvex::Content::UserEntityReferenceAssignTable>()
        ->AddAction(3, Get<Players::IPlayerAssignFromUserEntityReferenceAction>())
        .AddAction(15, Get<Shop::IConsumableAssignFromUserEntityReferenceAction>())
        .AddAction(2, Get<Shop::ICoinStackAssignFromUserEntityReferenceAction>());
    // The walk-out thresholds the reveal reads.
    auto settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
    for (const auto& [name, value] : {std::pair<const char*, std::int64_t>{"PackWalkOutDoubleMaxRating", 85},
                                      {"PackWalkOutNormalRating", 70}, {"PackWalkOutEnhancedRating", 80}, {"PackWalkOutMaxRating", 88}}) {
      auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
      setting->name = name;
      setting->value = value;
      settings->Add(name, setting);
    }
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);

    // The content cards mapped and the owned cards and packs cached, as the preloads leave them.
    auto cards = Orvex::Actions::Constructor::Invoke<Players::PlayerViewModelCollectionMapAction>(container)->HandleAsync();
    Pump([&] { return cards.IsCompleted(); });
    auto owned = Get<Players::IUserPlayerGetAllAction>()->ProcessAsync();
    Pump([&] { return owned.IsCompleted(); });
    auto packs = Get<Orvex::Content::IUserPackGetAllAction>()->ProcessAsync();
    Pump([&] { return packs.IsCompleted(); });
    if (!cards.IsCompletedSuccessfully() || !owned.IsCompletedSuccessfully() || !packs.IsCompletedSuccessfully() || owned.Result().empty())
      throw std::runtime_error("the preloads at the stand-in failed");
    ownedCards = *cache->Get<Players::SharedUserPlayerList>(Players::UserPlayerCachedDataSource::GetCacheKey());
    const std::size_t own = ownedCards.size();
    for (std::int64_t i = 0; i < extraOwned; ++i) {
      auto copy = std::make_shared<Players::UserPlayer>(*ownedCards[static_cast<std::size_t>(i) % own]);
      copy->id = 50'000'000 + i;
      copy->location = Players::UserPlayer::Location::Collection;
      ownedCards.push_back(copy);
    }
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = owned.Result().front()->franchiseId;
    franchise->SetCurrent(current);

    templates = Ui("WalkOutTemplates", nullptr);
    templates->SetActive(false);
    auto threshold = [](const char* name) {
      Orvex::Content::SettingIdentifier identifier;
      identifier.identifier = name;
      return identifier;
    };
    auto* parent = templates.get();
    definition->_data = {{threshold("PackWalkOutNormalRating"), WalkOutTemplate<PackExperienceWalkOutNormalView>(parent, "PackWalkOutNormal", 1)},
                         {threshold("PackWalkOutEnhancedRating"), WalkOutTemplate<PackExperienceWalkOutEnhancedView>(parent, "PackWalkOutEnhanced", 1)},
                         {threshold("PackWalkOutMaxRating"), WalkOutTemplate<PackExperienceWalkOutMaxView>(parent, "PackWalkOutMax", 1)}};
    definition->_doubleMaxRatingThreshold = threshold("PackWalkOutDoubleMaxRating");
    definition->_doubleWalkOutViewTemplate = WalkOutTemplate<PackExperienceWalkOutDoubleMaxView>(parent, "PackWalkOutDoubleMax", 2);
    definition->_noneWalkOutViewTemplate = WalkOutTemplate<PackExperienceWalkOutNoneView>(parent, "PackWalkOutNone", 1);
    Engine::AssetRegistry::Register<PackExperienceWalkOutDefinition>(kDefinitionKey, [this] { return definition; });
    bareSource = std::make_shared<Orvex::Content::UserPackDataSource>(client);
    backdrop = Ui("Backdrop", nullptr);
    bus->Subscribe(closes);
  }
  ~Rig() {
    bus->Unsubscribe(closes.get());
    Engine::DestroyImmediate(backdrop.get());
    Engine::DestroyImmediate(templates.get());
    Engine::ContentDelivery::ResetAssets();
    DependencyContainer::Instance().ClearAll();
  }

  // A frame, then the main queue's wake-up or 2 ms, until `done`.
  void Pump(const std::function<bool()>& done) {
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (Clock::now() > until) throw std::runtime_error("a step at the stand-in never completed");
      engine.runtime().Step(kFrame);
      if (done()) break;
      Engine::MainThread::WaitForWork(Clock::now() + std::chrono::milliseconds(2));
    }
  }

  // Untimed: the owned cards as before the last open, the pack owned again, a fresh reveal screen
  // and experience presenter.
  void Arrange() {
    cache->Update(Players::UserPlayerCachedDataSource::GetCacheKey(), std::make_shared<Players::UserPlayerList>(ownedCards));
    auto pack = std::make_shared<Orvex::Content::UserPack>();
    pack->id = kOwnedPack;
    pack->baseId = kContentPack;
    pack->type = Orvex::Content::Pack::Type::Default;
    auto added = Get<Orvex::Content::IUserPackAddAction>()->ProcessAsync(pack);
    Pump([&] { return added.IsCompleted(); });
    screen = Ui("PackExperienceReveal", nullptr);
    screen->SetActive(false);
    reveal = screen->AddComponent<PackExperienceRevealView>();
    reveal->_backgroundContainerRectTransform = &Engine::RectTransform::GetOrAdd(*Ui("Background", screen.get()));
    reveal->_packExperienceWalkoutDefinitionAssetReference = PackExperienceWalkoutDefinitionAssetReference(kDefinitionKey);
    auto controller = screen->AddComponent<PackExperienceRevealViewController>();
    controller->view = reveal;
    screen->SetActive(true);
    engine.runtime().Step(kFrame);
    experience = Get<IPackExperiencePresenter>();
    states = std::make_shared<States>();
    experience->Bind(states);
    server.ClearRecord();
  }
  void Dispose() {
    experience->Unbind();
    experience = nullptr;
    Engine::DestroyImmediate(screen.get());
    screen = nullptr;
    reveal = nullptr;
    engine.runtime().Step(kFrame);
  }

  // Timed: the open to the end of the reveal's first frame.
  void Open() {
    auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
    reference->id = kOwnedPack;
    reference->entity = std::make_shared<Orvex::Content::EntityReference>();
    reference->entity->id = kContentPack;
    reference->entity->typeId = 1;
    auto load = experience->LoadDataAsync(reference);
    Pump([&] { return load.IsCompleted() || reveal->walkOutView() != nullptr; });
    engine.runtime().Step(kFrame);
    if (!reveal->walkOutView() || closes->count != 0 || states->states.empty() || states->states.front() != PackExperienceState::RevealStarted)
      throw std::runtime_error("the pack did not walk out");
  }

  // Timed: the bare open's round trip and the double walk-out template instantiated.
  std::shared_ptr<Engine::GameObject> RoundTripAndInstantiate() {
    auto opened = bareSource->OpenPackAsync(kOwnedPack);
    Pump([&] { return opened.IsCompleted(); });
    if (!opened.IsCompletedSuccessfully() || !opened.Result() || opened.Result()->size() != 10)
      throw std::runtime_error("the bare open did not answer ten items");
    return Engine::Instantiate(*definition->_doubleWalkOutViewTemplate, backdrop.get());
  }

  Engine::Testing::EngineHarness engine;
  Engine::ConsoleCapture quiet;
  Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::atomic<std::int64_t> nextGrant{100'000};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Closes> closes = std::make_shared<Closes>();
  Players::UserPlayerList ownedCards;
  std::shared_ptr<Engine::GameObject> templates;
  std::shared_ptr<PackExperienceWalkOutDefinition> definition = std::make_shared<PackExperienceWalkOutDefinition>();
  std::shared_ptr<Orvex::Content::UserPackDataSource> bareSource;
  std::shared_ptr<Engine::GameObject> backdrop;
  std::shared_ptr<Engine::GameObject> screen;
  std::shared_ptr<PackExperienceRevealView> reveal;
  std::shared_ptr<IPackExperiencePresenter> experience;
  std::shared_ptr<States> states;
};

void Open(benchmark::State& state) {
  Rig rig(state.range(0));
  // Two untimed opens first: the content lists the grant steps read, and the balances, get cached.
  for (int i = 0; i < 2; ++i) {
    rig.Arrange();
    rig.Open();
    rig.Dispose();
  }
  std::vector<double> ratios, opens, baselines;
  std::size_t requests = 0;
  std::string walkOut;
  for (auto _ : state) {
    state.PauseTiming();
    rig.Arrange();
    state.ResumeTiming();
    const auto start = Clock::now();
    rig.Open();
    const auto opened = Clock::now();
    state.PauseTiming();
    requests += rig.server.Requests().size();
    walkOut = rig.reveal->walkOutView()->GetGameObject()->Name();
    rig.Dispose();
    const auto baselineStart = Clock::now();
    auto instance = rig.RoundTripAndInstantiate();
    const auto baselineEnd = Clock::now();
    Engine::DestroyImmediate(instance.get());
    rig.engine.runtime().Step(kFrame);
    opens.push_back(Seconds(start, opened));
    baselines.push_back(Seconds(baselineStart, baselineEnd));
    ratios.push_back(opens.back() / baselines.back());
    state.ResumeTiming();
  }
  state.counters["open us (median)"] = 1e6 * Median(opens);
  state.counters["baseline us (median)"] = 1e6 * Median(baselines);
  state.counters["ratio (alternating)"] = Median(ratios);
  state.counters["requests/open"] = state.iterations() ? static_cast<double>(requests) / static_cast<double>(state.iterations()) : 0;
  state.counters["owned cards"] = static_cast<double>(rig.ownedCards.size());
  state.SetLabel(walkOut);
}

void Baseline(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) {
    auto instance = rig.RoundTripAndInstantiate();
    state.PauseTiming();
    Engine::DestroyImmediate(instance.get());
    rig.engine.runtime().Step(kFrame);
    state.ResumeTiming();
  }
}

// The two halves of the baseline alone.
void RoundTrip(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) {
    auto opened = rig.bareSource->OpenPackAsync(kOwnedPack);
    rig.Pump([&] { return opened.IsCompleted(); });
  }
}

void Instantiate(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) {
    auto instance = Engine::Instantiate(*rig.definition->_doubleWalkOutViewTemplate, rig.backdrop.get());
    state.PauseTiming();
    Engine::DestroyImmediate(instance.get());
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(Open)->Arg(0)->Arg(5'000)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(Baseline)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(RoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(Instantiate)->Unit(benchmark::kMicrosecond);

VNT_BENCH_RATIOS({{"Open/0/iterations:200", "Baseline/iterations:200"}, {"Open/5000/iterations:200", "Baseline/iterations:200"}})
