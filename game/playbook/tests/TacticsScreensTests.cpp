// The tactics screens of both sides over the real actions, with franchise 77 against the stand-in:
// the editors (presenter, view and screen), their controls and rows, the preset lists with their
// create and rename alerts, and the buttons and tiles of the active presets. Reads are served from
// the cache the tests fill; writes go to the stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/base/Console.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/playbook/bootstrap/PlaybookModule.h"
#include "game/playbook/bootstrap/VNTPlaybookPresentationRegistrators.h"
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"
#include "game/playbook/data/PlaybookDataSources.h"
#include "game/playbook/logic/TacticsMessages.h"
#include "game/playbook/presentation/buttons/TacticsButtons.h"
#include "game/playbook/presentation/editor/TacticsEditors.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"
#include "game/playbook/presentation/preset/TacticsPresetSelect.h"
#include "game/playbook/presentation/select/TacticsFormationSelectPresenter.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "startup/account/tests/AccountTestSupport.h"
#include "startup/modules/GameRegistrations.h"

namespace VNT::Playbook {
namespace {

using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;
using Orvex::Presentation::IRouter;
using Lines = std::vector<std::string>;
using Tools::ScriptedAnswer;
using L = Players::UserPlayer::Location;
using P = Position;

// Covers the plain success answer, leaving status and content type at ScriptedAnswer's defaults.
// Tests that need a refusal or an empty reply build the struct themselves with status 400 or 204.
ScriptedAnswer Body(std::string body, std::size_t times = 1) { return ScriptedAnswer{.body = std::move(body), .times = times}; }

// ---- recorders ----------------------------------------------------------------------------------

// Records the routes asked for: the view type's short name and the parameters.
class RecordingRouter final : public IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  // The parameters stay the very dictionary that was routed, so a test can compare the objects
  // inside by pointer and not just by value.
  struct Routed {
    Engine::TypeId type;
    std::shared_ptr<Orvex::Core::Dictionary> parameters;
  };
  std::vector<Routed> routes;
  // The message carries a builder, not a route. Running it against this recorder turns the request
  // into a RouteToViewType call before OnMessage returns, so the route is there as soon as the
  // message is delivered. A message with an empty builder is ignored.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  // The routing methods other than RouteToViewType hand back the router and record nothing, so a
  // chained builder still runs to its end while the routes list counts view types alone.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  // The completion is dropped without being called. Code that relied on it to continue would stop
  // here, and no screen is built, so tests look at the routes entry instead.
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion) override {
    routes.push_back({type, std::move(parameters)});
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  // Both overlay methods return tasks that are already finished, with zero or an empty list, so an
  // awaiting caller goes straight on.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                        Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// An alert that records how it is built and lets a test type and tap.
class RecordingAlert final : public IAlertView {
 public:
  Lines steps;
  // Kept in the order the builder adds them, which gives Tap its index. In the create and rename
  // alerts 0 is the confirming button and 1 is Cancel.
  std::vector<std::pair<std::shared_ptr<Orvex::UI::UIButton>, ButtonCompletion>> buttons;
  std::function<void(const std::string&)> typed;
  std::function<void()> onComplete;
  bool dismissed = false, interactive = true;
  std::function<void()> dismissCompletion;

  // Steps record the key of the table entry instead of the translated text, so the expected lines
  // do not depend on a language or on the wording.
  static std::string Key(const Engine::LocalizedString& text) { return text.TableEntryReference(); }
  IAlertView& SetTitle(const Engine::LocalizedString& title, const std::vector<Engine::FormatArg>& args) override {
    steps.push_back("title " + Key(title) + " args " + std::to_string(args.size()));
    return *this;
  }
  IAlertView& SetTitle(const std::string& title) override {
    steps.push_back("title " + title);
    return *this;
  }
  IAlertView& SetTapToClose(bool) override { return *this; }
  IAlertView& AddText(const Engine::LocalizedString& text, float size, const std::vector<Engine::FormatArg>& args) override {
    steps.push_back("text " + Key(text) + " " + std::to_string(static_cast<int>(size)) + " args " + std::to_string(args.size()));
    return *this;
  }
  IAlertView& AddText(const std::string& text, float) override {
    steps.push_back("text " + text);
    return *this;
  }
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
  // Writes the starting text, limit, height and line mode into one step, for example "input
  // Alert_Rename_InputPlaceholder 'B' 20 80 one line". The change callback is kept in typed, and
  // calling it plays the part of the user editing the field. It is empty until a field has been
  // added.
  IAlertView& AddInputField(const Engine::LocalizedString& placeholder, const std::string& text, std::function<void(const std::string&)> changed,
                            int32_t limit, int32_t height, bool multiline) override {
    steps.push_back("input " + Key(placeholder) + " '" + text + "' " + std::to_string(limit) + " " + std::to_string(height) +
                    (multiline ? " multiline" : " one line"));
    typed = std::move(changed);
    return *this;
  }
  // The colour is recorded as its enum number. Each button gets its own UIButton, because the
  // completion expects to be handed the button that was tapped.
  IAlertView& AddButton(AlertViewButtonColor color, const Engine::LocalizedString& title, ButtonCompletion completion) override {
    steps.push_back("button " + Key(title) + " " + std::to_string(static_cast<int>(color)));
    buttons.emplace_back(std::make_shared<Orvex::UI::UIButton>(), std::move(completion));
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor, const std::string&, ButtonCompletion) override { return *this; }
  IAlertView& SetHideCloseButton(bool) override { return *this; }
  IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
  // Runs the completion set by SetOnComplete first, then marks the alert dismissed, and only
  // stores the completion passed in here. A test that waits for dismissed therefore knows
  // onComplete has run, and it can look at the state between the dismissal and the end of the
  // removal before calling Closed.
  void Dismiss(std::function<void()> completion) override {
    if (onComplete) onComplete();
    dismissed = true;
    dismissCompletion = std::move(completion);
  }
  void SetOnComplete(std::function<void()> completion) override {
    steps.push_back("on complete");
    onComplete = std::move(completion);
  }
  void SetUserInteractionEnabled(bool isEnabled) override { interactive = isEnabled; }
  void SetButtonLoading(bool isLoading, std::shared_ptr<Orvex::UI::UIButton>) override {
    steps.push_back(std::string("button loading ") + (isLoading ? "on" : "off"));
  }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // Uses at, so an index without a button throws and fails the test. The completion gets the alert
  // and its own button, the two things it needs to show loading or dismiss.
  void Tap(std::size_t index) { buttons.at(index).second(*this, buttons.at(index).first); }
  // The alert's removal has finished.
  void Closed() {
    // The stored completion is taken out before it is called, so a second Closed does nothing, and
    // a completion that dismisses again is not overwritten afterwards.
    if (auto completion = std::exchange(dismissCompletion, nullptr)) completion();
  }
};

// One subscriber takes five kinds of message and writes them to a single list. That keeps their
// order across kinds, and comparing the whole list also shows that nothing else was announced.
class Overlays final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage>,
                       public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>,
                       public Orvex::Core::ISubscriber<ActiveTacticsChangedMessage>,
                       public Orvex::Core::ISubscriber<OffenseTacticsUpdatedMessage>,
                       public Orvex::Core::ISubscriber<DefenseTacticsUpdatedMessage> {
 public:
  std::vector<std::shared_ptr<RecordingAlert>> alerts;
  Lines heard;
  // The alert is built while the message is being handled, so when delivery returns, alerts.back()
  // already holds its steps and buttons. A new alert is made for each message, which lets tests
  // address the first and second by index.
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& message) override {
    alerts.push_back(std::make_shared<RecordingAlert>());
    heard.push_back("alert");
    message.builder(*alerts.back());
  }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override {
    // The priority shows only when it is High, as in "toast tactics-notfound high". A toast of
    // another priority would leave the suffix out and fail those comparisons.
    heard.push_back("toast " + message.id + (message.priority == Orvex::Presentation::OverlayPriority::High ? " high" : ""));
  }
  void OnMessage(const ActiveTacticsChangedMessage&) override { heard.push_back("active changed"); }
  // A message without a preset is written with id 0, so the publishers that send an empty message
  // can be recorded too.
  void OnMessage(const OffenseTacticsUpdatedMessage& m) override { heard.push_back("offense updated " + std::to_string(m.tactics ? m.tactics->id : 0)); }
  void OnMessage(const DefenseTacticsUpdatedMessage& m) override { heard.push_back("defense updated " + std::to_string(m.tactics ? m.tactics->id : 0)); }
};

// Prints the entries as pairs of marker and name, for example "(false, A), (true, B), (false,
// none)". An entry without a model is a create row and prints as none.
template <class TViewModel>
std::string Describe(const std::vector<TacticsPresetEntry<TViewModel>>& entries) {
  std::string text;
  for (const auto& [active, model] : entries)
    text += std::string(text.empty() ? "" : ", ") + "(" + (active ? "true" : "false") + ", " + (model ? model->name : "none") + ")";
  return text;
}

// Serves both sides, since their list views differ only in interface and view model. The calls
// list mixes busy, idle, loaded and failed in the order they arrive, so a test can check that busy
// ends before the entries are shown.
template <class TInterface, class TViewModel>
class RecordingPresetList final : public TInterface {
 public:
  Lines calls;
  std::vector<TacticsPresetEntry<TViewModel>> shown;
  void SetLoadingEnabled(bool isEnabled) override { calls.push_back(isEnabled ? "busy" : "idle"); }
  void DidLoadData(std::vector<TacticsPresetEntry<TViewModel>> models) override {
    // The copy holds the same model pointers as the presenter's entries, so a test can pass one
    // back to the presenter as if the user had tapped that row.
    shown = models;
    calls.push_back("loaded " + Describe(models));
  }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { calls.push_back("failed"); }
};
using OffenseList = RecordingPresetList<IOffenseTacticsPresetSelectView, OffenseTacticsViewModel>;
using DefenseList = RecordingPresetList<IDefenseTacticsPresetSelectView, DefenseTacticsViewModel>;

// Keeps the model of each load, so the size of loaded counts the loads and its entries show what
// was bound. Failures are counted apart, because a failed load must leave loaded as it was.
template <class TInterface, class TViewModel>
class RecordingShown final : public TInterface {
 public:
  std::vector<std::shared_ptr<TViewModel>> loaded;
  int failed = 0;
  void DidLoadData(std::shared_ptr<TViewModel> model) override { loaded.push_back(std::move(model)); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { ++failed; }
};

// ---- data ---------------------------------------------------------------------------------------

FormationPtr Formation(std::int32_t id, PositionCounts positions) {
  // The type needs its namespace here: inside this unnamed namespace the plain name finds the
  // function being defined.
  auto formation = std::make_shared<Playbook::Formation>();
  formation->id = id;
  formation->name = "F" + std::to_string(id);
  formation->positions = std::move(positions);
  return formation;
}

// The fixed values are part of what tests expect: the button test reads back focus 60 and Mixed
// after the load. Fields not set here keep the defaults of OffenseTactics.
OffenseTacticsPtr OffensePreset(std::int64_t id, std::string name, std::vector<std::int32_t> formations) {
  auto preset = std::make_shared<OffenseTactics>();
  preset->id = id;
  preset->franchiseId = 77;
  preset->name = std::move(name);
  preset->formations = std::move(formations);
  preset->focus = 60;
  preset->attitude = Attitude::Balanced;
  preset->passingPreference = PassingPreference::Mixed;
  return preset;
}
DefenseTacticsPtr DefensePreset(std::int64_t id, std::string name, std::vector<std::int32_t> formations) {
  auto preset = std::make_shared<DefenseTactics>();
  preset->id = id;
  preset->franchiseId = 77;
  preset->name = std::move(name);
  preset->formations = std::move(formations);
  preset->focus = 40;
  preset->attitude = Attitude::Aggressive;
  return preset;
}

// Signs in, selects franchise 77 and fills the cache, so a derived test can resolve a presenter
// and load at once. The member recorders are initialised before the constructor body, which is why
// it can subscribe them.
class TacticsScreensTest : public Account::Testing::AccountFixture {
 protected:
  TacticsScreensTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    Players::VNTPlayersDependencyRegistrator().Register(container);
    Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
    VNTPlaybookDependencyRegistrator().Register(container);
    Startup::GameRegistrations registrations;
    PlaybookModule().RegisterDependencies(registrations);
    registrations.Run(container);
    VNTPlaybookScriptableActionHandlerRegistrator().RegisterHandlers(container);
    VNTPlaybookPresentationDependencyRegistrator().Register(container);
    // Both collections are created anew by each fixture, so view models gathered in one test are
    // not carried over in these objects to the next, although the container is a shared instance.
    container.RegisterSingleton<IFormationCollection>(std::make_shared<FormationCollection>());
    container.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    Orvex::Core::MessageBus::Default()->Subscribe(router);
    Orvex::Core::MessageBus::Default()->Subscribe(overlays);
    SignIn();
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    // This id is part of the cache keys in Seed and of the request paths in the tests. Changing it
    // in one place alone would make the reads pass by the seeded entries.
    franchise->id = 77;
    Resolve<Account::IFranchise>()->SetCurrent(franchise);
    Seed();
  }
  // The bus is shared and is not owned by the fixture. Both recorders are taken off it while they
  // still exist, so messages from a later test do not end up in their lists.
  ~TacticsScreensTest() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(router.get());
    Orvex::Core::MessageBus::Default()->Unsubscribe(overlays.get());
  }

