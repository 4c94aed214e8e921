/*
 * Drives account deletion from the settings screen: it creates the "Settings" screen, waits until
 * it is there and raises the click of its delete button. The session carries the once-only flag,
 * the alert answer and any failure.
 */
#include <exception>
#include <stdexcept>

#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/performance/RefreshRateManager.h"
#include "game/settings/screens/SettingView.h"
#include "game/ui/buttons/BaseButton.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

void DeleteAccountFromSettings(Session& session) {
  if (session.deleteAsked) return;
  // Set before the steps that can throw, so a failed attempt is not repeated by a later call.
  session.deleteAsked = true;
  // In place before the click, whose handlers may run within Raise.
  session.alertAnswer = "Settings/Delete_Button_Yes";
  Print("settings: delete account");
  try {
    // The scene's refresh-rate manager, which the settings presenter finds there.
    Engine::GameObject::CreateInScene("RefreshRateManager", Engine::SceneManager::GetActiveScene())
        ->AddComponent<Orvex::Performance::RefreshRateManager>();
    // As the player opens it from the main menu, tapped at once.
    auto screen = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>("Settings").WaitForCompletion();
    auto view = screen ? screen->GetComponent<VNT::Settings::SettingView>() : nullptr;
    if (!view || !view->deleteAccountButton) throw std::runtime_error("the settings template has no delete button");
    view->deleteAccountButton->onClick.Raise();
  } catch (...) {
    // Keeps the exception for the session instead of letting it reach the caller.
    session.failure = std::current_exception();
  }
}

}  // namespace VNT::Driver
