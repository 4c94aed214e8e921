/*
 * Builds the profile screen in code and registers it under one key. The small helpers make links
 * and buttons; the builder assembles the object tree, stores raw pointers to the parts in the
 * view's fields, then attaches the controller and activates the object. Those pointers are how the
 * view later binds data, shows busy states and passes route data, so a part left unassigned is
 * silently skipped there.
 */
#include "game/profile/screens/UserProfileTemplate.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/account/UserBindings.h"
#include "game/profile/screens/UserProfileView.h"
#include "game/profile/screens/UserProfileViewController.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"
#include "startup/account/bindings/FranchiseBindingWrappers.h"
#include "startup/account/bindings/FranchiseBindings.h"
#include "startup/account/bindings/UserBindingWrappers.h"

namespace VNT::Profile {

using namespace VNT::UI::Templates;

namespace {

// The text table and the template key happen to have the same spelling but serve different
// lookups, so a change to one need not touch the other.
constexpr const char* kTable = "UserProfile";
constexpr const char* kTemplate = "UserProfile";

// The presentation mode is left at the definition's default; EditLink is the variant that
// overrides it.
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> LinkTo(const char* key, const char* url) {
  auto link = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  link->viewControllerTemplate = key;
  link->url = url;
  return link;
}

// A link to a rename screen, which opens over the profile.
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> EditLink(const char* key, const char* url) {
  auto link = LinkTo(key, url);
  link->presentationMode = Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext;
  return link;
}

// A titled button that opens `link`.
Orvex::Presentation::BaseDeeplinkButton* LinkButton(const char* name, Engine::GameObject* parent, const char* titleKey,
                                                   std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link) {
  // The deep-link component sits on the same object as the button and holds it in _button.
  // UserProfileView::SetBusy reaches through that field to switch interaction off.
  auto* button = MakeTitledButton(name, parent);
  auto title = button->_titleTextView->GetGameObject()->AddComponent<Orvex::UI::LocalizeStringEvent>();
  title->_target = button->_titleTextView.get();
  title->SetStringReference(Engine::LocalizedString(kTable, titleKey));
  auto deeplink = button->GetGameObject()->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
  deeplink->_button = button;
  deeplink->SetDeeplink(std::move(link));
  // Callers keep this raw pointer without owning it, so it is good only while the button's object
  // keeps the component.
  return deeplink.get();
}

// An edit button with its indicator and pencil beside it, in one row.
Orvex::Presentation::BaseDeeplinkButton* EditButton(const char* name, Engine::GameObject* parent, const char* titleKey,
                                                   std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link,
                                                   Orvex::UI::UIActivityIndicator*& indicator, Orvex::UI::UIImageView*& pencil) {
  // The link is moved on, so it must not be used after this call. The indicator and pencil come
  // back through the reference parameters, while the return value carries the deep-link component.
  auto* button = LinkButton(name, parent, titleKey, std::move(link));
  auto* object = button->GetGameObject();
  indicator = With<UI::ActivityIndicator>("Busy", object);
  pencil = With<Orvex::UI::UIImageView>("Pencil", object);
  return button;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeUserProfileTemplate() {
  auto object = MakeScreenObject(kTemplate);
  // A plain pointer used for parenting; the shared pointer in object remains the owner and is what
  // the caller receives.
  auto* g = object.get();
  auto view = object->AddComponent<UserProfileView>();
  Label("Title", g, Engine::LocalizedString(kTable, "Profile_Title"));
  // The name text is attached to this bindable view, and the same view is stored in the screen's
  // field. BindUser does nothing when that field is null.
  auto* user = Bindable<Account::UserBindableView>("User", g);
  BoundText<Account::UserTextBindingWrapper, Account::UserNameTextBinding>("Name", user->GetGameObject(), *user);
  view->_userBindableView = user;
  auto* franchise = Bindable<Account::FranchiseBindableView>("Franchise", g);
  BoundText<Account::FranchiseTextBindingWrapper, Account::FranchiseNameTextBinding>("Name", franchise->GetGameObject(), *franchise);
  view->_franchiseBindableView = franchise;
  // This one call fills three fields of the view: the button by return value, the indicator and
  // the pencil by reference. All three are needed for SetLoadingUsername to show the complete busy
  // state.
  view->userNameButton = EditButton("UserName", g, "Profile_ChangeUserName", EditLink("UserNameChange", "vnt://usernamechange"),
                                    view->_userNameIndicator, view->_userNameEditIcon);
  view->franchiseNameButton = EditButton("FranchiseName", g, "Profile_ChangeFranchiseName",
                                         EditLink("FranchiseNameChange", "vnt://franchisenamechange"), view->_franchiseNameIndicator,
                                         view->_franchiseNameEditIcon);
  // Uses LinkTo, not EditLink, so the logo screen opens with the default presentation mode, unlike
  // the two rename screens. Its route data is added later by SetLogoButtonData.
  view->franchiseStyleButton = EditButton("FranchiseLogo", g, "Profile_ChangeLogo", LinkTo("UserLogoChange", "vnt://userlogochange"),
                                          view->_franchiseStyleIndicator, view->_franchiseStyleEditIcon);
  // The button gets a parent with its own canvas group, so the view can fade or disable it as a
  // whole without touching the other buttons.
  auto daily = Part("DailyReward", g);
  view->dailyRewardButtonCanvasGroup = daily->AddComponent<Engine::CanvasGroup>().get();
  view->dailyRewardDeeplinkButton = LinkButton("Open", daily.get(), "Profile_DailyReward", LinkTo("ProductTrack", "vnt://producttrack"));
  // The returned pointer is dropped because nothing in the view or controller needs to reach this
  // button later.
  LinkButton("Settings", g, "Profile_Settings", LinkTo("Settings", "vnt://settings"));

  auto controller = object->AddComponent<UserProfileViewController>();
  // The controller reads the daily-reward button through this pointer when it sets the currency
  // data, so the view must be assigned before the screen loads.
  controller->view = view;
  auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
  definition->respondsToBackButton = true;
  controller->definition = definition;
  controller->SetAnimations(TimedSequence(g, "Appear", 0.2f), TimedSequence(g, "Disappear", 0.2f));
  MakeTouchable(*object);
  // Activation comes last, once the view and controller are wired. UserProfileView::Awake skips
  // hiding the daily-reward group if that field is still null.
  object->SetActive(true);
  return object;
}

void RegisterProfileTemplates() {
  // The link and the prefab below are registered under the same key; they must stay equal for a
  // route to the profile to find its template.
  AddMainLink(MakeLink(kTemplate, "vnt://userprofile", Engine::TypeOf<UserProfileView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
  // The factory builds a new object tree on each call, so no two instances share their parts.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kTemplate, [] { return MakeUserProfileTemplate(); });
}

}  // namespace VNT::Profile