  // Offense A (30) and B (31, active) of franchise 77; defense 44 (active) and 45; the content's
  // formations; every fielded position in the line-up (two LBs, three DEs).
  void Seed(std::vector<OffenseTacticsPtr> offense = {}, std::vector<DefenseTacticsPtr> defense = {}) {
    // An empty vector means the default presets, so this method cannot set up a side without any.
    // A test that needs that writes the empty list to the cache itself.
    if (offense.empty()) offense = {OffensePreset(30, "A", {1, 2, 3, 4}), OffensePreset(31, "B", {1, 2, 3})};
    if (defense.empty()) defense = {DefensePreset(44, "Wall", {11, 12, 13, 14}), DefensePreset(45, "Blitz", {11})};
    const auto life = kPlaybookCacheLifetime;
    cache->AddOrUpdate("Franchise/77/OffenseTactics", std::make_shared<std::vector<OffenseTacticsPtr>>(offense), life);
    cache->AddOrUpdate("Franchise/77/DefenseTactics", std::make_shared<std::vector<DefenseTacticsPtr>>(defense), life);
    auto pair = std::make_shared<ActiveTactics>();
    pair->id = 5;
    pair->franchiseId = 77;
    // Offense points at the second default preset and defense at the first. Code that simply took
    // the first of the list would show 30 instead of 31, while the defense side alone could not
    // tell the two apart.
    pair->offenseTacticsId = 31;
    pair->defenseTacticsId = 44;
    cache->AddOrUpdate("Franchise/77/ActiveTactics", pair, life);
    auto content = std::make_shared<Formations>();
    // Five formations exist per side, while the presets use at most four of them. That leaves one
    // unused, and lets the tile test tell all formations (5) from those preset B uses (3).
    for (int id = 1; id <= 5; ++id) content->offensiveFormations->push_back(Formation(id, {{P::QB, 1}, {P::RB, 1}, {P::TE, 1}}));
    for (int id = 11; id <= 15; ++id) content->defensiveFormations->push_back(Formation(id, {{P::LB, 2}, {P::DE, 2}, {P::DT, 1}}));
    cache->AddOrUpdate("Formations", content, life);
    std::vector<Players::PlayerPtr> cards;
    auto owned = std::make_shared<Players::UserPlayerList>();
    auto lineup = std::make_shared<Lineup>();
    lineup->franchiseId = 77;
    // TE and DE hold one player more than the formations field: two TEs for one place and three
    // DEs for two. This makes starters and reserves distinguishable, and the tile test expects all
    // three DEs in the line-up.
    const std::pair<Position, std::vector<std::int64_t>> charts[] = {{P::QB, {501}},      {P::RB, {511}},           {P::TE, {521, 522}},
                                                                     {P::LB, {601, 602}}, {P::DE, {701, 702, 703}}, {P::DT, {801}}};
    for (const auto& [position, ids] : charts) {
      lineup->positions.push_back(LineupPosition{position, ids});
      for (const auto id : ids) {
        auto card = std::make_shared<Players::Player>();
        // Cards and owned players get separate id ranges: owned player 501 has card 1501. Code
        // that mixed up the two ids would find nothing instead of passing by chance.
        card->id = id + 1000;
        card->mainId = card->id;
        card->position = position;
        card->ratings = {70, 60, 60, 60};
        cards.push_back(card);
        auto mine = std::make_shared<Players::UserPlayer>();
        mine->id = id;
        // Ties the owned player to its card. The line-up lists the owned player's id, so getting
        // from a position to ratings goes through this field.
        mine->baseId = card->id;
        mine->franchiseId = 77;
        mine->location = L::Roster;
        owned->push_back(mine);
      }
    }
    cache->AddOrUpdate("Player", std::make_shared<std::vector<Players::PlayerPtr>>(cards), life);
    // The same list object is stored under the general key and the franchise key, so both lookups
    // agree on who is owned and where the players are.
    cache->AddOrUpdate("UserPlayer", owned, life);
    cache->AddOrUpdate("Franchise/77/UserPlayer", owned, life);
    cache->AddOrUpdate("Franchise/77/Lineup", lineup, life);
  }

