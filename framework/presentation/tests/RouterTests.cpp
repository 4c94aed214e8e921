#include <gtest/gtest.h>

#include "framework/presentation/navigation/DeeplinkForceRouteMetadata.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/presentation/presenters/DeepLinkActivatedMessage.h"
#include "framework/presentation/presenters/DeepLinkMainTabMessage.h"
#include "framework/presentation/tests/NavigationTestSupport.h"

namespace Orvex::Presentation::Testing {
namespace {

using Mode = UIViewControllerPresentationMode;

class ShopView : public UIViewController::View {};
class MissionsView : public UIViewController::View {};

// A screen presenting a view of its own.
class ViewedScreen : public RecordingScreen {
 public:
  std::shared_ptr<UIViewController::View> shownView;
  std::shared_ptr<View> baseView() const override { return shownView; }
};

template <class TView>
std::shared_ptr<ViewedScreen> MakeViewedScreen(const std::string& name) {
  auto object = Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  auto canvas = object->AddComponent<Engine::Canvas>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  auto screen = object->AddComponent<ViewedScreen>();
  screen->Supply(canvas, group);
  screen->shownView = object->AddComponent<TView>();
  return screen;
}

class Recorder : public Core::ISubscriber<DeepLinkActivatedMessage>, public Core::ISubscriber<DeepLinkMainTabMessage> {
 public:
  void OnMessage(const DeepLinkActivatedMessage& m) override {
    Log("activated " + m.Uri + " params=" + std::to_string(m.Parameters.Count()));
  }
  void OnMessage(const DeepLinkMainTabMessage& m) override { Log("tab " + std::to_string(m.tab)); }
};

class RouterTest : public NavigationFixture {
 protected:
  RouterTest() {
    ViewTypeRegistry::Register<ShopView>();
    ViewTypeRegistry::Register<MissionsView>();
    bus->Subscribe(recorder);
    Start();
    shop = Definition("Shop", "vnt://shop");
    shop->type = Core::SerializableSystemType(Engine::TypeOf<ShopView>()->FullName());
    missions = Definition("Missions", "vnt://missions");
    forcedLink = Definition("Forced", "vnt://forced");
    forcedLink->metadata.AddMetadata(std::make_shared<DeeplinkForceRouteMetadata>());
    collection->GetAll() = {shop, missions, forcedLink};
    auto object = Engine::GameObject::Create("Router");
    object->SetActive(false);
    router = object->AddComponent<Router>();
    router->SetParts(collection, {}, stack);
    object->SetActive(true);
    stack->Add(MakeScreen("Home"), false, Mode::FullScreen);
    engine.RunFrames(3);
    TakeLog();
  }
  // Holds the stack busy with a change waiting for its transition.
  std::shared_ptr<HeldAnimator> HoldStack() {
    auto animator = std::make_shared<HeldAnimator>();
    auto definition = std::make_shared<UIViewControllerDefinition>();
    definition->transitionAnimator = animator;
    auto busy = MakeScreen("Busy");
    busy->definition = definition;
    stack->Add(busy, false, Mode::FullScreen);
    return animator;
  }
  Lines Messages() {
    Lines out;
    for (const auto& line : TakeLog())
      if (line.starts_with("activated") || line.starts_with("tab")) out.push_back(line);
    return out;
  }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<DeeplinkCollection> collection = std::make_shared<DeeplinkCollection>();
  std::shared_ptr<DeeplinkDefinition> shop, missions, forcedLink;
  std::shared_ptr<Router> router;
};

TEST_F(RouterTest, WebLinksGoToTheSystemBrowserOnlyWhenTheyAreHttps) {
  Engine::ConsoleCapture console;
  router->Force();
  router->Route("HTTPS://help.example.invalid/faq?q=1");
  EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(), Lines{"HTTPS://help.example.invalid/faq?q=1"});
  EXPECT_TRUE(router->isNextRouteInvokeForced()) << "a force flag set before stays set";

  for (const char* unsafe : {"http://help.example.invalid", "javascript:alert(1)", "intent://x#Intent;end",
                             "file:///etc/passwd", "https://", "https://a b.invalid", "https://x.invalid/\r\nSet: y",
                             "ftp://files.example.invalid"})
    router->Route(unsafe);
  EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs().size(), 1u) << "nothing else leaves the client";
  size_t errors = 0;
  for (const auto& entry : console.Entries()) errors += entry.type == Engine::LogType::Error;
  EXPECT_EQ(errors, 8u) << "each dropped link is logged";
  engine.RunFrames(3);
  EXPECT_EQ(Names(), Lines{"Home"});
}

