// The roster reveal's completion against the stand-in (the current user dropped from the cache and
// fetched anew, then the route onward), and its screen reading the route context and wiring the
// continue button to the completion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/players/presentation/RosterRevealViewController.h"
#include "startup/account/data/AccountCacheKeys.h"
#include "startup/account/tests/AccountTestSupport.h"
#include "startup/screens/SessionLeagueJoinView.h"

namespace VNT::Players {
namespace {

using Orvex::Core::Dictionary;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::UIViewController;
using Strings = std::vector<std::string>;

// Records each routing request: "route <view type> (<n> parameters)" or "remove <view>".
class RecordingRouter final : public IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  Strings heard;
  std::shared_ptr<UIViewController> reveal;  // what a removal is tested against
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary> parameters, Completion) override {
    heard.push_back("route " + type->ShortName() + " (" + std::to_string(parameters ? parameters->Count() : 0) + " parameters)");
    return *this;
  }
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion) override {
    heard.push_back(std::string("remove ") + (reveal && isView(*reveal) ? "the reveal" : "another screen") +
                    (animated ? ", animated" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                      Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromResult(std::vector<std::shared_ptr<UIViewController>>{});
  }
};

std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// The reveal's screen as its template makes it, opened with `context`.
std::shared_ptr<RosterRevealViewController> MakeReveal(std::shared_ptr<Dictionary> context) {
  auto object = Ui("RosterReveal", nullptr);
  object->SetActive(false);
  object->AddComponent<Engine::Canvas>();
  object->AddComponent<Engine::CanvasGroup>();
  auto view = object->AddComponent<RosterRevealView>();
  view->continueButton = Ui("Continue", object.get())->AddComponent<Orvex::UI::UIButton>().get();
  auto controller = object->AddComponent<RosterRevealViewController>();
  controller->view = view;
  controller->SetContext(std::move(context));
  object->SetActive(true);
  return controller;
}

class RosterRevealCompletionTest : public Account::Testing::AccountFixture {
 protected:
  RosterRevealCompletionTest() {
    PlayersModule().RegisterPresentation(Orvex::Core::DependencyContainer::Instance());
    Orvex::Core::MessageBus::Default()->Subscribe(router);
  }
  ~RosterRevealCompletionTest() override { Orvex::Core::MessageBus::Default()->Unsubscribe(router.get()); }

  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
};

TEST_F(RosterRevealCompletionTest, TheUserIsFetchedAnewAndTheFlowGoesOnToTheLeagueJoinStepOrTheRevealRemovesItself) {
  struct Case {
    const char* name;
    bool isOverlay;
    std::optional<Tools::ScriptedAnswer> userAnswer;
    Strings heard;
    const char* userAfter;
  };
  const Case cases[] = {
      {"from the session", false, std::nullopt, {"route ISessionLeagueJoinView (0 parameters)"}, "Ada"},
      {"from an overlay queue", true, std::nullopt, {"remove the reveal, animated"}, "Ada"},
      {"the fetch fails", false, Tools::ScriptedAnswer{.status = 500}, {"route ISessionLeagueJoinView (0 parameters)"}, "Stale"},
      {"the fetch fails as an overlay", true, Tools::ScriptedAnswer{.status = 500},
       {"route ISessionLeagueJoinView (0 parameters)"}, "Stale"},
      {"no user any more", false, Tools::ScriptedAnswer{.status = 404}, {"route ISessionLeagueJoinView (0 parameters)"}, "Stale"},
  };
  SignIn();
  ASSERT_TRUE(Await(Resolve<Account::IUserCreateAction>()->ProcessAsync("Ada")).IsCompletedSuccessfully());
  router->reveal = MakeReveal(std::make_shared<Dictionary>());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearScripts();
    server.ClearRecord();
    router->heard.clear();
    auto stale = std::make_shared<Account::User>();
    stale->id = server.AccountId("ada");
    stale->name = "Stale";
    cache->AddOrUpdate(Account::AccountCacheKeys::kCurrentUser, stale, Account::AccountCacheKeys::kLifetime);
    Resolve<Account::IUser>()->SetCurrent(Resolve<Account::IUserViewModelMapper>()->MapSingle(stale));
    if (c.userAnswer) server.Script("GET", "api/v1/user", *c.userAnswer);

    auto presenter = Resolve<IRosterRevealPresenter>();
    presenter->DidComplete(c.isOverlay);
    presenter.reset();  // the completion keeps it alive
    ASSERT_TRUE(engine.PumpUntil([&] { return !router->heard.empty(); }));
    EXPECT_EQ(router->heard, c.heard);
    EXPECT_EQ(Requests(), Strings{"GET api/v1/user"}) << "the cached user was dropped";
    EXPECT_EQ(Resolve<Account::IUser>()->current()->name, c.userAfter);
  }
}

