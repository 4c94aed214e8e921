// The reward router on a real scene and bus, over a router that records every route and keeps its
// "onComplete" for the test to call, owned packs from a recording action and real pack and mission
// collection view models.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/RouteAvailability.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/missions/presentation/MissionViewModelCollections.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"
#include "game/packs/presentation/DraftPicks.h"
#include "game/packs/presentation/PackOpenSelect.h"
#include "game/packs/presentation/PlayerReveal.h"
#include "game/progression/rewards/RewardMessages.h"
#include "game/progression/rewards/router/RewardRouter.h"
#include "game/shop/presentation/BalanceAnimateMessage.h"
#include "game/shop/presentation/EntityReferenceClaim.h"

namespace VNT::Progression {
namespace {

using Orvex::Content::UserEntityReference;
using Orvex::Content::UserEntityReferencePtr;
using Orvex::Content::VNTEntityType;
using Strings = std::vector<std::string>;
using OnComplete = std::shared_ptr<std::function<void()>>;

// `id` is the user's own copy and `contentId` what it is a copy of. Keeping them different shows
// which one the router used: Ref(2, 500, Pack) must open with itemId 500 and productId 2.
UserEntityReferencePtr Ref(std::int64_t id, std::int64_t contentId, VNTEntityType type) {
  auto reference = std::make_shared<UserEntityReference>();
  reference->id = id;
  reference->entity = std::make_shared<Orvex::Content::EntityReference>();
  reference->entity->id = contentId;
  reference->entity->typeId = static_cast<std::int32_t>(type);
  return reference;
}

std::string Ids(const std::vector<UserEntityReferencePtr>& references) {
  std::string text;
  for (const auto& reference : references) text += (text.empty() ? "" : ",") + std::to_string(reference->entity->id);
  return text;
}

// "IPackOpenSelectView forced packs=2,4", "IPackOpenView itemId=7 productId=70", ...
class Routes final : public Orvex::Presentation::IRouter, public Orvex::Presentation::IRouteAvailability {
 public:
  explicit Routes(Strings& log) : _log(log) {}
  // One entry for each route opened by view type, null when it had no callback. The functions are
  // held by shared pointer because a callback can open the next screen, which grows this vector
  // while that callback is still running.
  std::vector<OnComplete> completions;
  // The view types (short names) this router has no definition for.
  std::set<std::string> unroutable;

  bool HasRouteToViewType(Engine::TypeId type) const override { return !unroutable.contains(type->ShortName()); }

  // Calls the "onComplete" of the route at `index` (in the order routes were opened).
  void Complete(std::size_t index) {
    // Stops a bad index before it is used. With no route recorded, CompleteLatest passes 0 - 1,
    // which wraps to the largest size_t and fails here.
    ASSERT_LT(index, completions.size());
    ASSERT_TRUE(completions[index]);
    (*completions[index])();
  }

