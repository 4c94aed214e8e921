/*
 * Builds the pack and reward screens in code and registers them with the router. Each template
 * function makes a tree of game objects, adds the view and its parts, links the parts to the
 * view's fields and gives the view to the controller it adds to the root. The order inside a
 * function matters: the touch set-up comes before the rects a layout relies on, cell templates are
 * complete before they are registered, and some lists get their layout last.
 * RegisterPackScreenTemplates ties each builder to a key, a link and a view type, so a route can
 * find and make the screen.
 */
#include "game/packs/presentation/PackScreenTemplates.h"

#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/content/presentation/packs/PackBindings.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndViews.h"
#include "game/packs/experience/presentation/PackExperienceScreen.h"
#include "game/packs/presentation/DraftScreen.h"
#include "game/packs/presentation/EntityReferenceClaimViewController.h"
#include "game/packs/presentation/PackAssignScreen.h"
#include "game/packs/presentation/PackOpenScreen.h"
#include "game/packs/presentation/PackOpenSelectScreen.h"
#include "game/packs/presentation/ProductTrackScreen.h"
#include "game/packs/presentation/RewardClaimScreens.h"
#include "game/packs/presentation/QuickGameSeasonRewardClaimViewController.h"
#include "game/packs/presentation/RewardScreenTemplates.h"
#include "game/packs/presentation/bindings/PackBindings.h"
#include "game/players/presentation/PlayerBindableView.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/players/presentation/bindings/PlayerCardBindings.h"
#include "game/players/presentation/cells/PlayerCardCells.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "game/shop/presentation/EntityReferenceClaim.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Packs {

using VNT::UI::Templates::Bindable;
using VNT::UI::Templates::Bound;
using VNT::UI::Templates::BoundText;
using VNT::UI::Templates::MakeButton;
using VNT::UI::Templates::MakeScreenObject;
using VNT::UI::Templates::MakeTouchable;
using VNT::UI::Templates::MakeTitledButton;
using VNT::UI::Templates::Part;
using VNT::UI::Templates::StackTouchable;
using VNT::UI::Templates::TakeTouches;
using VNT::UI::Templates::TimedSequence;
using VNT::UI::Templates::TouchableAtBottom;
using VNT::UI::Templates::With;