  // Returns the bodies in the order the requests were made. Comparing the result with a list of
  // one element checks the content and also that exactly one such request was sent.
  Lines BodiesTo(const std::string& method, const std::string& path) const {
    Lines bodies;
    for (const auto& request : server.Requests())
      if (request.method == method && request.path == path) bodies.push_back(request.body);
    return bodies;
  }
  std::string RouteName(std::size_t i) const { return router->routes.at(i).type->ShortName(); }

  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::shared_ptr<Overlays> overlays = std::make_shared<Overlays>();
};

// ---- editors ------------------------------------------------------------------------------------

DefenseTacticsViewModelPtr DefenseModel(std::int64_t id) {
  // Starts from the empty preset of franchise 77 and numbers its formations from 11 up. The first
  // two take slots 0 and 1 and the others get -1, so slot 2 is still open when the editor test
  // asks for the picker.
  auto vm = DefenseTacticsViewModel::Empty(77);
  vm->id = id;
  vm->name = "Wall";
  for (std::size_t i = 0; i < vm->formations.size(); ++i) {
    vm->formations[i]->id = static_cast<std::int32_t>(11 + i);
    vm->formations[i]->slotIndex = i < 2 ? static_cast<std::int32_t>(i) : -1;
  }
  return vm;
}

TEST_F(TacticsScreensTest, TheEditorRoutesSlotsToThePickerAndStoresOnEveryCloseThenAnnounces) {
  auto presenter = Resolve<IDefenseTacticsPresenter>();
  // Each editor keeps the preset it was given, so two screens sharing one presenter would write to
  // each other's preset. Resolving twice must give two objects.
  auto other = Resolve<IDefenseTacticsPresenter>();
  EXPECT_NE(presenter, other) << "one presenter per screen";
  auto vm = DefenseModel(44);
  presenter->LoadData(vm);
  presenter->ChooseFormationButtonPressed(2);
  ASSERT_EQ(router->routes.size(), 1u);
  EXPECT_EQ(RouteName(0), "ITacticsFormationSelectView");
  const auto& parameters = *router->routes[0].parameters;
  // The picker gets the preset itself, so what it changes is visible to the editor without a
  // result being passed back. A copy here would lose the choice.
  EXPECT_EQ(parameters.At("BaseTacticsViewModel").As<BaseTacticsViewModelPtr>(), vm) << "the same object, by reference";
  EXPECT_EQ(parameters.At("slotIndex").As<std::int32_t>(), 2);

  // Two answers are scripted although one store is expected. A second PUT would then be answered
  // normally and show up in the list of bodies, instead of failing for want of an answer.
  server.Script("PUT", "api/v1/franchises/77/defensetactics/44", Body(R"({"id":44,"franchiseId":77,"name":"Wall"})", 2));
  Run(presenter->UpdateTacticsAsync(vm));
  EXPECT_EQ(BodiesTo("PUT", "api/v1/franchises/77/defensetactics/44"), Lines{ToJson(vm->ToModel()).dump()}) << "unchanged, still stored";
  EXPECT_EQ(overlays->heard, Lines{"defense updated 44"});
}

// Goes through load, reload and store without a preset. The three calls together must leave the
// view untouched, send no request and log exactly one warning. The console is captured from the
// start so that the warning is counted wherever it comes from.
TEST_F(TacticsScreensTest, AnEditorWithoutItsPresetBindsNothingAndStoresNothing) {
  Engine::ConsoleCapture console;
  auto presenter = Resolve<IOffenseTacticsPresenter>();
  // The view counts loads and nothing else. Its tokens are a constant 0 because this test raises
  // no formation press.
  struct View final : IOffenseTacticsView {
    int loads = 0;
    Engine::Event<std::int32_t>::Token AddOnFormationPressed(std::function<void(std::int32_t)>) override { return 0; }
    void RemoveOnFormationPressed(Engine::Event<std::int32_t>::Token) override {}
    void DidLoadData(std::shared_ptr<OffenseTacticsViewModel>) override { ++loads; }
    void DidLoadNoData() override {}
    void DidFailToLoadData() override {}
  };
  auto editor = std::make_shared<View>();
  presenter->Bind(editor);
  presenter->LoadData(nullptr);
  presenter->ReloadData();
  Run(presenter->UpdateTacticsAsync(nullptr));
  EXPECT_EQ(editor->loads, 0);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(console.Texts(Engine::LogType::Warning).size(), 1u);
  presenter->Unbind();
}



// ---- editor views and controls ------------------------------------------------------------------

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  // The object gets a RectTransform whether or not creation already gave it one, so the UI
  // components added later find the layout transform they expect.
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// The using declaration makes the inherited member public, which lets the editor below fill in
// bindings from code.
class ExposedOffenseBindable final : public OffensiveTacticsBindableView {
 public:
  using OffensiveTacticsBindableView::_bindings;
};

std::shared_ptr<UI::BaseButton> GameButton(Engine::GameObject* parent, const std::string& name) {
  auto button = Ui(name, parent)->AddComponent<UI::BaseButton>();
  button->_styles = {UI::BaseButton::StyleData{}};
  return button;
}

