// The training centre's slot grid on a canvas: the cell class and its bindings per slot state, the
// progress cell's buttons and callbacks, reloads by slot, item sizes, and the screen's presenter
// calls for taps and animation progress.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"
#include "framework/services/performance/IRefreshRateManager.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/anim/Tweening.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/training/presentation/PlayerTrainingCenterScreen.h"
#include "game/training/presentation/PlayerTrainingCenterSequences.h"

namespace VNT::Training {
namespace {

using Orvex::CollectionView::IndexPath;
using Peer = Orvex::CollectionView::CollectionViewTestPeer;
using State = PlayerTrainingCenterSlotViewModel::State;
using Log = std::vector<std::string>;

// A null parent makes a root object. Callers often drop the returned pointer and go on using the
// child's components, as with the scroll's content below, so a child counts on its parent to keep
// it alive.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Records what each bind received, shared with the template's copies.
template <class TBase>
class RecordingView : public TBase {
 public:
  // A copied component copies this pointer and not the log, so a cell made from a template writes
  // into the same list as its template. Template() swaps the default for the fixture's log, which
  // must happen before copies are made.
  std::shared_ptr<Log> log = std::make_shared<Log>();
  std::string name;
  template <class TModel>
  void Record(const std::shared_ptr<TModel>& model) {
    // The entry reads like "progress training set" or "available session null". The tests compare
    // these strings whole, and the filters further down look for " training " and " session " with
    // both spaces, so the wording and spacing must stay.
    log->push_back(name + (model ? " set" : " null"));
  }
};
class TrainingView : public RecordingView<PlayerTrainingBindableView> {
 public:
  void Bind(std::shared_ptr<PlayerTrainingViewModel> model) override { Record(model); }
};
class SessionView : public RecordingView<PlayerTrainingSessionBindableView> {
 public:
  void Bind(std::shared_ptr<PlayerTrainingSessionViewModel> model) override { Record(model); }
};

class Spinner : public Orvex::UI::UIActivityIndicator {
 public:
  // Held by value, unlike the shared log above: the tests ask one particular cell what its own
  // indicator was last told, so copies must not overwrite each other.
  std::string last;  // each copy its own
 protected:
  // The flag becomes part of the text, so a check for plain "show" also proves that the cell
  // passed on its `_activityIndicatorVisibleAnimated` value of false.
  void Show(bool animated) override { last = animated ? "show animated" : "show"; }
  void Hide(bool animated) override { last = animated ? "hide animated" : "hide"; }
};

// Stands in for the presenter by turning each reported action into one line of text, so a test can
// compare order and arguments in a single list comparison. Bind and Unbind leave no line, which
// keeps the screen's setup out of the expected lists.
class RecordingPresenter final : public IPlayerTrainingCenterPresenter {
 public:
  Log calls;
  void Bind(std::shared_ptr<IPlayerTrainingCenterView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(Orvex::Content::SettingIdentifier setting) override {
    return Done("load " + setting.identifier);
  }
  Engine::Task<void> ReloadSlotAsync(std::int32_t slot) override { return Done("reload " + std::to_string(slot)); }
  Engine::Task<void> StartTrainingSessionAsync(Players::UserPlayerViewModelPtr, std::int64_t, std::int32_t slot) override {
    return Done("start " + std::to_string(slot));
  }
  Engine::Task<void> InstantTrainingSessionAsync(PlayerTrainingSessionViewModelPtr, std::int32_t slot,
                                                 Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId) override {
    // A missing product is written as -1, so a lost product shows up as a wrong line instead of a
    // crash. Product 12 with price 212 on slot 2 gives "instant 2 12 212".
    return Done("instant " + std::to_string(slot) + " " + std::to_string(product ? product->id : -1) + " " + std::to_string(priceId));
  }
  Engine::Task<void> ReduceTrainingSessionAsync(PlayerTrainingSessionViewModelPtr, std::int32_t slot,
                                                Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId) override {
    return Done("reduce " + std::to_string(slot) + " " + std::to_string(product ? product->id : -1) + " " + std::to_string(priceId));
  }
  Engine::Task<void> ClaimTrainingSessionAsync(PlayerTrainingSessionViewModelPtr session, std::int32_t slot) override {
    // The suffix appears for a non-null session alone, so "claim 4 with session" proves that the
    // slot's session travelled with the tap.
    return Done("claim " + std::to_string(slot) + (session ? " with session" : ""));
  }
  Engine::Task<void> DidFinishClaimAsync(std::int32_t slot) override { return Done("finish " + std::to_string(slot)); }
  void ReduceTrainingSessionTimestamp(std::int32_t slot, std::int64_t end) override {
    calls.push_back("end " + std::to_string(slot) + " " + std::to_string(end));
  }
  void ApplyFocusGain(std::int32_t slot, std::int32_t focus, std::int64_t fitness) override {
    calls.push_back("focus " + std::to_string(slot) + " " + std::to_string(focus) + " " + std::to_string(fitness));
  }
  Engine::Task<void> OpenPlayerSelectAsync(std::int32_t slot) override { return Done("select " + std::to_string(slot)); }

 private:
  // The line is written before the finished task is returned, so a test can read `calls` straight
  // after raising an event, without running frames.
  Engine::Task<void> Done(std::string call) {
    calls.push_back(std::move(call));
    return Engine::CompletedTask();
  }
};

// Builds a slot model whose parts fit its state. Slot numbers start at 1, and the model is not
// tied to a list position, so the caller must place slot n at index n - 1 for the lookups to
// match.
PlayerTrainingCenterSlotViewModelPtr Slot(std::int32_t slot, State state, bool locked = false) {
  auto model = std::make_shared<PlayerTrainingCenterSlotViewModel>();
  model->slot = slot;
  model->state = state;
  model->isLocked = locked;
  // Available and Starting slots have no session at all. Any other value gets one with its
  // training, timer and player filled in, including an undefined value such as 9, so cells and
  // handlers can follow those pointers without null checks.
  if (state != State::Available && state != State::Starting) {
    model->trainingSession = std::make_shared<PlayerTrainingSessionViewModel>();
    model->trainingSession->training = std::make_shared<PlayerTrainingViewModel>();
    model->trainingSession->timer = std::make_shared<TimerViewModel>();
    model->trainingSession->userPlayer = std::make_shared<Players::UserPlayerViewModel>(Players::UserPlayer::Location::Roster, true);
  }
  return model;
}

// Builds a live canvas with a scroll view, the collection view and one template per cell class,
// with global services registered first. Derived fixtures add to this set-up in their own
// constructors, which run after this one and before any frame, then load slots and look up the
// bound cells.
class TrainingCenterGridTest : public ::testing::Test {
 protected:
  TrainingCenterGridTest() {
    Engine::Application::SetPlaying(true);
    // The container is shared by the whole process, so registrations left by another test are
    // dropped before this fixture adds its own. The destructor clears it again.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(std::make_shared<Orvex::Economy::Testing::RecordingTicker>());
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    container.RegisterSingleton<Orvex::Content::IConsumableViewModelCollection>(std::make_shared<Orvex::Content::ConsumableViewModelCollection>());
    canvas = Ui("Canvas", nullptr);
    canvas->AddComponent<Engine::Canvas>();
    auto templates = Ui("Templates", canvas.get());
    // The templates sit under an inactive parent, so they take no part in the scene themselves
    // while copies of them are placed in the list.
    templates->SetActive(false);
    scrollObject = Ui("Scroll", canvas.get());
    // Kept inactive until the scroll view, the content and the list's fields are set and the cells
    // are registered, so that nothing starts up half wired. The matching activation comes after
    // the last registration.
    scrollObject->SetActive(false);
    auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
    // With both anchors at one point the size delta is the full size, 1000 by 4000. That leaves
    // room for the eight slots of the state test: four rows of at most 735 with three gaps of 20
    // need 3000, so each slot can have its cell at once.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 1});
    viewport.SetSizeDelta({1000, 4000});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->inertia = false;
    auto* content = &Engine::RectTransform::GetOrAdd(*Ui("Content", scrollObject.get()));
    // Anchored across the top edge of the viewport, so a zero size delta still gives the content
    // the viewport's full width.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, 0});
    scroll->content = content;

    list = scrollObject->AddComponent<PlayerTrainingCenterCollectionView>();
    list->scrollView = scroll.get();
    // Far above the number of cells these tests need, so the limit per frame does not stretch the
    // wait in Settle().
    list->_initialCellsPerFrameInstantiateLimit = 100;
    // Load() sets the data source and then reloads by itself. With the automatic reload left on,
    // the same data would be loaded twice and the logs would hold extra binds.
    list->_hasAutomaticReloadDataOnSetDataSource = false;
    list->_desiredAmountOfVisibleCells = 4;
    list->_maxAspectRatio = 1.5f;
    list->Register<PlayerTrainingCenterAvailableCollectionViewCell>(Template<PlayerTrainingCenterAvailableCollectionViewCell>("available", templates.get()), 3);
    list->Register<PlayerTrainingCenterClaimCollectionViewCell>(Template<PlayerTrainingCenterClaimCollectionViewCell>("claim", templates.get()), 3);
    // Kept in a member so that the result fixture can add its bar, card and animations to the
    // template before the first frames copy it.
    resultTemplate = Template<PlayerTrainingCenterResultCollectionViewCell>("result", templates.get());
    list->Register<PlayerTrainingCenterResultCollectionViewCell>(resultTemplate, 3);
    auto progress = Template<PlayerTrainingCenterProgressCollectionViewCell>("progress", templates.get());
    progress->_instantTrainingButton = Button<TimerItemBuyButton>("Instant", progress->GetGameObject()).get();
    auto video = Button<Shop::BaseVideoButton>("Video", progress->GetGameObject());
    // These two numbers come back in the reduce callback: a tap on slot 2 is expected to report "2
    // 77 701", which shows that the cell forwards the button's own price data.
    video->currentPriceData.product = std::make_shared<Orvex::Economy::ProductViewModel>();
    video->currentPriceData.product->id = 77;
    video->currentPriceData.priceId = 701;
    progress->_reduceTrainingButton = video.get();
    // The count is no upper limit, since the state test shows two progress slots at the same time.
    // It does mean that with one progress slot loaded there is no spare cell to hide a faulty
    // reuse.
    list->Register<PlayerTrainingCenterProgressCollectionViewCell>(progress, 1);  // one: a reload reuses it
    scrollObject->SetActive(true);
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    layout->desiredElementsPerRow = 2;
    layout->itemSpacing = 20;
    list->SetLayoutEngine(layout);
  }
  ~TrainingCenterGridTest() override {
    // The canvas goes first, while the services are still registered, so components that reach for
    // one during their destruction can find it. Members of a derived fixture are already gone by
    // now. What the container holds, such as the presenter, lives until the next line.
    Engine::DestroyImmediate(canvas.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Makes an inactive-parented cell with recording children. `kind` becomes both the object's name
  // and the prefix of its log lines, so a test can tell from either which template a cell came
  // from. The raw pointers handed to the cell stay valid because the children belong to its
  // object.
  template <class TCell>
  std::shared_ptr<TCell> Template(const char* kind, Engine::GameObject* parent) {
    auto object = Ui(kind, parent);
    auto cell = object->template AddComponent<TCell>();
    auto training = Ui("Training", object.get())->AddComponent<TrainingView>();
    training->log = log;
    training->name = std::string(kind) + " training";
    auto session = Ui("Session", object.get())->AddComponent<SessionView>();
    session->log = log;
    session->name = std::string(kind) + " session";
    auto spinner = Ui("Spinner", object.get())->AddComponent<Spinner>();
    cell->_playerTrainingBindableView = training.get();
    cell->_playerTrainingSessionBindableView = session.get();
    cell->_activityIndicator = spinner.get();
    cell->_activityIndicatorVisibleAnimated = false;
    return cell;
  }
  // The canvas group must be set as the button's root group, since Busy() reads a button's state
  // from that group and from nothing else.
  template <class TButton>
  std::shared_ptr<TButton> Button(const char* name, Engine::GameObject* parent) {
    auto object = Ui(name, parent);
    auto button = object->template AddComponent<TButton>();
    button->_rootCanvasGroup = object->template AddComponent<Engine::CanvasGroup>().get();
    return button;
  }

  // The list and the fixture share one `slots` object. A test can therefore replace an entry such
  // as `(*slots)[1]` and reload that slot without setting the data source again.
  void Load(std::vector<PlayerTrainingCenterSlotViewModelPtr> models) {
    slots = std::make_shared<PlayerTrainingCenterSlotList>(std::move(models));
    list->SetDataSource(slots);
    list->ReloadData(false);
    Settle();
  }
  // Until every slot has its cell (the pools fill over the first frames).
  void Settle() {
    // A fatal assertion in a helper leaves just the helper, and the calling test runs on. That is
    // why tests still check a looked-up cell for null before using it. The limit of 600 frames
    // turns a cell that never appears into a failure instead of a hang.
    ASSERT_TRUE(engine.RunUntil([this] { return slots && Peer::BoundCount(*list) >= slots->size(); }, 600));
    engine.RunFrames(2);
  }
  // Takes the slot number, which counts from 1, while `slots` counts from 0: the model at
  // `(*slots)[1]` belongs to At(2).
  std::shared_ptr<Orvex::CollectionView::UICollectionViewCell<>> At(std::int32_t slot) {
    return Peer::Bound(*list, PlayerTrainingCenterCollectionView::GetIndexPathForSlot(slot));
  }
  // Null both when the slot has no cell and when its cell is of another class, so a plain truth
  // check on the result tests the class as well.
  template <class TCell>
  std::shared_ptr<TCell> As(std::int32_t slot) {
    return std::dynamic_pointer_cast<TCell>(At(slot));
  }
  // A cell shows a pending action by making the button's group non-interactable, so that flag is
  // the sign of a busy button.
  static bool Busy(const UI::BaseButton* button) { return !button->rootCanvasGroup()->interactable(); }

  // Declared first, so the engine exists before the objects below are made and is destroyed after
  // the pointers to them are released.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Log> log = std::make_shared<Log>();
  std::shared_ptr<Engine::GameObject> canvas, scrollObject;
  std::shared_ptr<PlayerTrainingCenterCollectionView> list;
  std::shared_ptr<PlayerTrainingCenterSlotList> slots;
  std::shared_ptr<PlayerTrainingCenterResultCollectionViewCell> resultTemplate;
};

// Pairs of states share a cell class and differ in how it is dressed: Starting and Claiming add
// the indicator, Reducing makes both buttons busy instead. The undefined value 9 must fall back to
// an available cell without an indicator.
TEST_F(TrainingCenterGridTest, EachStateTakesItsCellBindingsAndIndicator) {
  struct Case {
    State state;
    const char* cell;
    bool indicator;
  } cases[] = {{State::Available, "available", false}, {State::Starting, "available", true},
               {State::Progress, "progress", false},   {State::Reducing, "progress", false},
               {State::Claimable, "claim", false},     {State::Claiming, "claim", true},
               {State::Result, "result", false},       {static_cast<State>(9), "available", false}};
  std::vector<PlayerTrainingCenterSlotViewModelPtr> models;
  // The eight cases become slots 1 to 8 and are loaded together, so the pools have to serve
  // several slots of one kind at once. A new case needs both loop bounds raised.
  for (std::int32_t i = 0; i < 8; ++i) models.push_back(Slot(i + 1, cases[i].state));
  Load(models);
  for (std::int32_t i = 0; i < 8; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(std::to_string(static_cast<int>(c.state)));
    auto cell = At(i + 1);
    ASSERT_TRUE(cell);
    // rfind from position 0 matches at the start or not at all, so this is a prefix test. It
    // accepts whatever a copy adds after the template's name.
    EXPECT_EQ(cell->GetGameObject()->Name().rfind(c.cell, 0), 0u) << cell->GetGameObject()->Name();
    const bool isClaimOnly = std::string(c.cell) == "claim";
    // The name shows the template and not the class, so a claim cell is also checked not to be a
    // result cell.
    if (isClaimOnly) { EXPECT_EQ(std::dynamic_pointer_cast<PlayerTrainingCenterResultCollectionViewCell>(cell), nullptr); }
    auto base = std::dynamic_pointer_cast<BasePlayerTrainingCenterCollectionViewCell>(cell);
    auto* spinner = dynamic_cast<Spinner*>(base->_activityIndicator.get());
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->last, c.indicator ? "show" : "hide");
    // The cast is null for the other cell classes, so the button checks run for the Progress and
    // Reducing slots alone.
    if (auto progress = std::dynamic_pointer_cast<PlayerTrainingCenterProgressCollectionViewCell>(cell)) {
      const bool busy = c.state == State::Reducing;
      EXPECT_EQ(Busy(progress->_instantTrainingButton.get()), busy);
      EXPECT_EQ(Busy(progress->_reduceTrainingButton.get()), busy);
    }
  }
}

// An available slot is expected to bind null explicitly instead of skipping the bind, since a
// reused cell would otherwise keep showing the training it had before. The last check makes sure
// no available cell was ever given a training.
TEST_F(TrainingCenterGridTest, AnAvailableSlotBindsNoTrainingAndNoSession) {
  Load({Slot(1, State::Available), Slot(2, State::Progress)});
  Log binds;
  for (const auto& line : *log)
    if (line.find(" training ") != std::string::npos || line.find(" session ") != std::string::npos) binds.push_back(line);
  EXPECT_NE(std::find(binds.begin(), binds.end(), "available training null"), binds.end());
  EXPECT_NE(std::find(binds.begin(), binds.end(), "available session null"), binds.end());
  EXPECT_NE(std::find(binds.begin(), binds.end(), "progress training set"), binds.end());
  EXPECT_NE(std::find(binds.begin(), binds.end(), "progress session set"), binds.end());
  EXPECT_EQ(std::find(binds.begin(), binds.end(), "available training set"), binds.end());
}

// Guards against handlers piling up on a pooled cell. If the cell kept its slot 2 subscription
// when it moved to slot 3, one tap would add two lines, and the comparison with a single-entry
// list would fail.
TEST_F(TrainingCenterGridTest, AReusedProgressCellReachesTheCurrentSubscribersOncePerTap) {
  Load({Slot(1, State::Available), Slot(2, State::Progress), Slot(3, State::Claimable)});
  Log taps;
  list->onReduceTraining.Add([&taps](auto session, std::int32_t slot, auto product, std::int64_t priceId) {
    taps.push_back(std::to_string(slot) + " " + std::to_string(product ? product->id : -1) + " " + std::to_string(priceId) +
                   (session ? "" : " no session"));
  });
  auto progress = As<PlayerTrainingCenterProgressCollectionViewCell>(2);
  ASSERT_TRUE(progress);
  progress->_reduceTrainingButton.get()->onClick.Raise();
  EXPECT_EQ(taps, (Log{"2 77 701"}));

  (*slots)[1] = Slot(2, State::Claimable);
  (*slots)[2] = Slot(3, State::Progress);
  // Both models are replaced before the call. Slot 2 comes first and gives up the one progress
  // cell, so slot 3 can take it, and the identity check below depends on that order.
  list->ReloadItemBySlot({2, 3});
  Settle();
  EXPECT_TRUE(As<PlayerTrainingCenterClaimCollectionViewCell>(2)) << "the claim cell took the progress cell's place";
  auto moved = As<PlayerTrainingCenterProgressCollectionViewCell>(3);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved, progress) << "the pooled cell serves slot 3 now";
  taps.clear();
  moved->_reduceTrainingButton.get()->onClick.Raise();
  EXPECT_EQ(taps, (Log{"3 77 701"}));
  progress->Press();  // no dip: nothing to see but no failure either
}

// The slots are handled in the order given, and one that does not exist ends the call: from {2, 9,
// 3} slot 2 is reloaded, 9 has no item, and 3 is left alone. Its model already says Claimable, yet
// its old progress cell stays.
TEST_F(TrainingCenterGridTest, ReloadBySlotStopsAtAMissingSlot) {
  Load({Slot(1, State::Available), Slot(2, State::Progress), Slot(3, State::Progress)});
  Log reloads;
  list->onWillReloadSlot.Add([&reloads](std::int32_t slot) { reloads.push_back(std::to_string(slot)); });
  (*slots)[1] = Slot(2, State::Claimable);
  (*slots)[2] = Slot(3, State::Claimable);
  list->ReloadItemBySlot({2, 9, 3});
  Settle();
  EXPECT_EQ(reloads, (Log{"2"}));
  EXPECT_TRUE(As<PlayerTrainingCenterClaimCollectionViewCell>(2));
  EXPECT_TRUE(As<PlayerTrainingCenterProgressCollectionViewCell>(3)) << "slot 3 was not reloaded";
}

// Width is (1000 - 20) / 2 = 490, and four visible cells in rows of two make two rows. Five slots
// give (1400 - 60 - 20 - 60) / 2 = 630, and four slots drop the fold inset for 660. A viewport of
// 2400 would give 1160, so the ratio caps it at 490 * 1.5 = 735.
TEST(TrainingCenterItemSize, FillsTheViewportUpToTheMaximumRatioWithTheFoldWhenMoreSlotsThanFit) {
  using Inputs = PlayerTrainingCenterCollectionView::SizeInputs;
  // The viewport height and the slot count are the two inputs that vary between cases. The rest is
  // fixed, so a changed result can be traced to one of them.
  auto inputs = [](float viewport, std::size_t slots) {
    return Inputs{.insetWidth = 1000, .itemSpacing = 20, .elementsPerRow = 2, .desiredVisibleCells = 4, .slotCount = slots,
                  .foldInset = 60, .verticalInsets = 60, .viewportHeight = viewport, .maxAspectRatio = 1.5f};
  };
  struct Case {
    const char* name;
    Inputs in;
    Engine::Vector2 size;
  } cases[] = {{"five slots: the fold", inputs(1400, 5), {490, 630}},
               {"four slots: no fold", inputs(1400, 4), {490, 660}},
               {"tall viewport: the maximum ratio", inputs(2400, 4), {490, 735}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto size = PlayerTrainingCenterCollectionView::CalculateItemSize(c.in);
    EXPECT_FLOAT_EQ(size.x, c.size.x);
    EXPECT_FLOAT_EQ(size.y, c.size.y);
  }
  // No columns, no visible cells or no width must yield a zero size instead of a division by zero
  // or a negative number. The unary plus turns each lambda into a plain function pointer, which
  // gives the three one common type for the loop's list.
  for (auto zero : {+[](Inputs& in) { in.elementsPerRow = 0; }, +[](Inputs& in) { in.desiredVisibleCells = 0; },
                    +[](Inputs& in) { in.insetWidth = 0; }}) {
    Inputs in = inputs(1400, 5);
    zero(in);
    const auto size = PlayerTrainingCenterCollectionView::CalculateItemSize(in);
    EXPECT_EQ(size.x, 0);
    EXPECT_EQ(size.y, 0);
  }
}

// ---- Screen ---------------------------------------------------------------------------------------

class TrainingCenterScreenTest : public TrainingCenterGridTest {
 protected:
  // The presenter is registered and the view is wired while the screen object is inactive.
  // Activating it is the last step, so the screen finds both when it starts.
  TrainingCenterScreenTest() {
    auto screenObject = Ui("Screen", canvas.get());
    screenObject->SetActive(false);
    view = screenObject->AddComponent<PlayerTrainingCenterView>();
    // The view uses the base fixture's list, so a test can raise events on `list` as the grid
    // would and watch the presenter's calls.
    view->collectionView = list.get();
    screen = screenObject->AddComponent<PlayerTrainingCenterViewController>();
    screen->view = view;
    screen->_slotAmountSettingIdentifier.identifier = "TrainingSlots";
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IPlayerTrainingCenterPresenter>(presenter);
    screenObject->SetActive(true);
  }
  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
  std::shared_ptr<PlayerTrainingCenterView> view;
  std::shared_ptr<PlayerTrainingCenterViewController> screen;
};

// The event is raised directly with a model, so no slots need to be loaded. ViewDidLoad is not
// called either, which shows that the screen listens to the list from its activation on. Two cases
// lead to a call: an unlocked available slot and a claimable one.
TEST_F(TrainingCenterScreenTest, TapsOpenSelectionOrClaimAndNothingElse) {
  struct Case {
    const char* name;
    PlayerTrainingCenterSlotViewModelPtr model;
    Log calls;
  } cases[] = {{"unlocked available", Slot(4, State::Available), {"select 4"}},
               {"locked available", Slot(4, State::Available, true), {}},
               {"claimable", Slot(4, State::Claimable), {"claim 4 with session"}},
               {"progress", Slot(4, State::Progress), {}},
               {"reducing", Slot(4, State::Reducing), {}},
               {"starting", Slot(4, State::Starting), {}},
               {"claiming", Slot(4, State::Claiming), {}},
               {"result", Slot(4, State::Result), {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One presenter serves all cases, so lines from the case before must go first.
    presenter->calls.clear();
    list->onDidSelectItem.Raise(c.model, PlayerTrainingCenterCollectionView::GetIndexPathForSlot(4));
    EXPECT_EQ(presenter->calls, c.calls);
  }
}

// Follows each grid event to its presenter call. The two updates pass values through, while the
// two completions differ: the end of a reduce asks for a slot reload, and the end of a focus gain
// finishes the claim.
TEST_F(TrainingCenterScreenTest, CollectionEventsBecomePresenterCallsUntilTheScreenGoes) {
  screen->ViewDidLoad();
  EXPECT_EQ(presenter->calls, (Log{"load TrainingSlots"}));
  presenter->calls.clear();
  auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
  product->id = 12;
  // A null session is passed on purpose of no consequence here: the recorded line for instant and
  // reduce covers the slot, product and price.
  list->onInstantTraining.Raise(nullptr, 2, product, 212);
  list->onReduceTraining.Raise(nullptr, 3, product, 213);
  list->UpdateReduceTrainingSession(2, 5'000);
  list->UpdateFocus(3, 58, 6'000);
  list->CompleteReduceTrainingSession(2);
  list->CompleteFocusGain(3);
  EXPECT_EQ(presenter->calls, (Log{"instant 2 12 212", "reduce 3 12 213", "end 2 5000", "focus 3 58 6000", "reload 2", "finish 3"}));

  // Destroys the controller alone and leaves the list alive. The events raised afterwards must
  // find no subscriber, or they would reach a controller that no longer exists.
  Engine::DestroyImmediate(screen.get());
  presenter->calls.clear();
  list->CompleteFocusGain(3);
  list->onDidSelectItem.Raise(Slot(1, State::Available), PlayerTrainingCenterCollectionView::GetIndexPathForSlot(1));
  EXPECT_TRUE(presenter->calls.empty());
}

// Covers the opposite direction to the test above: calls on the view come out as events of the
// list, with slot, end and amount in the same order.
TEST_F(TrainingCenterScreenTest, ThePresentersCallsReachTheGrid) {
  Log events;
  list->onStartReduceTrainingSessionTimestamp.Add([&events](std::int32_t slot, std::int64_t end, std::int64_t amount) {
    events.push_back("reduce " + std::to_string(slot) + " " + std::to_string(end) + " " + std::to_string(amount));
  });
  list->onTrainingResult.Add([&events](std::int32_t slot, PlayerTrainingResultViewModelPtr result, auto) {
    events.push_back("result " + std::to_string(slot) + (result ? " with result" : ""));
  });
  view->DidLoadData(std::make_shared<PlayerTrainingCenterSlotList>(PlayerTrainingCenterSlotList{Slot(1, State::Available), Slot(2, State::Progress)}), 70, 40);
  // Settle() cannot be used here, because it waits on the fixture's `slots`, which stays null when
  // the data arrives through the view.
  ASSERT_TRUE(engine.RunUntil([this] { return Peer::BoundCount(*list) >= 2; }, 600));
  EXPECT_TRUE(As<PlayerTrainingCenterProgressCollectionViewCell>(2));
  view->DidReduceTrainingSession(2, 9'000, 1'800);
  view->DidStartClaim(2, std::make_shared<PlayerTrainingResultViewModel>());
  EXPECT_EQ(events, (Log{"reduce 2 9000 1800", "result 2 with result"}));
}

// ---- Slot animations ------------------------------------------------------------------------------

class RecordingRefreshRate final : public Orvex::Performance::IRefreshRateManager {
 public:
  // The requested durations are the sole thing recorded. They show how long an animation asks for
  // a high frame rate.
  void SetBoostDuration(float duration) override { boosts.push_back(duration); }
  void SetContinuousBoostEnabled(bool) override {}
  bool GetHighRefreshRateEnabled() override { return false; }
  void SetHighRefreshRateEnabled(bool) override {}
  void RefreshMaxRefreshRate() override {}
  // Hands over the list and empties it, so each check sees what was requested since the previous
  // call and not what loading or an earlier case left behind.
  std::vector<float> TakeBoosts() { return std::exchange(boosts, {}); }
  std::vector<float> boosts;
};

// Adds the sequence component to the grid and plays the presenter's part itself by writing each
// new end into the slot's timer. There is no screen here, so a completion is recorded but does not
// reload the slot.
class TrainingCenterAnimationTest : public TrainingCenterGridTest {
 protected:
  static constexpr std::int64_t E = 1'700'009'000;
  TrainingCenterAnimationTest() {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Performance::IRefreshRateManager>(refresh);
    auto object = Ui("Sequences", canvas.get());
    // The component gets its collection view before it is activated, as the list did in the base
    // fixture.
    object->SetActive(false);
    sequences = object->AddComponent<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
    sequences->_collectionView = list.get();
    object->SetActive(true);
    // `slot - 1` indexes the loaded models, so a step may be raised for a loaded slot with a
    // session and for no other.
    list->onUpdateReduceTrainingSessionTimestamp.Add([this](std::int32_t slot, std::int64_t end) {
      ends.push_back(end);
      (*slots)[slot - 1]->trainingSession->timer->endTimestamp = end;  // as the presenter writes it
    });
    list->onReduceTrainingSessionTimestampCompleted.Add([this](std::int32_t slot) { completed.push_back(slot); });
    // Slot 2 starts out as Reducing, so its buttons are already busy from the bind before an
    // animation runs.
    Load({Slot(1, State::Available), Slot(2, State::Reducing)});
  }
  std::shared_ptr<PlayerTrainingCenterProgressCollectionViewCell> Progress() { return As<PlayerTrainingCenterProgressCollectionViewCell>(2); }
  // Not the opposite of ButtonsIdle(): with one button busy and the other idle both return false,
  // so a half-updated cell fails either check.
  bool ButtonsBusy() {
    auto cell = Progress();
    return Busy(cell->_instantTrainingButton.get()) && Busy(cell->_reduceTrainingButton.get());
  }
  bool ButtonsIdle() {
    auto cell = Progress();
    return !Busy(cell->_instantTrainingButton.get()) && !Busy(cell->_reduceTrainingButton.get());
  }

  std::shared_ptr<RecordingRefreshRate> refresh = std::make_shared<RecordingRefreshRate>();
  std::shared_ptr<PlayerTrainingCenterCollectionViewManagedSequenceComponent> sequences;
  std::vector<std::int64_t> ends;
  std::vector<std::int32_t> completed;
};

// The count is meant to last 1.5 s and the test looks at it halfway and after its end. A negative
// amount must not push the end later, so it runs for the same time with the end staying at E.
TEST_F(TrainingCenterAnimationTest, AReduceCountsTheEndDownWithBusyButtonsThenReloadsTheSlot) {
  struct Case {
    const char* name;
    std::int64_t amount, expectedEnd;
  } cases[] = {{"1,800 s", 1'800, E - 1'800}, {"a negative amount: the end unchanged", -5, E}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ends.clear();
    completed.clear();
    refresh->TakeBoosts();
    list->StartReduceTrainingSessionTimestamp(2, E, c.amount);
    const auto boosts = refresh->TakeBoosts();
    ASSERT_FALSE(boosts.empty());
    EXPECT_FLOAT_EQ(boosts.front(), 1.5f) << "a boost for the whole sequence";
    engine.Advance(0.75);
    EXPECT_TRUE(ButtonsBusy());
    ASSERT_FALSE(ends.empty());
    // Removing 1,800 s in 1.5 s is 1,200 per second on average, so the tolerance of 30 allows for
    // about 0.025 s of frame timing around the midpoint.
    if (c.amount > 0) { EXPECT_NEAR(static_cast<double>(ends.back()), static_cast<double>(E - 900), 30.0) << "half way"; }
    const auto steps = refresh->TakeBoosts();
    ASSERT_FALSE(steps.empty()) << "the visible steps renew the boost";
    // Each step asks for one longest-possible frame of boost, enough to last until the next step
    // renews it.
    for (float step : steps) EXPECT_FLOAT_EQ(step, Engine::Time::maximumDeltaTime());
    // Together with the first 0.75 s this makes 1.75 s, past the end of the 1.5 s sequence.
    engine.Advance(1.0);
    EXPECT_EQ(ends.back(), c.expectedEnd);
    EXPECT_EQ(completed, (std::vector<std::int32_t>{2}));
    // The model still says Reducing and no reload follows in this fixture, so the buttons were
    // released by the end of the sequence and not by a new bind.
    EXPECT_TRUE(ButtonsIdle());
    EXPECT_FALSE(sequences->HasAnimation(2));
  }
}

// The second call starts from its own end, so the last value is E - 600 - 600 = E - 1,200. The
// first would have run to E - 1,800, and a leftover step from it would show up here, as would a
// second completion.
TEST_F(TrainingCenterAnimationTest, ASecondReduceReplacesTheFirstWithoutItsCompletion) {
  list->StartReduceTrainingSessionTimestamp(2, E, 1'800);
  engine.Advance(0.5);
  list->StartReduceTrainingSessionTimestamp(2, E - 600, 600);
  engine.Advance(2.0);
  EXPECT_EQ(completed, (std::vector<std::int32_t>{2})) << "only the second one completes";
  EXPECT_EQ(ends.back(), E - 1'200);
}

TEST_F(TrainingCenterAnimationTest, AReloadCompletesTheRunningReduceAndASlotWithoutACellCompletesAtOnce) {
  list->StartReduceTrainingSessionTimestamp(2, E, 1'800);
  engine.Advance(0.3);
  // No frame is run before the checks, so the reload itself must jump the count to E - 1,800 and
  // report completion. Otherwise the old sequence would go on writing to a cell that now shows
  // something else.
  list->ReloadItemBySlot({2});
  EXPECT_EQ(completed, (std::vector<std::int32_t>{2})) << "completed before the new cell is configured";
  EXPECT_EQ(ends.back(), E - 1'800);
  EXPECT_FALSE(sequences->HasAnimation(2));

  completed.clear();
  // Without a cell there is nothing to animate, but whoever waits for the completion must still
  // get it, within the call itself.
  list->StartReduceTrainingSessionTimestamp(7, E, 600);  // no such slot laid out
  EXPECT_EQ(completed, (std::vector<std::int32_t>{7}));
  EXPECT_FALSE(sequences->HasAnimation(7));
}

// ---- Result animation -----------------------------------------------------------------------------

// Logs its name when a sequence it generated reaches its end (after `duration`).
class NamedAnimation final : public Engine::Testing::SequenceControllerStub {
 public:
  NamedAnimation(std::shared_ptr<Log> log, std::string name) : _log(std::move(log)), _name(std::move(name)) {}
  // The callback captures copies of the log pointer and the name instead of `this`, so the
  // sequence can outlive the controller that made it. The 0.25 s interval is one term of the boost
  // length expected below.
  Engine::Sequence GenerateSequence() override {
    Engine::Sequence sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(0.25f);
    sequence.AppendCallback([log = _log, name = _name] { log->push_back(name); });
    return sequence;
  }

 private:
  std::shared_ptr<Log> _log;
  std::string _name;
};

// D = 600 s of rest per fitness point.
class FixedFitness final : public IPlayerFitnessCalculator {
 public:
  // Constant, so the shown fitness does not change however the timestamp moves. Tests that care
  // about a change of the shown fitness use RestingFitness instead.
  std::int32_t Calculate(std::int64_t) const override { return 100; }
  bool CalculateIsFit(std::int64_t) const override { return true; }
  std::int64_t DecreaseFitness(std::int64_t timestamp, std::int32_t points) const override { return timestamp + 600 * points; }
};

class PlayerCard final : public Players::UserPlayerBindableView {
 public:
  // Shared for the same reason as the bind log: the card in use is a copy of the template's card,
  // and the test reads the counters through the fixture's own pointers.
  std::shared_ptr<int> binds = std::make_shared<int>(0);
  // What the last bind reached: every field for a whole bind, else the changed ones.
  std::shared_ptr<Orvex::Presentation::BoundFields> reached = std::make_shared<Orvex::Presentation::BoundFields>(0);
  void Bind(Players::UserPlayerViewModelPtr) override {
    ++*binds;
    *reached = Orvex::Presentation::kEveryField;
  }
  void BindChanged(Players::UserPlayerViewModelPtr, Orvex::Presentation::BoundFields changed) override {
    ++*binds;
    *reached = changed;
  }
};

// Equips the result cell with a stage bar, a player card and named animations, and adds a trail
// and the sequence component. Steps, flights and completions are recorded as they happen, with
// bind lines, animation names and completions all in one log so that their order can be checked.
class TrainingCenterResultTest : public TrainingCenterGridTest {
 protected:
  static constexpr std::int64_t N = 1'700'000'000;
  TrainingCenterResultTest() {
    // Together with the fixed device clock this makes the server's time exactly N, which the
    // fitness expectations are counted from.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Performance::IRefreshRateManager>(refresh);
    // Stage k (scaled k .. k + 1) flies "cone-k"; from 5 up the fallback's "cone-top".
    cones = std::make_shared<PlayerTrainingConeVisualDefinitionCollection>();
    for (int stage = 0; stage < 5; ++stage) {
      auto cone = std::make_shared<PlayerTrainingConeVisualDefinition>();
      // Stages are 20 focus points wide, so focus 33 is 1.65 on this scale and falls to "cone-1".
      // Focus 100 is 5.0, past the last range, and takes the fallback.
      cone->displayRange = Engine::Vector2(static_cast<float>(stage), static_cast<float>(stage + 1));
      cone->trailTweenSprite = Engine::Sprite::Create({.name = "cone-" + std::to_string(stage)});
      cones->GetAll().push_back(cone);
    }
    cones->_fallback = std::make_shared<PlayerTrainingConeVisualDefinition>();
    cones->_fallback->trailTweenSprite = Engine::Sprite::Create({.name = "cone-top"});

    // The template is completed here, before the first frame, so the cells copied from it carry
    // the bar, the card and the animations. Anything set later has to go on the cell itself, as
    // the tests do with the trail's origin.
    auto* templateObject = resultTemplate->GetGameObject();
    auto barObject = Ui("Bar", templateObject);
    auto bar = barObject->AddComponent<PlayerTrainingStagedProgressBarView>();
    bar->_focusTextView = Ui("Text", barObject.get())->AddComponent<Orvex::UI::UITextView>().get();
    resultTemplate->_playerTrainingStagedProgressBarView = bar.get();
    auto card = Ui("Card", templateObject)->AddComponent<PlayerCard>();
    card->binds = cardBinds;
    card->reached = cardReached;
    resultTemplate->updateableUserPlayerBindableView = card.get();
    resultTemplate->_playerTrainingConeVisualDefinitionCollection = cones;
    resultTemplate->_fitnessCalculator = std::make_shared<FixedFitness>();
    resultTemplate->_focusGainIntroAnimation = std::make_shared<NamedAnimation>(log, "intro");
    resultTemplate->_focusGainOutroBoostIntroAnimation = std::make_shared<NamedAnimation>(log, "boost");
    resultTemplate->_superBoostAnimation = std::make_shared<NamedAnimation>(log, "super boost");
    resultTemplate->_BoostOutroAnimation = std::make_shared<NamedAnimation>(log, "outro");

    // The trail flies in a screen-sized container from its bottom-left corner.
    auto trailObject = Ui("Trail", canvas.get());
    trailObject->SetActive(false);
    auto* area = Engine::RectTransform::Of(trailObject.get());
    // A container with its anchors and pivot at the canvas's bottom-left corner has the same
    // coordinates as the origin object below, so a trail from it should start at about (300, 500).
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({0, 0});
    area->SetPivot({0, 0});
    area->SetSizeDelta({static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())});
    auto iconObject = Ui("Icon", trailObject.get());
    iconObject->SetActive(false);
    trail = trailObject->AddComponent<Orvex::UI::TrailTween>();
    trail->_container = area;
    trail->_template = iconObject->AddComponent<Orvex::UI::UIImageView>().get();
    trail->onPlay = [this](Engine::Sequence) { RecordFlight(); };
    trailObject->SetActive(true);
    onScreen = Ui("Origin", canvas.get());
    auto* origin = Engine::RectTransform::Of(onScreen.get());
    origin->SetAnchorMin({0, 0});
    origin->SetAnchorMax({0, 0});
    origin->SetPivot({0.5f, 0.5f});
    origin->SetSizeDelta({10, 10});
    origin->SetAnchoredPosition({300, 500});
    offScreen = Ui("Far", canvas.get());
    Engine::RectTransform::Of(offScreen.get())->SetAnchoredPosition({-5'000, -5'000});

    auto object = Ui("Sequences", canvas.get());
    object->SetActive(false);
    sequences = object->AddComponent<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
    sequences->_collectionView = list.get();
    object->SetActive(true);
    // Records each step and then writes it to the slot's player, so the cell's next update shows
    // the new values. As with the timers, the slot must be one that was loaded.
    list->onUpdateFocusGain.Add([this](std::int32_t slot, std::int32_t focus, std::int64_t fitness) {
      focusSteps.push_back(focus);
      fitnessSteps.push_back(fitness);
      auto& player = (*slots)[slot - 1]->trainingSession->userPlayer;  // as the presenter writes it
      player->focus = focus;
      player->fitnessReplenishedTimestamp = fitness;
    });
    // Completion goes into the same log as the animation names, which lets one comparison prove
    // that it came after the outro.
    list->onFocusGainCompleted.Add([this](std::int32_t slot) { log->push_back("completed " + std::to_string(slot)); });
  }

  // The sprite, start and start-delay maximum of the trail just started.
  void RecordFlight() {
    // Called once per started trail. It skips inactive children and images without a sprite, takes
    // the first sprite name not seen before, and stops. A trail of many icons thus counts once,
    // and so would a second trail with the same sprite until `flights` is cleared.
    for (const auto& child : trail->_container.get()->GetGameObject()->Children()) {
      if (!child->ActiveSelf()) continue;
      auto icon = child->GetComponent<Orvex::UI::UIImageView>();
      if (!icon || !icon->sprite()) continue;
      const std::string name = icon->sprite()->name();
      if (std::find(flights.begin(), flights.end(), name) != flights.end()) continue;
      flights.push_back(name);
      starts.push_back(icon->rectTransform().anchoredPosition());
      // Read at the moment of the start, because the one trail object is used for each flight and
      // its maximum changes from stage to stage.
      delays.push_back(trail->_randomStartDelayMax);
      return;
    }
  }

  // Slot 2 in `Result` for a player at `focus`, resting until `fitness`, of a training costing 10.
  void LoadResult(std::int32_t focus, std::int64_t fitness, Players::UserPlayer::Location location) {
    auto model = Slot(2, State::Result);
    model->trainingSession->userPlayer = std::make_shared<Players::UserPlayerViewModel>(location, true);
    model->trainingSession->userPlayer->focus = focus;
    model->trainingSession->userPlayer->fitnessReplenishedTimestamp = fitness;
    // A cost of 10 fitness points at 600 s each moves the replenished moment by 6,000 s.
    model->trainingSession->training->cost = 10;
    Load({Slot(1, State::Available), model});
    // Loading has already written bind lines, and an earlier case may have left its completion
    // there. RunUntil looks for "completed 2" at the end of the log and would stop at once on an
    // old one.
    log->clear();
  }
  // Also the slot's result, as the presenter sets it before the claim's animation.
  PlayerTrainingResultViewModelPtr Result(std::int32_t gain, PlayerTrainingResult::Quality quality) {
    auto result = std::make_shared<PlayerTrainingResultViewModel>();
    result->focusGain = gain;
    result->visualDefinition = std::make_shared<PlayerTrainingResultVisualDefinition>();
    result->visualDefinition->quality = quality;
    // The result is put on slot 2 whichever slot the caller then animates, so this must come after
    // LoadResult(), which replaces the models. As an argument of StartFocusGain it is evaluated
    // before the animation starts.
    if (slots && slots->size() > 1) (*slots)[1]->trainingResult = result;
    return result;
  }
  std::shared_ptr<PlayerTrainingCenterResultCollectionViewCell> Cell() { return As<PlayerTrainingCenterResultCollectionViewCell>(2); }
  // Drops the bind lines, whose number depends on how often cells are configured, and keeps the
  // animation names and completions in their order.
  Log Animations() const {
    Log names;
    for (const auto& line : *log)
      if (line.find(" training ") == std::string::npos && line.find(" session ") == std::string::npos) names.push_back(line);
    return names;
  }

  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(N, Engine::DateTimeKind::Utc)};
  std::shared_ptr<RecordingRefreshRate> refresh = std::make_shared<RecordingRefreshRate>();
  std::shared_ptr<PlayerTrainingConeVisualDefinitionCollection> cones;
  std::shared_ptr<int> cardBinds = std::make_shared<int>(0);
  std::shared_ptr<Orvex::Presentation::BoundFields> cardReached = std::make_shared<Orvex::Presentation::BoundFields>(0);
  std::shared_ptr<Orvex::UI::TrailTween> trail;
  std::shared_ptr<Engine::GameObject> onScreen, offScreen;
  std::shared_ptr<PlayerTrainingCenterCollectionViewManagedSequenceComponent> sequences;
  std::vector<std::int32_t> focusSteps;
  std::vector<std::int64_t> fitnessSteps;
  Log flights;
  std::vector<Engine::Vector2> starts, delays;
};

// Focus 33 to 58 goes from stage 1 to 2, so two sprites fly, while 41 to 55 stays in stage 2 and
// flies one. 92 + 20 is held at 100. A replenished moment in the past counts from now: N - 50 ends
// at N + 6,000, but N + 900 ends at N + 6,900.
TEST_F(TrainingCenterResultTest, TheFocusCountsUpTheFitnessMovesOutAndOneSpriteFliesPerStageReached) {
  using Quality = PlayerTrainingResult::Quality;
  struct Case {
    const char* name;
    std::int32_t focus, gain;
    std::int64_t fitness, fitnessEnd;
    Quality quality;
    std::int32_t endFocus;
    Log sprites;
    std::vector<float> delayMaxima;
    const char* boost;
  } cases[] = {
      {"33 + 25: two stages", 33, 25, N - 50, N + 6'000, Quality::Good, 58, {"cone-1", "cone-2"}, {0.25f, 0.5f}, "boost"},
      {"41 + 14: within a stage", 41, 14, N + 900, N + 6'900, Quality::Super, 55, {"cone-2"}, {0.25f}, "super boost"},
      {"18 + 43: four stages", 18, 43, N, N + 6'000, Quality::Great, 61, {"cone-0", "cone-1", "cone-2", "cone-3"},
       {0.25f, 0.5f, 0.75f, 1.0f}, "boost"},
      {"92 + 20 stops at 100", 92, 20, N, N + 6'000, Quality::Good, 100, {"cone-4", "cone-top"}, {0.25f, 0.5f}, "boost"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadResult(c.focus, c.fitness, Players::UserPlayer::Location::Roster);
    // Looked up after each load, since loading may bind another cell to slot 2, and the origin has
    // to be on the cell that will animate.
    Cell()->_focusTrailTweenOrigin = Engine::RectTransform::Of(onScreen.get());
    focusSteps.clear();
    fitnessSteps.clear();
    flights.clear();
    starts.clear();
    delays.clear();
    refresh->TakeBoosts();
    *cardBinds = 0;
    list->StartFocusGain(2, Result(c.gain, c.quality), trail);
    const auto boosts = refresh->TakeBoosts();
    ASSERT_EQ(boosts.size(), 1u);
    // The sum is 2.95 s, requested once at the start. An extra request or a missing part of the
    // sequence would change the count or the length.
    EXPECT_NEAR(boosts.front(), 0.25f + 2.2f + 0.25f + 0.25f, 0.01f) << "intro, count with its delay, boost, outro";
    // The count runs from 0.25 s to 2.45 s including its delay, so at 1.2 s the focus must lie
    // strictly between its start and its end.
    engine.Advance(1.2);
    ASSERT_FALSE(focusSteps.empty());
    EXPECT_GT(focusSteps.back(), c.focus) << "counting";
    EXPECT_LT(focusSteps.back(), c.endFocus);
    EXPECT_GT(*cardBinds, 0) << "the visible card follows the steps";
    ASSERT_TRUE(engine.RunUntil([this] { return !Animations().empty() && Animations().back() == "completed 2"; }, 600));
    EXPECT_EQ(focusSteps.back(), c.endFocus);
    EXPECT_EQ(fitnessSteps.back(), c.fitnessEnd);
    EXPECT_EQ(Animations(), (Log{"intro", c.boost, "outro", "completed 2"}));
    EXPECT_EQ(flights, c.sprites);
    ASSERT_EQ(delays.size(), c.delayMaxima.size());
    // Each further stage adds 0.25 s to the largest start delay: four stages give 0.25, 0.5, 0.75
    // and 1.0. Equal x and y mean that both parts of the range are set.
    for (std::size_t i = 0; i < delays.size(); ++i) {
      EXPECT_FLOAT_EQ(delays[i].x, c.delayMaxima[i]);
      EXPECT_FLOAT_EQ(delays[i].y, c.delayMaxima[i]);
    }
    for (const auto& start : starts) {
      EXPECT_NEAR(start.x, 300, 1);
      EXPECT_NEAR(start.y, 500, 1);
    }
    // The bar's text is the whole stage reached, by integer division: 58 gives 2, 61 gives 3 and
    // 100 gives 5.
    EXPECT_EQ(Cell()->_playerTrainingStagedProgressBarView.get()->_focusTextView.get()->text(),
              std::to_string(c.endFocus / 20));
    EXPECT_FALSE(sequences->HasAnimation(2));
  }
}

// One fitness point per 600 s of rest from `from`.
class RestingFitness final : public IPlayerFitnessCalculator {
 public:
  explicit RestingFitness(std::int64_t from) : _from(from) {}
  // Integer division makes the value move in steps: from + 100 still gives 100, from + 700 gives
  // 99 and from + 1,300 gives 98. The steps of the test below pass through exactly these moments.
  std::int32_t Calculate(std::int64_t timestamp) const override { return 100 - static_cast<std::int32_t>((timestamp - _from) / 600); }
  bool CalculateIsFit(std::int64_t) const override { return true; }
  std::int64_t DecreaseFitness(std::int64_t timestamp, std::int32_t points) const override { return timestamp + 600 * points; }

 private:
  std::int64_t _from;
};

// The count writes only the player's focus and fitness-replenished moment: a step that changes neither
// the focus nor the fitness shown leaves the card as it was bound; a change binds again what reads it;
// another player or a configure binds the whole card again.
TEST_F(TrainingCenterResultTest, AStepBindsTheCardAgainOnlyWhenItsFocusOrShownFitnessChanged) {
  LoadResult(33, N, Players::UserPlayer::Location::Roster);
  auto cell = Cell();
  ASSERT_TRUE(cell);
  // Replaced on this cell because the fixture's calculator returns 100 for any moment, which would
  // hide a change of the shown fitness.
  cell->_fitnessCalculator = std::make_shared<RestingFitness>(N);
  const auto slot = (*slots)[1];
  // Fetches the player anew on each use, since one step replaces it with another object and later
  // steps must not touch the old one.
  auto player = [slot] { return slot->trainingSession->userPlayer; };
  using Fields = Orvex::Presentation::BoundFields;
  constexpr Fields kFocus = Players::UserPlayerViewModel::kFocusField,
                   kMoment = Players::UserPlayerViewModel::kFitnessReplenishedTimestampField;
  struct Step {
    const char* name;
    std::function<void()> change;
    int binds;
    Fields reached = Orvex::Presentation::kEveryField;  // of a step that binds: the whole card
  } steps[] = {
      {"the first step", [] {}, 1},
      {"nothing changed", [] {}, 0},
      {"the moment moved within its fitness point", [&] { player()->fitnessReplenishedTimestamp += 100; }, 0},
      {"the moment moved past a point", [&] { player()->fitnessReplenishedTimestamp += 600; }, 1, kMoment},
      {"the focus rose", [&] { ++player()->focus; }, 1, kFocus},
      {"both", [&] {
         ++player()->focus;
         player()->fitnessReplenishedTimestamp += 600;
       }, 1, kFocus | kMoment},
      {"another player with the same values",
       [&] {
         // Same focus and same moment in a new object: comparing values alone would miss the
         // change, so the cell has to notice that the player itself is another one.
         auto other = std::make_shared<Players::UserPlayerViewModel>(Players::UserPlayer::Location::Roster, true);
         other->focus = player()->focus;
         other->fitnessReplenishedTimestamp = player()->fitnessReplenishedTimestamp;
         slot->trainingSession->userPlayer = other;
       },
       1},
      {"the cell configured again", [&] { cell->Configure(slot, PlayerTrainingCenterCollectionView::GetIndexPathForSlot(2), false); }, 1},
      {"then nothing changed", [] {}, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    const int before = *cardBinds;
    step.change();
    // The count covers the change and this update together. A configure that bound the card and an
    // update that then bound it again would give two and fail.
    cell->UpdatePlayer();
    EXPECT_EQ(*cardBinds - before, step.binds);
    // `cardReached` keeps the value of the last bind, so after a step without one it still
    // describes an earlier step and is not compared.
    if (step.binds > 0) {
      EXPECT_EQ(*cardReached, step.reached) << "a step reaches the bindings of what changed";
    }
  }
}

// Two ways to fly no trail. At focus 100 there is nothing left to gain, so the animations are
// skipped and the slot completes directly. A player in the Collection location gets the full
// animation and the count from 40 to 70, but no sprites.
TEST_F(TrainingCenterResultTest, NothingToGainOrNoRosterPlayerFliesNoTrail) {
  LoadResult(100, N, Players::UserPlayer::Location::Roster);
  list->StartFocusGain(2, Result(15, PlayerTrainingResult::Quality::Super), trail);
  engine.RunFrames(2);
  EXPECT_EQ(Animations(), (Log{"completed 2"})) << "focus 100: nothing plays";
  EXPECT_TRUE(focusSteps.empty());
  EXPECT_TRUE(flights.empty());

  LoadResult(40, N, Players::UserPlayer::Location::Collection);
  list->StartFocusGain(2, Result(30, PlayerTrainingResult::Quality::Good), trail);
  ASSERT_TRUE(engine.RunUntil([this] { return !Animations().empty() && Animations().back() == "completed 2"; }, 600));
  EXPECT_EQ(Animations(), (Log{"intro", "boost", "outro", "completed 2"})) << "completed right after the outro";
  EXPECT_EQ(focusSteps.back(), 70);
  EXPECT_TRUE(flights.empty());
}

TEST_F(TrainingCenterResultTest, AnOriginOffScreenStartsTheTrailAtTheLeftEdge) {
  LoadResult(41, N, Players::UserPlayer::Location::Roster);
  Cell()->_focusTrailTweenOrigin = Engine::RectTransform::Of(offScreen.get());
  list->StartFocusGain(2, Result(14, PlayerTrainingResult::Quality::Good), trail);
  ASSERT_TRUE(engine.RunUntil([this] { return !Animations().empty() && Animations().back() == "completed 2"; }, 600));
  ASSERT_EQ(starts.size(), 1u);
  // An origin outside the screen is not used at all: the start comes from the screen's size, minus
  // half its width and plus half its height, and not from the far object's -5,000. The gain from
  // 41 to 55 stays within one stage, so there is exactly one start to check.
  EXPECT_FLOAT_EQ(starts[0].x, -0.5f * static_cast<float>(Engine::Screen::width()));
  EXPECT_FLOAT_EQ(starts[0].y, 0.5f * static_cast<float>(Engine::Screen::height()));
}

// After 0.8 s the count is still under way. The reload must write the final focus and moment at
// once and let go of the sequence, while the trail, which does not belong to the cell, goes on.
TEST_F(TrainingCenterResultTest, AReloadMidResultCompletesItAndASlotWithoutACellCompletesAtOnce) {
  LoadResult(33, N, Players::UserPlayer::Location::Roster);
  list->StartFocusGain(2, Result(25, PlayerTrainingResult::Quality::Good), trail);
  engine.Advance(0.8);
  list->ReloadItemBySlot({2});
  EXPECT_EQ(focusSteps.back(), 58) << "the count jumped to its end";
  EXPECT_EQ(fitnessSteps.back(), N + 6'000);
  EXPECT_FALSE(sequences->HasAnimation(2));
  ASSERT_TRUE(engine.RunUntil([this] { return !Animations().empty() && Animations().back() == "completed 2"; }, 600));
  EXPECT_EQ(flights, (Log{"cone-1", "cone-2"})) << "the trail still flies";
  // Both the reload and the end of the trail could report completion, so it is counted: a second
  // one would finish the same claim twice.
  EXPECT_EQ(std::count(log->begin(), log->end(), "completed 2"), 1);

  log->clear();
  // The unknown slot completes within the call, with no animation names logged before it and no
  // sequence left behind for slot 7.
  list->StartFocusGain(7, Result(25, PlayerTrainingResult::Quality::Good), trail);  // no such slot laid out
  EXPECT_EQ(Animations(), (Log{"completed 7"}));
  EXPECT_FALSE(sequences->HasAnimation(7));
}

}  // namespace
}  // namespace VNT::Training