namespace {

// An owned card showing its player's name.
Players::UserPlayerBindableView* NamedCard(const char* name, Engine::GameObject* parent) {
  auto* card = With<Players::UserPlayerBindableView>(name, parent);
  auto* content = Bindable<Players::PlayerBindableView>("Player", card->GetGameObject());
  // The text is bound through the inner player view, not the card, so the card has to reach that
  // view through the field set on the next line.
  BoundText<Players::PlayerTextBindingWrapper, Players::PlayerFullNameTextBinding>("Name", content->GetGameObject(), *content);
  card->_playerBindableView = content;
  // A plain pointer that owns nothing: the card belongs to its game object under `parent`. A
  // caller that has to share it uses SharedAs, as the pack open template does.
  return card;
}

// The position titles of the roster's section headers (none where the data set lacks them: the
// headers then show no title).
std::shared_ptr<Players::PlayerLocalizedPositionCollection> PositionTitles() {
  try {
    // The cast gives null when the asset is of another type, so a wrong asset and a failed load
    // look the same to the caller.
    return std::dynamic_pointer_cast<Players::PlayerLocalizedPositionCollection>(
        Orvex::Core::ConfigAssetRegistry::Load("PlayerLocalizedPositionCollection"));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The options a round shows and the picks the strip holds (a pack of more rounds hides it).
constexpr int kDraftOptionCards = 3;
constexpr int kDraftPickedSlots = 5;

// Pairs a key with the "Shop" table, which holds the texts of both the draft and the product
// track.
Engine::LocalizedString ShopText(const char* key) { return Engine::LocalizedString("Shop", key); }

}  // namespace


// Builds the plain pack screen around its walk-out part. The view refers to the walk-out view,
// which in turn holds the skip button, the one card and the three sequences it plays in turn.
std::shared_ptr<Engine::GameObject> MakePackOpenTemplate() {
  auto screen = MakeScreenObject("PackOpen");
  auto* root = screen.get();
  auto view = root->AddComponent<PackOpenView>();
  auto walkOutObject = Part("WalkOut", root);
  auto walkOut = walkOutObject->AddComponent<PackOpenWalkOutView>();
  walkOut->_skipButton = Part("Skip", walkOutObject.get())->AddComponent<Orvex::UI::UIButton>();
  TouchableAtBottom(*root, *walkOut->_skipButton->GetGameObject());
  // The walked-out card shows its player's name.
  walkOut->_bindableViews = {NamedCard("Card", walkOutObject.get())->SharedAs<Players::UserPlayerBindableView>()};
  walkOut->_walkOutAnimation = TimedSequence(walkOutObject.get(), "WalkOutSequence", 1.0f);
  // The "cardShown" step fires during the reveal and starts the pulse. The handler ignores the
  // name it is given, so a further named step in this sequence would start the pulse again.
  auto revealSequence = TimedSequence(walkOutObject.get(), "RevealSequence", 0.6f, "cardShown");
  // The walk-out view holds this sequence, so a strong pointer in the sequence's handler would
  // close a cycle and keep both alive for good.
  std::weak_ptr<PackOpenWalkOutView> weak = walkOut;
  revealSequence->onStepEvent().Add([weak](const std::string&) {
    if (auto shown = weak.lock()) shown->HandleOnCardAnimatingCompleted();
  });
  walkOut->_revealAnimation = revealSequence;
  walkOut->_pulseContinueAnimation = TimedSequence(walkOutObject.get(), "PulseSequence", 1.0f);
  view->_walkOutView = walkOut;
  root->AddComponent<PackOpenViewController>()->view = view;
  return screen;
}

namespace {

template <class TCell>
std::shared_ptr<TCell> AssignCell(const char* name, Engine::GameObject* templates) {
  auto object = Part(name, templates);
  auto cell = object->AddComponent<TCell>();
  // The choice has to be made at compile time, because the cell types have different fields and a
  // plain `if` wouldn't compile for all of them. A player cell gets a card, currency and item
  // cells get an entity view, and the generic cell gets no inner view.
  if constexpr (std::is_same_v<TCell, PackAssignPlayerCollectionViewCell>) {
    cell->userPlayerCardBindableView = Part("Card", object.get())->AddComponent<Players::UserPlayerBindableView>().get();
  } else if constexpr (!std::is_same_v<TCell, PackAssignGenericCollectionViewCell>) {
    cell->_entityReferenceBindableView =
        Part("Item", object.get())->AddComponent<Orvex::Content::EntityReferenceBindableView>().get();
  }
  return cell;
}

}  // namespace

// Builds the assign screen: a vertical list with one cell type per kind of reward, a tool bar that
// can be faded as a group, and the continue button.
std::shared_ptr<Engine::GameObject> MakePackAssignTemplate() {
  auto screen = MakeScreenObject("PackAssign");
  auto* root = screen.get();
  auto view = root->AddComponent<PackAssignView>();
  view->_continueButton = MakeButton("Continue", root)->SharedAs<VNT::UI::BaseButton>();
  TouchableAtBottom(*root, *view->_continueButton->GetGameObject());
  view->_toolBarCanvasGroup = Part("ToolBar", root)->AddComponent<Engine::CanvasGroup>().get();
  auto templates = Part("CellTemplates", root);
  // The templates are there only to be copied. Their inactive parent keeps them from showing on
  // the screen themselves.
  templates->SetActive(false);
  auto listObject = Part("List", root);
  auto& viewport = *Engine::RectTransform::Of(listObject.get());
  viewport.SetSizeDelta({1000, 1800});
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", listObject.get()));
  // Both anchors lie on the top edge and span the full width, and the pivot is the top left
  // corner, so the content is as wide as the viewport and grows downwards. With the 1800 high
  // viewport above, content 2400 high leaves 600 to scroll.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  scroll->content = content;
  auto list = listObject->AddComponent<PackAssignCollectionView>();
  list->scrollView = scroll.get();
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  // Each cell class is registered on its own, because the list dequeues cells by class. A class
  // that is left out here has no template to copy.
  list->Register<PackAssignPlayerCollectionViewCell>(AssignCell<PackAssignPlayerCollectionViewCell>("Player", templates.get()), 4);
  list->Register<PackAssignCurrencyCollectionViewCell>(AssignCell<PackAssignCurrencyCollectionViewCell>("Currency", templates.get()), 2);
  list->Register<PackAssignItemCollectionViewCell>(AssignCell<PackAssignItemCollectionViewCell>("Item", templates.get()), 4);
  list->Register<PackAssignGenericCollectionViewCell>(AssignCell<PackAssignGenericCollectionViewCell>("Generic", templates.get()), 4);
  view->_collectionView = list;
  root->AddComponent<PackAssignViewController>()->view = view;
  return screen;
}

// Builds the claim screen for granted items: a fixed set of item views and a close button. It has
// no collection view, so nothing scrolls and no cells are reused.
std::shared_ptr<Engine::GameObject> MakeEntityReferenceClaimTemplate() {
  auto screen = MakeScreenObject("EntityReferenceClaim");
  auto* root = screen.get();
  auto view = root->AddComponent<VNT::Shop::EntityReferenceClaimView>();
  auto items = Part("Items", root);
  view->_entityReferencesBindableView = items->AddComponent<Orvex::Content::EntityReferencesBindableView>();
  // The four views share the name "Item", so their place in the vector is what tells them apart.
  // Code that looked one up by name couldn't pick a certain one.
  for (int i = 0; i < 4; ++i)
    view->_entityReferencesBindableView->_bindableViews.push_back(
        Part("Item", items.get())->AddComponent<Orvex::Content::EntityReferenceBindableView>());
  // The field doesn't own the button; the "Close" object in the screen's tree keeps it alive.
  view->_closeButton = Part("Close", root)->AddComponent<Orvex::UI::UIButton>().get();
  TouchableAtBottom(*root, *view->_closeButton->GetGameObject());
  root->AddComponent<EntityReferenceClaimViewController>()->view = view;
  return screen;
}

// Builds the choice of unopened packs as a horizontal row. The steps have an order: scroll view
// and list, touch set-up, content rect, cell template, controller, and the layout at the very end.
std::shared_ptr<Engine::GameObject> MakePackOpenSelectTemplate() {
  auto screen = MakeScreenObject("PackOpenSelect");
  auto* root = screen.get();
  auto view = root->AddComponent<PackOpenSelectView>();
  // A row of the unopened packs, each cell the row's height.
  auto listObject = Part("Packs", root);
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  scroll->vertical = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", listObject.get()));
  scroll->content = content;
  auto list = listObject->AddComponent<PackOpenSelectCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  view->collectionView = list;
  // The screen's own parts take the touch set-up; the cells keep the rects the layout gives them.
  MakeTouchable(*root);
  listObject->AddComponent<Engine::Graphic>();
  // Set after MakeTouchable, which would otherwise have the last word on this rect. The anchors
  // lie on the left edge and span the full height, so the content is as high as the row and grows
  // to the right, and scrolling runs along x only.
  content->SetAnchorMin({0, 0});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});
  auto templates = Part("CellTemplates", root);
  templates->SetActive(false);
  auto cellObject = Part("Pack", templates.get());
  auto cell = cellObject->AddComponent<PackOpenSelectCollectionViewCell>();
  auto* pack = Bindable<Orvex::Content::PackBindableView>("Content", cellObject.get());
  // The wrapper picks the pack's name from the bound content, and the localize event writes the
  // text. The text view it writes to is added to the same object on the next line; without it the
  // event would have no target.
  auto* name = Bound<Orvex::Content::PackLocalizedTextBindingWrapper, PackNameLocalizedTextBinding, Orvex::UI::LocalizeStringEvent>(
      "Name", pack->GetGameObject(), *pack);
  name->_target = name->GetGameObject()->AddComponent<Orvex::UI::UITextView>().get();
  cell->_packBindableView = pack;
  // A tap on the cell opens its pack.
  TakeTouches(*cellObject);
  // Registered once its inner view, name and touch surface are in place, since the list makes its
  // cells from this template and a part added later could be missing from them.
  list->Register<PackOpenSelectCollectionViewCell>(cell, 4);
  auto controller = root->AddComponent<PackOpenSelectViewController>();
  controller->view = view;
  // The back key closes it, as its definition in the editor says.
  controller->respondsToBackButton = true;
  // The layout goes in once the list woke, so its first reload waits for the cell pools.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>());
  return screen;
}

