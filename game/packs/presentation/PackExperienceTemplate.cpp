// The pack experience as a template: the screen with its spinner, skip button and appear sequence,
// the reveal step over its background (the walk-outs of a definition built here, since the data
// files do not describe walk-outs) and the assign step with its list, one cell template per kind.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/ui/components/UIImageView.h"
#include "game/packs/experience/presentation/PackExperienceAssignScreen.h"
#include "game/packs/experience/presentation/PackExperienceReveal.h"
#include "game/packs/experience/presentation/PackExperienceScreen.h"
#include "game/packs/experience/presentation/PackExperienceWalkOutDefinition.h"
#include "game/packs/experience/presentation/PackExperienceWalkOutViews.h"
#include "game/packs/presentation/PackScreenTemplates.h"
#include "game/players/presentation/PlayerBindableView.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Packs {

using VNT::UI::Templates::Bindable;
using VNT::UI::Templates::BoundText;
using VNT::UI::Templates::MakeButton;
using VNT::UI::Templates::MakeScreenObject;
using VNT::UI::Templates::Part;
using VNT::UI::Templates::Stretch;
using VNT::UI::Templates::TimedSequence;
using VNT::UI::Templates::TouchableAtBottom;
using VNT::UI::Templates::With;

namespace {

// MakeReveal puts this key in the asset reference and RegisterPackExperienceWalkOutDefinition
// registers the factory under it. The two must stay the same, or the reveal asks for a definition
// under a key that this registration does not serve.
constexpr const char* kWalkOutDefinitionKey = "PackExperienceWalkOutDefinition";

// An owned card showing its player's name, so the reader reads who walked out or is assigned.
Players::UserPlayerBindableView* NamedOwnedCard(const char* name, Engine::GameObject* parent) {
  // The name text sits inside the "Player" object and is bound to that inner view, not to the
  // card. The returned raw pointer owns nothing, so callers may keep it only as long as the object
  // tree under `parent` lives.
  auto* card = With<Players::UserPlayerBindableView>(name, parent);
  auto* content = Bindable<Players::PlayerBindableView>("Player", card->GetGameObject());
  BoundText<Players::PlayerTextBindingWrapper, Players::PlayerFullNameTextBinding>("Name", content->GetGameObject(), *content);
  card->_playerBindableView = content;
  return card;
}

// A walk-out of `cards` named cards on a 2 s background timeline of our own for the editor's.
template <class TWalkOut>
std::shared_ptr<Engine::GameObject> WalkOut(Engine::GameObject* templates, const char* name, int cards) {
  auto root = Part(name, templates);
  auto walkOut = root->AddComponent<TWalkOut>();
  // The three lists grow in step, so index i means the same slot in each. With `cards` = 2 the
  // walk-out gets Card0 and Card1, a canvas group on each card's own object, and Boarding0 and
  // Boarding1.
  for (int i = 0; i < cards; ++i) {
    auto* card = NamedOwnedCard(("Card" + std::to_string(i)).c_str(), root.get());
    walkOut->_userPlayerBindableViews.push_back(card);
    walkOut->_playerCardCanvasGroups.push_back(card->GetGameObject()->AddComponent<Engine::CanvasGroup>().get());
    // The boarding views are bare: they get neither the inner player view nor the name text that
    // NamedOwnedCard adds.
    walkOut->_boardingUserPlayerBindableView.push_back(
        Part(("Boarding" + std::to_string(i)).c_str(), root.get())->template AddComponent<Players::UserPlayerBindableView>().get());
  }
  auto director = Part("Background", root.get())->template AddComponent<Engine::PlayableDirector>();
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  // The single clip has no content (a null first argument); it is there to give the timeline its
  // length.
  timeline->CreateTrack("Background")->CreateClip(nullptr, 0, 2);
  director->SetPlayableAsset(timeline);
  walkOut->_backgroundTimelineDirector = director.get();
  return root;
}

// Only the setting's name is filled in. No rating is fixed here, so a threshold changes with the
// data set and not with this code.
Orvex::Content::SettingIdentifier Threshold(const char* name) {
  Orvex::Content::SettingIdentifier identifier;
  identifier.identifier = name;
  return identifier;
}

// The walk-outs by the data set's threshold settings, their templates under one inactive root that
// lives as long as the definition.
std::shared_ptr<PackExperienceWalkOutDefinition> MakeWalkOutDefinition() {
  auto templates = Engine::GameObject::Create("PackExperienceWalkOuts");
  // Switched off before anything is built under it, so the walk-outs are never active in the
  // hierarchy while their fields are still being filled.
  templates->SetActive(false);
  // Assets, not scene objects: a scene load (a restart) must not take them.
  Engine::DontDestroyOnLoad(*templates);
  auto* parent = templates.get();
  auto definition = std::make_shared<PackExperienceWalkOutDefinition>();
  // Each entry pairs one threshold setting with the one-card template it selects. The two-card
  // walk-out stays out of this list and has its own threshold field, and the "none" walk-out has
  // no threshold at all.
  definition->_data = {
      {Threshold("PackWalkOutNormalRating"), WalkOut<PackExperienceWalkOutNormalView>(parent, "WalkOutNormal", 1)},
      {Threshold("PackWalkOutEnhancedRating"), WalkOut<PackExperienceWalkOutEnhancedView>(parent, "WalkOutEnhanced", 1)},
      {Threshold("PackWalkOutMaxRating"), WalkOut<PackExperienceWalkOutMaxView>(parent, "WalkOutMax", 1)}};
  definition->_doubleMaxRatingThreshold = Threshold("PackWalkOutDoubleMaxRating");
  definition->_doubleWalkOutViewTemplate = WalkOut<PackExperienceWalkOutDoubleMaxView>(parent, "WalkOutDoubleMax", 2);
  definition->_noneWalkOutViewTemplate = WalkOut<PackExperienceWalkOutNoneView>(parent, "WalkOutNone", 1);
  // The root goes with the definition.
  return std::shared_ptr<PackExperienceWalkOutDefinition>(definition.get(), [definition, templates](PackExperienceWalkOutDefinition*) mutable {
    // The returned pointer has a control block of its own, and this deleter's captured copy is
    // what really owns the definition, which is why the raw argument is ignored. A weak pointer,
    // such as the one the registration keeps, can hold the captures after the deleter has run, so
    // the definition is released here explicitly. It goes before the root, so it never points at
    // destroyed templates.
    definition.reset();
    Engine::DestroyImmediate(templates.get());
  });
}

// Builds the reveal step: a view and its controller on one stretched object, with a stretched
// child that serves as the container for the walk-out background.
std::shared_ptr<Engine::GameObject> MakeReveal(Engine::GameObject* parent) {
  auto object = Part("Reveal", parent);
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto reveal = object->AddComponent<PackExperienceRevealView>();
  auto* background = &Engine::RectTransform::GetOrAdd(*Part("Background", object.get()));
  Stretch(*background);
  reveal->_backgroundContainerRectTransform = background;
  // Only the key is stored, so making the screen template does not build the walk-outs.
  reveal->_packExperienceWalkoutDefinitionAssetReference = PackExperienceWalkoutDefinitionAssetReference(kWalkOutDefinitionKey);
  // The controller is added last and receives a view whose fields are already set.
  object->AddComponent<PackExperienceRevealViewController>()->view = reveal;
  return object;
}

// The branch is picked at compile time because each one touches fields that only its own cell type
// has; a plain `if` would not compile for the others. A type that matches no branch, such as the
// generic cell, comes back as a bare component.
template <class TCell>
std::shared_ptr<TCell> ExperienceCell(const char* name, Engine::GameObject* templates) {
  auto object = Part(name, templates);
  auto cell = object->AddComponent<TCell>();
  if constexpr (std::is_same_v<TCell, PackExperienceAssignPlayerCollectionViewCell>) {
    cell->userPlayerCardBindableView = NamedOwnedCard("Card", object.get());
  } else if constexpr (std::is_same_v<TCell, PackExperienceAssignEntityReferenceCollectionViewCell>) {
    cell->_entityReferenceBindableView = Part("Item", object.get())->AddComponent<Orvex::Content::EntityReferenceBindableView>().get();
  } else if constexpr (std::is_same_v<TCell, PackExperienceAssignVideoCollectionViewCell>) {
    auto* card = NamedOwnedCard("Card", object.get());
    cell->userPlayerBindableView = card;
    // The group sits on the card's own object, while the video image and button are siblings of
    // the card. Fading the card therefore leaves those two alone.
    cell->_playerCardCanvasGroup = card->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
    cell->_videoImage = With<Orvex::UI::UIImageView>("VideoImage", object.get());
    cell->_videoButton = MakeButton("Video", object.get());
    cell->_revealSequence = TimedSequence(object.get(), "RevealSequence", 0.4f);
    cell->_appearSequence = TimedSequence(object.get(), "AppearSequence", 0.2f);
  }
  return cell;
}

std::shared_ptr<Engine::GameObject> MakeAssign(Engine::GameObject* parent) {
  auto object = Part("Assign", parent);
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<PackExperienceAssignView>();
  // This group must be on the "Assign" object itself: MakePackExperienceTemplate fetches it from
  // there with GetComponent, so the view and the screen drive the same group.
  view->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
  view->_continueButton = MakeButton("Continue", object.get())->SharedAs<VNT::UI::BaseButton>();
  TouchableAtBottom(*object, *view->_continueButton->GetGameObject());
  view->_toolBarCanvasGroup = Part("ToolBar", object.get())->AddComponent<Engine::CanvasGroup>().get();
  view->_initialSequence = TimedSequence(object.get(), "InitialSequence", 0.2f);
  view->_appearSequence = TimedSequence(object.get(), "AppearSequence", 0.4f);

  auto templates = Part("CellTemplates", object.get());
  // The originals hang under a switched-off object, so they are not drawn beside the list's rows.
  templates->SetActive(false);
  auto listObject = Part("List", object.get());
  Engine::RectTransform::Of(listObject.get())->SetSizeDelta({1000, 1800});
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  // Without inertia the list stops where the drag ends.
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", listObject.get()));
  // The content spans the list's width and hangs from its top edge, with the pivot at the top
  // left. A change of height then moves only the bottom: going from 1800 to 2400 adds 600 below
  // and the first row stays in place.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  scroll->content = content;
  auto list = listObject->AddComponent<PackExperienceAssignCollectionView>();
  list->scrollView = scroll.get();
  list->_videoCurrencyIdentifier.identifier = 4;  // the data set's video currency
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  // Each cell type is registered with a template of exactly that type. A new kind of cell needs
  // both a branch in ExperienceCell, if it has fields to fill, and a registration here.
  list->Register<PackExperienceAssignPlayerCollectionViewCell>(
      ExperienceCell<PackExperienceAssignPlayerCollectionViewCell>("Player", templates.get()), 4);
  list->Register<PackExperienceAssignVideoCollectionViewCell>(
      ExperienceCell<PackExperienceAssignVideoCollectionViewCell>("Video", templates.get()), 1);
  list->Register<PackExperienceAssignEntityReferenceCollectionViewCell>(
      ExperienceCell<PackExperienceAssignEntityReferenceCollectionViewCell>("Item", templates.get()), 4);
  list->Register<PackExperienceAssignGenericCollectionViewCell>(
      ExperienceCell<PackExperienceAssignGenericCollectionViewCell>("Generic", templates.get()), 4);
  view->_collectionView = list;
  object->AddComponent<PackExperienceAssignViewController>()->view = view;
  return object;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakePackExperienceTemplate() {
  auto screen = MakeScreenObject("PackExperience");
  auto* root = screen.get();
  auto view = root->AddComponent<PackExperienceView>();
  // Children are made in drawing order: spinner, reveal, assign, skip. Making the skip button
  // earlier would put it beneath the two steps.
  auto spinner = Part("Spinner", root);
  auto indicator = spinner->AddComponent<VNT::UI::ActivityIndicator>();
  indicator->_canvasGroup = spinner->AddComponent<Engine::CanvasGroup>().get();
  view->_activityIndicator = indicator;
  view->_animationSequencer = TimedSequence(root, "AppearSequence", 0.4f);
  // MakeReveal adds no canvas group, so one is added here.
  view->_revealViewControllerCanvasGroup = MakeReveal(root)->AddComponent<Engine::CanvasGroup>();
  // MakeAssign has already added a group, so it is looked up and not added again; its view holds
  // the same one.
  view->_assignViewControllerCanvasGroup = MakeAssign(root)->GetComponent<Engine::CanvasGroup>();
  // The skip button lies over the steps, along the bottom.
  view->skipButton = Part("Skip", root)->AddComponent<Orvex::UI::UIButton>();
  TouchableAtBottom(*root, *view->skipButton->GetGameObject());
  root->AddComponent<PackExperienceViewController>()->view = view;
  return screen;
}

// Registers a factory and builds nothing yet. The factory shares a weak pointer, so requests get
// the same definition while someone holds it. Once the last holder lets go, its templates are
// destroyed and the next request builds a new set. Each call of this function makes a new weak
// pointer, so a definition made through an earlier registration is not reused by a later one.
void RegisterPackExperienceWalkOutDefinition() {
  // Built at the first reveal and kept while a copy is in use.
  auto made = std::make_shared<std::weak_ptr<PackExperienceWalkOutDefinition>>();
  Engine::AssetRegistry::Register<PackExperienceWalkOutDefinition>(kWalkOutDefinitionKey, [made] {
    // The lock takes a strong reference before the test, so the definition cannot go away between
    // the check and the return.
    auto definition = made->lock();
    if (!definition) {
      definition = MakeWalkOutDefinition();
      *made = definition;
    }
    return definition;
  });
}

}  // namespace VNT::Packs