// An offense editor with the focus slider (0 to 100, step buttons, bound through the slider
// binding with the pass and rush texts) and the passing and TE steppers.
struct OffenseEditor {
  // The root is switched off while the parts are put together and switched on as the last step.
  // The components then become active with their fields filled in; activating first would let them
  // start without their slider, steppers and bindings.
  OffenseEditor() : root(Ui("OffenseEditor")) {
    root->SetActive(false);
    view = root->AddComponent<OffenseTacticsView>();
    auto bindableObject = Ui("Bindable", root.get());
    bindable = bindableObject->AddComponent<ExposedOffenseBindable>();
    view->_bindableView = bindable.get();
    auto sliderObject = Ui("Slider", root.get());
    slider = sliderObject->AddComponent<TacticSliderView>();
    slider->SetMinValue(0);
    slider->SetMaxValue(100);
    left = GameButton(sliderObject.get(), "Left");
    right = GameButton(sliderObject.get(), "Right");
    slider->_leftButton = left.get();
    slider->_rightButton = right.get();
    view->_offensiveFocusSlider = slider.get();
    pass = Ui("Pass", root.get())->AddComponent<Orvex::UI::UITextView>();
    rush = Ui("Rush", root.get())->AddComponent<Orvex::UI::UITextView>();
    // The bindable view drives all three outputs from one model: the slider gets the focus, the
    // pass text shows it as a percentage and the rush text shows the rest up to 100. With focus 33
    // they read 33% and 67%.
    auto sliderBinding = bindableObject->AddComponent<OffensiveTacticsSliderBindingWrapper>();
    sliderBinding->component = slider;
    sliderBinding->binding = std::make_shared<OffensiveTacticsFocusSliderBinding>();
    auto passBinding = bindableObject->AddComponent<OffensiveTacticsTextBindingWrapper>();
    passBinding->component = pass;
    passBinding->binding = std::make_shared<OffensiveTacticsPassFocusTextBinding>();
    auto rushBinding = bindableObject->AddComponent<OffensiveTacticsTextBindingWrapper>();
    rushBinding->component = rush;
    rushBinding->binding = std::make_shared<OffensiveTacticsRushFocusTextBinding>();
    bindable->_bindings = {sliderBinding, passBinding, rushBinding};
    passing = Ui("Passing", root.get())->AddComponent<TacticStepperView>();
    // The limits are the lowest and highest enum numbers the stepper may give, and stepping past
    // one end continues at the other. From 4 the next value is 1, and on the TE stepper the one
    // before 1 is 3.
    passing->min = 1;
    passing->max = 4;
    view->_passingPreferenceStepper = passing.get();
    te = Ui("TE", root.get())->AddComponent<TacticStepperView>();
    te->min = 1;
    te->max = 3;
    view->_teRoleStepper = te.get();
    root->SetActive(true);
  }
  // The views are wired with raw pointers taken from these shared pointers, so the struct has to
  // live as long as the test uses any of its controls.
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<OffenseTacticsView> view;
  std::shared_ptr<ExposedOffenseBindable> bindable;
  std::shared_ptr<TacticSliderView> slider;
  std::shared_ptr<UI::BaseButton> left, right;
  std::shared_ptr<Orvex::UI::UITextView> pass, rush;
  std::shared_ptr<TacticStepperView> passing, te;
};

TEST_F(TacticsScreensTest, EditorControlsWriteTheirSettingInPlaceAndRebind) {
  OffenseEditor editor;
  auto vm = OffenseTacticsViewModel::Empty(77);
  vm->teRole = TERole::Blocking;
  editor.view->DidLoadData(vm);
  EXPECT_EQ(editor.bindable->model, vm);
  // Brings the steppers in line with the preset without raising a change. Otherwise they would
  // step from their own starting index, and the wrap at either end would not be what is tested.
  editor.passing->SetIndexWithoutNotify(static_cast<int>(vm->passingPreference));
  editor.te->SetIndexWithoutNotify(static_cast<int>(vm->teRole));

  // The value is read through a function because it has to be taken after the action has run; a
  // plain value in the table would be captured too early.
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<int()> read;
    int expected;
  };
  const Case cases[] = {
      {"passing Mixed, next wraps to Short", [&] { editor.passing->Next(); }, [&] { return static_cast<int>(vm->passingPreference); }, 1},
      {"TE Blocking, previous wraps to Catching", [&] { editor.te->Previous(); }, [&] { return static_cast<int>(vm->teRole); }, 3},
      {"slider 33.99 truncates", [&] { editor.slider->SetValue(33.99f); }, [&] { return vm->focus; }, 33},
  };
  // The cases share one editor and one preset, and each leaves its change behind. The slider case
  // has to stay last, because the checks after the loop rely on focus 33.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_EQ(c.read(), c.expected);
  }
  EXPECT_EQ(editor.pass->text(), "33%");
  EXPECT_EQ(editor.rush->text(), "67%") << "every change rebinds";
  // The slider was moved to 33.99 and the preset stored 33. Writing 33 back shows that control and
  // preset agree again after the change.
  EXPECT_FLOAT_EQ(editor.slider->value(), 33) << "the rebind sets the slider to the stored focus";

  editor.slider->SetValue(0);
  EXPECT_FALSE(editor.left->interactable()) << "at the minimum";
  EXPECT_TRUE(editor.right->interactable());
  // A step button moves the slider by 1 and the preset follows, from 0 to 1. At 1 the value is
  // inside the range of 0 to 100, so both directions are open again.
  editor.right->onClick.Raise();
  EXPECT_EQ(vm->focus, 1);
  EXPECT_TRUE(editor.left->interactable());
  EXPECT_TRUE(editor.right->interactable()) << "one step right: both";
}

TEST_F(TacticsScreensTest, RowsShowTheirStartersOnlyAndSlotsTheirFilledOrEmptyState) {
  auto root = Ui("Row");
  root->SetActive(false);
  auto row = root->AddComponent<TacticsPlayerLineView>();
  std::vector<std::shared_ptr<Engine::LayoutElement>> layouts;
  std::vector<std::shared_ptr<Orvex::Presentation::BaseDeeplinkButton>> buttons;
  std::vector<std::shared_ptr<Players::UserPlayerBindableView>> cards;
  for (int i = 0; i < 5; ++i) {
    auto card = Ui("Card" + std::to_string(i), root.get());
    cards.push_back(card->AddComponent<Players::UserPlayerBindableView>());
    buttons.push_back(card->AddComponent<Orvex::Presentation::BaseDeeplinkButton>());
    layouts.push_back(card->AddComponent<Engine::LayoutElement>());
    // The three lists run in parallel: index i has to name the view, the button and the layout
    // element of the same card. Adding them in a different order would hide one card and fill
    // another.
    row->_bindableView.push_back(cards.back().get());
    row->_buttons.push_back(buttons.back().get());
    row->_playerLayoutElements.push_back(layouts.back().get());
  }
  root->SetActive(true);
  auto player = [](std::int64_t id) {
    auto p = std::make_shared<Players::UserPlayerViewModel>(L::Roster, true);
    p->id = id;
    return p;
  };
  std::vector<TacticsLineupEntry> entries{{player(1), 0, true}, {player(2), 1, true}, {player(3), 2, false}};
  row->Bind(entries);
  // Writes the bound player's id or a dash for each card, with an x when the card is out of the
  // layout. "2 " is a visible card with player 2 and "-x " is an empty one that takes no space.
  const auto shown = [&] {
    std::string text;
    for (std::size_t i = 0; i < cards.size(); ++i)
      text += (cards[i]->model ? std::to_string(cards[i]->model->id) : std::string("-")) + (layouts[i]->ignoreLayout() ? "x " : " ");
    return text;
  };
  EXPECT_EQ(shown(), "1 2 -x -x -x ") << "two starters shown, three cards out of the layout";
  // The card's button carries the bound player in its data, so a tap opens the details of the
  // player shown on that card.
  EXPECT_EQ(buttons[1]->data()->At("player").As<Players::UserPlayerViewModelPtr>(), entries[1].player);
  // The row is bound a second time on the same cards. The third card was taken out of the layout
  // before, so binding has to put cards back as well as remove them.
  entries[2].isStarter = true;
  row->Bind(entries);
  EXPECT_EQ(shown(), "1 2 3 -x -x ") << "a third starter after a reload";

  // A slot: the filled state without badge, the empty state with it; Appear plays afresh.
  auto slotObject = Ui("Slot");
  slotObject->SetActive(false);
  auto slot = slotObject->AddComponent<TacticsFormationView>();
  auto active = Ui("Active", slotObject.get())->AddComponent<Engine::CanvasGroup>();
  auto empty = Ui("Empty", slotObject.get())->AddComponent<Engine::CanvasGroup>();
  auto badgeObject = Ui("Badge", slotObject.get());
  auto badge = badgeObject->AddComponent<Orvex::UI::TaskNotificationIndicatorView>();
  slot->_activeCanvasGroup = active.get();
  slot->_emptyCanvasGroup = empty.get();
  slot->_taskNotificationIndicatorView = badge.get();
  // Counts how often a sequence is asked for. The sequence is one interval of 1 and no frames are
  // run between the two Appear calls, so the first is certain to be still running when the second
  // comes.
  struct Appearing final : Engine::Testing::SequenceControllerStub {
    int generated = 0;
    Engine::Sequence GenerateSequence() override {
      ++generated;
      return Engine::Tweening::Sequence().AppendInterval(1);
    }
  };
  auto appear = std::make_shared<Appearing>();
  slot->_appearAnimation = appear;
  {
    Engine::ConsoleCapture quiet;  // the badge asks for a presenter nobody registers here
    slotObject->SetActive(true);
  }
  // A formation view model of any content counts as filled; the slot decides by whether it was
  // given one, not by the fields inside.
  slot->Bind(std::make_shared<FormationViewModel>());
  EXPECT_EQ(active->alpha(), 1);
  EXPECT_EQ(empty->alpha(), 0);
  EXPECT_FALSE(badgeObject->ActiveSelf());
  slot->Bind(nullptr);
  EXPECT_EQ(active->alpha(), 0);
  EXPECT_EQ(empty->alpha(), 1);
  EXPECT_TRUE(badgeObject->ActiveSelf()) << "an empty slot shows its badge";
  slot->Appear();
  // A copy of the handle, taken before the second Appear replaces the slot's sequence. Without it
  // there would be nothing left to ask whether the first one was ended.
  const auto first = slot->appearSequence();
  slot->Appear();
  EXPECT_EQ(appear->generated, 2);
  EXPECT_FALSE(first.IsActive()) << "the running one was completed and killed";
  EXPECT_TRUE(slot->appearSequence().IsPlaying());
}

