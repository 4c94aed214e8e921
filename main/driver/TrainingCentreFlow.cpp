// --training-centre: once the main menu is ready, the training centre screen built here (its slot
// grid, cell templates, buy and video buttons, slot animations and focus trail, wired as the
// template would) on its own presenter, and the data set's road through it, one step a frame:
// the finished session claimed by a tap (its result animation plays, the slot opens again), the
// running one finished at once with the instant button (the currency check, the purchase, the
// reduce animation) and claimed, then a training started in an open slot through the player select
// and training select screens (built here as their templates would be: the first enabled roster
// card, then the one-hour training) and reduced by the video button.
// Each step prints one line; a step that does not arrive within 60 s ends the run.
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/FakeZadexSdk.h"
#include "framework/services/performance/RefreshRateManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/text/TextFormat.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/training/presentation/PlayerTrainingCenterScreen.h"
#include "game/training/presentation/PlayerTrainingCenterSequences.h"
#include "game/training/presentation/PlayerTrainingReplenishmentTile.h"
#include "game/training/presentation/PlayerTrainingTile.h"
#include "game/training/presentation/PlayerTrainingSortDescriptors.h"
#include "game/training/presentation/PlayerTrainingTrainingSelectScreen.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelectScreen.h"
#include "game/ui/templates/TemplateParts.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

using namespace VNT::UI::Templates;

