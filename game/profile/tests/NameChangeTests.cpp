// The user rename: its presenter on the kit's name-change view, against the stand-in with the real
// rename action and validators, the real balance store fed by the economy's messages, and the
// name-change currency (11) of the data set with its daily refill cycle.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationScriptableActionHandlerRegistrator.h"
#include "startup/account/bootstrap/VNTAccountScriptableActionHandlerRegistrator.h"
#include "startup/account/logic/UserActions.h"
#include "game/profile/presentation/UserNameChangePresenter.h"
#include "game/profile/bootstrap/ProfileScreensDependencyRegistrator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/input/BaseInputView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/profile/screens/namechange/BaseNameChangeView.h"
#include "game/profile/screens/namechange/UserNameChangeViewController.h"

namespace VNT::Profile::Testing {
namespace {

// The registration test spells this id out as text ("add refill 11"), so a change here means
// changing those strings as well. The tests also count on the data set giving the coach exactly
// one of this currency at the start.
constexpr std::int64_t kUserToken = 11;
using Lines = std::vector<std::string>;
using UI::BaseButton;

// The balance store, logging each listener registration before passing it on.
class LoggingBalances final : public Orvex::Economy::IUserBalances {
 public:
  explicit LoggingBalances(std::shared_ptr<Orvex::Economy::IUserBalances> inner) : _inner(std::move(inner)) {}
  // One entry per registration or removal, in call order: the verb, the kind of listener and the
  // currency id. The listener itself is not recorded, so the log shows which calls came and in
  // what order, not for whom.
  Lines log;
  using Listener = std::shared_ptr<Orvex::Economy::IBalanceUpdateListener>;
  using CycleListener = std::shared_ptr<Orvex::Economy::IBalanceReplenishmentUpdateListener>;
  const Orvex::Economy::BalanceViewModelList& current() const override { return _inner->current(); }
  void SetCurrent(Orvex::Economy::BalanceViewModelList value) override { _inner->SetCurrent(std::move(value)); }
  Engine::Event<>& onUpdated() override { return _inner->onUpdated(); }
  void Reset() override { _inner->Reset(); }
  // Writes the entry before forwarding, so the order in the log is the order in which the caller
  // made its calls, whatever the inner store does while it registers the listener.
  void AddBalanceListener(Listener l, std::int64_t c) override {
    log.push_back("add balance " + std::to_string(c));
    _inner->AddBalanceListener(std::move(l), c);
  }
  void RemoveBalanceListener(const Listener& l, std::int64_t c) override {
    log.push_back("remove balance " + std::to_string(c));
    _inner->RemoveBalanceListener(l, c);
  }
  void AddBalanceReplenishmentListener(CycleListener l, std::int64_t c) override {
    log.push_back("add refill " + std::to_string(c));
    _inner->AddBalanceReplenishmentListener(std::move(l), c);
  }
  void RemoveBalanceReplenishmentListener(const CycleListener& l, std::int64_t c) override {
    log.push_back("remove refill " + std::to_string(c));
    _inner->RemoveBalanceReplenishmentListener(l, c);
  }
  // Amounts and refill cycles pass through unlogged. The wrapper holds no balances of its own, and
  // a test can therefore compare the whole log against registrations alone.
  void AddAmount(std::int64_t c, std::int64_t a, std::int64_t h) override { _inner->AddAmount(c, a, h); }
  Orvex::Economy::BalanceViewModelPtr GetBalanceByCurrency(std::int64_t c) const override { return _inner->GetBalanceByCurrency(c); }
  void AddOrUpdateBalance(Orvex::Economy::BalanceViewModelPtr vm) override { _inner->AddOrUpdateBalance(std::move(vm)); }
  void AddOrUpdateBalanceReplenishment(std::int64_t id, std::int64_t b, std::int64_t t) override {
    _inner->AddOrUpdateBalanceReplenishment(id, b, t);
  }
  void DeleteBalanceReplenishment(std::int64_t b) override { _inner->DeleteBalanceReplenishment(b); }
  void RetainBalances(const std::vector<std::int64_t>& ids) override { _inner->RetainBalances(ids); }