  // The mark lasts for one route: RouteToViewType writes it into its line and clears it, so a
  // later unforced route isn't logged as forced.
  IRouter& Force() override {
    _forced = true;
    return *this;
  }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  // The reward router's typed Route calls end here. The line is built in a fixed order: name,
  // forced, packs, reference, references, itemId, productId. An absent parameter adds nothing, so
  // comparing lines also shows when one of these is passed where it shouldn't be.
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, IRouter::Completion completion) override {
    std::string line = type->ShortName() + (_forced ? " forced" : "");
    _forced = false;
    using Orvex::Core::ValueOr;
    if (auto packs = ValueOr<Packs::UserPackViewModelList>(parameters, "UserPackViewModel", nullptr)) {
      std::string ids;
      for (const auto& pack : *packs) ids += (ids.empty() ? "" : ",") + std::to_string(pack->id);
      line += " packs=" + ids;
    }
    if (auto reference = ValueOr<UserEntityReferencePtr>(parameters, "UserEntityReference", nullptr))
      line += " reference=" + std::to_string(reference->id);
    if (auto references = ValueOr<Orvex::Content::UserEntityReferenceList>(parameters, "entityReferences", nullptr))
      line += " references=" + Ids(*references);
    for (const char* key : {"itemId", "productId"}) {
      Orvex::Core::Value value;
      if (parameters && parameters->TryGetValue(key, value)) line += std::string(" ") + key + "=" + std::to_string(value.As<std::int64_t>());
    }
    // The reward router passes its callback in the parameters and not as the router's own
    // completion, so no expected line has this ending, and a line that had it would fail its test.
    if (completion) line += " with a completion";
    completions.push_back(ValueOr<OnComplete>(parameters, "onComplete", nullptr));
    _log.push_back(line);
    return *this;
  }
  IRouter& RemoveViewType(ViewTest isView, bool animated, IRouter::Completion) override {
    (void)isView;
    _log.push_back(std::string("remove") + (animated ? " animated" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view identifier, bool animated, IRouter::Completion,
                                                             IRouter::Completion, Engine::CancellationToken) override {
    _log.push_back("overlays " + std::string(identifier) + (animated ? " animated" : ""));
    return overlaysDone.Task();
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
  Engine::TaskCompletionSource<std::int32_t> overlaysDone;  // never set: the router must not wait for it

 private:
  Strings& _log;
  bool _forced = false;
};

class OwnedPacks final : public Orvex::Actions::ScriptableActionOutput<Orvex::Content::UserPackList>,
                         public Orvex::Content::IUserPackGetAllAction {
 public:
  std::vector<Orvex::Content::UserPackPtr> packs;
  bool fail = false;

 protected:
  // The list is a copy, so a test may change `packs` afterwards. The task is already finished, so
  // the screen that needs the owned packs opens within the Publish call.
  Engine::Task<Orvex::Content::UserPackList> GenerateOutputAsync() override {
    if (fail) throw std::runtime_error("owned packs refused");
    return Engine::Task<Orvex::Content::UserPackList>::FromResult(
        std::make_shared<std::vector<Orvex::Content::UserPackPtr>>(packs));
  }
};

class RemoteFlags final : public Orvex::Core::IRemoteConfigCollection {
 public:
  bool packExperience = false;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Gives the address of the member and not a copy, so a test can switch the flag between requests
  // on the same router. Other names and types give null.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "AB.PackExperienceEnabled" && type == Engine::TypeOf<bool>() ? &packExperience : nullptr;
  }
};

// Keeps the table, the entry and the number of arguments of a toast's text. The other setters do
// nothing but return the view, so that a builder can chain its calls.
class ToastLine final : public Orvex::Presentation::IToastView {
 public:
  std::string line;
  IToastView& SetRawTitle(const std::string&) override { return *this; }
  IToastView& SetRawText(const std::string&) override { return *this; }
  IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
  IToastView& SetText(const Engine::LocalizedString& text, const std::vector<Engine::FormatArg>& arguments) override {
    line = text.TableReference() + "/" + text.TableEntryReference() + " args " + std::to_string(arguments.size());
    return *this;
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
};

// Writes what the router publishes into the same log as its routes, so the tests compare the order
// of messages and screens together.
class Heard final : public Orvex::Core::ISubscriber<RewardHandlingStartedMessage>,
                    public Orvex::Core::ISubscriber<RewardHandlingStoppedMessage>,
                    public Orvex::Core::ISubscriber<Shop::BalanceAnimateMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  explicit Heard(Strings& log) : _log(log) {}
  void OnMessage(const RewardHandlingStartedMessage&) override { _log.push_back("started"); }
  void OnMessage(const RewardHandlingStoppedMessage&) override { _log.push_back("stopped"); }
  void OnMessage(const Shop::BalanceAnimateMessage& message) override {
    _log.push_back(std::string("balance ") + (message.context ? "with the context" : "without context"));
  }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override {
    ToastLine toast;
    if (message.builder) message.builder(toast);
    _log.push_back("toast " + toast.line);
  }

 private:
  Strings& _log;
};

// Builds a router on a game object, with its collaborators registered in the shared container, and
// records routes, messages and callbacks in one log. Tests publish with Request, read and empty
// the log with Take, and end the newest screen with CompleteLatest. The waiting coroutine resumes
// inside the callback, so what follows is already logged when the call returns.
class RewardRouterTest : public ::testing::Test {
 protected:
  RewardRouterTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Orvex::Presentation::IRouter>(routes);
    container.RegisterSingleton<Orvex::Content::IUserPackGetAllAction>(owned);
    container.RegisterSingleton<Orvex::Content::IPackViewModelCollection>(packs);
    container.RegisterSingleton<Orvex::Content::IUserPackViewModelMapper>(
        std::make_shared<Orvex::Content::UserPackViewModelMapper>(packs));
    container.RegisterSingleton<Missions::IMissionCollectionViewModelCollection>(collections);
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    // Content 500 opens the plain screen or the experience, 501 the draft, and 502 is logged
    // without a screen. 503 carries a type that matches none of OpenSinglePack's cases and makes
    // it throw.
    for (auto [id, type] : {std::pair{500, Orvex::Content::Pack::Type::Default}, std::pair{501, Orvex::Content::Pack::Type::Pick},
                            std::pair{502, Orvex::Content::Pack::Type::Unknown}, std::pair{503, static_cast<Orvex::Content::Pack::Type>(7)},
                            std::pair{13612, Orvex::Content::Pack::Type::Default}}) {
      auto pack = std::make_shared<Orvex::Content::PackViewModel>();
      pack->id = id;
      pack->type = type;
      packs->Add(id, pack);
    }
    // Owned: two of the shop's reward pack among others.
    for (auto [id, baseId] : {std::pair{1, 13612}, std::pair{2, 500}, std::pair{3, 13612}, std::pair{4, 501}}) {
      auto pack = std::make_shared<Orvex::Content::UserPack>();
      pack->id = id;
      // 13612 is kRewardPackId, so packs 1 and 3 must be missing from the pack list, which leaves
      // 2 and 4. Pack 4 is the only one of the draft content 501.
      pack->baseId = baseId;
      owned->packs.push_back(pack);
    }
    auto collection = std::make_shared<Missions::MissionCollectionViewModel>();
    collection->id = 40;
    collection->definition = std::make_shared<Missions::MissionCollectionDefinition>();
    collections->Add(40, collection);
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<RewardHandlingStartedMessage>>(heard));
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<RewardHandlingStoppedMessage>>(heard));
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Shop::BalanceAnimateMessage>>(heard));
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>>(heard));
    object = Engine::GameObject::Create("RewardRouter");
    router = object->AddComponent<RewardRouter>();
  }
  ~RewardRouterTest() override {
    // Screens still open at the end let go of their callbacks, so what waits on them is abandoned.
    routes->completions.clear();
    Engine::DestroyImmediate(object.get());
    engine.RunFrames(1);
    // The container is one shared instance, so what this test registered must not be left for the
    // next one.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Publishes a request; its "onComplete" logs "onComplete <name>".
  void Request(std::vector<UserEntityReferencePtr> references, const std::string& name = "1",
               std::shared_ptr<Orvex::Core::Dictionary> context = nullptr) {
    // Goes over the bus instead of calling OnMessage, so the subscription made in Constructor is
    // tested too.
    RoutingRewardRequestMessage message;
    message.entityReferences = std::make_shared<std::vector<UserEntityReferencePtr>>(std::move(references));
    message.onComplete = [this, name] { log.push_back("onComplete " + name); };
    message.context = std::move(context);
    bus->Publish(message);
  }
  // Calls the latest route's "onComplete" and returns what it led to.
  Strings CompleteLatest() {
    // Entries before this mark are left out of the result but stay in the log until Take. With
    // three entries before and two added by the callback, those two are returned.
    const std::size_t before = log.size();
    routes->Complete(routes->completions.size() - 1);
    return Strings(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
  }
  Strings Take() {
    Strings taken;
    taken.swap(log);
    return taken;
  }

 public:  // the case tables arrange through these
  Engine::Testing::EngineHarness engine;
  Strings log;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Routes> routes = std::make_shared<Routes>(log);
  std::shared_ptr<OwnedPacks> owned = std::make_shared<OwnedPacks>();
  std::shared_ptr<Orvex::Content::PackViewModelCollection> packs = std::make_shared<Orvex::Content::PackViewModelCollection>();
  std::shared_ptr<Missions::MissionCollectionViewModelCollection> collections =
      std::make_shared<Missions::MissionCollectionViewModelCollection>();
  std::shared_ptr<RemoteFlags> remote = std::make_shared<RemoteFlags>();
  std::shared_ptr<Heard> heard = std::make_shared<Heard>(log);
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<RewardRouter> router;
};

// The ten references are presented as Pack and Player (rank 0), Items 55, 55, 56 and Consumable 60
// (rank 1), Currency and CoinStack (rank 2), then Missions and the mission collection (rank 3).
TEST_F(RewardRouterTest, AMixedRequestIsPresentedByRankThenTypeThenContentEachAfterThePreviousEnds) {
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  Request({Ref(10, 8, VNTEntityType::Currency), Ref(11, 500, VNTEntityType::Pack), Ref(12, 55, VNTEntityType::Item),
           Ref(13, 60, VNTEntityType::Consumable), Ref(14, 55, VNTEntityType::Item), Ref(15, 900, VNTEntityType::Player),
           Ref(16, 3, VNTEntityType::CoinStack), Ref(17, 1, VNTEntityType::Missions), Ref(18, 40, VNTEntityType::MissionCollection),
           Ref(19, 56, VNTEntityType::Item)},
          "1", context);
  EXPECT_EQ(Take(), (Strings{"started", "IPackOpenSelectView forced packs=2,4"}));
  EXPECT_TRUE(router->isHandling());
  EXPECT_EQ(CompleteLatest(), (Strings{"IPlayerRevealView forced reference=15 productId=0"}));
  // References 12 and 14 share content 55 and so share a screen, though 13 lies between them in
  // the request.
  EXPECT_EQ(CompleteLatest(), (Strings{"IEntityReferenceClaimView forced references=55,55"}));
  // A second call of the same callback changes nothing.
  routes->Complete(routes->completions.size() - 2);
  // Had the repeated callback ended the claim screen, 56 would already be open and this call would
  // lead to 60.
  EXPECT_EQ(CompleteLatest(), (Strings{"IEntityReferenceClaimView forced references=56"}));
  EXPECT_EQ(CompleteLatest(), (Strings{"IEntityReferenceClaimView forced references=60"}));
  Take();
  // Nothing left opens a screen, so it all runs within this one call. Currency and CoinStack are
  // two groups and give a message each, Missions shows nothing, and the first stop comes from
  // CheckQueue, the second from HandleRequest.
  EXPECT_EQ(CompleteLatest(), (Strings{"balance with the context", "balance with the context", "toast Missions/Toast_Unlocked args 1",
                                       "stopped", "stopped", "onComplete 1"}));
  EXPECT_FALSE(router->isHandling());
}

TEST_F(RewardRouterTest, WithThePackExperienceOnAPlayerOpensTheExperienceForced) {
  remote->packExperience = true;
  // Player 16 gets no screen: closing the one for 15 ends the request. The line has no productId,
  // which of the two player screens only the reveal is given.
  Request({Ref(15, 900, VNTEntityType::Player), Ref(16, 901, VNTEntityType::Player)});
  EXPECT_EQ(Take(), (Strings{"started", "IPackExperienceView forced reference=15"}));
  EXPECT_EQ(CompleteLatest(), (Strings{"stopped", "stopped", "onComplete 1"}));
}

// Alone in its request, a pack skips the sorting, the busy flag and CheckQueue. Hence isHandling
// stays false while the screen is open, and only one stop follows.
TEST_F(RewardRouterTest, ASinglePackOpensItsScreenAtOnceByContentType) {
  struct Case {
    std::int64_t content;
    bool experience;
    Strings routes;
  };
  for (const Case& c : {Case{500, false, {"IPackOpenView itemId=500 productId=2"}}, Case{500, true, {"IPackExperienceView reference=2"}},
                        Case{501, false, {"IDraftView packs=4", "remove animated"}}}) {
    SCOPED_TRACE(std::to_string(c.content) + (c.experience ? " experience" : ""));
    remote->packExperience = c.experience;
    // The draft case needs id 4, because OpenDraftPack looks for an owned pack with the
    // reference's own id. The other two screens open without a look at the owned packs.
    Request({Ref(c.content == 501 ? 4 : 2, c.content, VNTEntityType::Pack)});
    Strings expected{"started"};
    expected.insert(expected.end(), c.routes.begin(), c.routes.end());
    EXPECT_EQ(Take(), expected);
    EXPECT_FALSE(router->isHandling());
    EXPECT_EQ(CompleteLatest(), (Strings{"stopped", "onComplete 1"}));
    Take();
  }
}

TEST_F(RewardRouterTest, ARequestDuringASinglePackStartsAtOnce) {
  Request({Ref(2, 500, VNTEntityType::Pack)}, "pack");
  // The single pack left the router idle, so this request isn't queued and logs its own "started"
  // while the pack screen is still open.
  Request({Ref(15, 900, VNTEntityType::Player)}, "player");
  EXPECT_EQ(Take(), (Strings{"started", "IPackOpenView itemId=500 productId=2", "started", "IPlayerRevealView forced reference=15 productId=0"}));
  // Closing the pack ends only its own request; the player screen stays open until the fixture's
  // destructor drops its callback.
  routes->Complete(0);
  EXPECT_EQ(Take(), (Strings{"stopped", "onComplete pack"}));
}

TEST_F(RewardRouterTest, RequestsWithoutScreensStillStartStopAndComplete) {
  // An empty request returns before the busy flag is set, so CheckQueue doesn't run and there is
  // one stop.
  Request({});
  EXPECT_EQ(Take(), (Strings{"started", "stopped", "onComplete 1"}));
  // Four references take the busy path although none of them has a screen or an effect, so
  // CheckQueue adds its stop to HandleRequest's.
  Request({Ref(1, 1, VNTEntityType::Missions), Ref(2, 9, VNTEntityType::DraftPack), Ref(3, 1, VNTEntityType::QuickMatch),
           Ref(4, 1, static_cast<VNTEntityType>(99))});
  EXPECT_EQ(Take(), (Strings{"started", "stopped", "stopped", "onComplete 1"}));
  EXPECT_TRUE(routes->completions.empty());
}

TEST_F(RewardRouterTest, RequestsWhileBusyAreQueuedAndPresentedAsOneBatchWithoutContext) {
  Request({Ref(15, 900, VNTEntityType::Player)}, "1");
  // The context given here doesn't reach the balance message below, since the queue keeps only
  // references and callbacks.
  Request({Ref(16, 3, VNTEntityType::CoinStack)}, "2", std::make_shared<Orvex::Core::Dictionary>());
  Request({Ref(17, 70, VNTEntityType::Item)}, "3");
  EXPECT_EQ(Take(), (Strings{"started", "IPlayerRevealView forced reference=15 productId=0"}));
  // Counts references, not requests; the two queued requests hold one each.
  EXPECT_EQ(router->queuedCount(), 2u);
  // The batch's claim screen opens first; the first request ends while it is on screen.
  EXPECT_EQ(CompleteLatest(), (Strings{"IEntityReferenceClaimView forced references=70", "stopped", "onComplete 1"}));
  // Busy again, now with the queued batch. Item 70 (rank 1) came ahead of the coins (rank 2)
  // although the coins were queued first: the merged references are sorted like those of one
  // request.
  EXPECT_TRUE(router->isHandling());
  EXPECT_EQ(router->queuedCount(), 0u);
  // The queued requests' callbacks come, in arrival order, when their batch ends.
  EXPECT_EQ(CompleteLatest(), (Strings{"balance without context", "stopped", "onComplete 2", "onComplete 3"}));
  EXPECT_FALSE(router->isHandling());
}

TEST_F(RewardRouterTest, ATierChangeRunsTheTierOverlaysAtOnceEvenWhileBusy) {
  Request({Ref(15, 900, VNTEntityType::Player)});
  Take();
  // The router is busy with the player and the overlay task never finishes, yet the overlays start
  // at once and the player's request still ends as usual.
  bus->Publish(TierChangedMessage{});
  EXPECT_EQ(Take(), (Strings{"overlays tier animated"}));
  EXPECT_EQ(CompleteLatest(), (Strings{"stopped", "stopped", "onComplete 1"}));
}

TEST_F(RewardRouterTest, AFailingRouteEndsItsRequestAndLeavesTheRouterReady) {
  struct Case {
    std::string name;
    std::vector<UserEntityReferencePtr> references;
    std::function<void(RewardRouterTest&)> arrange;
    Strings expected;
  };
  // The first case has two packs, takes the busy path and gets two stops; the others are single
  // packs and get one. Doubling the last owned pack makes id 4 match twice, id 9 matches none, and
  // the unknown type ends without an exception.
  const std::vector<Case> cases = {
      {"owned packs refused", {Ref(11, 500, VNTEntityType::Pack), Ref(12, 500, VNTEntityType::Pack)},
       [](RewardRouterTest& t) { t.owned->fail = true; }, {"started", "stopped", "stopped", "onComplete 1"}},
      {"a bad pack type", {Ref(2, 503, VNTEntityType::Pack)}, [](RewardRouterTest&) {}, {"started", "stopped", "onComplete 1"}},
      {"a draft pack missing", {Ref(9, 501, VNTEntityType::Pack)}, [](RewardRouterTest&) {}, {"started", "stopped", "onComplete 1"}},
      {"a draft pack doubled", {Ref(4, 501, VNTEntityType::Pack)},
       [](RewardRouterTest& t) { t.owned->packs.push_back(t.owned->packs.back()); }, {"started", "stopped", "onComplete 1"}},
      {"an unknown pack type", {Ref(2, 502, VNTEntityType::Pack)}, [](RewardRouterTest&) {}, {"started", "stopped", "onComplete 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back after each case, so that the doubled pack doesn't carry over into the cases after
    // it.
    auto packsBefore = owned->packs;
    c.arrange(*this);
    Request(c.references);
    EXPECT_EQ(Take(), c.expected);
    EXPECT_FALSE(router->isHandling());
    owned->fail = false;
    owned->packs = packsBefore;
    // A later grant still shows.
    Request({Ref(15, 900, VNTEntityType::Player)}, "later");
    EXPECT_EQ(Take(), (Strings{"started", "IPlayerRevealView forced reference=15 productId=0"}));
    EXPECT_EQ(CompleteLatest(), (Strings{"stopped", "stopped", "onComplete later"}));
    Take();
  }
}

TEST_F(RewardRouterTest, AScreenWithoutARouteEndsItsRequestAtOnce) {
  struct Case {
    std::string missing;
    bool experience;
    std::vector<UserEntityReferencePtr> references;
    Strings expected;
  };
  // Lone packs don't reach CheckQueue and end with one stop; requests on the busy path end with
  // two.
  const Strings single{"started", "stopped", "onComplete 1"};
  const Strings general{"started", "stopped", "stopped", "onComplete 1"};
  // In the last case the item group already fails, so the consumable group isn't tried.
  const std::vector<Case> cases = {
      {"IPackOpenView", false, {Ref(2, 500, VNTEntityType::Pack)}, single},
      {"IPackExperienceView", true, {Ref(2, 500, VNTEntityType::Pack)}, single},
      {"IDraftView", false, {Ref(4, 501, VNTEntityType::Pack)}, single},
      {"IPackOpenSelectView", false, {Ref(11, 500, VNTEntityType::Pack), Ref(12, 500, VNTEntityType::Pack)}, general},
      {"IPlayerRevealView", false, {Ref(15, 900, VNTEntityType::Player)}, general},
      {"IPackExperienceView", true, {Ref(15, 900, VNTEntityType::Player)}, general},
      {"IEntityReferenceClaimView", false, {Ref(12, 55, VNTEntityType::Item), Ref(13, 60, VNTEntityType::Consumable)}, general},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing + (c.experience ? " experience" : ""));
    remote->packExperience = c.experience;
    routes->unroutable = {c.missing};
    Request(c.references);
    EXPECT_EQ(Take(), c.expected) << "nothing routed, nothing left waiting";
    EXPECT_FALSE(router->isHandling());
    EXPECT_TRUE(routes->completions.empty());
    // With the screen routable again, the next grant shows.
    routes->unroutable.clear();
    // The later request expects the plain reveal, so the flag set by the experience cases is
    // switched off again.
    remote->packExperience = false;
    Request({Ref(15, 900, VNTEntityType::Player)}, "later");
    EXPECT_EQ(Take(), (Strings{"started", "IPlayerRevealView forced reference=15 productId=0"}));
    EXPECT_EQ(CompleteLatest(), (Strings{"stopped", "stopped", "onComplete later"}));
    Take();
    // The later request left its callback here; without the clearing, the next case's check for an
    // empty list would fail.
    routes->completions.clear();
  }
}

}  // namespace
}  // namespace VNT::Progression