namespace {

// An option card: its player's card with the stat difference to the owned player it would replace,
// the card itself and the pick button both toggling the pick, short select and deselect sequences.
std::shared_ptr<DraftCardView> DraftCard(int index, Engine::GameObject* parent) {
  // The index goes into the object's name, so the three cards are "Option0", "Option1" and
  // "Option2" and can be told apart in the tree.
  const std::string name = "Option" + std::to_string(index);
  auto object = Part(name.c_str(), parent);
  auto card = object->AddComponent<DraftCardView>();
  auto face = Part("Card", object.get());
  card->_cardButton = face->AddComponent<Orvex::UI::UIButton>().get();
  // The player and the stat difference are children of the face that carries the card button, so
  // they are part of what the player taps. The pick button is a sibling of the face, so each of
  // the two buttons has its own area.
  card->userPlayerBindableView = NamedCard("Player", face.get());
  auto* indicator = With<Players::PlayerMainStatDifferenceIndicator>("StatDifference", face.get());
  indicator->_substituteDifferenceValueTextView = With<Orvex::UI::UITextView>("Value", indicator->GetGameObject());
  indicator->_substituteDirectionIndicator = With<Orvex::UI::UIImageView>("Direction", indicator->GetGameObject());
  card->_playerMainStatDifferenceIndicator = indicator;
  card->_pickButton = MakeTitledButton("Pick", object.get());
  // Both sequences sit on the card's own object, so each option is animated apart from the others.
  card->_selectSequence = TimedSequence(object.get(), "SelectSequence", 0.2f);
  card->_deselectSequence = TimedSequence(object.get(), "DeselectSequence", 0.2f);
  return card;
}

// The roster's show or hide: its group faded to `alpha` over 0.2 s, taking touches while it shows.
std::shared_ptr<Engine::AnimationSequenceController> RosterFade(Engine::GameObject* parent, const char* name,
                                                                Engine::CanvasGroup* group, float alpha) {
  auto controller = Part(name, parent)->AddComponent<Engine::AnimationSequenceController>();
  std::weak_ptr<Engine::CanvasGroup> weak = group->SharedAs<Engine::CanvasGroup>();
  // The name "fade" ties this binding to the step below, whose target has to be spelled the same.
  // The getter gives the tween its starting value, so a fade that begins halfway goes on from the
  // present alpha instead of jumping.
  controller->BindValue<float>(
      "fade", [weak] { auto g = weak.lock(); return g ? g->alpha() : 0.0f; },
      [weak](float value) {
        if (auto g = weak.lock()) {
          g->SetAlpha(value);
          // Touches follow the alpha on each change. Fading in, the roster takes touches from the
          // first value above 0; fading out, it still does at 0.01 and lets them through to the
          // cards only at exactly 0.
          g->SetInteractableAndBlocksRaycasts(value > 0, value > 0);
        }
      });
  Engine::AnimationSequenceDefinition definition;
  Engine::AnimationStep step;
  step.kind = Engine::AnimationStep::Kind::Tween;
  step.target = "fade";
  // The target has room for four components; the bound value is a single float, so the alpha goes
  // in the first and the rest stay 0.
  step.to = {alpha, 0, 0, 0};
  step.duration = 0.2f;
  definition.steps.push_back(step);
  // Set when the binding is already there, so the definition never names a target the controller
  // doesn't know.
  controller->SetDefinition(definition);
  return controller;
}

}  // namespace

