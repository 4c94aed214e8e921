// The country-code handler against the stand-in's geolocation answer, the download progress panel
// and the game's tooltip handler.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/handlers/DownloadAssetsView.h"
#include "startup/handlers/UserCountryCodeActionHandler.h"
#include "startup/handlers/VNTTooltipHandler.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/services/authentication/logic/CountryCodeGetAction.h"
#include "framework/services/authentication/logic/CountryCodeSettings.h"
#include "framework/ui/tooltips/UITooltipView.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Startup {
namespace {

using Orvex::Core::DependencyContainer;

class CountryCodeHandlerTest : public ::testing::Test {
 protected:
  CountryCodeHandlerTest() {
    server.Start();
    settings->_serviceAddress = server.BaseUrl();
  }
  // Each call makes a new handler over the same settings and the same user variable, so a user set
  // later is seen by the next run.
  UserCountryCodeActionHandler Handler() {
    return UserCountryCodeActionHandler(std::make_shared<Orvex::Authentication::CountryCodeGetAction>(settings), user);
  }
  static std::shared_ptr<Account::UserViewModel> UserNamed(const char* name) {
    auto model = std::make_shared<Account::UserViewModel>();
    model->name = name;
    return model;
  }
  // The task needs the engine to be pumped to make progress. A failed ASSERT leaves only this
  // helper, not the calling test, which goes on to its own checks.
  void Finish(Engine::Task<void> task) {
    ASSERT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
  }

  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Authentication::CountryCodeSettings> settings =
      std::make_shared<Orvex::Authentication::CountryCodeSettings>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
};

TEST_F(CountryCodeHandlerTest, EachRunWritesTheAnswerOnTheCapturedUserWithoutAnUpdateEvent) {
  auto first = UserNamed("first");
  user->SetCurrent(first);
  int updates = 0;
  user->onUpdated().Add([&] { ++updates; });
  auto handler = Handler();
  // The user changes while the request is out: the user taken before it gets the code.
  server.Script("GET", "country", {.body = "de\n", .contentType = "text/plain", .delay = std::chrono::milliseconds(150), .times = 1});
  // The user is taken at this call. The 150 ms delay of the scripted answer leaves time to replace
  // that user before the answer arrives.
  auto running = handler.HandleAsync();
  auto second = UserNamed("second");
  user->SetCurrent(second);
  // Setting the second user may itself count as an update, so the counter starts again and covers
  // only the answer being written.
  updates = 0;
  Finish(running);
  // The answer was "de\n": the line break is stripped before the code is stored.
  EXPECT_EQ(first->countryCode, "de");
  EXPECT_EQ(second->countryCode, "");
  EXPECT_EQ(updates, 0);
  // A later preload asks again and overwrites the field; a failing service leaves "ZZ".
  Finish(handler.HandleAsync());
  EXPECT_EQ(second->countryCode, "us");
  server.Script("GET", "country", {.status = 500, .times = 1});
  Finish(handler.HandleAsync());
  EXPECT_EQ(second->countryCode, "ZZ");
  // Three runs make three requests: an earlier answer is not reused, and the 500 is not tried
  // again.
  EXPECT_EQ(server.RequestsTo("country").size(), 3u);
}

TEST_F(CountryCodeHandlerTest, NoCurrentUserSkipsTheRequest) {
  auto handler = Handler();
  Finish(handler.HandleAsync());
  // With no user to write to, the run still completes successfully but sends nothing.
  EXPECT_TRUE(server.RequestsTo("country").empty());
}

class PanelTest : public ::testing::Test {
 protected:
  // A RectTransform is added to each object, since the views under test are laid out as UI.
  static std::shared_ptr<Engine::GameObject> MakeUi(const char* name, Engine::GameObject* parent = nullptr) {
    auto o = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
    Engine::RectTransform::GetOrAdd(*o);
    return o;
  }
  Engine::Testing::EngineHarness engine;
};

TEST_F(PanelTest, DownloadPanelShowsWholeMegabytesAndTheBarInPercent) {
  auto root = MakeUi("panel");
  // The view's fields are wired while the panel is inactive. Waking it then hides it, which the
  // alpha of 0 shows.
  root->SetActive(false);
  auto group = root->AddComponent<Engine::CanvasGroup>();
  auto bar = MakeUi("bar", root.get())->AddComponent<Orvex::UI::UIProgressBar>();
  bar->SetRange(0, 100);
  auto text = MakeUi("size", root.get())->AddComponent<Orvex::UI::UITextView>();
  auto view = root->AddComponent<DownloadAssetsView>();
  view->_uiProgressBar = bar.get();
  view->_downloadSizeText = text.get();
  view->_canvasGroup = group.get();
  int callbacks = 0;
  // Counts change events from the bar. It must stay at 0, as the view is to move the bar without
  // raising them.
  bar->OnValueChanged.Add([&](float) { ++callbacks; });
  root->SetActive(true);
  EXPECT_EQ(group->alpha(), 0);

  view->BeginDownload(35);
  EXPECT_EQ(group->alpha(), 1);
  // The arguments are the share done, the megabytes done and the total. The share goes to the bar
  // and the other two only to the text.
  view->SetProgress(0, 0, 35);
  EXPECT_EQ(text->text(), "0/35 MB");
  EXPECT_FLOAT_EQ(bar->value, 0);
  view->SetProgress(0.5f, 17, 35);
  EXPECT_EQ(text->text(), "17/35 MB");
  EXPECT_FLOAT_EQ(bar->value, 0.5f);
  // Four digits show that the numbers are written without a thousands separator.
  view->SetProgress(1, 1234, 1234);
  EXPECT_EQ(text->text(), "1234/1234 MB");
  EXPECT_FLOAT_EQ(bar->value, 1);
  EXPECT_EQ(callbacks, 0);
  view->FinishDownload();
  EXPECT_EQ(group->alpha(), 0);
}

class TooltipHandlerTest : public PanelTest {
 protected:
  TooltipHandlerTest() {
    // The screen and the container get the same size, so positions in one match the other.
    Engine::Screen::SetSize(1000, 2000);
    DependencyContainer::Instance().ClearAll();
    // The bus has to be in the container before the handler wakes at the end of this constructor,
    // and the tooltip list has to be filled by then too.
    DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container = MakeUi("container");
    Engine::RectTransform::Of(container.get())->SetSizeDelta({1000, 2000});
    target = MakeUi("target", container.get());
    auto holder = MakeUi("handler", container.get());
    holder->SetActive(false);
    handler = holder->AddComponent<VNTTooltipHandler>();
    // The order fixes the indexes used in the tests: views[0] is "default" and views[1] is
    // "oddstooltip".
    for (const char* id : {"default", "oddstooltip"}) {
      auto bubble = MakeUi(id, container.get());
      bubble->AddComponent<Engine::CanvasGroup>();
      auto top = MakeUi("top", bubble.get());
      auto bottom = MakeUi("bottom", bubble.get());
      auto text = MakeUi("text", bubble.get())->AddComponent<Orvex::UI::UITextView>();
      auto view = bubble->AddComponent<Orvex::UI::UITooltipView>();
      view->_canvasGroup = bubble->GetComponent<Engine::CanvasGroup>().get();
      view->_container = Engine::RectTransform::Of(container.get());
      view->_pointerTopRectTransform = Engine::RectTransform::Of(top.get());
      view->_pointerBottomRectTransform = Engine::RectTransform::Of(bottom.get());
      view->_textView = text.get();
      views.push_back(view);
      // The handler is given a plain pointer; the views vector holds the owning reference for the
      // length of the test.
      handler->_tooltips.push_back({id, view.get()});
    }
    holder->SetActive(true);
  }
  // The container and the screen size are shared by the whole process, so both are put back for
  // the tests that follow.
  ~TooltipHandlerTest() override {
    DependencyContainer::Instance().ClearAll();
    Engine::Screen::Reset();
  }
  std::shared_ptr<Engine::RectTransform> Target() { return Engine::RectTransform::Of(target.get())->SharedAs<Engine::RectTransform>(); }