 private:
  std::shared_ptr<Orvex::Economy::IUserBalances> _inner;
};

// Keeps a copy of each toast message, its builder included, so a test can run the builder later
// and see which text the toast would show.
class Toasts final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  std::vector<Orvex::Presentation::DisplayToastMessage> received;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& m) override { received.push_back(m); }
};

// Without a parent the returned pointer is what the caller must hold on to. With one, callers such
// as MakeView let the pointer go and rely on the parent to keep the child alive.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// The definition stays empty: tests tell styles apart by colour, through the button's
// `_defaultColor`, and look at no sprite.
BaseButton::StyleData Style(BaseButton::ButtonColor color) {
  auto definition = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
  return {.color = color, .definition = definition};
}

// The services a rename runs on, with the coach signed in and the economy's view models loaded.
class RenameServicesTest : public Orvex::Economy::Testing::EconomyPresentationTest {
 protected:
  // Runs the base set-up first, then registers services, creates the user through the real action
  // and loads the view models last. A fatal assertion in here only leaves this function: a derived
  // SetUp carries on after it, though gtest then skips the test body.
  void SetUp() override {
    EconomyPresentationTest::SetUp();
    // Localization is shared between tests, so leftovers are dropped before the tables load. The
    // timer descriptions are compared as finished English text and need these tables.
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
    Orvex::Core::MessageBus::Default()->Subscribe(toasts);

    // The coach's game user, then the economy's view models (currency 11 starts at 1, no cycle).
    auto created = Await(Get<Account::IUserCreateAction>()->ProcessAsync("Coach One"));
    ASSERT_TRUE(created.IsCompletedSuccessfully());
    // The signed-in user is filled in by hand from the created one. Its name, "Coach One", is what
    // the view shows as the current name and what the "current name" case types again.
    auto coach = std::make_shared<Account::UserViewModel>();
    coach->id = created.Result()->id;
    coach->name = created.Result()->name;
    Get<Account::IUser>()->SetCurrent(coach);
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    // The screen test that sends a rename without a presenter puts this same id into its input;
    // keep the two equal.
    franchise->id = 77;
    Get<Account::IFranchise>()->SetCurrent(franchise);
    LoadViewModels();
    // Forgets the requests made while setting up, so the counts a test reads start at zero.
    server.ClearRecord();
  }
  void TearDown() override {
    Engine::LocalizationSettings::Reset();
    EconomyPresentationTest::TearDown();
  }

  // Counts requests since the last ClearRecord, whatever their outcome: a rename answered with
  // status 500 still counts as one, while a name refused by a validator counts as none.
  std::size_t Renames() const { return server.RequestsTo("api/v1/user/name").size(); }

  std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
};

// The style state last applied to the name input (Default before any).
class LastStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  void ApplyStyles(Orvex::UI::StyleBootstrap::State state) override { last = state; }
  Orvex::UI::StyleBootstrap::State last = Orvex::UI::StyleBootstrap::State::Default;
};

// The cast is unchecked. It holds because MakeView puts a LastStyle first in the list; the test on
// `styles` covers only a list that was never set, not an empty one or one with another entry in
// front.
bool InputHighlighted(const BaseNameChangeView& view) {
  const auto& styles = view.newNameInputView->_styleBootstrap.get()->_styleData;
  return styles && std::static_pointer_cast<LastStyle>(styles->front())->last == Orvex::UI::StyleBootstrap::State::Highlighted;
}