// ---- editor screens -----------------------------------------------------------------------------

TEST_F(TacticsScreensTest, TheEditorScreenLoadsItsRoutedPresetReloadsWhenBackAndStoresOnceWhenDestroyed) {
  auto root = Ui("DefenseEditor");
  root->SetActive(false);
  root->AddComponent<Engine::Canvas>();
  root->AddComponent<Engine::CanvasGroup>();
  // Counts the loads and passes them on to the real view, so the screen behaves as usual while the
  // test can tell one load from two.
  struct Editor final : DefenseTacticsView {
    int loads = 0;
    void DidLoadData(std::shared_ptr<DefenseTacticsViewModel> vm) override {
      ++loads;
      DefenseTacticsView::DidLoadData(std::move(vm));
    }
  };
  auto view = root->AddComponent<Editor>();
  auto slotObject = Ui("Slot", root.get());
  auto slot = slotObject->AddComponent<TacticsFormationView>();
  // A slot's place in this list is the index it reports when pressed. This slot is the first,
  // hence slotIndex 0 in the route further down.
  view->_formationViews = {slot.get()};
  auto controller = root->AddComponent<DefenseTacticsViewController>();
  controller->view = view;
  auto vm = DefenseModel(44);
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  // The key has to match the one the controller looks up, and the context has to be set before the
  // root is activated, because the screen loads its preset from it when it starts.
  context->Set("DefenseTacticsViewModel", vm);
  controller->SetContext(context);
  root->SetActive(true);
  engine.RunFrames(1);
  EXPECT_EQ(view->loads, 1);
  EXPECT_EQ(view->tactics, vm);
  controller->ViewWillAppear(false);
  EXPECT_EQ(view->loads, 1) << "the first appearance loads nothing more";
  // The test plays the navigation by hand. The flag is what separates a return from the first
  // appearance, and only then does ViewWillAppear load again, so that a formation chosen in the
  // picker is shown.
  controller->SetHasAppearedBefore(true);
  controller->ViewWillAppear(false);
  EXPECT_EQ(view->loads, 2) << "back from the picker: the same object again";

  // Follows a press through the whole chain: the slot raises it, the view passes its index on, and
  // the presenter asks the router for the picker.
  slot->Select();
  ASSERT_EQ(router->routes.size(), 1u);
  EXPECT_EQ(router->routes[0].parameters->At("slotIndex").As<std::int32_t>(), 0);

  // Scripted before the object is destroyed, since destroying it is what sends the store. The
  // request finishes after the view is gone, so the test pumps the engine until the announcement
  // is heard.
  server.Script("PUT", "api/v1/franchises/77/defensetactics/44", Body(R"({"id":44,"franchiseId":77,"name":"Wall"})"));
  Engine::DestroyImmediate(root.get());
  ASSERT_TRUE(engine.PumpUntil([&] { return !overlays->heard.empty(); }));
  EXPECT_EQ(BodiesTo("PUT", "api/v1/franchises/77/defensetactics/44"), Lines{ToJson(vm->ToModel()).dump()}) << "once, unchanged";
  EXPECT_EQ(overlays->heard, Lines{"defense updated 44"});
}

// ---- preset lists -------------------------------------------------------------------------------

class PresetListTest : public TacticsScreensTest {
 protected:
  // The base fixture has already registered, signed in and seeded when this runs. Binding alone
  // loads nothing, so a test starts with an empty calls list and decides itself when to load.
  PresetListTest() {
    presenter = Resolve<IOffenseTacticsPresetSelectPresenter>();
    presenter->Bind(list);
  }
  ~PresetListTest() override { presenter->Unbind(); }
  // Finds a listed model by name and returns the list's own pointer, or null if no row has that
  // name. Create rows have no model and are skipped.
  OffenseTacticsViewModelPtr Shown(const std::string& name) const {
    for (const auto& [active, model] : list->shown)
      if (model && model->name == name) return model;
    return nullptr;
  }

  std::shared_ptr<OffenseList> list = std::make_shared<OffenseList>();
  std::shared_ptr<IOffenseTacticsPresetSelectPresenter> presenter;
};

