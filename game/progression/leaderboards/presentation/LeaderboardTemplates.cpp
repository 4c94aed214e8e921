/*
 * Builds the leaderboard screen in code and registers the builder as a prefab together with its
 * router link. The builder creates the parts, wires the view, list and controller to each other,
 * lays the parts out in bands and then activates the screen. The pinned own row and the list's row
 * template come from the same MakeRow, so they show the same fields. The order of the steps
 * matters: references are set before activation, and the list gets its layout engine after it.
 */
#include "game/progression/leaderboards/presentation/LeaderboardTemplates.h"

#include <exception>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/components/UITextView.h"
#include "game/account/UserBindings.h"
#include "game/progression/leaderboards/data/LeaderboardModels.h"
#include "game/progression/leaderboards/presentation/LeaderboardScreens.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/FranchiseBindingWrappers.h"
#include "startup/account/bindings/FranchiseBindings.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/bindings/UserBindingWrappers.h"

namespace VNT::Leaderboards {

using namespace VNT::UI::Templates;

namespace {

// The screen's bands, as fractions of its height from the bottom: the close button and the
// board's name, the own row, the list.
constexpr float kTitleBottom = 0.9f, kOwnBottom = 0.8f;

// A row: the rank, the franchise's and its owner's names and the score, side by side.
void MakeRow(LeaderboardCollectionViewCell& cell) {
  // Three bindable views split the row by model: the entry itself, its franchise and its user.
  // Each text is attached to the bindable view whose model it reads, and each view is stored in
  // the cell, because LeaderboardCollectionViewCell::Configure binds through those references and
  // skips the ones that are not set.
  auto* object = cell.GetGameObject();
  auto* entry = Bindable<LeaderboardEntryBindableView>("Entry", object);
  BoundText<LeaderboardTextBindingWrapper, LeaderboardRankTextBinding>("Rank", entry->GetGameObject(), *entry);
  BoundText<LeaderboardTextBindingWrapper, LeaderboardScoreTextBinding>("Score", entry->GetGameObject(), *entry);
  cell._leaderboardEntryBindableView = entry;
  auto* franchise = Bindable<Account::FranchiseBindableView>("Franchise", object);
  BoundText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>("Name", franchise->GetGameObject(), *franchise);
  cell._franchiseBindableView = franchise;
  auto* user = Bindable<Account::UserBindableView>("Owner", object);
  BoundText<Account::UserTextBindingWrapper, Account::UserNameTextBinding>("Name", user->GetGameObject(), *user);
  cell._userBindableView = user;
  // The qualified name is needed: unqualified lookup would stop at this function, which takes a
  // cell, and not reach the template helper.
  VNT::UI::Templates::MakeRow(*object, true);
}

// Returns null when the collection is not registered or when resolving or looking up throws. The
// screen is still built then, with a default title, and the controller's Load makes no request.
std::shared_ptr<LeaderboardDefinition> SeasonBoard() {
  try {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    if (!container.IsRegistered(Engine::TypeOf<ILeaderboardDefinitionCollection>())) return nullptr;
    return container.Resolve<ILeaderboardDefinitionCollection>()->GetById(VNTLeaderboardsConstants::seasonLeaderboardIndex);
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> CompareLink() {
  try {
    // The cast yields null for an asset of another type, and a load that throws gives null as
    // well, so a missing link does not stop the screen from being built.
    return std::dynamic_pointer_cast<Orvex::Presentation::UIDeepLinkDefinition>(
        Orvex::Core::ConfigAssetRegistry::Load("Deeplink.FranchiseLeagueCompare"));
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

// Each call builds a new object tree, and the caller owns the returned screen. The view's
// references to its parts are set from raw pointers.
std::shared_ptr<Engine::GameObject> MakeLeaderboardTemplate() {
  auto screen = MakeScreenObject(kLeaderboardTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<LeaderboardView>();
  auto* close = MakeButton("Close", root);
  const auto board = SeasonBoard();
  auto* title = Label("Title", root, board ? board->nameLocalizedString : Engine::LocalizedString());

  // The player's own row, pinned above the list and shown only when the board holds it.
  auto own = Part("Own", root);
  // LeaderboardView switches this group rather than the cell, so the row inside is hidden and
  // shown as a whole.
  view->_ownEntryCanvasGroup = own->AddComponent<Engine::CanvasGroup>().get();
  auto ownCell = Part("Row", own.get())->AddComponent<LeaderboardCollectionViewCell>();
  MakeRow(*ownCell);
  view->leaderboardCollectionViewTierCell = ownCell.get();

  auto listObject = Part("List", root);
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", listObject.get()));
  scroll->content = content;
  auto list = listObject->AddComponent<LeaderboardCollectionView>();
  list->scrollView = scroll.get();
  // Every pool filled at once: a cached board can arrive on the screen's first frame.
  list->_initialCellsPerFrameInstantiateLimit = 100;
  view->collectionView = list.get();

  auto controller = root->AddComponent<LeaderboardViewController>();
  // The view and the definition are set before the screen is activated, because AddListeners
  // returns without subscribing when there is no view, and Load does nothing without a definition.
  controller->view = view;
  controller->_trackedLeaderboardDefinition = board;
  controller->_compareDeeplinkDefinition = CompareLink();
  controller->respondsToBackButton = true;
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  MakeTouchable(*root);
  // The bands share their edges and so leave no gap: on a screen 1000 units high, the list takes 0
  // to 800, the own row 800 to 900, and the close button and the title share 900 to 1000.
  Band(*Engine::RectTransform::Of(close->GetGameObject()), kTitleBottom, 1);
  Band(*Engine::RectTransform::Of(title->GetGameObject()), kTitleBottom, 1);
  Band(*Engine::RectTransform::Of(own.get()), kOwnBottom, kTitleBottom);
  Band(*Engine::RectTransform::Of(listObject.get()), 0, kOwnBottom);
  // After MakeTouchable: the rows run down from the content's top edge, each taking the touches
  // on the rect the list gives it.
  listObject->AddComponent<Engine::Graphic>();
  // Both anchors lie on the parent's top edge and span its width, so with zero offsets the content
  // starts as wide as the list and with no height. The pivot at the top left makes added height
  // extend downwards.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  content->SetOffsetMin({0, 0});
  content->SetOffsetMax({0, 0});
  auto templates = Part("CellTemplates", listObject.get());
  // The row below serves as the source for the list's cells; its inactive parent keeps it from
  // showing as a row of its own.
  templates->SetActive(false);
  auto cell = Part("Row", templates.get())->AddComponent<LeaderboardCollectionViewCell>();
  MakeRow(*cell);
  TakeTouches(*cell->GetGameObject());
  // Registered before the activation further down, since the pool is filled during the wake.
  list->Register<LeaderboardCollectionViewCell>(cell, 8);
  // The button belongs to the screen it closes; holding the controller weakly keeps this callback
  // from prolonging its life.
  std::weak_ptr<LeaderboardViewController> weak = controller;
  close->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    // A controller that is no longer on a navigation stack has nothing to be removed from, and the
    // tap is ignored.
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  });
  // Activated once the wiring is done: LeaderboardView::Awake reads the own row's canvas group,
  // and an unset reference there would leave the row visible.
  screen->SetActive(true);
  // After the wake, so the pool is filled before the reload the layout asks for; a row each.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  return screen;
}

void RegisterLeaderboardTemplates() {
  // The link and the prefab have to carry the same key, because the link names its screen by it.
  AddMainLink(MakeLink(kLeaderboardTemplate, "vnt://leaderboard", Engine::TypeOf<LeaderboardView>()));
  // Registers a factory, not a finished screen, so the season board and the compare link are
  // looked up when the factory runs.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kLeaderboardTemplate, [] { return MakeLeaderboardTemplate(); });
}

}  // namespace VNT::Leaderboards