// The user's name-change view with its input and three buttons, as the screen's template builds it
// (inactive until the caller switches it on).
std::shared_ptr<BaseNameChangeView> MakeView(Engine::GameObject& screen) {
  // Expects an inactive `screen`, so the fields below are in place before the view wakes. The
  // result is the component; the object it sits on belongs to the caller.
  auto view = screen.AddComponent<UserNameChangeView>();
  view->currency = kUserToken;
  for (auto* slot : {&view->confirmButton, &view->cancelButton}) {
    auto object = Ui("Button", &screen);
    auto button = object->AddComponent<BaseButton>();
    // Gray and LightBlue are the colours the view picks with and without a visible timer. Green is
    // neither, so as the starting default it shows whether the view has styled the button at all.
    button->_styles = {Style(BaseButton::ButtonColor::Gray), Style(BaseButton::ButtonColor::Green),
                       Style(BaseButton::ButtonColor::LightBlue)};
    button->_defaultColor = BaseButton::ButtonColor::Green;
    *slot = button.get();
  }
  view->closeButton = Ui("Close", &screen)->AddComponent<Orvex::UI::UIButton>().get();
  auto input = Ui("NewName", &screen);
  auto style = input->AddComponent<Orvex::UI::StyleBootstrap>();
  // A new LastStyle for each view, placed first because InputHighlighted reads the front entry.
  // The bootstrap sits on the same object as the input view, which is pointed at it two lines
  // below.
  style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{std::make_shared<LastStyle>()};
  view->newNameInputView = input->AddComponent<Orvex::UI::BaseInputView>().get();
  view->newNameInputView->_styleBootstrap = style.get();
  // Each text gets an object of its own, so the timer text can be switched off while the other two
  // stay visible; the tests check that object's active flag.
  for (auto* slot : {&view->_currentNameTextView, &view->_timerTextView, &view->_timeDescriptionTextView})
    *slot = Ui("Text", &screen)->AddComponent<Orvex::UI::UITextView>().get();
  view->_balanceBindableView = Ui("Balance", &screen)->AddComponent<Orvex::Economy::BalanceBindableView>().get();
  // The active text is expected while the timer is shown, the inactive one when it is not. The
  // inactive text also takes the cycle's length, as in "once every 3 days".
  view->_timerDescriptionActiveLocalizedString = Engine::LocalizedString("UserProfile", "NameChange_Timer_Description_Active");
  view->_timerDescriptionInactiveLocalizedString = Engine::LocalizedString("UserProfile", "NameChange_Timer_Description_Inactive");
  view->_daysLocalizedString = Engine::LocalizedString("Generic", "days");
  return view;
}

// A toast view that keeps the text's table and key.
class RecordingToast final : public Orvex::Presentation::IToastView {
 public:
  std::string text;
  IToastView& SetRawTitle(const std::string&) override { return *this; }
  IToastView& SetRawText(const std::string&) override { return *this; }
  IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
  // Stores the reference, not the translated text, so the check does not depend on wording. Each
  // setter returns the view to let a builder chain its calls; a builder that sets only raw text
  // would leave `text` empty.
  IToastView& SetText(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>&) override {
    text = s.TableReference() + "/" + s.TableEntryReference();
    return *this;
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
};

// A balance of the rename token: `left` seconds to its refill (no cycle when absent), over a
// currency refilling every `cycle` seconds up to `maximum` (0: no ceiling).
Orvex::Economy::BalanceViewModelPtr Token(std::int64_t now, std::optional<std::int64_t> left, std::int64_t amount,
                                          std::int64_t maximum, std::int32_t cycle = 86400) {
  auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  currency->id = kUserToken;
  currency->settings.replenishmentCycleDuration = cycle;
  currency->settings.replenishmentPerCycle = 1;
  currency->settings.replenishmentMaximum = maximum;
  auto balance = std::make_shared<Orvex::Economy::BalanceViewModel>(1, currency);
  balance->amount = amount;
  if (left) {
    balance->replenishment = std::make_shared<Orvex::Economy::BalanceViewModel::ReplenishmentViewModel>();
    // Places the start so that start plus cycle falls `left` seconds after `now`. With now
    // 1'800'000'000, left 10 and cycle 86400 the start is 1'799'913'610 and the refill is due at
    // 1'800'000'010. A `left` of -1 puts the refill one second in the past.
    balance->replenishment->cycleStartTimestamp = now + *left - cycle;
  }
  return balance;
}

class NameChangeTest : public RenameServicesTest {
 protected:
  void SetUp() override {
    RenameServicesTest::SetUp();
    // Wraps the container's store. The presenter is built by hand below so that it receives this
    // wrapper, which one resolved from the container would not.
    balances = std::make_shared<LoggingBalances>(Get<Orvex::Economy::IUserBalances>());
    screen = Ui("UserNameChange");
    // Inactive while MakeView fills in the fields; switching it on afterwards wakes the view with
    // its texts, buttons and currency already set.
    screen->SetActive(false);
    view = MakeView(*screen);
    screen->SetActive(true);
    // Stands in for the screen controller, which closes on this event. Tests read `closed` to
    // learn whether a rename would have shut the screen.
    view->onNameChanged.Add([this] { ++closed; });
    presenter = std::make_shared<Profile::UserNameChangePresenter>(
        Orvex::Core::MessageBus::Default(), balances, Get<Account::IFranchise>(), Get<Account::IUser>(),
        Get<Account::IUserChangeNameAction>(), Get<Orvex::Economy::IBalanceAssignAction>());
    presenter->Bind(view);
  }
  void TearDown() override {
    // Unbinds while the view and the services still exist, since unbinding removes the view's
    // listeners from the store. A test that has unbound already is no problem: a repeated Unbind
    // removes nothing.
    if (presenter) presenter->Unbind();
    screen.reset();
    RenameServicesTest::TearDown();
  }