// Stands in for the presenter: what the screen asked of it.
class RecordingRevealPresenter final : public IRosterRevealPresenter {
 public:
  Strings calls;
  void Bind(std::shared_ptr<IRosterRevealView>) override { calls.push_back("bind"); }
  void Unbind() override {}
  void DidComplete(bool isOverlay) override { calls.push_back(std::string("complete") + (isOverlay ? " as overlay" : "")); }
};

class RosterRevealScreenTest : public ::testing::Test {
 protected:
  RosterRevealScreenTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<IRosterRevealPresenter>(presenter);
  }
  ~RosterRevealScreenTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<RecordingRevealPresenter> presenter = std::make_shared<RecordingRevealPresenter>();
};

TEST_F(RosterRevealScreenTest, TheRouteContextIsReadOnceAndContinueCompletesTheRevealOnce) {
  struct Case {
    const char* name;
    std::function<void(Dictionary&)> fill;
    bool speechBubble;
    bool isOverlay;
    Strings calls;
  };
  const Case cases[] = {
      {"no context entries", [](Dictionary&) {}, false, false, {"bind", "complete"}},
      {"from the session", [](Dictionary& d) { d.Set("showPlayerInspectSpeechBubble", Orvex::Core::Value(true)); }, true,
       false, {"bind", "complete"}},
      {"from an overlay queue", [](Dictionary& d) { d.Set("isOverlay", Orvex::Core::Value(true)); }, false, true,
       {"bind", "complete as overlay"}},
      {"entries of another kind", [](Dictionary& d) {
         d.Set("isOverlay", Orvex::Core::Value(std::string("yes")));
         d.Set("showPlayerInspectSpeechBubble", Orvex::Core::Value(std::int32_t{1}));
       }, false, false, {"bind", "complete"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    presenter->calls.clear();
    auto context = std::make_shared<Dictionary>();
    c.fill(*context);
    auto reveal = MakeReveal(context);
    engine.RunFrames(1);
    EXPECT_EQ(reveal->view->showsPlayerInspectSpeechBubble(), c.speechBubble);
    EXPECT_EQ(reveal->isOverlay, c.isOverlay);
    EXPECT_EQ(reveal->view->state(), RosterRevealView::State::Intro);
    reveal->view->continueButton->onClick.Raise();
    reveal->view->continueButton->onClick.Raise();  // the reveal has completed: nothing more
    EXPECT_EQ(reveal->view->state(), RosterRevealView::State::Completed);
    EXPECT_EQ(presenter->calls, c.calls);
    Engine::Destroy(reveal->GetGameObject());
    engine.RunFrames(1);
  }
}

TEST_F(RosterRevealScreenTest, ARoutesOwnCompletionReplacesThePresentersAndIsLetGoWithTheScreen) {
  int ran = 0;
  auto context = std::make_shared<Dictionary>();
  context->Set("onComplete", Orvex::Core::Value(std::make_shared<RosterRevealCompletion>([&ran] { ++ran; })));
  context->Set("isOverlay", Orvex::Core::Value(true));
  auto reveal = MakeReveal(context);
  engine.RunFrames(1);
  reveal->view->continueButton->onClick.Raise();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(presenter->calls, Strings{"bind"}) << "no user reload, no route";

  // A destroyed screen's button reaches nobody.
  auto button = reveal->view->continueButton->SharedAs<Orvex::UI::UIButton>();
  Engine::Destroy(reveal->GetGameObject());
  engine.RunFrames(1);
  button->onClick.Raise();
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace VNT::Players
