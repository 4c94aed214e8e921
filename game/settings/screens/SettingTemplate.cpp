/*
 * Builds the settings screen's object tree in code and registers it under its asset key together
 * with the main router's link. Small helpers create the switches, the titled buttons and the
 * language list, and the results go into the public fields of the SettingView on the root object,
 * which that view and its controller read later. The controller is added once those fields are
 * filled, touch layout follows, and activation comes last, when all references are in place.
 */
#include "game/settings/screens/SettingTemplate.h"

#include <memory>
#include <utility>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/controls/UIDropdownCell.h"
#include "framework/collection-view/controls/UIDropdownCurrenItem.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/ui/toggles/CheckBoxView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/settings/screens/SettingView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Settings {

using namespace VNT::UI::Templates;

namespace {

// The two names have equal text but separate roles: kTable is the string table that labels are
// looked up in, kTemplate is the asset key that the router link and the registered prefab must
// share.
constexpr const char* kTable = "Settings";
constexpr const char* kTemplate = "Settings";

// A button titled with the entry `key`.
UI::BaseButton* Titled(const char* name, Engine::GameObject* parent, const char* key) {
  // The localizing component sits on the title's own object and writes into that same text view;
  // the target is assigned before the string reference, so the reference never arrives without a
  // text to fill.
  auto* button = MakeTitledButton(name, parent);
  auto title = button->_titleTextView->GetGameObject()->AddComponent<Orvex::UI::LocalizeStringEvent>();
  title->_target = button->_titleTextView.get();
  title->SetStringReference(Engine::LocalizedString(kTable, key));
  return button;
}

// A switch with its label and the image its box swaps.
Orvex::UI::CheckBoxView* Switch(const char* name, Engine::GameObject* parent, const char* key) {
  // Image and check box share one object, so the box swaps the image beside it; the label is a
  // child of that object and moves or hides with it.
  auto object = Part(name, parent);
  auto image = object->AddComponent<Orvex::UI::UIImageView>();
  auto box = object->AddComponent<Orvex::UI::CheckBoxView>();
  box->_targetImageVIew = image.get();
  Label("Label", object.get(), Engine::LocalizedString(kTable, key));
  return box.get();
}

// The language picker: the current language on the button that opens it, a row per language (its
// name in its own language, its flag) in the list shown while open.
std::pair<LanguageSelectDropdown*, Engine::GameObject*> LanguagePicker(Engine::GameObject* parent) {
  auto language = Part("Language", parent);
  auto dropdown = language->AddComponent<LanguageSelectDropdown>();
  auto cell = MakeDropdownParts(*dropdown, *language, "List", "LanguageCell");
  auto* cellObject = cell->GetGameObject();
  // The flag is attached before the cell is registered with the dropdown, so the registered row
  // already has its icon.
  cell->_icon = With<Orvex::UI::UIImageView>("Flag", cellObject);
  // The languages the string tables hold.
  dropdown->Register<Orvex::CollectionView::UIDropdownCell>(cell, 4);
  // The caller needs both halves: the dropdown for the view's field, and the row's object to set
  // up its touches after MakeTouchable has run.
  return {dropdown.get(), cellObject};
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeSettingTemplate() {
  auto object = MakeScreenObject(kTemplate);
  auto* g = object.get();
  auto view = object->AddComponent<SettingView>();
  Label("Title", g, Engine::LocalizedString(kTable, "Settings_Title"));
  view->audioToggle = Switch("Audio", g, "Settings_Audio");
  // Rows are kept in the view besides their controls because SettingView::Awake shows or hides a
  // whole row; what is parented to the row goes with it.
  view->_highRefreshRateRow = Part("HighRefreshRate", g);
  view->highRefreshRateToggle = Switch("Switch", view->_highRefreshRateRow.get(), "Settings_HighRefreshRate");
  view->_targetedAdsRow = Part("TargetedAds", g);
  view->adsButton = Titled("PrivacyChoices", view->_targetedAdsRow.get(), "Settings_PrivacyChoices");
  view->_pushPermissionsRow = Part("Notifications", g);
  view->openNotificationSettingsButton = Titled("OpenSettings", view->_pushPermissionsRow.get(), "Settings_Notifications");
  view->_playGamesRow = Part("PlayGames", g);
  // "Link" and "Unlink" recur as object names under each platform's part, so the buttons are told
  // apart by parent and by view field, not by name.
  view->addExternalLoginGoogleButton = Titled("Link", view->_playGamesRow.get(), "Settings_Link_Google");
  view->removeExternalLoginGoogleButton = Titled("Unlink", view->_playGamesRow.get(), "Settings_Unlink_Google");
  view->_signinWithAppleRow = Part("Apple", g);
  view->addExternalLoginAppleButton = Titled("Link", view->_signinWithAppleRow.get(), "Settings_Link_Apple");
  view->removeExternalLoginAppleButton = Titled("Unlink", view->_signinWithAppleRow.get(), "Settings_Unlink_Apple");
  // Facebook's part stays a local: Awake never hides it as a whole, and ShowLinked reaches its two
  // buttons through the view.
  auto facebook = Part("Facebook", g);
  view->addExternalLoginFacebookButton = Titled("Link", facebook.get(), "Settings_Link_Facebook");
  view->removeExternalLoginFacebookButton = Titled("Unlink", facebook.get(), "Settings_Unlink_Facebook");
  view->supportButton = Titled("Support", g, "Settings_Support");
  view->faqButton = Titled("Faq", g, "Settings_Faq");
  view->termsButton = Titled("Terms", g, "Settings_Terms");
  view->privacyButton = Titled("Privacy", g, "Settings_Privacy");
  view->discordButton = Titled("Discord", g, "Settings_Discord");
  view->redditButton = Titled("Reddit", g, "Settings_Reddit");
  view->instagramButton = Titled("Instagram", g, "Settings_Instagram");
  view->creditsButton = Titled("Credits", g, "Settings_Credits");
  auto [dropdown, languageCell] = LanguagePicker(g);
  view->languageSelectDropdown = dropdown;
  auto ids = Part("About", g);
  view->gameVersionTextView = With<Orvex::UI::UITextView>("Version", ids.get());
  view->userIdTextView = With<Orvex::UI::UITextView>("UserId", ids.get());
  view->copyClipBoardButton = Titled("CopyUserId", ids.get(), "Settings_CopyUserId");
  view->deleteAccountButton = Titled("DeleteAccount", g, "Settings_DeleteAccount");
  // The controller raises the mute event through this publisher whenever the audio switch changes.
  view->volumePublisher = object->AddComponent<Orvex::Services::AudioVolumePublisher>().get();

  auto controller = object->AddComponent<SettingViewController>();
  controller->view = view;
  auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
  definition->respondsToBackButton = true;
  controller->definition = definition;
  controller->SetAnimations(TimedSequence(g, "Appear", 0.2f), TimedSequence(g, "Disappear", 0.2f));
  MakeTouchable(*object);
  // MakeTouchable stretched every part: the languages run down from the list's top again, and
  // each row takes the touch on the rect the list gives it.
  if (auto* content = dropdown->scrollView->content.get()) TopDown(*content);
  TakeTouches(*languageCell);
  // Components wake on activation, and SettingView::Awake skips null rows and buttons silently.
  // Activated before the fields were filled, the Apple row, for example, would never be hidden.
  object->SetActive(true);
  return object;
}

void RegisterSettingTemplates() {
  AddMainLink(MakeLink(kTemplate, "vnt://settings", Engine::TypeOf<SettingView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
  // A function is registered, not a built object, so the tree is made when the registry calls it.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kTemplate, [] { return MakeSettingTemplate(); });
}

}  // namespace VNT::Settings
