/*
 * Builds the logo change screen in code as a tree of objects and registers the builder as a
 * prefab. The parts are made first and their references put into the view, the controller is added
 * on top of the filled view, and then bands and touch areas are set. Activating the object and
 * giving the list its layout come last, in that order. Cell templates are kept under an inactive
 * part and registered with the list, which shows copies of them.
 */
#include "game/profile/screens/logo/LogoChangeTemplate.h"

#include <utility>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/controls/UIDropdownCell.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/account/UserBindings.h"
#include "game/profile/screens/logo/FranchiseLogoChangeCollectionView.h"
#include "game/profile/screens/logo/FranchiseLogoChangeCollectionViewCell.h"
#include "game/profile/screens/logo/FranchiseLogoChangeHeaderCollectionViewCell.h"
#include "game/profile/screens/logo/FranchiseLogoChangeViewController.h"
#include "game/profile/screens/logo/UserLogoChangeView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/TemplateParts.h"
#include "startup/account/bindings/FranchiseBindingWrappers.h"
#include "startup/account/bindings/FranchiseBindings.h"
#include "startup/account/bindings/UserBindingWrappers.h"

namespace VNT::Profile {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kLogoTable = "FranchiseLogo";
constexpr const char* kProfileTable = "UserProfile";
// The screen's bands, as fractions of its height from the bottom: the title and preview, the
// section filter, the list, the confirm button.
constexpr float kFilterTop = 0.75f, kListTop = 0.67f, kListBottom = 0.15f;
// Cells made ahead per cell template: a screenful.
constexpr std::int32_t kPool = 8;

// A user view drawing the logo of the user it is bound with.
MadeBindable<Account::UserBindableView>* LogoOf(const char* name, Engine::GameObject* parent) {
  // The image part "Logo" is made below the user view and its binding is tied to that view, so
  // binding a user to the returned view is enough to change the picture. Used for both the preview
  // and the cell template.
  auto* user = Bindable<Account::UserBindableView>(name, parent);
  Bound<Account::UserSpriteBindingWrapper, Account::UserSpriteBinding, Orvex::UI::UIImageView>("Logo", user->GetGameObject(), *user);
  return user;
}

// The section filter: the chosen section on the button that opens it, a row per section (its
// title) in the list shown while open.
std::pair<UI::LogoLocationFilterDropdown*, Engine::GameObject*> SectionFilter(Engine::GameObject* parent) {
  // The dropdown's titles have their own "LogoChange_Filter_" keys, apart from the
  // "LogoChange_Section_" keys of the list's headers, so a section can read differently in the two
  // places.
  auto object = Part("Filter", parent);
  auto dropdown = object->AddComponent<UI::LogoLocationFilterDropdown>();
  dropdown->_allLocalizedString = Engine::LocalizedString(kLogoTable, "LogoChange_Filter_All");
  dropdown->_freeLocalizedString = Engine::LocalizedString(kLogoTable, "LogoChange_Filter_Free");
  dropdown->_franchiseLocalizedString = Engine::LocalizedString(kLogoTable, "LogoChange_Filter_Franchise");
  dropdown->_collectionBookLocalizedString = Engine::LocalizedString(kLogoTable, "LogoChange_Filter_CollectionBook");
  dropdown->_season2024LocalizedString = Engine::LocalizedString(kLogoTable, "LogoChange_Filter_Season2024");
  dropdown->_season2025LocalizedString = Engine::LocalizedString(kLogoTable, "LogoChange_Filter_Season2025");
  dropdown->_season2026LocalizedString = Engine::LocalizedString(kLogoTable, "LogoChange_Filter_Season2026");
  // Makes the row cell that Register takes as its template, so it has to come first.
  auto cell = MakeDropdownParts(*dropdown, *object, "Sections", "SectionCell");
  // The seven sections.
  dropdown->Register<Orvex::CollectionView::UIDropdownCell>(cell, 7);
  // The caller needs both: the dropdown to place it and hand it to the view, the row's object to
  // let it take touches.
  return {dropdown.get(), cell->GetGameObject()};
}

}  // namespace

