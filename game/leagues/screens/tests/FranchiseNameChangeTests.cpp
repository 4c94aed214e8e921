// The franchise rename against the stand-in: the presenter on the kit's name-change view with the
// real rename action, its validators and handlers (the league's cached franchise list, the
// franchise message), the real balance store and the name-change currency (11) with its refill.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/input/BaseInputView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/data/League.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/leagues/screens/bootstrap/LeagueScreensModule.h"
#include "game/leagues/screens/presentation/FranchiseNameChangePresenter.h"
#include "game/leagues/screens/presentation/FranchiseNameChangeViewController.h"
#include "game/profile/presentation/INameChangePresenter.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationScriptableActionHandlerRegistrator.h"
#include "startup/account/bootstrap/VNTAccountScriptableActionHandlerRegistrator.h"
#include "startup/account/logic/AccountMessages.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"

namespace VNT::Leagues {
namespace {

// Drives a franchise rename from the typed name to the server, the cache, the message bus and the
// currency balance. SetUp creates a coach and a franchise on the server, seeds the cached league
// list, wires the name-change view by hand and binds the registered presenter to it. Confirm then
// acts as the press of the confirm button, and the tests read the effects: recorded requests, the
// stored amount, toasts, messages and the number of times the screen closed. The constant is the
// currency that pays for a rename, and both the view and the balance checks use it.
constexpr std::int64_t kToken = 11;
using VNT::UI::BaseButton;

// One object subscribed to two message types. It hangs on the default bus, which outlives the
// test, so TearDown has to unsubscribe it.
class Log final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>,
                  public Orvex::Core::ISubscriber<Account::FranchiseUpdatedMessage> {
 public:
  // Whole messages are kept, because a toast carries a builder that a test runs later to learn its
  // text.
  std::vector<Orvex::Presentation::DisplayToastMessage> toasts;
  std::vector<Account::FranchisePtr> updated;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& m) override { toasts.push_back(m); }
  void OnMessage(const Account::FranchiseUpdatedMessage& m) override { updated.push_back(m.franchise); }
};

// Receives a toast's builder without any UI. The setters return the object itself, so a chained
// builder runs through to its end.
class RecordingToast final : public Orvex::Presentation::IToastView {
 public:
  // Table and entry of the last SetText, joined by a slash; empty if the builder set no text.
  std::string text;
  IToastView& SetRawTitle(const std::string&) override { return *this; }
  IToastView& SetRawText(const std::string&) override { return *this; }
  IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
  IToastView& SetText(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>&) override {
    text = s.TableReference() + "/" + s.TableEntryReference();
    return *this;
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
};

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

class FranchiseNameChangeTest : public Orvex::Economy::Testing::EconomyPresentationTest,
                                public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 protected:
  // Does nothing; SetUp calls the registrators it needs itself.
  void RegisterHandlers(Orvex::Core::DependencyContainer&) override {}

