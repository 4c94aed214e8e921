/*
 * Builds the offense and defense preset pickers in code and registers them for navigation. One
 * function template assembles the whole object tree: the title, the scrolling row, a switched-off
 * branch of cell prototypes and the controller. The two Make functions only choose the types and
 * keys for their side. Assembly follows a fixed order: references and prototypes first, then
 * activation of the root, then the layout. RegisterPresetSelectScreens ties each view to its
 * interface and passes the registry a builder, with the template key joining prefab and link.
 */
#include "game/playbook/presentation/preset/TacticsPresetSelectTemplates.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/UIButton.h"
#include "game/playbook/presentation/bindings/TacticsBindings.h"
#include "game/playbook/presentation/preset/TacticsPresetSelect.h"
#include "game/training/presentation/CellTouches.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Playbook {

using namespace VNT::UI::Templates;

namespace {

// Shared by both sides, since the one template below writes it into whichever list it creates.
constexpr float kCellWidth = 320;

// One side's parts: its view, list, preset cell, bindable view, name binding and controller.
template <class TView, class TList, class TCell, class TCreateCell, class TBindable, class TWrapper, class TName, class TController>
std::shared_ptr<Engine::GameObject> MakePresetSelect(const char* key, const char* titleKey) {
  // This shared pointer holds the tree while it is put together. root is a borrowed pointer into
  // it, so object has to live until it is returned.
  auto object = MakeScreenObject(key);
  auto* root = object.get();
  auto view = root->AddComponent<TView>();
  LocalizedText("Title", root, "Playbook", titleKey);
  auto scrollObject = Part("Presets", root);
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  // Without inertia the row stops when the drag ends instead of gliding on.
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", scrollObject.get()));
  scroll->content = content;
  auto list = scrollObject->template AddComponent<TList>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  list->_cellWidth = kCellWidth;
  view->collectionView = list.get();
  // The screen's own parts take the touch set-up: the title above the presets.
  MakeTouchable(*root);
  // The band is set after MakeTouchable, so the row keeps the rect given here.
  Band(*Engine::RectTransform::Of(scrollObject.get()), 0, 0.9f);
  scrollObject->template AddComponent<Engine::Graphic>();
  // Anchored to the left edge and stretched over the full height of the scroll object, with the
  // pivot at the top left: when the content gets wider, only its right edge moves, so the first
  // cell stays in place.
  content->SetAnchorMin({0, 0});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});

  // The parent is switched off before the prototypes are added under it. They therefore stay
  // inactive in the hierarchy even when the root is activated further down, and do not appear as
  // extra cells.
  auto templates = Part("Templates", root);
  templates->SetActive(false);
  auto cellObject = Part("Preset", templates.get());
  auto cell = cellObject->template AddComponent<TCell>();
  // The name text is created under the bindable view's own object and is given that view, so the
  // cell needs just this one reference to bind its preset.
  auto* bound = Bindable<TBindable>("Tactics", cellObject.get());
  BoundText<TWrapper, TName>("Name", bound->GetGameObject(), *bound);
  cell->_bindableView = bound;
  // The canvas group sits on the marker label's own object, so the cell can show or hide the text
  // through the group. The cell gets a plain pointer; the object keeps the component.
  cell->_activeIndicator = LocalizedText("Active", cellObject.get(), "Playbook", "Preset_Active")->GetGameObject()
                               ->template AddComponent<Engine::CanvasGroup>()
                               .get();
  // The labels of these three buttons go under the button's content canvas group. The New button
  // of the create cell is a plain UIButton and takes its label directly.
  auto* select = MakeButton("Select", cellObject.get());
  Label("Title", select->_contentCanvasGroup->GetGameObject(), Engine::LocalizedString("Playbook", "Preset_Select"));
  auto* rename = MakeButton("Rename", cellObject.get());
  Label("Title", rename->_contentCanvasGroup->GetGameObject(), Engine::LocalizedString("Playbook", "Preset_Rename"));
  auto* edit = MakeButton("Edit", cellObject.get());
  Label("Title", edit->_contentCanvasGroup->GetGameObject(), Engine::LocalizedString("Playbook", "Preset_Edit"));
  cell->_selectButton = select;
  cell->_renameButton = rename;
  cell->_editButton = edit;
  Training::CellTakesTouches(*cellObject);
  StackTouchable({select->GetGameObject(), rename->GetGameObject(), edit->GetGameObject()});
  // The cell is registered once its view, marker, buttons and touch set-up are complete. A
  // reference added to it should be set above this call.
  list->template Register<TCell>(cell, 3);

  auto createObject = Part("Create", templates.get());
  auto create = createObject->template AddComponent<TCreateCell>();
  auto* createButton = With<Orvex::UI::UIButton>("New", createObject.get());
  Label("Title", createButton->GetGameObject(), Engine::LocalizedString("Playbook", "Preset_Create"));
  create->createPresetButton = createButton;
  Training::CellTakesTouches(*createObject);
  StackTouchable({createButton->GetGameObject()});
  list->template Register<TCreateCell>(create, 3);

  auto controller = root->template AddComponent<TController>();
  controller->view = view;
  // The back key closes it, as its definition in the editor says.
  controller->respondsToBackButton = true;
  // Activation comes after the wiring, so components that wake here find the scroll view, the
  // prototypes and the controller's view already set.
  root->SetActive(true);
  // The layout goes in once the list woke, so its first reload waits for the cell pools.
  auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>();
  layout->itemSpacing = 20;
  list->SetLayoutEngine(layout);
  return object;
}

}  // namespace