namespace {

using namespace VNT::Training;
using Orvex::Core::DependencyContainer;
using State = PlayerTrainingCenterSlotViewModel::State;

// The data set's training items: timer reductions for gems, and the one a rewarded video grants.
constexpr std::int64_t kGems = 2;
constexpr std::int64_t kTimerItems[] = {9100, 9102, 9104};
constexpr std::int64_t kVideoItem = 9106;
constexpr std::int64_t kVideoPrice = 9107;
constexpr std::int64_t kOneHourTraining = 1;
// The ads SDK's format of rewarded videos.
constexpr std::int32_t kRewardedFormat = 4;

const char* StateName(State state) {
  switch (state) {
    case State::Available: return "open";
    case State::Starting: return "starting";
    case State::Progress: return "training";
    case State::Reducing: return "reducing";
    case State::Claimable: return "finished";
    case State::Claiming: return "claiming";
    case State::Result: return "result";
  }
  return "?";
}

template <class TButton>
TButton* KitButton(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto button = object->AddComponent<TButton>();
  button->_rootCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
  button->_contentCanvasGroup = Part("Content", object.get())->AddComponent<Engine::CanvasGroup>().get();
  button->_backgroundImageView = Part("Background", object.get())->AddComponent<Orvex::UI::UIImageView>().get();
  button->_titleTextView = Part("Title", object.get())->AddComponent<Orvex::UI::UITextView>().get();
  button->_hasTitle = true;
  for (int color = 0; color <= 7; ++color) {
    auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    style->sprite = Engine::Sprite::Create({.name = std::string(name) + " colour " + std::to_string(color)});
    button->_styles.push_back({.color = static_cast<UI::BaseButton::ButtonColor>(color), .definition = style});
  }
  button->_defaultColor = UI::BaseButton::ButtonColor::Green;
  return button.get();
}

template <class TCell>
std::shared_ptr<TCell> CellTemplate(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto cell = object->AddComponent<TCell>();
  cell->_playerTrainingBindableView = Part("Training", object.get())->AddComponent<PlayerTrainingBindableView>().get();
  cell->_playerTrainingSessionBindableView = Part("Session", object.get())->AddComponent<PlayerTrainingSessionBindableView>().get();
  cell->_playerTrainingCenterSlotBindableView = Part("Slot", object.get())->AddComponent<PlayerTrainingCenterSlotBindableView>().get();
  if constexpr (std::is_base_of_v<BasePlayerTrainingCenterPlayerCardCollectionViewCell, TCell>)
    cell->userPlayerBindableView = Part("Card", object.get())->AddComponent<Players::UserPlayerBindableView>().get();
  return cell;
}

// The training centre screen: a 1,000 × 1,800 grid of two slots a row, four in view.
struct Screen {
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<PlayerTrainingCenterViewController> controller;
  std::shared_ptr<PlayerTrainingCenterCollectionView> list;
  std::shared_ptr<PlayerTrainingCenterSlotList> shown;
};

Screen MakeTrainingCentreScreen() {
  Screen screen;
  // What the scene and the start-up's assets hold in the game: the refresh-rate manager the slot
  // animations boost, and the result looks (editor data vnt lacks; every quality the fallback).
  auto& scene = Engine::SceneManager::GetActiveScene();
  Engine::GameObject::CreateInScene("RefreshRateManager", scene)->AddComponent<Orvex::Performance::RefreshRateManager>();
  auto& services = DependencyContainer::Instance();
  if (!services.IsRegistered(Engine::TypeOf<IPlayerTrainingResultVisualDefinitionCollection>())) {
    auto looks = std::make_shared<PlayerTrainingResultVisualDefinitionCollection>();
    looks->_fallback = std::make_shared<PlayerTrainingResultVisualDefinition>();
    services.RegisterSingleton<IPlayerTrainingResultVisualDefinitionCollection>(looks);
  }
  screen.object = MakeScreenObject("PlayerTrainingCenter");
  auto* root = screen.object.get();
  auto view = root->AddComponent<PlayerTrainingCenterView>();

  auto templates = Part("Templates", root);
  templates->SetActive(false);
  auto scrollObject = Part("Slots", root);
  auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
  viewport.SetAnchorMin({0, 0});
  viewport.SetAnchorMax({0, 0});
  viewport.SetPivot({0, 0});
  viewport.SetSizeDelta({1000, 1800});
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", scrollObject.get()));
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  scroll->content = content;
  auto list = scrollObject->AddComponent<PlayerTrainingCenterCollectionView>();
  list->scrollView = scroll.get();
  list->_hasAutomaticReloadDataOnSetDataSource = false;
  list->_desiredAmountOfVisibleCells = 4;
  list->_maxAspectRatio = 1.5f;
  list->_foldInset = 60;
  auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  layout->desiredElementsPerRow = 2;
  layout->itemSpacing = 20;

  list->Register<PlayerTrainingCenterAvailableCollectionViewCell>(
      CellTemplate<PlayerTrainingCenterAvailableCollectionViewCell>("Available", templates.get()), 4);
  list->Register<PlayerTrainingCenterClaimCollectionViewCell>(
      CellTemplate<PlayerTrainingCenterClaimCollectionViewCell>("Claim", templates.get()), 2);
  auto progress = CellTemplate<PlayerTrainingCenterProgressCollectionViewCell>("Progress", templates.get());
  auto* instant = KitButton<TimerItemBuyButton>("Instant", progress->GetGameObject());
  for (const std::int64_t item : kTimerItems) {
    Orvex::Economy::ProductIdentifier product;
    product.identifier = item;
    instant->_products.push_back(product);
  }
  instant->_currency.identifier = kGems;
  progress->_instantTrainingButton = instant;
  progress->_reduceTrainingButton = KitButton<Shop::BaseVideoButton>("Video", progress->GetGameObject());
  list->Register<PlayerTrainingCenterProgressCollectionViewCell>(progress, 2);
  auto result = CellTemplate<PlayerTrainingCenterResultCollectionViewCell>("Result", templates.get());
  result->updateableUserPlayerBindableView = Part("UpdatedCard", result->GetGameObject())->AddComponent<Players::UserPlayerBindableView>().get();
  result->_playerResultBindableView = Part("Quality", result->GetGameObject())->AddComponent<PlayerTrainingResultBindableView>().get();
  auto& container = DependencyContainer::Instance();
  if (container.IsRegistered(Engine::TypeOf<IPlayerFitnessCalculator>()))
    result->_fitnessCalculator = container.Resolve<IPlayerFitnessCalculator>();
  result->_focusTrailTweenOrigin = Engine::RectTransform::Of(result->GetGameObject());
  list->Register<PlayerTrainingCenterResultCollectionViewCell>(result, 2);

  auto sequences = scrollObject->AddComponent<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
  sequences->_collectionView = list.get();

  auto trailObject = Part("FocusTrail", root);
  auto icon = Part("Icon", trailObject.get());
  icon->SetActive(false);
  auto trail = trailObject->AddComponent<Orvex::UI::TrailTween>();
  trail->_container = Engine::RectTransform::Of(trailObject.get());
  trail->_template = icon->AddComponent<Orvex::UI::UIImageView>().get();

  view->collectionView = list.get();
  view->focusGainTrailTween = trail.get();
  screen.controller = root->AddComponent<PlayerTrainingCenterViewController>();
  screen.controller->view = view;
  screen.controller->_slotAmountSettingIdentifier.identifier = "PlayerTrainingSlotAmount";
  screen.list = list;
  root->SetActive(true);
  // After the list woke: its first reload then waits for the cell pools (the cached slots can
  // land on the first frame).
  list->SetLayoutEngine(layout);
  return screen;
}

// A 1,000 × 1,800 scroll view under `parent` carrying a list of `TList`, laid out one column.
template <class TList>
std::shared_ptr<TList> ScrollList(Engine::GameObject* parent) {
  auto scrollObject = Part("List", parent);
  auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
  viewport.SetAnchorMin({0, 0});
  viewport.SetAnchorMax({0, 0});
  viewport.SetPivot({0, 0});
  viewport.SetSizeDelta({1000, 1800});
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", scrollObject.get()));
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  scroll->content = content;
  auto list = scrollObject->AddComponent<TList>();
  list->scrollView = scroll.get();
  // Every pool filled at once: the data may come on the first frame.
  list->_initialCellsPerFrameInstantiateLimit = 100;
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  return list;
}

// Frames a built selection screen's list gets to fill its cell pools before its controller wakes
// and loads (data from the cache can land on the first frame, before a later pool exists).
constexpr int kPoolFrames = 5;

// The player select screen: the roster's cards by position, ordered by depth (the template's
// default sorting), opened with the centre's context.
struct PlayerSelectScreen {
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<UI::PlayerCardTrainingSelectCollectionView> list;
  std::shared_ptr<Engine::GameObject> controllerObject;
  std::shared_ptr<PlayerTrainingPlayerSelectViewController> controller;
};

PlayerSelectScreen MakePlayerSelectScreen(std::shared_ptr<Orvex::Core::Dictionary> context) {
  PlayerSelectScreen screen;
  screen.object = MakeScreenObject("PlayerTrainingPlayerSelect");
  auto* root = screen.object.get();
  auto view = root->AddComponent<PlayerTrainingPlayerSelectView>();
  auto templates = Part("Templates", root);
  templates->SetActive(false);
  screen.list = ScrollList<UI::PlayerCardTrainingSelectCollectionView>(root);
  auto card = Part("Card", templates.get())->AddComponent<UI::PlayerCardLineupCollectionViewCell>();
  card->userPlayerBindableView = Part("Player", card->GetGameObject())->AddComponent<Players::UserPlayerBindableView>().get();
  screen.list->Register<UI::PlayerCardLineupCollectionViewCell>(card, 8);
  screen.list->Register<UI::PlayerCardCollectionViewHeader>(Part("Header", templates.get())->AddComponent<UI::PlayerCardCollectionViewHeader>(), 4);
  screen.list->_fallBackDefaultSorting = std::make_shared<PlayerTrainingRankAscendingSortDescriptor>();
  view->_collectionView = screen.list.get();
  screen.controllerObject = Part("Controller", root);
  screen.controllerObject->SetActive(false);
  screen.controller = screen.controllerObject->AddComponent<PlayerTrainingPlayerSelectViewController>();
  screen.controller->view = view;
  screen.controller->SetContext(std::move(context));
  root->SetActive(true);  // the list fills its cell pools; the controller wakes once they are (Open)
  return screen;
}

// The training select list with the size its template's cells have.
class TrainingSelectList final : public PlayerTrainingTrainingSelectCollectionView {
 public:
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath&) override { return {1000, 300}; }
};