TEST_F(PresetListTest, EntriesMarkTheActivePresetAndPadWithCreateRowsUpToThree) {
  struct Case {
    const char* name;
    std::vector<OffenseTacticsPtr> presets;
    const char* shown;
  };
  const Case cases[] = {
      {"A and B, B active", {OffensePreset(30, "A", {1}), OffensePreset(31, "B", {1})}, "(false, A), (true, B), (false, none)"},
      {"four presets, no create row",
       {OffensePreset(30, "A", {1}), OffensePreset(31, "B", {1}), OffensePreset(32, "C", {1}), OffensePreset(33, "D", {1})},
       "(false, A), (true, B), (false, C), (false, D)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the offense presets and also writes the active pair again, so preset 31 is the
    // active one in each case.
    Seed(c.presets);
    list->calls.clear();
    const auto loaded = Run(presenter->LoadDataAsync());
    EXPECT_EQ(list->calls, (Lines{"busy", "idle", std::string("loaded ") + c.shown}));
    ASSERT_TRUE(loaded.second);
    EXPECT_EQ(loaded.second->id, 31);
    // The list is filled up to three rows: two presets give 2 + 1 = 3 entries, and four presets
    // stay at 4 with no create row.
    EXPECT_EQ(loaded.first.size(), std::max<std::size_t>(3, c.presets.size()));
  }

  // No preset of the side at all: no active preset can be found, the load fails and lists nothing.
  Engine::ConsoleCapture console;
  // Written straight to the cache, because Seed takes an empty vector as a request for the
  // defaults.
  cache->AddOrUpdate("Franchise/77/OffenseTactics", std::make_shared<std::vector<OffenseTacticsPtr>>(), kPlaybookCacheLifetime);
  list->calls.clear();
  const auto failed = Run(presenter->LoadDataAsync());
  // A failed load ends with failed and no idle before it, so the failure call is itself the end of
  // the busy state for a list view.
  EXPECT_EQ(list->calls, (Lines{"busy", "failed"}));
  EXPECT_TRUE(failed.first.empty());
  EXPECT_FALSE(failed.second);
}

TEST_F(PresetListTest, SelectingActivatesThePresetAnnouncesItAndReloads) {
  Run(presenter->LoadDataAsync());
  list->calls.clear();
  server.Script("PUT", "api/v1/franchises/77/activetactics/5", Body(R"({"id":5,"franchiseId":77,"offenseTacticsId":30,"defenseTacticsId":44})"));
  Run(presenter->DidTapSelectAsync(Shown("A")));
  // The request names both sides although only offense changes. Defense keeps 44 from the current
  // pair; leaving it out would not say which defense stays active.
  EXPECT_EQ(BodiesTo("PUT", "api/v1/franchises/77/activetactics/5"), Lines{R"({"offenseTacticsId":30,"defenseTacticsId":44})"});
  EXPECT_EQ(overlays->heard, Lines{"active changed"});
  // The reload goes on after the select call has returned, so the test pumps until enough calls
  // have arrived. It then checks the first and last ones, which leaves the order of those in
  // between open.
  ASSERT_TRUE(engine.PumpUntil([&] { return list->calls.size() >= 4; }));
  EXPECT_EQ(list->calls.front(), "busy");
  EXPECT_EQ(list->calls.back(), "loaded (true, A), (false, B), (false, none)") << "the reload moves the marker";

  // A refused activation ends the busy state and keeps the marker.
  list->calls.clear();
  // The code in the refused answer becomes the id of the toast. No loaded call follows, so the
  // list still marks the preset that was active before.
  server.Script("PUT", "api/v1/franchises/77/activetactics/5", ScriptedAnswer{.status = 400, .body = R"({"code":"tactics-notfound"})", .times = 1});
  Run(presenter->DidTapSelectAsync(Shown("B")));
  EXPECT_EQ(list->calls, (Lines{"busy", "idle"}));
  EXPECT_EQ(overlays->heard.back(), "toast tactics-notfound high");
}

TEST_F(PresetListTest, CreateAsksForANameCreatesTheDefaultPresetReloadsAndOpensItInTheEditor) {
  Run(presenter->LoadDataAsync());
  list->calls.clear();
  // The call returns with the alert still open, so what happens next depends on the buttons. The
  // list stays busy during that time, which keeps the user from starting another action in it.
  Run(presenter->CreateAsync());
  ASSERT_EQ(overlays->alerts.size(), 1u);
  auto alert = overlays->alerts[0];
  // The field starts with a suggested name and accepts 20 characters in a single line of height
  // 80. The order of the steps matters: Create comes first and Cancel second, matching the indexes
  // used with Tap.
  EXPECT_EQ(alert->steps, (Lines{"title Alert_Create_Title args 0", "text Alert_Create_Description 36 args 0",
                                 "input Alert_Create_InputPlaceholder 'Playbook 1' 20 80 one line", "button Alert_Button_Create 6",
                                 "button Alert_Button_Cancel 4", "on complete"}));
  EXPECT_EQ(list->calls, Lines{"busy"}) << "busy while the alert is open";

  alert->typed("Blitz!!");
  // The answer has to be in place before the tap, because tapping Create sends the request at once
  // with the text typed last.
  server.Script("POST", "api/v1/franchises/77/offensetactics",
                Body(R"({"id":33,"franchiseId":77,"name":"Blitz!!","formations":[1,2,3,4],"focus":50,"attitude":3})"));
  alert->Tap(0);
  ASSERT_TRUE(engine.PumpUntil([&] { return alert->dismissed; }));
  const auto bodies = BodiesTo("POST", "api/v1/franchises/77/offensetactics");
  ASSERT_EQ(bodies.size(), 1u);
  // The expected body is built from the same empty preset that the screen starts from, with the
  // typed name put in. If the defaults change, this check follows them.
  auto expected = OffenseTacticsViewModel::Empty(77)->ToModel();
  expected.name = "Blitz!!";
  EXPECT_EQ(bodies[0], ToJson(expected).dump()) << "the default preset under the typed name";
  EXPECT_FALSE(alert->interactive);
  // Loading is switched on and not off again, and the alert stays locked, so a second tap cannot
  // create the preset twice while it is closing.
  EXPECT_EQ(alert->steps.back(), "button loading on");
  EXPECT_EQ(Describe(list->shown), "(false, A), (true, B), (false, Blitz!!)") << "reloaded before the alert closes";
  EXPECT_TRUE(router->routes.empty()) << "the editor waits for the alert to close";
  // Ends the removal of the alert. The completion stored by Dismiss runs now and opens the editor,
  // with the model object the list holds, so that edits reach the row as well.
  alert->Closed();
  ASSERT_EQ(router->routes.size(), 1u);
  EXPECT_EQ(RouteName(0), "IOffenseTacticsView");
  EXPECT_EQ(router->routes[0].parameters->At("OffenseTacticsViewModel").As<OffenseTacticsViewModelPtr>(), Shown("Blitz!!"));
  EXPECT_EQ(list->calls.back(), "idle");
}

TEST_F(PresetListTest, CancelSendsNothingAndACreateMissingFromTheReloadOpensNoEditor) {
  Run(presenter->CreateAsync());
  auto cancelled = overlays->alerts.at(0);
  // Cancel works without any pumping: the alert is dismissed by the time the tap returns, and the
  // busy state has ended.
  cancelled->Tap(1);
  EXPECT_TRUE(cancelled->dismissed);
  EXPECT_EQ(list->calls, (Lines{"busy", "idle", "idle"})) << "cancel, then the alert's completion";
  EXPECT_TRUE(server.Requests().empty());

  Engine::ConsoleCapture console;
  Run(presenter->CreateAsync());
  auto alert = overlays->alerts.at(1);
  // An answer without content gives no preset, and the reload finds none either. The alert still
  // has to close and the busy state has to end, with one warning in place of a route.
  server.Script("POST", "api/v1/franchises/77/offensetactics", ScriptedAnswer{.status = 204, .contentType = "", .times = 1});
  alert->Tap(0);
  ASSERT_TRUE(engine.PumpUntil([&] { return alert->dismissed; }));
  alert->Closed();
  EXPECT_TRUE(router->routes.empty()) << "no preset to open";
  EXPECT_EQ(console.Texts(Engine::LogType::Warning).size(), 1u);
  EXPECT_EQ(list->calls.back(), "idle");
}

TEST_F(PresetListTest, RenameSendsTheNameAsTypedAndARefusalShowsTheToastAndKeepsTheList) {
  Run(presenter->LoadDataAsync());
  const auto b = Shown("B");
  Run(presenter->DidTapRenameAsync(b));
  auto alert = overlays->alerts.at(0);
  // Unlike the create alert, the field starts with the preset's present name, so confirming
  // without typing would send the same name again.
  EXPECT_EQ(alert->steps, (Lines{"title Alert_Rename_Title args 0", "text Alert_Rename_Description 36 args 0",
                                 "input Alert_Rename_InputPlaceholder 'B' 20 80 one line", "button Alert_Button_Rename 6",
                                 "button Alert_Button_Cancel 4", "on complete"}));
  alert->typed("");
  server.Script("PUT", "api/v1/franchises/77/offensetactics/31", ScriptedAnswer{.status = 400, .body = R"({"code":"tactics-nameempty"})", .times = 1});
  // Cleared just before the tap, so that the check for a reload sees nothing but the calls the
  // refused rename causes.
  list->calls.clear();
  alert->Tap(0);
  ASSERT_TRUE(engine.PumpUntil([&] { return alert->dismissed; }));
  const auto bodies = BodiesTo("PUT", "api/v1/franchises/77/offensetactics/31");
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(bodies[0])["name"], "") << "an empty name is sent";
  EXPECT_EQ(overlays->heard.back(), "toast tactics-nameempty high");
  // The listed model is not renamed ahead of the answer. If it were, a refusal would leave the row
  // showing a name the server does not have.
  EXPECT_EQ(b->name, "B") << "the list keeps its preset";
  // rfind with position 0 matches at the start of the text alone, so this rejects every call that
  // begins with "loaded" whatever entries follow.
  for (const auto& call : list->calls) EXPECT_EQ(call.rfind("loaded", 0), std::string::npos) << "no reload";

  Run(presenter->DidTapRenameAsync(b));
  alert = overlays->alerts.at(1);
  alert->typed("  Run & Gun ");
  server.Script("PUT", "api/v1/franchises/77/offensetactics/31", Body(R"({"id":31,"franchiseId":77,"name":"  Run & Gun ","formations":[1,2,3]})"));
  alert->Tap(0);
  ASSERT_TRUE(engine.PumpUntil([&] { return alert->dismissed; }));
  // The refused rename is in the record too, so the last body is the one to look at. The spaces at
  // both ends and the ampersand have to arrive unchanged.
  EXPECT_EQ(nlohmann::json::parse(BodiesTo("PUT", "api/v1/franchises/77/offensetactics/31").back())["name"], "  Run & Gun ") << "as typed";
  EXPECT_TRUE(Shown("  Run & Gun ")) << "reloaded before closing: " << ::testing::PrintToString(list->calls);
}