// Builds the draft screen from four parts: the option cards of a round, the strip of players
// picked so far, the roster that can be laid over them, and the continue button. Everything but
// the roster and the continue button sits under "Content", so one canvas group covers it.
std::shared_ptr<Engine::GameObject> MakeDraftTemplate() {
  auto screen = MakeScreenObject("Draft");
  auto* root = screen.get();
  auto view = root->AddComponent<DraftView>();
  auto content = Part("Content", root);
  view->_viewCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  view->_draftRoundTextView = With<Orvex::UI::UITextView>("Round", content.get());
  view->_draftRoundLocalizedString = ShopText("Draft_Round");
  view->_continueLocalizedString = ShopText("Draft_Continue");
  // The last round has its own text for the same button, so the two strings are kept side by side
  // and the view chooses between them.
  view->_continueLastRoundLocalizedString = ShopText("Draft_Finish");
  auto options = Part("Options", content.get());
  // One pass fills three lists, so entry i of the selected sequences, the unselected sequences and
  // the cards belongs to the same option. Adding a card without both of its sequences would shift
  // the later entries against each other.
  for (int i = 0; i < kDraftOptionCards; ++i) {
    auto card = DraftCard(i, options.get());
    view->_disappearSelectedSequences.push_back(TimedSequence(card->GetGameObject(), "DisappearSelectedSequence", 0.3f));
    view->_disappearUnselectedSequences.push_back(TimedSequence(card->GetGameObject(), "DisappearUnselectedSequence", 0.2f));
    view->_draftCardViews.emplace_back(card.get());
  }
  view->_disappearSelectedDelay = 0.1f;
  // The strip of the players picked so far, one slot per round.
  auto strip = Part("Picked", content.get());
  auto picked = strip->AddComponent<DraftSelectedView>();
  picked->_canvasGroup = strip->AddComponent<Engine::CanvasGroup>().get();
  // The slots are added in order, "Slot0" to "Slot4", so a slot's index in the vector is also the
  // number in its name.
  for (int i = 0; i < kDraftPickedSlots; ++i)
    picked->_draftSelectedPlayersBindableViews.emplace_back(NamedCard(("Slot" + std::to_string(i)).c_str(), strip.get()));
  picked->_toggleButton = With<Orvex::UI::UIButton>("Toggle", strip.get());
  picked->_showSequence = TimedSequence(strip.get(), "ShowSequence", 0.2f);
  picked->_hideSequence = TimedSequence(strip.get(), "HideSequence", 0.2f);
  view->_draftSelectedView = picked.get();
  // The roster behind its show and hide buttons: the owned players by position.
  auto rosterObject = Part("Roster", root);
  auto rosterScroll = rosterObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  rosterScroll->inertia = false;
  auto* rosterContent = &Engine::RectTransform::GetOrAdd(*Part("Content", rosterObject.get()));
  rosterScroll->content = rosterContent;
  auto roster = rosterObject->AddComponent<UI::PlayerCardCollectionView>();
  roster->scrollView = rosterScroll.get();
  roster->_initialCellsPerFrameInstantiateLimit = 100;
  auto rosterTemplates = Part("CellTemplates", rosterObject.get());
  rosterTemplates->SetActive(false);
  auto rosterCell = Part("Card", rosterTemplates.get())->AddComponent<UI::PlayerCardCollectionViewCell>();
  // The roster's cell shows the same kind of named card as the options and the strip, so a change
  // in NamedCard shows in all three, and on the pack open screen too.
  rosterCell->_bindableView = NamedCard("Player", rosterCell->GetGameObject());
  roster->Register<UI::PlayerCardCollectionViewCell>(rosterCell, 4);
  // The header is registered with the same list as the cells, but by its own class, which is how
  // the list tells a section title from a card.
  auto header = Part("Header", rosterTemplates.get())->AddComponent<UI::PlayerCardCollectionViewHeader>();
  header->_positionTextView = With<Orvex::UI::UITextView>("Position", header->GetGameObject());
  header->_positionCollection = PositionTitles();
  roster->Register<UI::PlayerCardCollectionViewHeader>(header, 4);
  view->_rosterCollectionView = roster.get();
  // The show button lies with the content, the hide button inside the roster. The hide button
  // therefore fades with the roster's group and can be tapped only while the roster takes touches.
  view->_showRosterButton = With<Orvex::UI::UIButton>("ShowRoster", content.get());
  view->_hideRosterButton = With<Orvex::UI::UIButton>("HideRoster", rosterObject.get());
  // The roster lies over the option cards: hidden (transparent, letting touches through to the
  // cards) until its show button fades it in, and faded out again by its hide button.
  auto* rosterGroup = rosterObject->AddComponent<Engine::CanvasGroup>().get();
  // These starting values must match what the hide sequence leaves behind, alpha 0 and no touches,
  // so a roster that was never opened acts like one that was closed.
  rosterGroup->SetAlpha(0);
  rosterGroup->SetInteractableAndBlocksRaycasts(false, false);
  // Both fades drive the same group and differ only in their end value, so whichever one runs last
  // decides whether the roster stays visible.
  view->_showRosterSequence = RosterFade(rosterObject.get(), "ShowSequence", rosterGroup, 1.0f);
  view->_hideRosterSequence = RosterFade(rosterObject.get(), "HideSequence", rosterGroup, 0.0f);
  view->_appearSequence = TimedSequence(root, "AppearSequence", 0.3f);
  view->_disappearSequence = TimedSequence(root, "DisappearSequence", 0.3f);
  auto* continueButton = MakeTitledButton("Continue", root);
  view->_continueButton = continueButton;
  // The view keeps the button's own title as well as the button, so it can change the text from
  // round to round without searching the tree.
  view->_continueButtonTextView = continueButton->_titleTextView;
  root->AddComponent<DraftViewController>()->view = view;
  // The screen's own parts take the touch set-up; the roster's cells keep the rects its layout
  // gives them.
  MakeTouchable(*root);
  rosterObject->AddComponent<Engine::Graphic>();
  // As in the assign list, the content hangs from the top edge and grows downwards. It is set
  // after MakeTouchable so that the touch set-up can't replace it.
  rosterContent->SetAnchorMin({0, 1});
  rosterContent->SetAnchorMax({1, 1});
  rosterContent->SetPivot({0, 1});
  // Comes last, when the cell, the header and the content rect are ready, because the layout can
  // start the list's first reload.
  roster->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  return screen;
}