// The training select screen: the player's card and one cell per training type.
struct TrainingSelectScreen {
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<PlayerTrainingTrainingSelectCollectionView> list;
  std::shared_ptr<Engine::GameObject> controllerObject;
  std::shared_ptr<PlayerTrainingTrainingSelectViewController> controller;
};

TrainingSelectScreen MakeTrainingSelectScreen(std::shared_ptr<Orvex::Core::Dictionary> context) {
  TrainingSelectScreen screen;
  screen.object = MakeScreenObject("PlayerTrainingTrainingSelect");
  auto* root = screen.object.get();
  auto view = root->AddComponent<PlayerTrainingTrainingSelectView>();
  view->userPlayerBindableView = Part("Card", root)->AddComponent<Players::UserPlayerBindableView>().get();
  auto templates = Part("Templates", root);
  templates->SetActive(false);
  screen.list = ScrollList<TrainingSelectList>(root);
  auto cell = Part("Training", templates.get())->AddComponent<PlayerTrainingTrainingSelectCollectionViewCell>();
  auto* cellObject = cell->GetGameObject();
  cell->playerTrainingTrainingSelectBindableView = Part("Select", cellObject)->AddComponent<PlayerTrainingTrainingSelectBindableView>().get();
  cell->playerTrainingBindableView = Part("Type", cellObject)->AddComponent<PlayerTrainingBindableView>().get();
  cell->userPlayerBindableView = Part("Player", cellObject)->AddComponent<Players::UserPlayerBindableView>().get();
  screen.list->Register<PlayerTrainingTrainingSelectCollectionViewCell>(cell, 4);
  view->collectionView = screen.list.get();
  screen.controllerObject = Part("Controller", root);
  screen.controllerObject->SetActive(false);
  screen.controller = screen.controllerObject->AddComponent<PlayerTrainingTrainingSelectViewController>();
  screen.controller->view = view;
  screen.controller->SetContext(std::move(context));
  root->SetActive(true);
  return screen;
}