// Each call builds a new screen. References are set before SetActive(true) near the end, so
// components that wake there find them in place; a part added later must be wired above that line
// as well.
std::shared_ptr<Engine::GameObject> MakeLogoChangeTemplate() {
  auto object = MakeScreenObject(kUserLogoChangeTemplate);
  auto* g = object.get();
  auto view = object->AddComponent<UserLogoChangeView>();
  auto top = Part("Top", g);
  Label("Title", top.get(), Engine::LocalizedString(kProfileTable, "Profile_ChangeLogo"));
  auto preview = Part("Preview", top.get());
  // The preview has two bound views: the franchise gives the name, the user gives the logo. Each
  // has to be bound by itself for the preview to be complete.
  auto* franchise = Bindable<Account::FranchiseBindableView>("Franchise", preview.get());
  BoundText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>("Name", franchise->GetGameObject(), *franchise);
  view->_franchiseBindableView = franchise;
  view->_userBindableView = LogoOf("User", preview.get());

  auto [filter, filterCell] = SectionFilter(g);
  view->logoLocationFilterDropdown = filter;

  auto listObject = Part("List", g);
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  // The content is a child of the list's object and is what the scroll view moves; the list is
  // given that scroll view below.
  scroll->content = Engine::RectTransform::Of(Part("Content", listObject.get()).get());
  auto list = listObject->AddComponent<FranchiseLogoChangeCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  view->collectionView = list.get();
  auto templates = Part("Templates", g);
  // Inactive, so the templates below are not drawn as part of the screen themselves.
  templates->SetActive(false);
  auto* header = With<FranchiseLogoChangeHeaderCollectionViewCell>("Section", templates.get());
  header->_titleHeaderText = With<Orvex::UI::UITextView>("Title", header->GetGameObject());
  // Each string must go to the member that TitleOf pairs with its key: the key "Season2025" shows
  // LogoChange_Section_Season2025. A new section needs a string here and one in the filter,
  // besides its key in the header cell's table.
  header->_freeSectionLocalizdString = Engine::LocalizedString(kLogoTable, "LogoChange_Section_Free");
  header->_franchiseSectionLocalizdString = Engine::LocalizedString(kLogoTable, "LogoChange_Section_Franchise");
  header->_collectionbookSectionLocalizdString = Engine::LocalizedString(kLogoTable, "LogoChange_Section_CollectionBook");
  header->_Season2024SectionLocalizdString = Engine::LocalizedString(kLogoTable, "LogoChange_Section_Season2024");
  header->_Season2025SectionLocalizdString = Engine::LocalizedString(kLogoTable, "LogoChange_Section_Season2025");
  header->_Season2026SectionLocalizdString = Engine::LocalizedString(kLogoTable, "LogoChange_Section_Season2026");
  auto* cell = With<FranchiseLogoChangeCollectionViewCell>("Logo", templates.get());
  cell->_canvasGroup = cell->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  // The cell's Configure binds a user with the entry's logo id to this view, which is how the logo
  // gets drawn.
  cell->_userBindableView = LogoOf("User", cell->GetGameObject());
  // Header and logo cells are registered under their own cell types, each with its own pool of
  // kPool, so the list can ask for either kind by type.
  list->Register<FranchiseLogoChangeHeaderCollectionViewCell>(header->SharedAs<FranchiseLogoChangeCollectionView::Cell>(), kPool);
  list->Register<FranchiseLogoChangeCollectionViewCell>(cell->SharedAs<FranchiseLogoChangeCollectionView::Cell>(), kPool);

  auto* confirm = MakeButton("Confirm", g);
  Label("Title", confirm->_contentCanvasGroup->GetGameObject(), Engine::LocalizedString(kProfileTable, "NameChange_Confirm"));
  // Has to be set for the controller to find the button: its AddListeners reads
  // view->confirmButton and wires nothing when there is none.
  view->confirmButton = confirm;

  auto controller = object->AddComponent<FranchiseLogoChangeViewController>();
  // The controller reaches the confirm button and the selected id only through this view.
  controller->view = view;
  // A full-screen screen the back key closes.
  controller->definition = std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  MakeTouchable(*object);
  // The bands meet without overlapping: title and preview from 0.75 to 1, filter from 0.67 to
  // 0.75, list from 0.15 to 0.67. The button runs from 0.02 to 0.13, which leaves 0.02 free above
  // and below it. Moving one constant moves both bands that share the edge.
  Band(Engine::RectTransform::GetOrAdd(*top), kFilterTop, 1);
  Band(Engine::RectTransform::GetOrAdd(*filter->GetGameObject()), kListTop, kFilterTop);
  Band(Engine::RectTransform::GetOrAdd(*listObject), kListBottom, kListTop);
  Band(Engine::RectTransform::GetOrAdd(*confirm->GetGameObject()), 0.02f, kListBottom - 0.02f);
  // The list lays the logos' copies out itself: a logo takes the tap that picks it.
  TakeTouches(*cell->GetGameObject());
  // The sections run down from the open list's top, each row taking the touch on its rect.
  if (auto* sections = filter->scrollView->content.get()) TopDown(*sections);
  // The row template's object, so that the rows made from it take touches too.
  TakeTouches(*filterCell);
  // Pivot at the middle of the top edge: when the content's height changes, it grows downwards and
  // the first section stays at the top.
  scroll->content->SetPivot({0.5f, 1});
  object->SetActive(true);
  // After the wake, so the pools are filled before the reload the layout asks for.
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  return object;
}

void RegisterLogoChangeTemplate() {
  // Registration hands over the builder, not a finished screen. The prefab name is the constant
  // that also names the screen object, so the two cannot drift apart.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kUserLogoChangeTemplate, [] { return MakeLogoChangeTemplate(); });
}

}  // namespace VNT::Profile