namespace {

// A day's cell: its overlay, next-reward reminder and header ("Day N", "Today"), the claim, store
// and two currency buttons top down, and the shine behind it. The buttons' default colours are the
// looks they keep while interactable (a button set interactable shows its default colour again):
// the claim orange, the others green, so a day that can be taken reads apart from one that cannot.
template <class TCell>
std::shared_ptr<TCell> DayCell(const char* name, Engine::GameObject* parent) {
  using Color = UI::BaseButton::ButtonColor;
  auto object = Part(name, parent);
  auto cell = object->AddComponent<TCell>();
  // The overlay and the reminder each get a group of their own, so the view can show or fade one
  // without the other.
  cell->_overlayCanvasGroup = Part("Overlay", object.get())->AddComponent<Engine::CanvasGroup>().get();
  cell->_nextRewardReminderCanvasGroup = Part("Reminder", object.get())->AddComponent<Engine::CanvasGroup>().get();
  cell->_headerTextView = With<Orvex::UI::UITextView>("Header", object.get());
  cell->_todayLocalizedString = ShopText("ProductTrack_Today");
  cell->_dayLocalizedString = ShopText("ProductTrack_Day");
  cell->_freeLocalizedString = ShopText("ProductTrack_Free");
  cell->_requiresSequentialPurchaseLocalizedString = ShopText("ProductTrack_RequiresSequentialPurchase");
  cell->_claimButton = MakeTitledButton("Claim", object.get());
  cell->_claimButton->_defaultColor = Color::Orange;
  cell->_iapButton = MakeButton("Store", object.get());
  // The currency buttons are a vector, so their order counts: "Currency0" is entry 0 and
  // "Currency1" is entry 1. The loop below reads both by index and relies on exactly these two
  // having been added.
  cell->_currencyButtons.push_back(MakeTitledButton("Currency0", object.get()));
  cell->_currencyButtons.push_back(MakeTitledButton("Currency1", object.get()));
  for (auto* button : {cell->_iapButton.get(), cell->_currencyButtons[0].get(), cell->_currencyButtons[1].get()})
    button->_defaultColor = Color::Green;
  cell->_backgroundShiny = With<Engine::UIEffectTweener>("Shine", object.get());
  // Needs all four buttons to exist. The order of this list is their order on the cell, so
  // changing it moves the buttons and not just the code.
  StackTouchable({cell->_claimButton->GetGameObject(), cell->_iapButton->GetGameObject(),
                  cell->_currencyButtons[0]->GetGameObject(), cell->_currencyButtons[1]->GetGameObject()});
  return cell;
}

// A taken day's cell: the day's cell with the claimed mark (a picture, "Claimed") and the footer
// that names the day's state.
template <class TCell>
std::shared_ptr<TCell> TakenDayCell(const char* name, Engine::GameObject* parent) {
  // Begins with the full day cell, buttons included, so TCell needs each field DayCell sets as
  // well as the claimed and footer fields set here.
  auto cell = DayCell<TCell>(name, parent);
  const std::shared_ptr<Engine::GameObject> mark = Part("Claimed", cell->GetGameObject());
  // The group sits on the same object as the picture, so fading the group fades the mark and
  // nothing else on the cell.
  cell->_claimedCanvasGroup = mark->AddComponent<Engine::CanvasGroup>().get();
  mark->AddComponent<Orvex::UI::UIImageView>()->SetSprite(Engine::Sprite::Create({.name = "Claimed"}), false);
  const std::shared_ptr<Engine::GameObject> footer = Part("Footer", cell->GetGameObject());
  // The footer's group and text share one object too, which lets the state text be hidden without
  // touching the mark.
  cell->_footerTextCanvasGroup = footer->AddComponent<Engine::CanvasGroup>().get();
  cell->_footerTextView = footer->AddComponent<Orvex::UI::UITextView>().get();
  // The footer can name three states, claim, claimed and missed, so a cell of this kind doesn't by
  // itself mean the reward was taken.
  cell->_claimLocalizedString = ShopText("ProductTrack_Claim");
  cell->_claimedLocalizedString = ShopText("ProductTrack_Claimed");
  cell->_missedLocalizedString = ShopText("ProductTrack_Missed");
  return cell;
}

}  // namespace