  std::shared_ptr<Engine::GameObject> container, target;
  std::shared_ptr<VNTTooltipHandler> handler;
  std::vector<std::shared_ptr<Orvex::UI::UITooltipView>> views;
};

TEST_F(TooltipHandlerTest, EachRequestOpensItsTooltipAndClosesTheOther) {
  auto bus = Orvex::Core::MessageBus::Default();
  int built = 0;
  Orvex::Presentation::DisplayTooltipMessage display;
  // The message names no tooltip id, so the request goes to the "default" one.
  display.target = Target();
  display.builder = [&](Orvex::Presentation::ITooltipView& view) {
    ++built;
    view.SetText("hint");
  };
  bus->Publish(display);
  // Opening is checked after two frames, whereas closing is checked right after Publish, before a
  // frame has run.
  engine.RunFrames(2);
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(views[0]->isOpen());
  EXPECT_FALSE(views[1]->isOpen());

  Orvex::Content::RequestProbabilityToolTipMessage odds;
  odds.targetRectTransform = Target();
  bus->Publish(odds);
  EXPECT_FALSE(views[0]->isOpen());  // closed before the second opens
  engine.RunFrames(2);
  EXPECT_TRUE(views[1]->isOpen());
  // The odds request does not use the earlier message's builder, so the count stays at 1.
  EXPECT_EQ(built, 1);

  bus->Publish(display);
  EXPECT_FALSE(views[1]->isOpen());
  engine.RunFrames(2);
  EXPECT_TRUE(views[0]->isOpen());
  // The builder runs again for a repeated request: the text is built at each opening, not kept
  // from the first.
  EXPECT_EQ(built, 2);
}

}  // namespace
}  // namespace VNT::Startup