// The type arguments follow the template's parameter order, with the create cell directly after
// the preset cell, and belong to the offense side throughout.
std::shared_ptr<Engine::GameObject> MakeOffensePresetSelectTemplate() {
  return MakePresetSelect<OffenseTacticsPresetSelectView, OffenseTacticsPresetSelectCollectionView, OffenseTacticsPresetSelectCollectionViewCell,
                          CreateTacticsPresetCell<OffenseTacticsViewModel>, OffensiveTacticsBindableView, OffensiveTacticsTextBindingWrapper,
                          OffensiveTacticsNameTextBinding, OffenseTacticsPresetSelectViewController>(kOffensePresetSelectTemplate,
                                                                                                      "Preset_Offense_Title");
}

// Same tree as the offense picker; a change to the shared template alters both screens.
std::shared_ptr<Engine::GameObject> MakeDefensePresetSelectTemplate() {
  return MakePresetSelect<DefenseTacticsPresetSelectView, DefenseTacticsPresetSelectCollectionView, DefenseTacticsPresetSelectCollectionViewCell,
                          CreateTacticsPresetCell<DefenseTacticsViewModel>, DefensiveTacticsBindableView, DefensiveTacticsTextBindingWrapper,
                          DefensiveTacticsNameTextBinding, DefenseTacticsPresetSelectViewController>(kDefensePresetSelectTemplate,
                                                                                                      "Preset_Defense_Title");
}

void RegisterPresetSelectScreens() {
  using Orvex::Presentation::ViewTypeRegistry::Register;
  // Pairs the concrete view with its interface, so that navigation code can name the screen by the
  // interface alone.
  Register<OffenseTacticsPresetSelectView, IOffenseTacticsPresetSelectView>();
  Register<DefenseTacticsPresetSelectView, IDefenseTacticsPresetSelectView>();
  // The key must be the same constant here and in the link below, because the link finds its
  // prefab by that key.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kOffensePresetSelectTemplate, [] { return MakeOffensePresetSelectTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kDefensePresetSelectTemplate, [] { return MakeDefensePresetSelectTemplate(); });
  AddMainLink(MakeLink(kOffensePresetSelectTemplate, "vnt://offensetacticspresetselect", Engine::TypeOf<OffenseTacticsPresetSelectView>()));
  AddMainLink(MakeLink(kDefensePresetSelectTemplate, "vnt://defensetacticspresetselect", Engine::TypeOf<DefenseTacticsPresetSelectView>()));
}

}  // namespace VNT::Playbook