  void SetUp() override {
    EconomyPresentationTest::SetUp();
    // Localization is global state, so it is reset before the load here and again in TearDown.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>(Orvex::Core::DependencyScope::PerResolve);
    container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(
        std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    Account::VNTAccountDependencyRegistrator().Register(container);
    Account::VNTAccountPresentationDependencyRegistrator().Register(container);
    Account::VNTAccountScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Account::VNTAccountPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
    VNTModesLeagueDependencyRegistrator().Register(container);
    VNTModesLeagueScriptableActionHandlerRegistrator().RegisterHandlers(container);
    LeagueScreensModule().RegisterPresentation(container);
    Orvex::Core::MessageBus::Default()->Subscribe(log);

    auto created = Await(Get<Account::IUserCreateAction>()->ProcessAsync("Coach One"));
    // A fatal failure here ends SetUp and skips the test body, but TearDown still runs, possibly
    // without a presenter.
    ASSERT_TRUE(created.IsCompletedSuccessfully());
    auto coach = std::make_shared<Account::UserViewModel>();
    coach->id = created.Result()->id;
    coach->name = created.Result()->name;
    Get<Account::IUser>()->SetCurrent(coach);
    Account::FranchiseCreateInput input;
    // The franchise belongs to the user just created, so the user has to come first.
    input.userId = coach->id;
    input.name = "Harbor Owls";
    auto made = Await(Get<Account::IFranchiseCreateAction>()->ProcessAsync(input));
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    ASSERT_NE(made.Result(), nullptr);
    own = made.Result();
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    franchise->id = own->id;
    franchise->userId = coach->id;
    franchise->name = own->name;
    Get<Account::IFranchise>()->SetCurrent(franchise);
    LoadViewModels();

    // The franchise's league and its cached franchise list, as the league preload leaves them.
    auto league = std::make_shared<League>();
    league->id = 12;
    // Two entries work together: the first leads from the franchise to league 12, the second holds
    // that league's franchises. The id in the second key has to match the league's id.
    cache->AddOrUpdate("League/Franchise/" + std::to_string(own->id), league, std::chrono::hours(1));
    cache->AddOrUpdate("League/12/Franchise", std::make_shared<std::vector<Account::FranchisePtr>>(std::vector{own}),
                       std::chrono::hours(1));

    screen = Ui("FranchiseNameChange");
    // Stays inactive until each view field is assigned, because activation wakes the components.
    screen->SetActive(false);
    view = screen->AddComponent<FranchiseNameChangeView>();
    view->currency = kToken;
    // Walks over the addresses of the view's fields, so both buttons get the same styles and the
    // loop can store the result in place.
    for (auto* slot : {&view->confirmButton, &view->cancelButton}) {
      auto button = Ui("Button", screen.get())->AddComponent<BaseButton>();
      auto definition = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
      button->_styles = {{.color = BaseButton::ButtonColor::Gray, .definition = definition},
                         {.color = BaseButton::ButtonColor::LightBlue, .definition = definition}};
      button->_defaultColor = BaseButton::ButtonColor::LightBlue;
      *slot = button.get();
    }
    view->closeButton = Ui("Close", screen.get())->AddComponent<Orvex::UI::UIButton>().get();
    auto inputObject = Ui("NewName", screen.get());
    auto style = inputObject->AddComponent<Orvex::UI::StyleBootstrap>();
    // Puts the recording style into the input, which lets a test see whether the input was
    // highlighted.
    style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{inputStyle};
    view->newNameInputView = inputObject->AddComponent<Orvex::UI::BaseInputView>().get();
    view->newNameInputView->_styleBootstrap = style.get();
    for (auto* slot : {&view->_currentNameTextView, &view->_timerTextView, &view->_timeDescriptionTextView})
      *slot = Ui("Text", screen.get())->AddComponent<Orvex::UI::UITextView>().get();
    view->_balanceBindableView = Ui("Balance", screen.get())->AddComponent<Orvex::Economy::BalanceBindableView>().get();
    screen->SetActive(true);
    view->onNameChanged.Add([this] { ++closed; });
    presenter = Get<Profile::INameChangePresenter<Account::FranchiseViewModel>>();
    // Makes sure the module registered the presenter under test for this interface.
    ASSERT_TRUE(std::dynamic_pointer_cast<FranchiseNameChangePresenter>(presenter));
    presenter->Bind(view);
    // Drops the requests made by the setup, so the tests count just their own.
    server.ClearRecord();
  }
  void TearDown() override {
    // Unbinds while the view still exists. The check covers a SetUp that stopped before the
    // presenter was resolved.
    if (presenter) presenter->Unbind();
    Orvex::Core::MessageBus::Default()->Unsubscribe(log);
    screen.reset();
    Engine::LocalizationSettings::Reset();
    EconomyPresentationTest::TearDown();
  }

  // Types the name, puts the view into its busy state and starts the change with the name read
  // back from the view. The caller has to await the returned task.
  Engine::Task<void> Confirm(const std::string& name) {
    view->newNameInputView->SetText(name);
    // The busy state is set by hand so that a later check of the confirm button proves the
    // presenter ended it.
    view->SetLoading(true);
    return presenter->ChangeNameAsync(view->newName(), static_cast<std::int32_t>(view->currency));
  }
  std::vector<Tools::RecordedRequest> Renames() const { return server.RequestsTo("api/v1/user/franchise/name"); }
  // A missing or empty list gives an empty string, so the comparison fails instead of the test
  // crashing.
  std::string CachedLeagueName() {
    auto list = cache->Get<Account::FranchiseList>("League/12/Franchise");
    return list && !list->empty() ? list->front()->name : std::string();
  }

  // The style state last applied to the name input.
  struct LastStyle final : Orvex::UI::StyleBootstrap::BaseStyleData {
    void ApplyStyles(Orvex::UI::StyleBootstrap::State state) override { last = state; }
    Orvex::UI::StyleBootstrap::State last = Orvex::UI::StyleBootstrap::State::Default;
  };
  std::shared_ptr<LastStyle> inputStyle = std::make_shared<LastStyle>();
  std::shared_ptr<Log> log = std::make_shared<Log>();
  Account::FranchisePtr own;
  std::shared_ptr<Engine::GameObject> screen;
  std::shared_ptr<FranchiseNameChangeView> view;
  std::shared_ptr<Profile::INameChangePresenter<Account::FranchiseViewModel>> presenter;
  // Counts onNameChanged, the signal that closes the screen.
  int closed = 0;
};

// Two renames in a row on one unit: the first takes the balance from 1 to 0 and starts the refill,
// the second must stop at that timer.
TEST_F(FranchiseNameChangeTest, ARenamePutsTheNameThenChargesOneUnitAndTheRunningRefillRefusesTheNextLocally) {
  presenter->LoadData(kToken);
  EXPECT_EQ(view->currentName(), "Harbor Owls");
  ASSERT_NE(view->balance(), nullptr);
  EXPECT_EQ(view->balance()->amount, 1) << "a full balance without a refill may rename";
  EXPECT_FALSE(view->IsTimerActive());

  ASSERT_TRUE(Await(Confirm("Harbor Larks")).IsCompletedSuccessfully());
  // The charge may land after the rename task has completed, so the engine is pumped until the
  // store shows it.
  ASSERT_TRUE(engine.PumpUntil([&] { return StoreAmountOf(kToken) == 0; })) << "one unit, charged locally";
  const auto renames = Renames();
  ASSERT_EQ(renames.size(), 1u);
  EXPECT_EQ(renames[0].method, "PUT");
  // Compares the whole body, so an additional field would fail too.
  EXPECT_EQ(nlohmann::json::parse(renames[0].body), (nlohmann::json{{"name", "Harbor Larks"}}));
  EXPECT_EQ(closed, 1) << "DidChangeName closes the screen";
  EXPECT_EQ(CachedLeagueName(), "Harbor Larks") << "the league's cached franchise list follows";
  ASSERT_EQ(log->updated.size(), 1u);
  EXPECT_EQ(log->updated[0]->name, "Harbor Larks");
  EXPECT_TRUE(log->toasts.empty());
  EXPECT_TRUE(view->IsTimerActive()) << "the charge started the currency's refill";

  // Emptied so that the check for no requests below covers the second attempt alone, the name
  // validation included.
  server.ClearRecord();
  // A refusal does not fail the task; it shows in the toast and in what stays unchanged.
  ASSERT_TRUE(Await(Confirm("Harbor Gulls")).IsCompletedSuccessfully());
  ASSERT_EQ(log->toasts.size(), 1u);
  EXPECT_EQ(log->toasts[0].id, "FranchiseNameChangePresenter.TimeRemaining");
  EXPECT_EQ(log->toasts[0].priority, Orvex::Presentation::OverlayPriority::Low);
  RecordingToast toast;
  // The message holds no text of its own; running its builder on the recorder reveals the entry it
  // would show.
  log->toasts[0].builder(toast);
  EXPECT_EQ(toast.text, "UserProfile/NameChange_Input_Validate_Franchise_TimeRemaining_Toast");
  EXPECT_TRUE(server.Requests().empty()) << "refused before any request";
  EXPECT_EQ(StoreAmountOf(kToken), 0);
  // Still the one close from the first rename.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(view->confirmButton->interactable()) << "DidFailToChangeName ended the busy state";
}

// Covers refusals on both sides of the PUT: three names reach the server and are turned down
// there, two are stopped by validation.
TEST_F(FranchiseNameChangeTest, ARefusedRenameOrOneWithoutAFranchiseChargesNothingAndKeepsTheScreen) {
  struct Case {
    const char* name;
    std::string typed;
    bool allowValidate;  // the server's name check says yes whatever the name
    std::optional<Tools::ScriptedAnswer> answer;
    // Expected for names that fail validation, which are the rows with no rename request.
    bool highlighted;
    std::size_t renames;
  };
  // In the first row the scripted check approves the name, so the PUT goes out and the server's
  // own refusal is what gets tested.
  const Case cases[] = {
      // (the input stays highlighted once a validation failed, so those come last)
      {"disallowed: the server refuses with 400", "moderator", true, std::nullopt, false, 1},
      {"no franchise in the answer", "Harbor Gulls", false, Tools::ScriptedAnswer{.status = 404, .contentType = ""}, false, 1},
      {"a server failure", "Harbor Gulls", false, Tools::ScriptedAnswer{.status = 500}, false, 1},
      {"the same name", "Harbor Owls", false, std::nullopt, true, 0},
      {"too short", "ab", false, std::nullopt, true, 0},
  };
  // Loaded once for all rows; since no row may charge, the balance of 1 holds from row to row.
  presenter->LoadData(kToken);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A scripted answer would otherwise still apply to the next row.
    server.ClearScripts();
    server.ClearRecord();
    if (c.allowValidate)
      server.Script("POST", "api/v1/user/franchise/name/validate", {.body = R"({"isValid": true})"});
    if (c.answer) server.Script("PUT", "api/v1/user/franchise/name", *c.answer);
    // The task's outcome is not asserted, because the rows are judged by their effects.
    Await(Confirm(c.typed));
    // Gives follow-up work two frames to appear before the checks that nothing was charged or
    // closed.
    engine.RunFrames(2);
    EXPECT_EQ(inputStyle->last == Orvex::UI::StyleBootstrap::State::Highlighted, c.highlighted);
    EXPECT_EQ(Renames().size(), c.renames);
    EXPECT_EQ(StoreAmountOf(kToken), 1) << "nothing charged";
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(CachedLeagueName(), "Harbor Owls");
    EXPECT_TRUE(log->updated.empty());
    EXPECT_TRUE(view->confirmButton->interactable());
  }
}

}  // namespace
}  // namespace VNT::Leagues