// The training grid with its two tiles, built as their templates would: the training tile (its
// status text, the two state objects, the timer part, the three bound views) and the fitness tile
// (its status text and the start-up's fitness calculator). Texts of the table "Training".
struct Tiles {
  std::shared_ptr<Engine::GameObject> grid;
  std::shared_ptr<PlayerTrainingTileView> training;
  std::shared_ptr<PlayerTrainingTileViewController> trainingController;
  std::shared_ptr<Orvex::UI::UITextView> trainingStatus;
  std::shared_ptr<PlayerTrainingReplenishmentTileView> fitness;
  std::shared_ptr<PlayerTrainingReplenishmentTileViewController> fitnessController;
  std::shared_ptr<Orvex::UI::UITextView> fitnessStatus;
  std::string shown;
};

Tiles MakeTrainingTiles() {
  Tiles tiles;
  // The tiles' texts as the game's "Training" table holds them; vnt loads no string tables and
  // selects no locale, so they are read in a locale of their own.
  auto english = Engine::Locale::CreateLocale("en");
  auto& strings = Engine::LocalizationSettings::StringDatabase();
  if (!strings.HasEntry("Training", "Tile_SlotsFree", english)) {
    auto table = strings.GetTable("Training", english);
    if (!table) {
      table = std::make_shared<Engine::StringTable>("Training", "en");
      strings.AddTable(table);
    }
    table->AddEntry("Tile_SlotsFree", "{0} of {1} slots free", false);
    table->AddEntry("Tile_AllSlotsTraining", "All slots training", false);
    table->AddEntry("Tile_TrainingFinished", "Training finished", false);
    table->AddEntry("Tile_UnfitPlayers", "{0} unfit", false);
  }
  auto text = [&english](const char* key) {
    Engine::LocalizedString string("Training", key);
    string.SetLocaleOverride(english);
    return string;
  };
  tiles.grid = MakeScreenObject("TrainingGrid");
  auto* grid = tiles.grid.get();
  grid->AddComponent<TrainingGridViewController>();

  auto training = Part("PlayerTrainingTile", grid);
  training->SetActive(false);
  tiles.training = training->AddComponent<PlayerTrainingTileView>();
  tiles.training->_contentCanvasGroup = Part("Content", training.get())->AddComponent<Engine::CanvasGroup>().get();
  tiles.training->_availableState = Part("Available", training.get());
  tiles.training->_inProgressState = Part("InProgress", training.get());
  tiles.training->_timerCanvasGroup = Part("Timer", training.get())->AddComponent<Engine::CanvasGroup>().get();
  tiles.training->_userPlayerBindableView = Part("Player", training.get())->AddComponent<Players::UserPlayerBindableView>().get();
  tiles.training->_playerTrainingSessionBindableView = Part("Session", training.get())->AddComponent<PlayerTrainingSessionBindableView>().get();
  tiles.training->_playerTrainingBindableView = Part("Training", training.get())->AddComponent<PlayerTrainingBindableView>().get();
  tiles.trainingStatus = Part("Status", training.get())->AddComponent<Orvex::UI::UITextView>();
  tiles.training->_statusTextView = tiles.trainingStatus.get();
  tiles.training->_availableStatusLocalizedString = text("Tile_SlotsFree");
  tiles.training->_allTrainingsSelectedLocalizedString = text("Tile_AllSlotsTraining");
  tiles.training->_claimTrainingLocalizedString = text("Tile_TrainingFinished");
  tiles.trainingController = training->AddComponent<PlayerTrainingTileViewController>();
  tiles.trainingController->view = tiles.training;

  auto fitness = Part("PlayerTrainingReplenishmentTile", grid);
  fitness->SetActive(false);
  tiles.fitness = fitness->AddComponent<PlayerTrainingReplenishmentTileView>();
  tiles.fitnessStatus = Part("Status", fitness.get())->AddComponent<Orvex::UI::UITextView>();
  tiles.fitness->_statusTextView = tiles.fitnessStatus.get();
  auto& container = DependencyContainer::Instance();
  if (container.IsRegistered(Engine::TypeOf<IPlayerFitnessCalculator>())) tiles.fitness->_fitnessCalculator = container.Resolve<IPlayerFitnessCalculator>();
  tiles.fitness->_tilePlayerCountTitleLocalizedString = text("Tile_UnfitPlayers");
  tiles.fitnessController = fitness->AddComponent<PlayerTrainingReplenishmentTileViewController>();
  tiles.fitnessController->view = tiles.fitness;

  grid->SetActive(true);
  training->SetActive(true);
  fitness->SetActive(true);
  tiles.trainingController->ViewDidLoad();  // as the grid would once shown
  tiles.fitnessController->ViewDidLoad();
  return tiles;
}

