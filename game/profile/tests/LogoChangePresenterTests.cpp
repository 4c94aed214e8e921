// The logo change presenter against the stand-in's inventory: the real collectible actions, the
// content's logos in a view-model collection, and a screen view of our own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/profile/presentation/UserLogoChangePresenter.h"
#include "engine/core/GameObject.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::Profile::Testing {
namespace {

using Orvex::Content::CollectibleViewModel;
using Orvex::Content::CollectibleViewModelPtr;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::UIViewController;

// Being both a controller's View and an IUserLogoChangeView, one object can be bound to the
// presenter and also be the logo screen's baseView, which is how the removal test can recognise
// that screen. The log keeps callbacks in order, so a comparison with the whole list also catches
// a callback too many.
class LoggingLogoView final : public UIViewController::View, public IUserLogoChangeView {
 public:
  std::vector<std::string> log;
  LogoGroups groups;
  void DidLoadData(std::shared_ptr<UserViewModel> user, std::shared_ptr<FranchiseViewModel> franchise, LogoGroups g) override {
    // A null user or franchise is logged as id 0, so it shows up as a failed comparison instead of
    // a crash.
    log.push_back("DidLoadData user=" + std::to_string(user ? user->id : 0) + " franchise=" + std::to_string(franchise ? franchise->id : 0));
    groups = std::move(g);
  }
  void DidLoadNoData() override { log.push_back("DidLoadNoData"); }
  void DidFailToLoadData() override { log.push_back("DidFailToLoadData"); }
};

// Implements no logo interface, so a removal test that picks screens by their view must turn it
// down.
class OtherView final : public UIViewController::View {};

// The two instances the router holds differ only in the view they show, so the answer of a removal
// test can depend on nothing else here.
class Screen final : public UIViewController {
 public:
  std::shared_ptr<View> shown;
  std::shared_ptr<View> baseView() const override { return shown; }
};

// Records each removal a routing request asks for, with whether it picks a logo screen.
class RecordingRouter final : public IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  std::vector<std::string> removals;
  std::shared_ptr<Screen> logoScreen, otherScreen;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    // The builder runs at once, inside the delivery of the message, so the removal is on record as
    // soon as the request has been delivered. A request without a builder is skipped.
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>,
                 Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion completion) override {
    // The predicate is not used to remove anything; it is tried on both screens, so "logo=1
    // other=0" shows that it picks the one and spares the other. Both pointers must be set before
    // a removal arrives. The completion is only noted, not called.
    removals.push_back(std::string("remove logo=") + (isView(*logoScreen) ? "1" : "0") + " other=" + (isView(*otherScreen) ? "1" : "0") +
                       " animated=" + (animated ? "1" : "0") + " completion=" + (completion ? "1" : "0"));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                      Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromResult(std::vector<std::shared_ptr<UIViewController>>{});
  }
};

class LogoChangeTest : public Orvex::Content::Testing::InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    user->SetCurrent(std::make_shared<UserViewModel>());
    // These two ids come back in the view's log, which shows that the presenter hands over the
    // current user and franchise.
    user->current()->id = 4021;
    franchise->SetCurrent(std::make_shared<FranchiseViewModel>());
    franchise->current()->id = 77;
    // L1 and L4 in the franchise section, L2 untagged, L3 never owned; a pack-type collectible between.
    AddLogo(1, {"CollectibleGroup:Franchise"});
    AddLogo(2, {});
    AddLogo(3, {"CollectibleGroup:Franchise"});
    auto other = std::make_shared<CollectibleViewModel>();
    other->id = 9;
    other->type = 1;
    collection->Add(other->id, other);
    // The section tag stands second here, so finding it takes a search past "Rarity:Gold" and not
    // just a look at the first tag.
    AddLogo(4, {"Rarity:Gold", "CollectibleGroup:Franchise"});
    router->logoScreen = std::make_shared<Screen>();
    router->logoScreen->shown = view;
    router->otherScreen = std::make_shared<Screen>();
    router->otherScreen->shown = std::make_shared<OtherView>();
    // The router listens on the same default bus the presenter is given below; on another bus its
    // removals would stay empty.
    Orvex::Core::MessageBus::Default()->Subscribe(router);
    presenter = std::make_shared<UserLogoChangePresenter>(
        Orvex::Core::MessageBus::Default(), user, franchise, collection, Get<Orvex::Content::IUserCollectibleGetAllByTypeAction>(),
        Get<Orvex::Content::IUserActiveCollectibleSetByIdAction>());
    presenter->Bind(view);
  }
  // The third test has already unbound the presenter when this runs, so Unbind must bear being
  // called twice.
  void TearDown() override {
    presenter->Unbind();
    InventoryServerTest::TearDown();
  }

  void AddLogo(std::int64_t id, Orvex::Content::TagList tags) {
    auto logo = std::make_shared<CollectibleViewModel>();
    logo->id = id;
    // The logos here have type 4, the same type that Own gives to owned logos; an owned entry
    // refers to one of them by its baseId.
    logo->type = 4;
    logo->tags = std::move(tags);
    collection->Add(id, logo);
  }
  // The account owns these collectibles (id, baseId, type), nothing active.
  void Own(const std::vector<std::tuple<int, int, int>>& owned) {
    // Starts from the account's present inventory so that its other fields survive, and replaces
    // both arrays whole. A second call therefore does not add to the first, and an empty list
    // leaves nothing owned.
    nlohmann::json inventory = nlohmann::json::parse(server.Inventory("coach"));
    inventory["collectibles"] = nlohmann::json::array();
    for (const auto& [id, baseId, type] : owned) inventory["collectibles"].push_back({{"id", id}, {"baseId", baseId}, {"type", type}});
    inventory["activecollectibles"] = nlohmann::json::array();
    server.SetInventory("coach", inventory.dump());
  }
  // Writes the groups as one line: L and the content's id, then the owned id after "=", with "?"
  // behind an entry not owned. Logo 2 owned as 902 in Free reads "Free: L2=902;".
  static std::string Describe(const LogoGroups& groups) {
    std::string text;
    for (const auto& [section, entries] : groups) {
      text += section + ":";
      for (const auto& e : entries) text += " L" + std::to_string(e.logo->id) + "=" + std::to_string(e.id) + (e.owned ? "" : "?");
      text += ";";
    }
    return text;
  }

  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Orvex::Content::CollectibleViewModelCollection> collection =
      std::make_shared<Orvex::Content::CollectibleViewModelCollection>();
  std::shared_ptr<LoggingLogoView> view = std::make_shared<LoggingLogoView>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::shared_ptr<UserLogoChangePresenter> presenter;
};

