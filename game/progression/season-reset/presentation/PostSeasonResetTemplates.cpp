/*
 * Builds the three screens shown after a season reset as object trees in code and registers them
 * as prefabs. Each template starts from the same titled root, adds its view component, fills the
 * view's fields with the parts it makes, and then hands the view to its controller. Registration
 * gives the router a link and the asset registry a factory under one shared key. The factory, not
 * the template, switches the finished screen on.
 */
#include "game/progression/season-reset/presentation/PostSeasonResetTemplates.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy/presentation/BalanceBindings.h"
#include "framework/economy/presentation/EconomyBindingWrappers.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "game/content/presentation/Tiers.h"
#include "game/progression/season-reset/presentation/PostSeasonResetScreens.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::SeasonReset {

using namespace VNT::UI::Templates;
using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

namespace {

// The string table of the titles, messages and button labels below; a key passed to the helpers
// has to be an entry of it.
constexpr const char* kTable = "SeasonResetTracker";

// A titled button `name` at the bottom of `screen`, its title the entry `key`.
VNT::UI::BaseButton* BottomButton(const char* name, Engine::GameObject* screen, const char* key) {
  auto* button = MakeTitledButton(name, screen);
  // The localizer sits on the title's own object and writes into the text view named by _target,
  // so the target is set before the string reference.
  auto title = button->_titleTextView->GetGameObject()->AddComponent<Orvex::UI::LocalizeStringEvent>();
  title->_target = button->_titleTextView.get();
  title->SetStringReference(Engine::LocalizedString(kTable, key));
  // The lowest 12 percent of the height. The other parts start at 0.4 or above, so 0.12 to 0.4
  // stays free.
  Band(*Engine::RectTransform::Of(button->GetGameObject()), 0, 0.12f);
  return button;
}

// A screen root with its title and message texts.
std::shared_ptr<Engine::GameObject> TitledScreen(const char* name, const char* titleKey, const char* messageKey) {
  auto object = MakeScreenObject(name);
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto* title = LocalizedText("Title", object.get(), kTable, titleKey);
  Band(*Engine::RectTransform::Of(title->GetGameObject()), 0.85f, 1);
  auto* message = LocalizedText("Message", object.get(), kTable, messageKey);
  Band(*Engine::RectTransform::Of(message->GetGameObject()), 0.7f, 0.85f);
  return object;
}

// One key names both the link and the prefab, so the two cannot drift apart. The factory keeps its
// own copy of make, because it can run after this call has returned, and it builds a new tree each
// time it runs.
template <class TMake>
void RegisterScreen(const char* key, const char* url, Engine::TypeId viewType, TMake make) {
  // Overlays lie over the screen below them.
  AddMainLink(MakeLink(key, url, viewType, Mode::OverCurrentContext));
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [make] {
    auto screen = make();
    // Switched on only after make() has filled the view and given it to the controller, so code
    // that runs on activation finds them set.
    screen->SetActive(true);
    return screen;
  });
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakePostSeasonResetIntroTemplate() {
  auto object = TitledScreen(kPostSeasonResetIntroTemplate, "PostReset_Intro_Title", "PostReset_Intro_Message");
  auto view = object->AddComponent<PostSeasonResetIntroView>();
  // Fetched, not added: the root must already carry a canvas group here. Both fades act on it, and
  // so on the whole screen.
  auto* root = object->GetComponent<Engine::CanvasGroup>().get();
  // Idle loops while the intro waits; it fades in, and out once continued.
  view->_idleAnimation = TimedSequence(object.get(), "Idle", 1.0f);
  view->_appearAnimation = FadeInSequence(object.get(), "Appear", {root}, 0.3f);
  view->_disappearAnimation = FadeSequence(object.get(), "Disappear", {root}, 0, 0.3f);
  auto* button = BottomButton("Continue", object.get(), "PostReset_Continue");
  view->continueButton = button;
  object->AddComponent<PostSeasonResetIntroViewController>()->view = view;
  MakeTouchable(*object);
  return object;
}

std::shared_ptr<Engine::GameObject> MakePostSeasonResetInformationTemplate() {
  auto object = TitledScreen(kPostSeasonResetInformationTemplate, "PostReset_Information_Title", "PostReset_Information_Message");
  auto view = object->AddComponent<PostSeasonResetInformationView>();
  auto* tier = Bindable<Orvex::Content::TierBindableView>("Tier", object.get());
  auto* name = Bound<Orvex::Content::TierLocalizedTextBindingWrapper, Orvex::Content::TierLocalizedNameBinding, Orvex::UI::LocalizeStringEvent>(
      "Name", tier->GetGameObject(), *tier);
  // Bound makes the localizer but no text to write to, so the text view is added to the same
  // object and set as its target.
  name->_target = name->GetGameObject()->AddComponent<Orvex::UI::UITextView>().get();
  Band(*Engine::RectTransform::Of(tier->GetGameObject()), 0.4f, 0.7f);
  view->_tierBindableView = tier;
  auto* button = BottomButton("Continue", object.get(), "PostReset_Claim");
  view->continueButton = button;
  object->AddComponent<PostSeasonResetInformationViewController>()->view = view;
  MakeTouchable(*object);
  return object;
}

std::shared_ptr<Engine::GameObject> MakePostSeasonResetTemplate() {
  auto object = TitledScreen(kPostSeasonResetTemplate, "PostReset_Reset_Title", "PostReset_Reset_Message");
  auto view = object->AddComponent<PostSeasonResetView>();
  // The balance fades in once it is known.
  auto* balance = Bindable<Orvex::Economy::BalanceBindableView>("Balance", object.get());
  BoundText<Orvex::Economy::BalanceTextBindingWrapper, Orvex::Economy::BalanceAmountTextBinding>("Amount", balance->GetGameObject(),
                                                                                                 *balance);
  Band(*Engine::RectTransform::Of(balance->GetGameObject()), 0.4f, 0.7f);
  view->_balanceBindableView = balance;
  // The group sits on the balance part and not on the root, so fading it leaves the title, message
  // and button as they are.
  view->_balanceCanvasGroup = balance->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  // The object is called Claim, but its label is the entry PostReset_EventShop; on the information
  // screen the entry PostReset_Claim labels the button called Continue.
  auto* button = BottomButton("Claim", object.get(), "PostReset_EventShop");
  view->claimButton = button;
  object->AddComponent<PostSeasonResetViewController>()->view = view;
  MakeTouchable(*object);
  return object;
}

void RegisterPostSeasonResetTemplates() {
  // The sequence's definitions and the screens' own removals ask for them by their view types.
  Orvex::Presentation::ViewTypeRegistry::Register<PostSeasonResetIntroView, IPostSeasonResetIntroView>();
  Orvex::Presentation::ViewTypeRegistry::Register<PostSeasonResetInformationView, IPostSeasonResetInformationView>();
  Orvex::Presentation::ViewTypeRegistry::Register<PostSeasonResetView, IPostSeasonResetView>();
  // The links name the concrete view types, while the registrations above pair these with their
  // interfaces, so a new screen needs both steps.
  RegisterScreen(kPostSeasonResetIntroTemplate, "vnt://postseasonresetintro", Engine::TypeOf<PostSeasonResetIntroView>(),
                 MakePostSeasonResetIntroTemplate);
  RegisterScreen(kPostSeasonResetInformationTemplate, "vnt://postseasonresetinformation",
                 Engine::TypeOf<PostSeasonResetInformationView>(), MakePostSeasonResetInformationTemplate);
  RegisterScreen(kPostSeasonResetTemplate, "vnt://postseasonreset", Engine::TypeOf<PostSeasonResetView>(), MakePostSeasonResetTemplate);
}

}  // namespace VNT::SeasonReset