  // What the screen's confirm does: busy, then the rename with the typed name.
  Engine::Task<void> Confirm(const std::string& name) {
    view->newNameInputView->SetText(name);
    // Busy is set here because the presenter is expected to end it, on success and on refusal
    // alike. Without this line the later checks that the buttons are interactable again would
    // prove nothing.
    view->SetLoading(true);
    return presenter->ChangeNameAsync(view->newName(), static_cast<std::int32_t>(view->currency));
  }
  std::shared_ptr<LoggingBalances> balances;
  std::shared_ptr<Engine::GameObject> screen;
  std::shared_ptr<BaseNameChangeView> view;
  std::shared_ptr<Profile::UserNameChangePresenter> presenter;
  int closed = 0;
};

TEST_F(NameChangeTest, ARenameSpendsExactlyOneTokenAfterDidChangeNameThenTheRefillTimerRefusesTheNext) {
  EXPECT_FALSE(view->newNameInputView->interactable()) << "disabled until the data is there";
  presenter->LoadData(kUserToken);
  EXPECT_TRUE(view->newNameInputView->interactable());
  EXPECT_EQ(view->currentName(), "Coach One");
  ASSERT_NE(view->balance(), nullptr);
  EXPECT_EQ(view->balance()->amount, 1);
  EXPECT_FALSE(view->IsTimerActive());

  auto rename = Await(Confirm("Coach Two"));
  ASSERT_TRUE(rename.IsCompletedSuccessfully());
  // The finished rename task does not promise that the store already shows the spend, so frames
  // are pumped until the amount falls from 1 to 0.
  ASSERT_TRUE(engine.PumpUntil([&] { return StoreAmountOf(kUserToken) == 0; })) << "one token, spent locally";
  EXPECT_EQ(closed, 1) << "the screen closes";
  EXPECT_TRUE(view->newNameInputView->interactable());
  EXPECT_EQ(Renames(), 1u);
  EXPECT_EQ(Get<Account::IUser>()->current()->name, "Coach Two");
  EXPECT_TRUE(view->IsTimerActive()) << "the spend started the currency's refill cycle";
  EXPECT_TRUE(view->timerVisible());
  EXPECT_TRUE(toasts->received.empty());

  // From here the record holds only the second attempt, which is what lets the empty request list
  // below show that the refusal happened without contacting the server.
  server.ClearRecord();
  Await(Confirm("Coach Three"));
  ASSERT_EQ(toasts->received.size(), 1u);
  EXPECT_EQ(toasts->received[0].id, "FranchiseNameChangePresenter.TimeRemaining");
  EXPECT_EQ(toasts->received[0].priority, Orvex::Presentation::OverlayPriority::Low);
  EXPECT_EQ(Renames(), 0u) << "no request while the timer runs";
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(StoreAmountOf(kUserToken), 0);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(view->confirmButton->interactable()) << "the busy state ended";
}

TEST_F(NameChangeTest, ARefusedOrFailedRenameKeepsTheScreenOpenAndSpendsNothing) {
  struct Case {
    const char* name;
    std::string typed;
    // Absent means that no answer is scripted. Those rows are refused by validation, so no rename
    // request is sent and `renames` is 0.
    std::optional<int> status;  // a scripted answer to the rename
    bool highlighted;
    std::size_t renames;
  };
  // The rows share one view and run in this order. The only row that expects no highlight comes
  // first, before another row has highlighted the input, so reordering them would also test
  // whether a highlight is cleared.
  const Case cases[] = {
      {"a server failure", "Coach Two", 500, false, 1},
      {"too short", "ab", std::nullopt, true, 0},
      {"bad characters", "Coach_Two", std::nullopt, true, 0},
      {"the current name", "Coach One", std::nullopt, true, 0},
  };
  presenter->LoadData(kUserToken);
  for (const auto& c : cases) {
    // Removes the scripted failure of an earlier row, so a later row cannot fail because of it.
    server.ClearScripts();
    server.ClearRecord();
    if (c.status) server.Script("PUT", "api/v1/user/name", {.status = *c.status});
    Await(Confirm(c.typed));
    engine.RunFrames(2);
    EXPECT_EQ(InputHighlighted(*view), c.highlighted) << c.name;
    EXPECT_EQ(Renames(), c.renames) << c.name;
    EXPECT_EQ(StoreAmountOf(kUserToken), 1) << c.name;
    EXPECT_EQ(closed, 0) << c.name;
    EXPECT_EQ(view->newNameInputView->text(), c.typed) << c.name << ": the typed name stays";
    EXPECT_TRUE(view->confirmButton->interactable()) << c.name;
  }
}

TEST_F(NameChangeTest, TheTimerFollowsCycleAndCeilingAndARunningCycleRefusesTheRename) {
  constexpr std::int64_t kNow = 1'800'000'000;
  // The `left` values count from this time, and IsTimerActive takes no time argument, so the clock
  // has to stand at the same second that Token is given.
  Fix(kNow);
  using Color = BaseButton::ButtonColor;
  struct Case {
    const char* name;
    std::optional<std::int64_t> left;
    std::int64_t amount, maximum;
    // Two separate outcomes: `shown` is the visible timer, `refused` is IsTimerActive, which
    // blocks the rename. A hidden timer does not mean that a rename is allowed.
    bool shown, refused;
  };
  // The timer shows while the refill lies ahead and the amount is below the ceiling, or there is
  // none. Refusal ignores the ceiling and includes the due second itself: with 2 of 2 and 10 s
  // left, or with 0 s left, the timer is hidden yet the rename is refused. At -1 both have ended.
  const Case cases[] = {
      {"no cycle", std::nullopt, 1, 0, false, false},
      {"10 s left, no ceiling", 10, 0, 0, true, true},
      {"10 s left, below the ceiling", 10, 1, 2, true, true},
      {"10 s left, at the ceiling", 10, 2, 2, false, true},
      {"10 s left, above the ceiling", 10, 3, 2, false, true},
      {"refill due this second", 0, 0, 0, false, true},
      {"refill overdue", -1, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    toasts->received.clear();
    server.ClearRecord();
    // Hands the balance straight to the view instead of calling LoadData, so the row's token is
    // used and not the one in the store.
    view->DidLoadData("Coach One", Token(kNow, c.left, c.amount, c.maximum));
    EXPECT_EQ(view->_balanceBindableView->model, view->balance()) << "bound to the balance view";
    EXPECT_EQ(view->timerVisible(), c.shown);
    EXPECT_EQ(view->_timerTextView->GetGameObject()->ActiveSelf(), c.shown);
    // The colour follows the visible timer, not the refusal: at the ceiling the button is
    // LightBlue although confirming is still refused.
    EXPECT_EQ(view->confirmButton->_defaultColor, c.shown ? Color::Gray : Color::LightBlue);
    EXPECT_EQ(view->IsTimerActive(), c.refused);
    // Stops here for rows that allow a rename: confirming would really rename the coach and spend
    // the token, and the rows after it would start from a changed state.
    if (!c.refused) continue;
    Await(Confirm("Coach Two"));
    ASSERT_EQ(toasts->received.size(), 1u);
    EXPECT_EQ(toasts->received[0].id, "FranchiseNameChangePresenter.TimeRemaining");
    RecordingToast toast;
    // The message carries a function that fills in a toast view, so the text becomes known only
    // once the builder has run on one.
    toasts->received[0].builder(toast);
    EXPECT_EQ(toast.text, "UserProfile/NameChange_Input_Validate_User_TimeRemaining_Toast");
    EXPECT_EQ(Renames(), 0u);
    EXPECT_TRUE(view->confirmButton->interactable()) << "re-enabled";
    EXPECT_TRUE(view->newNameInputView->interactable());
    EXPECT_TRUE(view->cancelButton->interactable());
    EXPECT_EQ(closed, 0);
  }
}

TEST_F(NameChangeTest, TicksRestyleOnlyWhenTheTimerTurnsAndTheDescriptionCountsTheCycleInDays) {
  constexpr std::int64_t kNow = 1'800'000'000;
  Fix(kNow);
  using Color = BaseButton::ButtonColor;
  auto* description = view->_timeDescriptionTextView;
  // 259200 seconds are 3 times 86400, which gives the "3 days" expected after the timer ends. The
  // refill is due at kNow + 10.
  view->DidLoadData("Coach One", Token(kNow, 10, 0, 0, 259200));
  ASSERT_TRUE(view->timerVisible());
  EXPECT_EQ(description->text(), "Your next name change refills when the timer runs out.");
  EXPECT_EQ(view->_currentNameTextView->text(), "Coach One");

  // Marks that a restyle would overwrite.
  view->confirmButton->SetStyle(Color::Green);
  description->SetText("unchanged");
  // Ticks from kNow to kNow + 9, all before the refill. The last one leaves 1 second, and both
  // marks must survive because the timer stays visible throughout.
  for (std::int64_t t = kNow; t < kNow + 10; ++t) view->Tick(t);
  EXPECT_EQ(view->confirmButton->_defaultColor, Color::Green);
  EXPECT_EQ(description->text(), "unchanged");
  EXPECT_EQ(view->timerSeconds(), 1);

  view->Tick(kNow + 10);  // the refill is due: the timer goes
  EXPECT_FALSE(view->timerVisible());
  EXPECT_FALSE(view->_timerTextView->GetGameObject()->ActiveSelf());
  EXPECT_EQ(view->confirmButton->_defaultColor, Color::LightBlue);
  EXPECT_EQ(description->text(), "You can change your name once every 3 days.");

  // Sets the marks again for the opposite state: with the timer already gone, neither a tick nor a
  // balance update may restyle.
  view->confirmButton->SetStyle(Color::Green);
  description->SetText("unchanged");
  view->Tick(kNow + 11);
  // Tick is given its time but OnUpdated is not, so the clock is moved to the same second before
  // the update arrives.
  Fix(kNow + 11);
  view->OnUpdated(view->balance());
  EXPECT_EQ(view->confirmButton->_defaultColor, Color::Green);
  EXPECT_EQ(description->text(), "unchanged");
}

TEST_F(NameChangeTest, LoadingTwiceRegistersTheViewOnceAndUnbindingRemovesBalanceThenRefill) {
  presenter->LoadData(kUserToken);
  presenter->LoadData(kUserToken);
  // The second load adds no entries. The refill listener goes in before the balance listener, and
  // unbinding takes them out in reverse.
  EXPECT_EQ(balances->log, (Lines{"add refill 11", "add balance 11"}));
  presenter->Unbind();
  EXPECT_EQ(balances->log, (Lines{"add refill 11", "add balance 11", "remove balance 11", "remove refill 11"}));
  presenter->Unbind();
  EXPECT_EQ(balances->log.size(), 4u) << "nothing left to remove";
}


// ---- The screen: its presenter resolved from the screens' registrations, on a navigation stack ----

// A screen with its root canvas and group, as the screen template supplies them.
template <class TScreen>
class Supplied : public TScreen {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    // `this->` is required: the base class is a template parameter, so a plain `_rootCanvas` would
    // not be looked up in it. Deriving from the screen also gives access to the fields should they
    // be protected.
    this->_rootCanvas = std::move(canvas);
    this->_rootCanvasGroup = std::move(group);
  }
};
using TestScreen = Supplied<UserNameChangeViewController>;
using HomeScreen = Supplied<Orvex::Presentation::UIViewController>;

class NameChangeScreenTest : public RenameServicesTest {
 protected:
  void SetUp() override {
    RenameServicesTest::SetUp();
    // Lets the screen obtain its presenter from the container, unlike NameChangeTest, which builds
    // one itself.
    ProfileScreensDependencyRegistrator().Register(Orvex::Core::DependencyContainer::Instance());
    auto navigation = Ui("Navigation");
    // The navigation object stays off until SetTemplate has given the controller its view, so it
    // does not wake without one.
    navigation->SetActive(false);
    auto viewObject = Ui("View", navigation.get());
    stack = navigation->AddComponent<Orvex::Presentation::UINavigationController>();
    stack->SetTemplate(Engine::RectTransform::Of(viewObject.get())->SharedAs<Engine::RectTransform>(), nullptr, {}, true);
    navigation->SetActive(true);
    auto homeObject = Ui("Home");
    auto home = homeObject->AddComponent<HomeScreen>();
    home->Supply(homeObject->AddComponent<Engine::Canvas>(), homeObject->AddComponent<Engine::CanvasGroup>());
    // Gives the stack a bottom screen, so the rename screen opens over something and can leave
    // again without emptying the stack.
    stack->Add(home, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
  }

  // The rename screen built as its template does, woken (injection) and shown over the home screen.
  std::shared_ptr<TestScreen> Open() {
    auto object = Ui("UserNameChange");
    object->SetActive(false);
    auto canvas = object->AddComponent<Engine::Canvas>();
    auto group = object->AddComponent<Engine::CanvasGroup>();
    auto screen = object->AddComponent<TestScreen>();
    screen->Supply(canvas, group);
    // The view has to be assigned before the object is switched on, because waking the screen is
    // what injects the presenter that works on it.
    screen->view = MakeView(*object);
    object->SetActive(true);
    stack->Add(screen, true, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
    engine.RunFrames(3);
    return screen;
  }
  bool OnStack(const std::shared_ptr<TestScreen>& screen) const {
    for (const auto& shown : stack->allViewControllers())
      if (shown == screen) return true;
    return false;
  }
  // Gives null unless exactly one listener is registered. If a closed screen left its view behind,
  // the caller's assertion fails instead of the wrong view being ticked.
  std::shared_ptr<Orvex::Core::ITimestampTickListener> Ticking() const {
    return ticker->listeners.size() == 1 ? ticker->listeners[0].second : nullptr;
  }

  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
};

TEST_F(NameChangeScreenTest, ConfirmRenamesWithTheTypedNameAndTheScreenLeavesItsStackLettingGoOfTheView) {
  auto screen = Open();
  ASSERT_TRUE(screen->presenter()) << "resolved per screen from the screens' registrations";
  // A strong reference of the test's own, needed to look at the view after the screen is
  // destroyed. It has to be released before the expiry check at the end.
  std::shared_ptr<BaseNameChangeView> view = screen->view;
  EXPECT_TRUE(view->newNameInputView->interactable()) << "loaded when the screen loaded";
  EXPECT_EQ(view->currentName(), "Coach One");
  ASSERT_NE(view->balance(), nullptr);
  EXPECT_EQ(view->balance()->amount, 1) << "the view's currency, 11";
  ASSERT_EQ(ticker->listeners.size(), 1u);
  EXPECT_EQ(ticker->listeners[0].first, Orvex::Core::TimestampTickerUpdateMode::MainMenu);
  EXPECT_EQ(Ticking(), std::static_pointer_cast<Orvex::Core::ITimestampTickListener>(view));

  view->newNameInputView->SetText("Coach Two");
  view->confirmButton->onClick.Raise();
  EXPECT_FALSE(view->confirmButton->interactable()) << "busy until the answer";
  ASSERT_TRUE(engine.PumpUntil([&] { return StoreAmountOf(kUserToken) == 0; }));
  // Closing takes further frames after the spend has reached the store, so the stack and the
  // ticker are checked only after these.
  engine.RunFrames(3);
  EXPECT_EQ(Renames(), 1u);
  EXPECT_EQ(Get<Account::IUser>()->current()->name, "Coach Two");
  EXPECT_FALSE(OnStack(screen)) << "a rename closes the screen";
  EXPECT_TRUE(screen->isNullOrDestroyed());
  EXPECT_TRUE(ticker->listeners.empty());

  std::weak_ptr<BaseNameChangeView> gone = view;
  // Drops the test's own two references and lets pending destruction run. If the weak pointer has
  // not expired after that, something else still owns the view.
  view.reset();
  screen.reset();
  engine.RunFrames(2);
  EXPECT_TRUE(gone.expired()) << "neither the ticker, the balance store nor a button handler holds the view";
}

TEST_F(NameChangeScreenTest, WhileTheTokenRefillsTheScreenTicksRefusesTheRenameAndClosesOnCancelOrClose) {
  constexpr std::int64_t kNow = 1'800'000'000;
  Fix(kNow);
  // An earlier rename: the server took its token, and the local balance follows.
  Account::UserChangeNameInput earlier;
  earlier.userId = Get<Account::IUser>()->current()->id;
  earlier.franchiseId = 77;
  earlier.name = "Coach Two";
  ASSERT_TRUE(Await(Get<Account::IUserChangeNameAction>()->ProcessAsync(earlier)).IsCompletedSuccessfully());
  // Calling the rename action directly bypasses the presenter, which is given the assign action
  // for the spend, so the token is taken from the local balance here by hand.
  Orvex::Economy::BalanceAssignInput spend;
  spend.currencyId = kUserToken;
  spend.amount = -1;
  ASSERT_TRUE(Await(Get<Orvex::Economy::IBalanceAssignAction>()->ProcessAsync(spend)).IsCompletedSuccessfully());
  // Waits for the refill cycle and not just the amount, because both screens opened below must
  // find the timer already running.
  ASSERT_TRUE(engine.PumpUntil([&] {
    auto balance = Balances()->GetBalanceByCurrency(kUserToken);
    return balance && balance->replenishment;
  })) << "the spend starts the token's refill cycle";
  server.ClearRecord();

  // Each pass opens a new screen on the same refilling token. That works because neither the
  // refused rename nor closing the screen spends anything.
  for (const char* tapped : {"cancel", "close"}) {
    SCOPED_TRACE(tapped);
    toasts->received.clear();
    auto screen = Open();
    auto view = screen->view;
    ASSERT_TRUE(view->IsTimerActive());
    EXPECT_TRUE(view->timerVisible());
    // Read from the view, not written as a number, since the cycle was started by the spend and
    // not by the test. Five seconds past the fixed clock must then show exactly five fewer.
    const std::int64_t left = view->timerSeconds();
    EXPECT_GT(left, 0);
    ASSERT_TRUE(Ticking());
    Ticking()->Tick(kNow + 5);
    EXPECT_EQ(view->timerSeconds(), left - 5) << "the ticker's seconds redraw the timer";

    // Differs from both names used so far, so it is the timer and not the check for an unchanged
    // name that refuses it.
    view->newNameInputView->SetText("Coach Three");
    view->confirmButton->onClick.Raise();
    engine.RunFrames(2);
    ASSERT_EQ(toasts->received.size(), 1u);
    EXPECT_EQ(toasts->received[0].id, "FranchiseNameChangePresenter.TimeRemaining");
    EXPECT_EQ(Renames(), 0u);
    EXPECT_TRUE(view->confirmButton->interactable()) << "ready again";
    EXPECT_TRUE(OnStack(screen)) << "a refused rename keeps the screen";

    // `tapped` is a C string, so it is made a std::string to compare its text and not its address.
    // The two buttons differ in type and meet in their common base, UIButton.
    Orvex::UI::UIButton* button = std::string(tapped) == "cancel" ? view->cancelButton : view->closeButton;
    button->onClick.Raise();
    engine.RunFrames(3);
    EXPECT_FALSE(OnStack(screen));
    EXPECT_TRUE(screen->isNullOrDestroyed());
    EXPECT_TRUE(ticker->listeners.empty());
    EXPECT_EQ(StoreAmountOf(kUserToken), 0) << "nothing spent";
  }
}

}  // namespace
}  // namespace VNT::Profile::Testing