TEST_F(LogoChangeTest, OwnedLogosAreGroupedBySectionInTheContentsOrderTheFirstOwnedEntryGivingTheId) {
  // L4 owned twice (901 first), L2 once, an owned collectible whose logo the content lacks (L8),
  // and a collectible of another type.
  Own({{901, 4, 4}, {902, 2, 4}, {903, 4, 4}, {904, 8, 4}, {905, 1, 1}});
  ASSERT_TRUE(Await(presenter->LoadDataAsync()).IsCompletedSuccessfully());
  EXPECT_EQ(view->log, (std::vector<std::string>{"DidLoadData user=4021 franchise=77"}));
  // L4 takes 901 and not the later 903. Entry 905 has baseId 1 but type 1, so it does not make L1
  // owned; if it did, Franchise would come first with L1. As it is, L2 is the first owned logo and
  // Free leads.
  EXPECT_EQ(Describe(view->groups), "Free: L2=902;Franchise: L4=901;");

  Own({});
  cache->DeleteAll();  // the owned list is read again only once its cache entry is gone
  view->log.clear();
  Await(presenter->LoadDataAsync());
  // An account without logos still counts as loaded data: the view gets DidLoadData with no
  // groups, not DidLoadNoData.
  EXPECT_EQ(view->log, (std::vector<std::string>{"DidLoadData user=4021 franchise=77"}));
  EXPECT_TRUE(view->groups.empty()) << "no logo owned: no section";
}

TEST_F(LogoChangeTest, ActivatingPostsTheOwnedIdAndClosesTheScreenARefusalFailsTheLoad) {
  Own({{901, 4, 4}, {902, 2, 4}});
  // The argument is the owned entry's id, 902, not the id of logo 2; the posted body must carry it
  // unchanged.
  ASSERT_TRUE(Await(presenter->ActivateConsumableAsync(902)).IsCompletedSuccessfully());
  auto posts = server.RequestsTo("api/v2/user/activecollectibles");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].method, "POST");
  EXPECT_EQ(nlohmann::json::parse(posts[0].body), nlohmann::json::parse(R"({"collectibleId":902})"));
  EXPECT_EQ(router->removals, (std::vector<std::string>{"remove logo=1 other=0 animated=1 completion=0"}));
  // A success is told to the router alone; the view hears nothing.
  EXPECT_TRUE(view->log.empty());

  server.Script("POST", "api/v2/user/activecollectibles", {.status = 400, .body = R"({"code":"collectible-notowned"})"});
  Await(presenter->ActivateConsumableAsync(903));
  // There is no callback of its own for a refused activation; it arrives as a failed load.
  EXPECT_EQ(view->log, (std::vector<std::string>{"DidFailToLoadData"}));
  // The one removal is still that of the first activation.
  EXPECT_EQ(router->removals.size(), 1u) << "a refused logo leaves the screen open";
}

TEST_F(LogoChangeTest, AFailedLoadOrALateAnswerAfterUnbindReachesNoData) {
  server.Script("GET", "api/v2/user/collectibles", {.status = 500});
  Await(presenter->LoadDataAsync());
  EXPECT_EQ(view->log, (std::vector<std::string>{"DidFailToLoadData"}));

  // Without this the scripted 500 could answer the second load too, and the silence after Unbind
  // would not be tested on a good answer.
  server.ClearScripts();
  view->log.clear();
  Own({{902, 2, 4}});
  // The 50 ms hold the answer back so that Unbind falls between request and reply. The body names
  // an owned logo the content has, so a presenter still bound would report data.
  server.Script("GET", "api/v2/user/collectibles", {.body = R"([{"id":902,"baseId":2,"type":4}])", .delay = std::chrono::milliseconds(50)});
  auto late = presenter->LoadDataAsync();
  presenter->Unbind();
  // Waits for the load to end before the log is read; an empty log right after Unbind would prove
  // nothing.
  Await(late);
  EXPECT_TRUE(view->log.empty());
}

}  // namespace
}  // namespace VNT::Profile::Testing