// Builds the daily track as a horizontal row with four cell types: an ordinary day and the last
// day, each in an open and a taken form.
std::shared_ptr<Engine::GameObject> MakeProductTrackTemplate() {
  auto screen = MakeScreenObject("ProductTrack");
  auto* root = screen.get();
  auto view = root->AddComponent<ProductTrackView>();
  view->_closeButtonCanvasGroup = Part("Close", root)->AddComponent<Engine::CanvasGroup>().get();
  // The row of days, three in view.
  auto scrollObject = Part("Days", root);
  auto contentObject = Part("Content", scrollObject.get());
  // The screen's own parts take the touch set-up (before the row's own rects and the cell
  // templates, whose copies the layout places); the row takes the drags and lets taps reach the cells.
  MakeTouchable(*root);
  scrollObject->AddComponent<Engine::Graphic>();
  auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
  // Both anchors and the pivot lie in the bottom left corner, so the size set below is the real
  // size of the row and doesn't change with its parent.
  viewport.SetAnchorMin({0, 0});
  viewport.SetAnchorMax({0, 0});
  viewport.SetPivot({0, 0});
  viewport.SetSizeDelta({1800, 1000});
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  scroll->vertical = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*contentObject);
  // Anchored to the left edge and stretched over the full height: the content is 1000 high like
  // the viewport and grows to the right as days are added.
  content->SetAnchorMin({0, 0});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});
  scroll->content = content;
  auto list = scrollObject->AddComponent<ProductTrackCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  // The group is on the content and not on the scroll object, so fading it hides the days while
  // the row itself keeps its own look.
  list->_contentCanvasGroup = content->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  // Width as a share of the height: in a row 1000 high a day is 600 wide, and 1800 / 600 gives the
  // three days in view. The last day is 900 wide, as much as one and a half of the others.
  // Changing the viewport's size or these ratios changes how many fit.
  list->_cellAspectRatio = 0.6f;
  list->_lastCellAspectRatio = 0.9f;
  auto templates = Part("Templates", root);
  templates->SetActive(false);
  // The last day has classes of its own because it is wider, and the taken days have theirs
  // because they carry more parts. All four share DayCell, so a change there reaches each of them.
  list->Register<ProductTrackCollectionViewCell>(DayCell<ProductTrackCollectionViewCell>("Day", templates.get()), 4);
  list->Register<ProductTrackLastCollectionViewCell>(DayCell<ProductTrackLastCollectionViewCell>("Last", templates.get()), 1);
  list->Register<ProductTrackCompletedCollectionViewCell>(TakenDayCell<ProductTrackCompletedCollectionViewCell>("Taken", templates.get()), 4);
  list->Register<ProductTrackLastCompletedCollectionViewCell>(
      TakenDayCell<ProductTrackLastCompletedCollectionViewCell>("LastTaken", templates.get()), 1);
  view->_collectionView = list.get();
  root->AddComponent<ProductTrackViewController>()->view = view;
  // Set at the end, after the four cell types and both ratios, since laying out the row needs the
  // sizes and the templates.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>());
  return screen;
}