TEST_F(PresetListTest, TheSidesUpdatedMessageReloadsTheOtherSidesDoesNot) {
  auto bus = Orvex::Core::MessageBus::Default();
  bus->Publish(DefenseTacticsUpdatedMessage{});
  // Nothing is expected here, so there is no condition to wait for. Two frames give a reload
  // started by mistake the time to show up in the calls.
  engine.RunFrames(2);
  EXPECT_TRUE(list->calls.empty());
  // The message carries no preset and still causes a full load of busy, idle and loaded. It acts
  // as a signal to read again, and its content is not needed for that.
  bus->Publish(OffenseTacticsUpdatedMessage{});
  ASSERT_TRUE(engine.PumpUntil([&] { return list->calls.size() == 3; }));
  EXPECT_EQ(list->calls.back(), "loaded (false, A), (true, B), (false, none)");
}



TEST_F(TacticsScreensTest, AButtonIsBusyUntilItsFirstLoadThenFadesItsContentInAndAFailedTileLogsItsName) {
  auto root = Ui("OffenseButton");
  root->SetActive(false);
  auto view = root->AddComponent<OffenseTacticsButtonView>();
  auto button = GameButton(root.get(), "Button");
  // Two canvas groups with separate tasks: the inner one fades the content, the outer one on the
  // button itself blocks input while busy. The button can therefore show its frame without
  // content.
  auto content = Ui("Content", button->GetGameObject())->AddComponent<Engine::CanvasGroup>();
  auto frame = button->GetGameObject()->AddComponent<Engine::CanvasGroup>();
  button->_contentCanvasGroup = content.get();
  button->_rootCanvasGroup = frame.get();
  view->_baseButton = button.get();
  auto bindable = Ui("Bindable", root.get())->AddComponent<OffensiveTacticsBindableView>();
  view->_offensiveTacticsBindableView = bindable.get();
  root->SetActive(true);
  EXPECT_EQ(content->alpha(), 0) << "no content before the first load";
  EXPECT_FALSE(frame->interactable()) << "busy";

  view->DidLoadData(OffenseTacticsViewModel::Empty(77));
  EXPECT_TRUE(bindable->model);
  EXPECT_TRUE(frame->interactable()) << "no longer busy";
  // After one frame of 0.1 the fade has to be under way but unfinished, and after three more, 0.4
  // in all, complete. A fade much shorter or longer than that would break one of the two checks.
  engine.RunFrames(1, 0.1f);
  EXPECT_GT(content->alpha(), 0);
  EXPECT_LT(content->alpha(), 1) << "fading in";
  engine.RunFrames(3, 0.1f);
  EXPECT_EQ(content->alpha(), 1);

  auto presenter = Resolve<IOffenseTacticsButtonPresenter>();
  presenter->Bind(std::static_pointer_cast<IOffenseTacticsButtonView>(view));
  // The first model was handed to the view directly. This load goes through the presenter, and id
  // 31 proves that the active preset replaced the empty one.
  Run(presenter->LoadDataAsync());
  ASSERT_TRUE(bindable->model);
  EXPECT_EQ(bindable->model->id, 31) << "the presenter's load binds the active preset";
  engine.RunFrames(3, 0.1f);

  view->DidFailToLoadData();
  // The content is hidden but the button accepts input again. A button left busy after a failure
  // could not be pressed any more.
  EXPECT_EQ(content->alpha(), 0) << "a failure hides the content";
  EXPECT_TRUE(frame->interactable());
  presenter->Unbind();

  auto tileObject = Ui("OffenseTile");
  auto tile = tileObject->AddComponent<OffenseTacticsTileView>();
  auto tilePresenter = Resolve<IOffenseTacticsTilePresenter>();
  tilePresenter->Bind(std::static_pointer_cast<IOffenseTacticsTileView>(tile));
  // Changes the cached pair in place. No preset has id 99, so the tile's load fails at finding the
  // active preset, while the rest of the data is still there.
  cache->Get<ActiveTacticsPtr>("Franchise/77/ActiveTactics")->offenseTacticsId = 99;
  Engine::ConsoleCapture console;
  Run(tilePresenter->LoadDataAsync());
  const auto errors = console.Texts(Engine::LogType::Error);
  // Looks for one matching line among all errors, since the failed load may log others as well.
  // The name in it is that of the tile's game object.
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                          [](const std::string& line) { return line.find("Failed to load data for: OffenseTile!") != std::string::npos; }))
      << ::testing::PrintToString(errors);
  tilePresenter->Unbind();
}

// ---- the whole road at the stand-in ---------------------------------------------------------------

