/*
 * Builds the object trees of the selection and comparison screens and registers them, with a main
 * link for the selection. Each builder creates the parts, stores them in the view's fields, gives
 * the view to a controller and then activates the root. The selection also sets up a scrolling
 * list with row and header templates, and its controller carries the link that leads to the
 * comparison. Order matters in both: references go in before activation, while the list's layout
 * goes in after it.
 */
#include "game/players/screens/substitute/PlayerSubstituteTemplates.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/screens/substitute/PlayerSubstituteScreens.h"
#include "game/training/presentation/CellTouches.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Players {

using namespace VNT::UI::Templates;
using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

namespace {

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString("Players", key); }

UI::BaseButton* TitledButton(const char* name, Engine::GameObject* parent, const char* titleKey) {
  auto* button = MakeButton(name, parent);
  // The label hangs under the button's content group rather than the button's own object, so it
  // belongs to whatever is done to that group.
  Label("Title", button->_contentCanvasGroup->GetGameObject(), Text(titleKey));
  return button;
}

// A side's name, which the comparison points at the roster or collection text.
Engine::ComponentRef<Orvex::UI::LocalizeStringEvent> SideName(const char* name, Engine::GameObject* parent) {
  // The roster text is only a starting value for both sides; Configure replaces it once the
  // players are known.
  auto* text = Label(name, parent, Text("Substitute_Roster"));
  // Relies on Label having put the localizing component on the text's own object. If it were not
  // there, the reference would be empty and Configure would skip it.
  return text->GetGameObject()->GetComponent<Orvex::UI::LocalizeStringEvent>().get();
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeSubstituteSelectTemplate() {
  auto object = MakeScreenObject(kSubstituteSelectTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<PlayerSubstituteSelectView>();
  LocalizedText("Title", root, "Players", "Substitute_Title");
  view->userPlayerBindableView = Playbook::MakeNamedPlayerCard("Chosen", root);
  auto scrollObject = Part("Candidates", root);
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", scrollObject.get()));
  scroll->content = content;
  auto list = scrollObject->AddComponent<UI::PlayerCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  // The controller reaches the list through this field, both to listen for taps and to set the
  // player that rows are compared with.
  view->_collectionView = list.get();
  // The screen's own parts take the touch set-up; the list finds the row under a touch itself.
  MakeTouchable(*root);
  Band(*Engine::RectTransform::Of(scrollObject.get()), 0, 0.7f);
  // Added after MakeTouchable has run, so that pass does not meet this graphic.
  scrollObject->AddComponent<Engine::Graphic>();
  // Anchored across the full width at the top edge, with the pivot in the top left corner. A
  // change of height therefore moves only the bottom edge: content 1200 high reaches from the top
  // edge to 1200 below it, and the first row keeps its place.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});

  auto templates = Part("Templates", root);
  // The parent is switched off before the row and header are made under it, so these patterns stay
  // inactive themselves and serve only as what the list registers below.
  templates->SetActive(false);
  auto rowObject = Part("Candidate", templates.get());
  auto row = rowObject->AddComponent<UI::PlayerCollectionViewListCell>();
  row->userPlayerBindableView = Playbook::MakeNamedPlayerCard("Card", rowObject.get());
  Training::CellTakesTouches(*rowObject);
  // Rows and headers are registered by type, so the types here must be the ones the view's list
  // base is declared with.
  list->Register<UI::PlayerCollectionViewListCell>(row, 8);
  auto header = Part("Header", templates.get())->AddComponent<UI::PlayerCollectionViewHeader>();
  header->_positionTextViews.push_back(With<Orvex::UI::UITextView>("Position", header->GetGameObject()));
  header->_positionCollection = Playbook::LoadPositionTitles();
  list->Register<UI::PlayerCollectionViewHeader>(header, 2);

  auto controller = root->AddComponent<PlayerSubstituteSelectViewController>();
  controller->view = view;
  // The comparison's link is kept on the controller instead of going through AddMainLink, and is
  // opened from a candidate tap, which supplies the two players the comparison reads from its
  // route.
  controller->_compareDeeplinkDefinition = MakeLink(kSubstituteCompareTemplate, "vnt://playersubstitutecompare",
                                                    Engine::TypeOf<PlayerSubstituteCompareView>(), Mode::OverCurrentContext);
  controller->presentationMode = Mode::OverCurrentContext;
  controller->respondsToBackButton = true;
  // By now the view, the list and the controller refer to one another, so waking code can use
  // them.
  root->SetActive(true);
  // The layout goes in once the list woke, so its first reload waits for the cell pools.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  return object;
}

std::shared_ptr<Engine::GameObject> MakeSubstituteCompareTemplate() {
  auto object = MakeScreenObject(kSubstituteCompareTemplate);
  auto* root = object.get();
  auto view = root->AddComponent<PlayerSubstituteCompareView>();
  // Configure binds this card to the selected player, the same one that the left card shows.
  view->headerUserPlayerBindableView = Playbook::MakeNamedPlayerCard("Header", root);
  auto left = Part("Left", root);
  view->_leftLocalizeStringEvents.push_back(SideName("Side", left.get()));
  // Left is the selected player's side and right the substitute's, whatever the field names say
  // about roster and collection.
  view->rosterUserPlayerBindableView = Playbook::MakeNamedPlayerCard("Card", left.get());
  auto right = Part("Right", root);
  view->_rightLocalizeStringEvents.push_back(SideName("Side", right.get()));
  view->collectionUserPlayerBindableView = Playbook::MakeNamedPlayerCard("Card", right.get());
  // Both texts are needed whichever way round the sides fall, because Configure gives one to the
  // left and the other to the right.
  view->_rosterLocalizedString = Text("Substitute_Roster");
  view->_collectionLocalizedString = Text("Substitute_Collection");
  view->substituteButton = TitledButton("Swap", root, "Substitute_Confirm");
  // The view's Awake subscribes to this button, so the field has to be set before the root is
  // activated; assigned later, the button would get no handler from it.
  view->cancelButton = TitledButton("Cancel", root, "Substitute_Cancel");
  auto controller = root->AddComponent<PlayerSubstituteCompareViewController>();
  controller->view = view;
  controller->presentationMode = Mode::OverCurrentContext;
  controller->respondsToBackButton = true;
  // Runs once the cards and buttons exist, so the touch set-up covers the finished tree.
  MakeTouchable(*root);
  root->SetActive(true);
  return object;
}

void RegisterSubstituteScreens() {
  // Ties the comparison view's concrete type to the interface that its presenter works with.
  Orvex::Presentation::ViewTypeRegistry::Register<PlayerSubstituteCompareView, IPlayerSubstituteCompareView>();
  // The prefab names are the same constants the links use. The functions capture nothing and build
  // a new tree per call.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kSubstituteSelectTemplate, [] { return MakeSubstituteSelectTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kSubstituteCompareTemplate, [] { return MakeSubstituteCompareTemplate(); });
  // Only the selection is added as a main link here; the comparison is reached from it.
  AddMainLink(MakeLink(kSubstituteSelectTemplate, "vnt://playersubstituteselect", Engine::TypeOf<PlayerSubstituteSelectView>(),
                       Mode::OverCurrentContext));
}

}  // namespace VNT::Players