const char* TileStateName(PlayerTrainingTileView::State state) {
  switch (state) {
    case PlayerTrainingTileView::State::Available: return "available";
    case PlayerTrainingTileView::State::Active: return "active";
    case PlayerTrainingTileView::State::Claim: return "claim";
  }
  return "?";
}

// "claim session 12 \"Training finished\"; fitness \"2 unfit\"", the active session with its end.
std::string Describe(const Tiles& tiles) {
  std::string line = std::string("training ") + TileStateName(tiles.training->state());
  if (const auto& session = tiles.training->playerTrainingSession()) {
    line += " session " + std::to_string(session->id);
    if (tiles.training->state() == PlayerTrainingTileView::State::Active && session->timer)
      line += " ending " + std::to_string(session->timer->endTimestamp);
  }
  return line + " \"" + tiles.trainingStatus->text() + "\"; fitness \"" + tiles.fitnessStatus->text() + "\"";
}

// The run: the screen, the step reached, and the player selection the screen asked for.
class TrainingCentreRun final : public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  Screen screen;
  Tiles tiles;
  int step = 0;
  std::int32_t slot = 0;
  std::int32_t focusBefore = 0;
  std::int64_t endBefore = 0;
  Clock::time_point stepSince = Clock::now();
  std::shared_ptr<PlayerTrainingSelectionCompletion> selection;
  std::vector<std::int64_t> excluded;
  // The selection screens: the contexts they were routed with, and the removals asked since.
  std::shared_ptr<Orvex::Core::Dictionary> playerSelectContext;
  std::shared_ptr<Orvex::Core::Dictionary> trainingSelectContext;
  std::vector<std::pair<Orvex::Presentation::IRouter::ViewTest, bool>> removals;
  PlayerSelectScreen playerSelect;
  TrainingSelectScreen trainingSelect;
  int framesWaited = 0;
  std::shared_ptr<Engine::FakeZadexSdk> ads;
  bool videoWatched = false;

  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (!message.builder) return;
    SelectionProbe probe;
    message.builder(probe);
    for (auto& removal : probe.removals) removals.push_back(std::move(removal));
    if (probe.trainingSelect) trainingSelectContext = probe.trainingSelect;
    if (!probe.context) return;
    playerSelectContext = probe.context;
    selection = probe.context->At(PlayerTrainingPlayerSelectKeys::kCompletion).As<std::shared_ptr<PlayerTrainingSelectionCompletion>>();
    auto players = probe.context->At(PlayerTrainingPlayerSelectKeys::kExcludedPlayers).As<std::shared_ptr<std::vector<std::int64_t>>>();
    excluded = players ? *players : std::vector<std::int64_t>{};
  }

  // Runs the removals asked so far on the two selection screens, as the navigation would.
  int RemoveAskedScreens() {
    int removed = 0;
    for (const auto& [isView, animated] : removals) {
      (void)animated;
      if (playerSelect.controller && isView(*playerSelect.controller)) {
        Engine::DestroyImmediate(playerSelect.object.get());
        playerSelect = {};
        ++removed;
      }
      if (trainingSelect.controller && isView(*trainingSelect.controller)) {
        Engine::DestroyImmediate(trainingSelect.object.get());
        trainingSelect = {};
        ++removed;
      }
    }
    removals.clear();
    return removed;
  }

 private:
  // Takes the player selection's context, opening nothing.
  class SelectionProbe final : public Orvex::Presentation::IRouter {
   public:
    std::shared_ptr<Orvex::Core::Dictionary> context;
    std::shared_ptr<Orvex::Core::Dictionary> trainingSelect;
    std::vector<std::pair<ViewTest, bool>> removals;
    IRouter& Force() override { return *this; }
    IRouter& Route(std::string_view) override { return *this; }
    IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>,
                   Completion) override {
      return *this;
    }
    IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion) override {
      if (type == Engine::TypeOf<IPlayerTrainingPlayerSelectView>()) context = std::move(parameters);
      if (type == Engine::TypeOf<IPlayerTrainingTrainingSelectView>()) trainingSelect = std::move(parameters);
      return *this;
    }
    IRouter& RemoveViewType(ViewTest isView, bool animated, Completion) override {
      removals.emplace_back(std::move(isView), animated);
      return *this;
    }
    IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
    Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                               Engine::CancellationToken) override {
      return Engine::Task<std::int32_t>::FromResult(0);
    }
    Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
        std::string_view, Engine::CancellationToken) override {
      return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
          std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
    }
  };
};

