#pragma once
// The parts the dashboard's tile templates are made of, beside game/ui/templates' screen parts:
// a tile (its view, content group, controller and the button that opens its deep link), a text
// bound to a bindable view, and a grid's first appear that reveals its tiles one after another.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/navigation/ContentRestrictionBase.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/screens/GridViewController.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/presentation/LeagueTemplateParts.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::UI {
class UserStrengthViewController;
}
namespace VNT::Leagues {
class GameRoundView;
}

namespace VNT::Leagues::TileParts {

// A deep link to the screen made from the template `key`, as the editor's definitions name them.
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> LinkTo(const char* key, const char* url);

// A tile's own canvas and group, with the raycaster its button's touches need (a canvas inside
// the page's is read by its own).
void AddTileCanvas(Engine::GameObject& tile);

// A tile `name` under `grid`: the view and its content group ("Content", under which its parts
// go), the controller with `link` (none: a tap opens nothing) and its button "Open".
template <class TController, class TView>
std::shared_ptr<TController> MakeTile(const char* name, Engine::GameObject* grid,
                                      std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link, std::shared_ptr<TView>& view) {
  using namespace VNT::UI::Templates;
  auto object = Part(name, grid);
  AddTileCanvas(*object);
  view = object->template AddComponent<TView>();
  view->_contentCanvasGroup = With<Engine::CanvasGroup>("Content", object.get());
  auto controller = object->template AddComponent<TController>();
  controller->view = view;
  controller->_button = MakeButton("Open", object.get());
  controller->_deepLinkDefinition = std::move(link);
  return controller;
}

// The overlay "Unavailable" a closed tile shows over its content, with the reason (hidden until the
// tile's check closes it).
void GiveUnavailableOverlay(Orvex::Presentation::TileViewControllerView& view);

// Makes `tile` open only while every restriction of `restrictions` says so; otherwise it shows the
// first refusing one's reason on its overlay and takes no taps.
template <class TController>
void Restrict(TController& tile, std::vector<std::shared_ptr<Orvex::Presentation::ContentRestrictionBase>> restrictions) {
  auto definition = std::make_shared<Orvex::Presentation::TileViewControllerDefinition>();
  definition->isAlwaysAvailable = false;
  definition->restrictions = std::move(restrictions);
  tile.definition = std::move(definition);
  if (tile.view) GiveUnavailableOverlay(*tile.view);
}

// The tile another module (or screen file) makes under the template `key`, placed under `grid`
// and shown: nothing when the key is not registered.
Engine::GameObject* PlacedTile(const char* key, Engine::GameObject* grid);

// A text `name` under `parent` shown by a binding of type TBinding through a wrapper TWrapper,
// appended to `view`'s bindings.
template <class TWrapper, class TBinding, class TBindable>
TBinding& BoundText(TBindable& view, const char* name, Engine::GameObject* parent) {
  auto object = VNT::UI::Templates::Part(name, parent);
  auto wrapper = object->template AddComponent<TWrapper>();
  wrapper->component = object->template AddComponent<Orvex::UI::UITextView>();
  auto binding = std::make_shared<TBinding>();
  wrapper->binding = binding;
  view.AddBinding(wrapper);
  return *binding;
}

// A bindable view `name` under `parent`.
template <class TBindable>
TBindable* Bindable(const char* name, Engine::GameObject* parent) {
  return VNT::UI::Templates::With<TBindable>(name, parent);
}

// A list's content running right from its left edge, as tall as the list.
inline void LeftToRight(Engine::RectTransform& content) {
  content.SetAnchorMin({0, 0});
  content.SetAnchorMax({0, 1});
  content.SetPivot({0, 0.5f});
  content.SetOffsetMin({0, 0});
  content.SetOffsetMax({0, 0});
}

// A list's content running down from its top edge, as wide as the list.
inline void FromTheTop(Engine::RectTransform& content) {
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0, 1});
}

// A list `name` filling `parent`: a scroll view whose content (placed by `place`) the collection
// view TList lays out with TLayout; its cells' templates go under the inactive "CellTemplates" of
// `parent`.
template <class TList, class TLayout>
std::shared_ptr<TList> ScrolledList(const char* name, Engine::GameObject* parent, void (*place)(Engine::RectTransform&)) {
  using namespace VNT::UI::Templates;
  auto listObject = Part(name, parent);
  Stretch(*Engine::RectTransform::Of(listObject.get()));
  auto scroll = listObject->template AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", listObject.get()));
  place(*content);
  scroll->content = content;
  auto list = listObject->template AddComponent<TList>();
  list->scrollView = scroll.get();
  list->SetLayoutEngine(std::make_shared<TLayout>());
  // The pools fill over a few frames before the first table.
  list->_initialCellsPerFrameInstantiateLimit = 8;
  return list;
}

// A vertical list `name` filling `parent`, its cells laid out top down.
template <class TList>
std::shared_ptr<TList> VerticalList(const char* name, Engine::GameObject* parent) {
  return ScrolledList<TList, Orvex::CollectionView::UICollectionViewVerticalLayout>(name, parent, &FromTheTop);
}

// A horizontal list `name` filling `parent`, its cells laid out left to right.
template <class TList>
std::shared_ptr<TList> HorizontalList(const char* name, Engine::GameObject* parent) {
  return ScrolledList<TList, Orvex::CollectionView::UICollectionViewHorizontalLayout>(name, parent, &LeftToRight);
}

// FranchiseName, UserName and TierEmblem come from game/leagues/presentation/LeagueTemplateParts.h.

// A franchise's overall strength ("Strength": its title and value) under `parent`, loaded only for
// the franchise its tile hands it, not for the own one first.
VNT::UI::UserStrengthViewController* Strength(Engine::GameObject* parent);

// A match's round badge ("Round": its week text, "Week {0}", and its image) under `parent`.
GameRoundView* RoundBadge(Engine::GameObject* parent);

// A full-screen screen's definition: the back key closes it.
std::shared_ptr<Orvex::Presentation::ViewControllerDefinition> BackClosable();

// The inactive holder of a screen's cell templates.
inline Engine::GameObject* CellTemplates(Engine::GameObject* screen) {
  auto templates = VNT::UI::Templates::Part("CellTemplates", screen);
  templates->SetActive(false);
  return templates.get();
}

// The grid's appear: each tile's root group from transparent to opaque (0.2 s), each starting
// 0.05 s after the one before, so the tiles the tab screen hid before the grid first appeared
// come in one by one. Its disappear leaves them as they are.
void GiveGridAnimations(Orvex::Presentation::GridViewController& grid, const std::vector<Engine::GameObject*>& tiles);

}  // namespace VNT::Leagues::TileParts