// Addresses that read as one place and go to another, or that a browser may take apart in its own
// way: none of them reaches the system browser, each is logged once.
TEST_F(RouterTest, WebLinksThatCouldMisleadAreRefusedAndLogged) {
  Engine::ExternalBrowser::Reset();
  struct Case {
    std::string url;
    bool opened;
  };
  const std::vector<Case> cases = {
      {"https://help.example.invalid/faq?q=1#top", true},
      {"https://help.example.invalid:8443/faq", true},
      {"https://xn--bcher-kva.example.invalid/", true},
      {"https://help.example.invalid/caf\xC3\xA9", true},
      {"https://help.example.invalid/a?b=user@host", true},
      {"https://user@help.example.invalid/", false},
      {"https://user:password@help.example.invalid/", false},
      {"https://help.example.invalid\\@evil.invalid/", false},
      {"https://evil.invalid\\help.example.invalid/", false},
      {"https://help.exa\xE2\x80\xAEmple.invalid/", false},  // right-to-left override
      {"https://help.example.invalid/\xE2\x81\xA6x", false},  // left-to-right isolate
      {"https://help.example.invalid/\xE2\x80\x8F", false},   // right-to-left mark
      {"https://help.example.invalid/\xC0\x8A", false},        // overlong line feed
      {"https://help.example.invalid/\xFF\xFE", false},
      {"https://help.example.invalid/\xED\xA0\x80", false},   // a surrogate
      {"https://help.example.invalid/\xC2\x9B" "31m", false},     // C1 control sequence introducer
      {"https://help.example.invalid/\x1b[2J", false},
      {"https://help.example.invalid/\tx", false},
      {"https://b\xC3\xBC" "cher.example.invalid/", false},      // an international name not in punycode
      {"https://help_example.invalid/", false},
      {"https://[::1]/", false},
      {"https://help.example.invalid:0/", false},
      {"https://help.example.invalid:99999/", false},
      {"https://:443/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    Engine::ExternalBrowser::Reset();
    Engine::ConsoleCapture console;
    router->Route(c.url);
    EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(), c.opened ? Lines{c.url} : Lines{});
    EXPECT_EQ(console.Texts(Engine::LogType::Error).size(), c.opened ? 0u : 1u);
  }
}

// A dropped link's log line shows its line breaks and escapes instead of starting lines of its own.
TEST_F(RouterTest, ADroppedLinkCannotForgeALogLine) {
  struct Case {
    const char* url;
    const char* shown;  // what the log line must hold in place of the raw characters
  };
  for (const Case c : {Case{"https://x.invalid/\r\nError: forged", "/\\r\\nError: forged"},
                       Case{"http://x.invalid/\nWarning: forged\x1b[2J", "\\nWarning: forged\\x1b[2J"},
                       Case{"vnt://main?tab=\r\n1", "\\r\\n1"}}) {
    SCOPED_TRACE(c.url);
    Engine::ConsoleCapture console;
    router->Route(c.url);
    const auto entries = console.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text.find_first_of("\r\n\x1b"), std::string::npos) << entries[0].text;
    EXPECT_NE(entries[0].text.find(c.shown), std::string::npos) << entries[0].text;
  }
}

TEST_F(RouterTest, MainLinksPublishTheTabAndBadOnesAreLogged) {
  Engine::ConsoleCapture console;
  router->Force();
  router->Route("vnt://main?tab=2");
  router->Route("vnt://main");
  EXPECT_EQ(Messages(), Lines{"tab 2"});
  EXPECT_TRUE(router->isNextRouteInvokeForced()) << "untouched by main links";

  for (const char* bad : {"vnt://main?tab=two", "vnt://main?tab=99999999999", "vnt://main?tab=", "vnt://"}) {
    RoutingRequestMessage request;
    request.builder = [bad](IRouter& r) { r.Route(bad); };
    EXPECT_NO_THROW(bus->Publish(request)) << bad;
  }
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(console.Entries().size(), 4u);
}

TEST_F(RouterTest, DeepLinksPublishThenOpenWithTheirQueryAsContext) {
  router->Route("vnt://shop?location=promotions");
  EXPECT_EQ(Messages(), Lines{"activated vnt://shop?location=promotions params=1"});
  engine.RunFrames(3);
  ASSERT_EQ(Names(), (Lines{"Home", "Shop"}));
  EXPECT_EQ(stack->topViewController()->context()->Find("location")->StringView(), "promotions");

  router->Route("VNT://Missions?CollectionId=1");
  engine.RunFrames(3);
  ASSERT_EQ(Names(), (Lines{"Home", "Shop", "Missions"}));
  EXPECT_TRUE(stack->topViewController()->context()->ContainsKey("collectionid")) << "keys arrive in lower case";

  router->Route("vnt://nowhere");
  engine.RunFrames(3);
  EXPECT_EQ(Names().size(), 3u);
}