const PlayerTrainingCenterSlotList* Slots(const Screen& screen) {
  if (!screen.list) return nullptr;
  try {
    return screen.list->GetValuesInSection(0).get();
  } catch (const Engine::ArgumentOutOfRangeException&) {
    return nullptr;  // not loaded yet
  }
}

PlayerTrainingCenterSlotViewModelPtr SlotOf(const Screen& screen, std::int32_t slot) {
  const auto* slots = Slots(screen);
  if (!slots) return nullptr;
  for (const auto& model : *slots)
    if (model && model->slot == slot) return model;
  return nullptr;
}

std::int32_t FirstIn(const Screen& screen, State state) {
  const auto* slots = Slots(screen);
  if (!slots) return 0;
  for (const auto& model : *slots)
    if (model && model->state == state && !model->isLocked) return model->slot;
  return 0;
}

std::string Listing(const Screen& screen) {
  std::string line;
  for (const auto& model : *Slots(screen))
    line += (line.empty() ? "" : ", ") + std::to_string(model->slot) + " " + (model->isLocked ? "locked" : StateName(model->state));
  return line;
}

bool AllLaidOut(const Screen& screen) {
  const auto* slots = Slots(screen);
  if (!slots || slots->empty()) return false;
  for (const auto& model : *slots)
    if (!screen.list->IsIndexPathVisible(PlayerTrainingCenterCollectionView::GetIndexPathForSlot(model->slot))) return false;
  return true;
}

// The slot's progress cell; none while the slot still shows another cell (its reload is pending).
std::shared_ptr<PlayerTrainingCenterProgressCollectionViewCell> ProgressCell(const Screen& screen, std::int32_t slot) {
  try {
    return screen.list->Dequeue<PlayerTrainingCenterProgressCollectionViewCell>(PlayerTrainingCenterCollectionView::GetIndexPathForSlot(slot));
  } catch (const Engine::InvalidCastException&) {
    return nullptr;
  }
}

std::int32_t Focus(const PlayerTrainingCenterSlotViewModelPtr& model) {
  return model && model->trainingSession && model->trainingSession->userPlayer ? model->trainingSession->userPlayer->focus : -1;
}

// A tap on the slot's cell.
void Tap(const Screen& screen, std::int32_t slot) {
  screen.list->onDidSelectItem.Raise(SlotOf(screen, slot), PlayerTrainingCenterCollectionView::GetIndexPathForSlot(slot));
}

