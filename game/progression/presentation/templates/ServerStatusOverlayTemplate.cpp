/*
 * Assembles the status overlay in code: a canvas, a touch blocker and one panel per state, all
 * wired into one ApiStatusManager. The object is built inactive and switched on only once its
 * fields are assigned. If the manager is then not marked as a duplicate, it is remembered through
 * a weak pointer, which later placements and the script source both read.
 */
#include "game/progression/presentation/templates/ServerStatusOverlayTemplate.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UITextView.h"
#include "game/progression/presentation/ApiStatusManager.h"
#include "engine/ui/Sprite.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/TemplateParts.h"
#include "startup/script/ClientState.h"

namespace VNT::Progression {

namespace {

using namespace VNT::UI::Templates;

constexpr const char* kTable = "ServerStatus";
// Above every screen and the loading screen (100): the overlay covers the whole game.
constexpr int kSortingOrder = 1000;

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString(kTable, key); }

// The overlay kept across scenes, read in scripts from the first placement on.
std::weak_ptr<ApiStatusManager>& Kept() {
  // Weak, so remembering the overlay does not keep it alive: once it is gone, lock() gives null
  // and the next placement builds a new one.
  static std::weak_ptr<ApiStatusManager> kept;
  return kept;
}

void ReadInScripts() {
  // The static initializer runs once, so repeated placements register a single source. The lambda
  // captures nothing and asks Kept() on each call, so it follows a replacement overlay.
  static const int source = VNT::Script::AddOverlaySource([] {
    std::vector<Engine::Reader::ScreenRoot> shown;
    auto overlay = Kept().lock();
    // Any failed check leaves the list empty, so scripts see no overlay rather than a destroyed
    // one.
    if (overlay && !overlay->IsDestroyed() && !overlay->IsDestroyedDuplicate() && overlay->GetGameObject())
      shown.push_back({.name = "ServerStatus", .root = overlay->GetGameObject()->SharedAs<Engine::GameObject>()});
    return shown;
  });
  (void)source;
}

}  // namespace

std::shared_ptr<ApiStatusManager> PlaceServerStatusOverlay(Engine::Scene& scene, const ServerStatusOverlayScenes& scenes) {
  // `scenes` is not applied on this path: an overlay placed with a delay of 60 keeps 60 even when
  // a later call passes 30.
  if (auto kept = Kept().lock(); kept && !kept->IsDestroyed()) return kept;
  auto object = Engine::GameObject::CreateInScene("ServerStatus", scene);
  // Kept inactive during assembly so that the manager does not start with its views still unset.
  object->SetActive(false);
  Stretch(Engine::RectTransform::GetOrAdd(*object));
  auto canvas = object->AddComponent<Engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kSortingOrder);
  auto overlay = object->AddComponent<ApiStatusManager>();
  overlay->_rootCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
  // First, so behind every panel: takes the touches the panels' buttons do not.
  auto* blocker = With<Engine::Image>("Blocker", object.get());

  auto noConnection = Part("NoConnection", object.get());
  // Each state's panel has its own group, which lets the manager address one panel without
  // touching the others.
  overlay->_noConnectionCanvasGroup = noConnection->AddComponent<Engine::CanvasGroup>().get();
  Label("Title", noConnection.get(), Text("NoConnection_Title"));
  Label("Description", noConnection.get(), Text("NoConnection_Description"));
  // The busy spinner while there is no connection: the kit's indicator fading its group, no
  // animation of its own (a looping one would keep a played session from ever being idle).
  auto spinnerObject = Part("Spinner", noConnection.get());
  auto spinner = spinnerObject->AddComponent<VNT::UI::ActivityIndicator>();
  spinner->_canvasGroup = spinnerObject->AddComponent<Engine::CanvasGroup>().get();
  With<Engine::Image>("Wheel", spinnerObject.get())->SetSprite(Engine::Sprite::Create({.name = "spinner"}));
  overlay->_activityIndicator = spinner.get();

  auto maintenance = Part("Maintenance", object.get());
  overlay->_maintenanceCanvasGroup = maintenance->AddComponent<Engine::CanvasGroup>().get();
  Label("Title", maintenance.get(), Text("Maintenance_Title"));
  // Unlike the title, the explanation and countdown get no text here; the manager receives the
  // views and their localized strings as separate fields.
  overlay->_explanationTextView = With<Orvex::UI::UITextView>("Explanation", maintenance.get());
  overlay->_retryCountDownTextView = With<Orvex::UI::UITextView>("RetryCountDown", maintenance.get());
  auto* retry = MakeButton("RetryButton", maintenance.get());
  // The caption goes under the button's content group instead of its root, so it shares that
  // group's alpha.
  Label("Title", retry->_contentCanvasGroup->GetGameObject(), Text("Maintenance_Retry"));
  overlay->_retryButton = retry;
  overlay->_maintenanceExplanationLocalizedString = Text("Maintenance_Explanation");
  overlay->_retryLocalizedString = Text("Maintenance_RetryIn");

  auto suspension = Part("TokenSuspension", object.get());
  overlay->_tokenSuspensionCanvasGroup = suspension->AddComponent<Engine::CanvasGroup>().get();
  Label("Title", suspension.get(), Text("TokenSuspension_Title"));
  overlay->_tokenSuspensionUserIdTextView = With<Orvex::UI::UITextView>("UserId", suspension.get());
  overlay->_tokenSuspensionTypeTextView = With<Orvex::UI::UITextView>("Type", suspension.get());
  overlay->_tokenSuspensionDurationTextView = With<Orvex::UI::UITextView>("Duration", suspension.get());
  overlay->_tokenSuspensionUserIdLocalizedString = Text("TokenSuspension_UserId");
  overlay->_tokenSuspensionTypeLocalizedString = Text("TokenSuspension_Type");
  overlay->_tokenSuspensionDurationLocalizedString = Text("TokenSuspension_Duration");
  // A fourth string for three text views: this one has no view of its own.
  overlay->_tokenSuspensionWithoutEndLocalizedString = Text("TokenSuspension_WithoutEnd");

  // Copied into the manager, so the caller's struct need not outlive this call.
  overlay->_retryDelayInSeconds = scenes.retryDelaySeconds;
  overlay->_sessionScene = scenes.sessionScene;
  overlay->_forceUpdateScene = scenes.forceUpdateScene;
  MakeTouchable(*object);
  blocker->SetRaycastTarget(true);
  object->SetActive(true);
  // Can only be asked after activation, when the manager has had the chance to find another
  // instance. Returning here leaves Kept() as it was, so neither scripts nor later calls are
  // handed the rejected copy.
  if (overlay->IsDestroyedDuplicate()) return nullptr;
  Kept() = overlay;
  ReadInScripts();
  return overlay;
}

}  // namespace VNT::Progression