// Makes the screens reachable by route. It first declares the view types, then registers for each
// row of the table a factory under its key and a link with its address. Adding a screen takes a
// row in the table and, if it is routed to by interface, a view type registration too.
void RegisterPackScreenTemplates() {
  using Mode = Orvex::Presentation::UIViewControllerPresentationMode;
  struct Screen {
    // Used twice, as the prefab's name in the asset registry and as the key of the link, so the
    // link finds the factory by this same text.
    const char* key;
    const char* url;
    std::shared_ptr<Engine::GameObject> (*make)();
    // The concrete view class. A route names an interface such as IPackOpenView, the view type
    // registry maps that to PackOpenView, and this type leads from there to the link.
    Engine::TypeId type;
  };
  // The reward router's screens: the plain pack screen, the assign screen it hands over to, the
  // items' claim screen, the unopened packs' choice and the draft.
  const Screen screens[] = {
      {"PackOpen", "vnt://packopen", &MakePackOpenTemplate, Engine::TypeOf<PackOpenView>()},
      {"PackAssign", "vnt://packassign", &MakePackAssignTemplate, Engine::TypeOf<PackAssignView>()},
      {"EntityReferenceClaim", "vnt://entityreferenceclaim", &MakeEntityReferenceClaimTemplate,
       Engine::TypeOf<Shop::EntityReferenceClaimView>()},
      {"PackOpenSelect", "vnt://packopenselect", &MakePackOpenSelectTemplate, Engine::TypeOf<PackOpenSelectView>()},
      {"Draft", "vnt://draft", &MakeDraftTemplate, Engine::TypeOf<DraftView>()},
      // The daily product track of the currency under "CurrencyIdentifier".
      {"ProductTrack", "vnt://producttrack", &MakeProductTrackTemplate, Engine::TypeOf<ProductTrackView>()},
      // A granted pack or player under "UserEntityReference", revealed and assigned.
      {"PackExperience", "vnt://packexperience", &MakePackExperienceTemplate, Engine::TypeOf<PackExperienceView>()},
      // What the match modes pay by tier, and the league's and the quick game's claims of the
      // season's rewards.
      {"RewardOverview", "vnt://rewardoverview", &MakeRewardOverviewTemplate, Engine::TypeOf<RewardOverviewView>()},
      {"LeagueRewardClaim", "vnt://leaguerewardclaim", &MakeLeagueRewardClaimTemplate, Engine::TypeOf<Leagues::LeagueRewardClaimView>()},
      {"QuickGameSeasonRewardClaim", "vnt://quickgameseasonrewardclaim", &MakeQuickGameSeasonRewardClaimTemplate,
       Engine::TypeOf<QuickGameSeasonRewardClaimView>()},
  };
  // The view types go in before the links, so by the time a screen can be reached its interface is
  // already known.
  RegisterPackOpenViewTypes();
  RegisterPackAssignViewTypes();
  RegisterEntityReferenceClaimViewTypes();
  RegisterPackOpenSelectViewTypes();
  RegisterDraftViewTypes();
  // Registered here directly, as the pair joins a view of this namespace with an interface from
  // Shop.
  Orvex::Presentation::ViewTypeRegistry::Register<ProductTrackView, Shop::IProductTrackView>();
  RegisterPackExperienceViewTypes();
  RegisterPackExperienceWalkOutDefinition();
  for (const auto& screen : screens) {
    // Copies the function pointer out of the row. The table is local to this function and gone by
    // the time a route calls the factory, so capturing `screen` by reference would leave it
    // dangling. Each call builds a new tree, so handlers set up by the builder point at that
    // tree's own views.
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(screen.key, [make = screen.make] {
      auto made = make();
      // The screen is handed out active, whatever state its builder left it in.
      made->SetActive(true);
      return made;
    });
    // All of them are presented over the current screen, which stays underneath. The choice of
    // unopened packs relies on this: it appears again when the opened pack's screen goes, and then
    // lets the next pack be tapped.
    UI::Templates::AddMainLink(UI::Templates::MakeLink(screen.key, screen.url, screen.type, Mode::OverCurrentContext));
  }
}

}  // namespace VNT::Packs