// One step of the road; true once it is done.
bool Advance(Session& session, TrainingCentreRun& run) {
  Screen& screen = run.screen;
  auto next = [&run](int step) {
    run.step = step;
    run.stepSince = Clock::now();
  };
  auto model = SlotOf(screen, run.slot);
  switch (run.step) {
    case 0:
      screen = MakeTrainingCentreScreen();
      screen.controller->ViewDidLoad();  // as its navigation would once shown
      run.tiles = MakeTrainingTiles();
      Print("training centre: open");
      next(1);
      return false;
    case 1: {  // loaded: the finished session is claimed by a tap
      if (!AllLaidOut(screen)) return false;
      Print("training centre slots: " + Listing(screen));
      run.slot = FirstIn(screen, State::Claimable);
      if (run.slot == 0) throw std::runtime_error("no finished training to claim");
      run.focusBefore = Focus(SlotOf(screen, run.slot));
      Tap(screen, run.slot);
      next(2);
      return false;
    }
    case 2:  // its result played, the slot open again; the running one is finished at once
    case 5: {
      if (!model || model->state != State::Available || !AllLaidOut(screen)) return false;
      Print("training centre: slot " + std::to_string(run.slot) + " claimed, its result shown, open again");
      if (run.step == 5) {
        next(6);
        return false;
      }
      run.slot = FirstIn(screen, State::Progress);
      auto cell = run.slot ? ProgressCell(screen, run.slot) : nullptr;
      if (!cell) throw std::runtime_error("no running training to finish");
      auto* instant = cell->_instantTrainingButton.get();
      const auto& price = instant->currentPriceData();
      run.endBefore = SlotOf(screen, run.slot)->trainingSession->timer->endTimestamp;
      Print("training centre: slot " + std::to_string(run.slot) + " instant finish offers product " +
            std::to_string(price.product ? price.product->id : 0) + " for " + std::to_string(instant->amount()) + " gems");
      // Gems ask for a confirmation: its buy button is titled with the price.
      auto gems = DependencyContainer::Instance().Resolve<Orvex::Economy::ICurrencyViewModelCollection>()->GetByIdentifier(kGems);
      if (gems && gems->definition)
        session.alertAnswer = Engine::Format(gems->definition->format, {instant->amount()}, Engine::Culture::Current());
      instant->onClick.Raise();
      next(3);
      return false;
    }
    case 3: {  // reduced: the animation ran and the slot reloaded finished
      if (!model || model->state != State::Claimable || !AllLaidOut(screen)) return false;
      session.alertAnswer.clear();
      Print("training centre: slot " + std::to_string(run.slot) + " finished at once, now " + StateName(model->state));
      Tap(screen, run.slot);
      next(5);
      return false;
    }
    case 6:  // a training started in an open slot through the player selection's completion
      run.slot = FirstIn(screen, State::Available);
      if (run.slot == 0) throw std::runtime_error("no open slot to start a training in");
      Tap(screen, run.slot);
      next(7);
      return false;
    case 7:  // the player select screen asked for: built with the centre's context
      if (!run.playerSelectContext || !run.selection || !*run.selection) return false;
      run.playerSelect = MakePlayerSelectScreen(run.playerSelectContext);
      run.framesWaited = 0;
      next(8);
      return false;
    case 8: {  // its roster cards shown: the first one not in training chosen
      if (run.framesWaited < kPoolFrames && ++run.framesWaited == kPoolFrames) {
        run.playerSelect.controllerObject->SetActive(true);
        Print("training centre: player select open for slot " + std::to_string(run.slot));
      }
      const auto& shown = run.playerSelect.list->activeData();
      if (!shown || shown->Count() == 0) return false;
      std::size_t players = 0, disabled = 0;
      std::optional<PlayerTrainingPlayerRow> chosen;
      for (const auto& [position, rows] : *shown) {
        if (!rows) continue;
        for (const auto& row : *rows) {
          ++players;
          if (run.playerSelect.list->IsDisabled(row)) ++disabled;
          else if (!chosen) chosen = row;
        }
      }
      if (!chosen) throw std::runtime_error("no roster player free to train");
      Print("training centre: player select shows " + std::to_string(players) + " roster players in " + std::to_string(shown->Count()) +
            " positions, " + std::to_string(disabled) + " in training disabled; card " + std::to_string(std::get<0>(*chosen)->id) + " chosen");
      run.playerSelect.list->onPlayerSelected.Raise(*chosen);
      next(81);
      return false;
    }
    case 81:  // the training select screen asked for: built with the player select's context
      if (!run.trainingSelectContext) return false;
      run.trainingSelect = MakeTrainingSelectScreen(run.trainingSelectContext);
      run.framesWaited = 0;
      next(82);
      return false;
    case 82: {  // its trainings shown: the one-hour training chosen
      if (run.framesWaited < kPoolFrames && ++run.framesWaited == kPoolFrames) run.trainingSelect.controllerObject->SetActive(true);
      std::remove_cvref_t<decltype(run.trainingSelect.list->GetValuesInSection(0))> types;
      try {
        types = run.trainingSelect.list->GetValuesInSection(0);
      } catch (const Engine::ArgumentOutOfRangeException&) {
        return false;  // not loaded yet
      }
      if (!types || types->empty()) return false;
      auto oneHour = std::find_if(types->begin(), types->end(), [](const PlayerTrainingTrainingSelectViewModelPtr& model) {
        return model && model->playerTrainingViewModel && model->playerTrainingViewModel->id == kOneHourTraining;
      });
      if (oneHour == types->end()) {
        std::string ids;
        for (const auto& type : *types) ids += " " + std::to_string(type && type->playerTrainingViewModel ? type->playerTrainingViewModel->id : 0);
        throw std::runtime_error("the training select offers no one-hour training (types" + ids + ")");
      }
      const auto player = (*oneHour)->userPlayerViewModel;
      Print("training centre: training select shows " + std::to_string(types->size()) + " trainings for card " +
            std::to_string(player ? player->id : 0));
      Print("training centre: slot " + std::to_string(run.slot) + " starts the one-hour training for card " +
            std::to_string(player ? player->id : 0) + " (" + std::to_string(run.excluded.size()) + " in training left out)");
      run.trainingSelect.list->onTrainingSelected.Raise(*oneHour);
      run.selection = nullptr;
      next(83);
      return false;
    }
    case 83:  // both selection screens removed and the training running
      if (!model || model->state != State::Progress) return false;
      if (run.RemoveAskedScreens() != 2 || run.playerSelect.object || run.trainingSelect.object)
        throw std::runtime_error("the selection screens were not both removed");
      Print("training centre: both selection screens closed");
      next(9);
      return false;
    case 9: {  // started: the video button reduces it
      if (!model || model->state != State::Progress || !AllLaidOut(screen)) return false;
      auto cell = ProgressCell(screen, run.slot);
      if (!cell) return false;
      run.endBefore = model->trainingSession->timer->endTimestamp;
      Print("training centre: slot " + std::to_string(run.slot) + " training");
      auto* video = cell->_reduceTrainingButton.get();
      // The video product as the template's remote-config pick would set it.
      auto product = DependencyContainer::Instance().Resolve<Orvex::Economy::IProductViewModelCollection>()->GetByIdentifier(kVideoItem);
      if (!product) throw std::runtime_error("the video reduction's product is unknown");
      video->currentPriceData.product = product;
      video->currentPriceData.priceId = kVideoPrice;
      // The phone's ads SDK reports its start (held back until a video is wanted) and has one ready.
      run.ads = std::dynamic_pointer_cast<Engine::FakeZadexSdk>(Engine::ZadexSetupClass().Installed());
      if (!run.ads) throw std::runtime_error("no ads SDK to show the video");
      run.ads->CompleteInitialisation();
      run.ads->ready = true;
      video->onClick.Raise();
      next(10);
      return false;
    }
    case 10: {  // the video watched to its end, then reduced by the video's unit and reloaded
      if (!run.videoWatched && run.ads && run.ads->CountOf("showAd") > 0) {
        run.ads->Rewarded(kRewardedFormat);
        run.ads->Dismissed(kRewardedFormat);
        run.videoWatched = true;
        Print("training centre: slot " + std::to_string(run.slot) + " video watched");
      }
      if (!model || model->state != State::Progress || !model->trainingSession || !model->trainingSession->timer) return false;
      const std::int64_t lowered = run.endBefore - model->trainingSession->timer->endTimestamp;
      if (lowered <= 0) return false;
      Print("training centre: slot " + std::to_string(run.slot) + " reduced by video: " + std::to_string(lowered) + " s off, " +
            StateName(model->state));
      Print("training centre slots: " + Listing(screen));
      Print("training centre: done");
      next(11);
      return false;
    }
    default:
      return true;
  }
}

}  // namespace