TEST_F(RouterTest, TheForceFlagAppliesToTheNextRouteThatOpens) {
  auto animator = HoldStack();
  router->Force();
  router->Route("vnt://nowhere");
  EXPECT_TRUE(router->isNextRouteInvokeForced());
  router->Route<MissionsView>();  // no definition for this view type
  EXPECT_TRUE(router->isNextRouteInvokeForced());
  router->Route("vnt://shop");
  EXPECT_FALSE(router->isNextRouteInvokeForced());
  EXPECT_EQ(created["Shop"], 1) << "forced: created while the stack is busy";

  router->Route(forcedLink, nullptr);
  EXPECT_EQ(created["Forced"], 1) << "the marker forces the route";
  EXPECT_FALSE(router->isNextRouteInvokeForced());

  router->Route(missions, nullptr);
  EXPECT_EQ(created["Missions"], 0) << "unforced while busy: it waits its turn";
  animator->FinishAll();
  engine.RunFrames(10);
  EXPECT_EQ(Names(), (Lines{"Home", "Busy", "Shop", "Forced", "Missions"}));
}

TEST_F(RouterTest, RouteByViewTypeRemoveAndReplace) {
  bool done = false;
  router->Route<ShopView>(std::make_shared<Core::Dictionary>(), [&] { done = true; });
  engine.RunFrames(3);
  EXPECT_TRUE(done);
  EXPECT_EQ(Names(), (Lines{"Home", "Shop"}));

  auto first = MakeViewedScreen<MissionsView>("M1");
  auto second = MakeViewedScreen<MissionsView>("M2");
  stack->Add(first, false, Mode::FullScreen);
  stack->Add(second, false, Mode::FullScreen);
  engine.RunFrames(5);
  int completions = 0;
  router->Remove<MissionsView>(false, [&] { ++completions; });
  router->Remove<ShopView>(false, [&] { completions += 100; });  // the Shop screen shows no ShopView
  engine.RunFrames(10);
  EXPECT_EQ(Names(), (Lines{"Home", "Shop"}));
  EXPECT_EQ(completions, 2) << "once per removal, never without a match";

  auto from = MakeViewedScreen<MissionsView>("From");
  stack->Add(from, false, Mode::FullScreen);
  stack->Add(MakeScreen("Top"), false, Mode::FullScreen);
  engine.RunFrames(5);
  router->Replace<MissionsView, ShopView>(nullptr, false);
  engine.RunFrames(5);
  EXPECT_EQ(Names(), (Lines{"Home", "Shop", "Top", "Shop"})) << "the replaced one leaves, the new one goes on top";

  auto animator = HoldStack();
  router->Replace<MissionsView, ShopView>(nullptr, false);
  EXPECT_EQ(created["Shop"], 3) << "no MissionsView screen: the definition opens forced";
  animator->FinishAll();
}

TEST_F(RouterTest, ARouteByViewTypeIsAvailableOnlyWithADefinitionShowingIt) {
  EXPECT_TRUE(router->HasRouteToViewType(Engine::TypeOf<ShopView>()));
  EXPECT_FALSE(CanRouteToViewType(*router, Engine::TypeOf<MissionsView>())) << "the missions link names no view type";
  router->Route<MissionsView>(std::make_shared<Core::Dictionary>());
  engine.RunFrames(3);
  EXPECT_EQ(Names(), (Lines{"Home"})) << "what has no route opens nothing";

  auto bare = Engine::GameObject::Create("BareRouter")->AddComponent<Router>();
  EXPECT_FALSE(bare->HasRouteToViewType(Engine::TypeOf<ShopView>())) << "no deep-link collection";
}

TEST_F(RouterTest, RoutingMessagesReachTheRouterOnlyWhileItLives) {
  RoutingRequestMessage request;
  request.builder = [](IRouter& r) { r.Route("vnt://shop"); };
  bus->Publish(request);
  bus->Publish(RoutingRequestMessage{});
  EXPECT_EQ(created["Shop"], 1) << "the builder ran inside Publish";

  Engine::DestroyImmediate(router->GetGameObject());
  bus->Publish(request);
  EXPECT_EQ(created["Shop"], 1);
}

TEST_F(RouterTest, AnUnknownOverlayQueueFailsAtOnce) {
  bool called = false;
  auto run = router->GenerateAndProcessOverlaysAsync("nope", true, [&] { called = true; }, [&] { called = true; });
  EXPECT_THROW(run.Result(), Engine::InvalidOperationException);
  EXPECT_THROW(router->GenerateOverlaysAsync("nope").Result(), Engine::InvalidOperationException);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Orvex::Presentation::Testing