TEST_F(TacticsScreensTest, APresetCreatedInTheListOpensInTheEditorAndIsStoredOnCloseAtTheStandIn) {
  server.AddAccount("ready-player", "pw");
  ASSERT_TRUE(Await(client->AuthenticateAsync("ready-player", "pw")).IsCompletedSuccessfully());
  const auto user = Run(client->GetAsync<nlohmann::ordered_json>("api/v1/user"));
  const auto franchises =
      Run(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(user["id"].get<std::int64_t>()) + "/franchises"));
  auto franchise = std::make_shared<Account::FranchiseViewModel>();
  franchise->id = franchises.at(0)["id"].get<std::int64_t>();
  Resolve<Account::IFranchise>()->SetCurrent(franchise);
  // Drops the seeded data so that the presenters read from the server under the signed-in user's
  // own franchise. The request record is emptied as well, which leaves sign-in and lookups out of
  // it.
  cache->DeleteAll();
  server.ClearRecord();
  server.Script("GET", "api/v1/version", Body(R"({"id":"23"})", 1));

  auto list = std::make_shared<OffenseList>();
  auto presenter = Resolve<IOffenseTacticsPresetSelectPresenter>();
  presenter->Bind(list);
  const auto before = Run(presenter->LoadDataAsync());
  ASSERT_EQ(list->calls.back().rfind("loaded", 0), 0u) << ::testing::PrintToString(list->calls);
  // The loaded list includes empty create rows, so these are taken off to get the real presets.
  // One preset padded to three rows gives 3 - 2 = 1.
  const std::size_t presets = before.first.size() - std::count(before.first.begin(), before.first.end(), nullptr);

  Run(presenter->CreateAsync());
  auto alert = overlays->alerts.at(0);
  alert->typed("Blitz!!");
  alert->Tap(0);
  ASSERT_TRUE(engine.PumpUntil([&] { return alert->dismissed; }));
  alert->Closed();
  ASSERT_EQ(router->routes.size(), 1u);
  // The model comes out of the route, exactly as the editor screen would receive it, and the rest
  // of the test edits that object.
  auto created = router->routes[0].parameters->At("OffenseTacticsViewModel").As<OffenseTacticsViewModelPtr>();
  ASSERT_TRUE(created);
  EXPECT_NE(created->id, 0) << "the server's id";
  EXPECT_EQ(created->name, "Blitz!!");
  EXPECT_EQ(created->UsedFormationCount(), 4u);
  std::size_t listed = 0;
  for (const auto& [active, model] : list->shown) listed += model ? 1 : 0;
  // The models are counted instead of the rows, because a new preset can take the place of a
  // create row and leave the number of rows at three.
  EXPECT_EQ(listed, presets + 1) << "appended to the list";

  auto editor = Resolve<IOffenseTacticsPresenter>();
  editor->LoadData(created);
  // Edits the preset in place, the way the editor's controls do, and then stores it. The presenter
  // is not told about single changes.
  created->focus = 70;
  created->qbStyle = QBStyle::DualThreat;
  Run(editor->UpdateTacticsAsync(created));
  // Asks the server through the client instead of a presenter, so the comparison is with what was
  // stored and not with the model this test holds.
  const auto stored = Run(client->GetAsync<nlohmann::ordered_json>("api/v1/franchises/" + std::to_string(franchise->id) + "/offensetactics"));
  // Without this flag the loop would pass in silence if no stored preset had the created id.
  bool found = false;
  for (const auto& preset : stored)
    if (preset["id"] == created->id) {
      found = true;
      EXPECT_EQ(preset["name"], "Blitz!!");
      EXPECT_EQ(preset["focus"], 70);
      EXPECT_EQ(preset["qbStyle"], static_cast<int>(QBStyle::DualThreat));
    }
  EXPECT_TRUE(found) << "stored at the stand-in";

  // The stand-in refuses an empty name: the toast path.
  Run(presenter->DidTapRenameAsync(created));
  auto rename = overlays->alerts.at(1);
  rename->typed("");
  rename->Tap(0);
  ASSERT_TRUE(engine.PumpUntil([&] { return rename->dismissed; }));
  EXPECT_EQ(overlays->heard.back(), "toast tactics-nameempty high");
  EXPECT_EQ(created->name, "Blitz!!");
  presenter->Unbind();
}

// ---- buttons and tiles --------------------------------------------------------------------------

TEST_F(TacticsScreensTest, ButtonsBindTheShortPresetTilesTheFullOneAndMessagesReloadTheirSides) {
  auto offenseButton = std::make_shared<RecordingShown<IOffenseTacticsButtonView, OffenseTacticsViewModel>>();
  auto defenseButton = std::make_shared<RecordingShown<IDefenseTacticsButtonView, DefenseTacticsViewModel>>();
  auto offenseTile = std::make_shared<RecordingShown<IOffenseTacticsTileView, OffenseTacticsViewModel>>();
  auto defenseTile = std::make_shared<RecordingShown<IDefenseTacticsTileView, DefenseTacticsViewModel>>();
  auto p1 = Resolve<IOffenseTacticsButtonPresenter>();
  auto p2 = Resolve<IDefenseTacticsButtonPresenter>();
  auto p3 = Resolve<IOffenseTacticsTilePresenter>();
  auto p4 = Resolve<IDefenseTacticsTilePresenter>();
  p1->Bind(offenseButton);
  p2->Bind(defenseButton);
  p3->Bind(offenseTile);
  p4->Bind(defenseTile);
  Run(p1->LoadDataAsync());
  Run(p2->LoadDataAsync());
  Run(p3->LoadDataAsync());
  Run(p4->LoadDataAsync());
  ASSERT_EQ(offenseButton->loaded.size(), 1u);
  // Refers to an element of a vector that grows with later loads, so it is to be read before the
  // messages below are published.
  const auto& shortModel = offenseButton->loaded[0];
  EXPECT_EQ(shortModel->id, 31);
  EXPECT_EQ(shortModel->focus, 60);
  EXPECT_EQ(shortModel->passingPreference, PassingPreference::Mixed);
  EXPECT_TRUE(shortModel->formations.empty() && shortModel->lineup.empty()) << "the button's preset has no formations, no line-up";
  ASSERT_EQ(defenseButton->loaded.size(), 1u);
  EXPECT_EQ(defenseButton->loaded[0]->id, 44) << "defense: the pair's first";
  ASSERT_EQ(offenseTile->loaded.size(), 1u);
  // The full preset lists all five offensive formations of the content, not just the three that
  // preset B uses, so the unused ones are there to choose from.
  EXPECT_EQ(offenseTile->loaded[0]->formations.size(), 5u);
  EXPECT_EQ(offenseTile->loaded[0]->lineup.count(P::QB), 1u) << "the tile's has both";
  ASSERT_EQ(defenseTile->loaded.size(), 1u);
  // All three DEs of the line-up are listed although a formation fields two; whether one starts is
  // marked on the entry and does not decide if it is included.
  EXPECT_EQ(defenseTile->loaded[0]->lineup.at(P::DE).size(), 3u);

  auto bus = Orvex::Core::MessageBus::Default();
  // The active pair covers both sides, so one message has to reload all four. The wait is on the
  // tiles, and the buttons are expected to be done by then.
  bus->Publish(ActiveTacticsChangedMessage{});
  ASSERT_TRUE(engine.PumpUntil([&] { return defenseTile->loaded.size() == 2 && offenseTile->loaded.size() == 2; }));
  EXPECT_EQ(offenseButton->loaded.size(), 2u);
  EXPECT_EQ(defenseButton->loaded.size(), 2u) << "both sides";
  bus->Publish(OffenseTacticsUpdatedMessage{});
  ASSERT_TRUE(engine.PumpUntil([&] { return offenseTile->loaded.size() == 3 && offenseButton->loaded.size() == 3; }));
  // The offense reloads have already arrived. The extra frames give a defense reload started by
  // mistake time to appear before the counts are compared.
  engine.RunFrames(2);
  EXPECT_EQ(defenseButton->loaded.size(), 2u);
  EXPECT_EQ(defenseTile->loaded.size(), 2u) << "an offense update reloads the offense ones only";

  // A pair whose id no preset carries: both fail, nothing new is bound.
  auto pair = cache->Get<ActiveTacticsPtr>("Franchise/77/ActiveTactics");
  // The cached pair is changed in place, so the next load reads 99 and finds no such preset. The
  // tile counts one failure and stays at three loads, keeping what it was last given.
  pair->offenseTacticsId = 99;
  Engine::ConsoleCapture console;
  Run(p3->LoadDataAsync());
  EXPECT_EQ(offenseTile->failed, 1);
  EXPECT_EQ(offenseTile->loaded.size(), 3u);
  p1->Unbind();
  p2->Unbind();
  p3->Unbind();
  p4->Unbind();
}

}  // namespace
}  // namespace VNT::Playbook