bool RunTheTrainingCentre(Session& session) {
  if (session.trainingCentreDone) return true;
  if (!session.trainingCentreRun) {
    auto run = std::make_shared<TrainingCentreRun>();
    DependencyContainer::Instance().Resolve<Orvex::Core::IMessageBus>()->Subscribe(run);
    session.trainingCentreRun = run;
  }
  auto run = std::static_pointer_cast<TrainingCentreRun>(session.trainingCentreRun);
  try {
    // The tiles follow what the centre does through the training and player messages.
    if (run->tiles.training && !run->tiles.trainingStatus->text().empty() && !run->tiles.fitnessStatus->text().empty()) {
      const std::string shown = Describe(run->tiles);
      if (shown != run->tiles.shown) Print("training tiles: " + (run->tiles.shown = shown));
    }
    if (Advance(session, *run)) {
      session.trainingCentreDone = true;
      return true;
    }
    if (Clock::now() - run->stepSince > std::chrono::seconds(60))
      throw std::runtime_error("the training centre's step " + std::to_string(run->step) + " did not come within 60 s");
  } catch (const std::exception& error) {
    Fail(session, std::string("training centre: ") + error.what());
    session.trainingCentreDone = true;
    return true;
  }
  return false;
}

}  // namespace VNT::Driver
