/*
 * Builds the tracker screen's object tree in code and registers it under its template name. The
 * builder creates the texts, the countdown, the cell templates, the two lists and the buttons, and
 * stores in the view the parts that its callbacks and the controller use. The controller is added
 * after those fields are filled, and layout and touch handling come last because they work on the
 * finished tree. Registration ties the view type, the router link and the factory for the prefab
 * together.
 */
#include "game/progression/season-reset/presentation/SeasonResetTrackerTemplate.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "game/progression/season-reset/data/SeasonResetTrackerModels.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerScreen.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::SeasonReset {

using namespace VNT::UI::Templates;

namespace {

// Names the string table; kSeasonResetTrackerTemplate has the same text but names the prefab, so
// changing one does not call for changing the other.
constexpr const char* kTable = "SeasonResetTracker";

// The tracker a cell shows: its title and its progress against the next level.
void TrackerParts(Engine::GameObject* cellObject, Engine::ComponentRef<SeasonResetTrackerBindableView>& bindable) {
  auto* tracker = Bindable<SeasonResetTrackerBindableView>("Tracker", cellObject);
  // The texts are children of the bindable's object and are attached to that bindable, so binding
  // one tracker to it serves both.
  BoundText<SeasonResetTrackerTextBindingWrapper, SeasonResetTrackerTitleTextBinding>("Title", tracker->GetGameObject(), *tracker);
  auto* progress =
      BoundText<SeasonResetTrackerTextBindingWrapper, SeasonResetTrackerProgressTextBinding>("Progress", tracker->GetGameObject(), *tracker);
  auto wrapper = progress->GetGameObject()->GetComponent<SeasonResetTrackerTextBindingWrapper>();
  // The cast is unchecked and relies on the binding type named in the BoundText call above, so the
  // two must change together. The binding needs the localized string to set the progress into a
  // sentence.
  std::static_pointer_cast<SeasonResetTrackerProgressTextBinding>(wrapper->binding)->_localizedString =
      Engine::LocalizedString(kTable, "Tracker_Progress");
  bindable = tracker;
}

// Works for a cell class that has a _seasonResetTrackerBindableView reference. The three tracker
// cells get the same parts and differ in class and object name only.
template <class TCell>
std::shared_ptr<TCell> TrackerCell(const char* name, Engine::GameObject* templates) {
  auto object = Part(name, templates);
  auto cell = object->template AddComponent<TCell>();
  TrackerParts(object.get(), cell->_seasonResetTrackerBindableView);
  return cell;
}

// A vertical list in `parent`'s band from `bottom` to `top`.
std::shared_ptr<Orvex::CollectionView::UIScrollView> ListScroll(const char* name, Engine::GameObject* parent) {
  auto listObject = Part(name, parent);
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", listObject.get()));
  // Anchored to the full width of the top edge with the pivot at the top left, so the content
  // grows downwards as its height increases and the first row stays at the top.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  scroll->content = content;
  return scroll;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeSeasonResetTrackerTemplate() {
  auto object = MakeScreenObject(kSeasonResetTrackerTemplate);
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<SeasonResetTrackerView>();
  auto* title = LocalizedText("Title", object.get(), kTable, "Tracker_Title");

  auto* countdown = Bindable<SeasonResetBindableView>("Countdown", object.get());
  Bound<SeasonResetTimerTextBindingWrapper, SeasonResetStartTimerTextBinding, Orvex::UI::UITextView>("Timer", countdown->GetGameObject(),
                                                                                                      *countdown);
  // The view and the controller test these fields for null, so one left unset would drop its
  // feature without an error.
  view->_seasonResetBindableView = countdown->SharedAs<SeasonResetBindableView>();

  // The lists fade in once the trackers are there.
  auto context = Part("Context", object.get());
  view->_contextCanvasGroup = context->AddComponent<Engine::CanvasGroup>();
  auto templates = Part("CellTemplates", context.get());
  // The originals stay hidden; they serve only as the cells registered with the lists below.
  templates->SetActive(false);
  auto roster = TrackerCell<SeasonResetTrackerRosterCollectionViewCell>("RosterTracker", templates.get());
  auto tier = TrackerCell<SeasonResetTrackerSpriteTierCollectionViewCell>("TierTracker", templates.get());
  auto plain = TrackerCell<SeasonResetTrackerSpriteCollectionViewCell>("Tracker", templates.get());
  // Built by hand instead of through TrackerCell, because a step cell holds a progress bar in
  // place of the title and progress texts.
  auto stepObject = Part("Step", templates.get());
  auto step = stepObject->AddComponent<SeasonResetTrackerStepCollectionViewCell>();
  auto* stepTracker = Bindable<SeasonResetTrackerBindableView>("Tracker", stepObject.get());
  Bound<SeasonResetTrackerProgressBarBindingWrapper, SeasonResetTrackerStepProgressBarBinding, Orvex::UI::UIProgressBar>(
      "Steps", stepTracker->GetGameObject(), *stepTracker);
  step->_seasonResetTrackerBindableView = stepTracker;

  auto trackerScroll = ListScroll("Trackers", context.get());
  auto trackers = trackerScroll->GetGameObject()->AddComponent<SeasonResetTrackerCollectionView>();
  // The list is a component on the scroll view's own object, so this raw pointer refers to a
  // neighbour on the same object.
  trackers->scrollView = trackerScroll.get();
  trackers->_cellHeight = 120;
  trackers->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  trackers->Register<SeasonResetTrackerRosterCollectionViewCell>(roster, 1);
  trackers->Register<SeasonResetTrackerSpriteTierCollectionViewCell>(tier, 1);
  trackers->Register<SeasonResetTrackerSpriteCollectionViewCell>(plain, 2);
  view->seasonResetTrackerCollectionView = trackers;

  auto stepScroll = ListScroll("StepColumn", context.get());
  auto steps = stepScroll->GetGameObject()->AddComponent<SeasonResetTrackerStepCollectionView>();
  steps->scrollView = stepScroll.get();
  // Must equal the tracker list's cell height. Both lists receive the same trackers in the same
  // order, so equal heights put each step bar level with its tracker: the third row starts at 2 x
  // 120 = 240 in both.
  steps->_cellHeight = 120;
  steps->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  steps->Register<SeasonResetTrackerStepCollectionViewCell>(step, 3);
  view->seasonResetTrackerStepCollectionView = steps;

  auto buttons = Part("Buttons", object.get());
  // Gets no text here; its title is the projected balance, set once the load has finished.
  auto* balance = MakeTitledButton("Balance", buttons.get());
  view->balanceButton = balance->SharedAs<UI::BaseButton>();
  auto* shop = MakeTitledButton("EventShop", buttons.get());
  auto shopTitle = shop->_titleTextView->GetGameObject()->AddComponent<Orvex::UI::LocalizeStringEvent>();
  shopTitle->_target = shop->_titleTextView.get();
  shopTitle->SetStringReference(Engine::LocalizedString(kTable, "Tracker_EventShop"));
  // The link names only the screen. The currency is added as the button's data in the controller's
  // ViewDidLoad.
  auto shopLink = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  shopLink->viewControllerTemplate = "EventShop";
  shopLink->url = "vnt://eventshop";
  auto deeplink = shop->GetGameObject()->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  deeplink->SetDeeplink(shopLink);
  view->eventShopDeeplinkButton = deeplink;

  auto controller = object->AddComponent<SeasonResetTrackerViewController>();
  controller->view = view;
  // This one identifier selects both the balance that is projected and the currency passed to the
  // event shop.
  controller->_currency.identifier = VNTSeasonResetTrackerConstants::currencyId;

  // Touch: the buttons in a row along the bottom, the lists drag and their rows take taps.
  MakeTouchable(*object);
  // The bands are fractions of the height measured from the bottom and meet without gaps. On a
  // screen 1000 high the title takes 100, the countdown 80, the lists 700 and the buttons 120, so
  // moving one edge means moving its neighbour's too.
  Band(*Engine::RectTransform::Of(title->GetGameObject()), 0.9f, 1);
  Band(*Engine::RectTransform::Of(countdown->GetGameObject()), 0.82f, 0.9f);
  Band(*Engine::RectTransform::Of(context.get()), 0.12f, 0.82f);
  Band(*Engine::RectTransform::Of(buttons.get()), 0, 0.12f);
  MakeRow(*buttons, true);
  TakeTouches(*trackerScroll->GetGameObject());
  // After MakeTouchable, which lets touches through every graphic but the buttons': a row taken
  // by its list opens its tracker's reward progress.
  for (auto* row : {roster->GetGameObject(), tier->GetGameObject(), plain->GetGameObject()}) TakeTouches(*row);
  return object;
}

void RegisterSeasonResetTrackerTemplate() {
  // Routes ask for the tracker by its view type.
  Orvex::Presentation::ViewTypeRegistry::Register<SeasonResetTrackerView, ISeasonResetTrackerView>();
  // The link carries the concrete view type, while routes may name the interface; the registration
  // above connects the two.
  AddMainLink(MakeLink(kSeasonResetTrackerTemplate, "vnt://seasonresettracker", Engine::TypeOf<SeasonResetTrackerView>()));
  // Registers a factory, so the tree is built when the factory runs and not during registration.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kSeasonResetTrackerTemplate, [] {
    auto screen = MakeSeasonResetTrackerTemplate();
    screen->SetActive(true);
    return screen;
  });
}

}  // namespace VNT::SeasonReset
