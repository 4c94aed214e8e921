/*
 * Subscribes the game-level reactions to bus messages: an activated logo, a video ad opening or
 * closing, the main menu loading and a language change. RegisterListeners lets the composed
 * modules subscribe first, then adds its own listeners, whose lambdas capture nothing and look up
 * what they need when a message arrives. Reactions that save something go through the coroutines
 * ChangeLogo and SaveLanguage, which are started and not awaited, so no listener waits for their
 * answer.
 */
#include "shell/bootstrap/VNTRegistrators.h"

#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "startup/ApplicationMessages.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/logic/UserPreferenceActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/collectibles/Collectible.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/services/ads/AdsMessages.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/localization/LanguageChangedMessage.h"
#include "framework/ui/safearea/IUISafeAreaProvider.h"
#include "startup/modules/GameModule.h"

namespace VNT::Shell::internal {

namespace Actions = Orvex::Actions;
namespace Content = Orvex::Content;

namespace {

Engine::Task<void> ChangeLogo(std::int64_t logoId) {
  auto user = Get<Account::IUser>();
  const std::int64_t userId = user->current() ? user->current()->id : 0;
  const Account::UserLogoChangeInput input{userId, logoId};
  auto change = Get<Account::IUserLogoChangeAction>()->ProcessAsync(input);
  auto changed = co_await change;
  // The logo changes locally only once the action has answered with a value, and to the id in that
  // answer. The current user is tested again because it may have gone during the wait.
  if (changed && user->current()) user->current()->logoId = changed->logoId;
}

// The code is taken by value so that the coroutine owns it: a reference to the caller's temporary
// would dangle after the first suspension.
Engine::Task<void> SaveLanguage(std::string code) {
  Account::UserPreferenceSaveInput input{"lang-code", std::move(code)};
  auto save = Get<Account::IUserPreferenceSaveAction>()->ProcessAsync(std::move(input));
  co_await save;
}

std::string SelectedLocaleCode() {
  auto locale = Engine::LocalizationSettings::SelectedLocale();
  return locale ? locale->Identifier().Code() : std::string();
}

}  // namespace

void RegisterListeners(Actions::IOrvexScriptableActionHandlerRegistrator* self) {
  using Actions::CreateScriptableEventListener;
  for (const auto& module : Modules()) module->RegisterListeners(self);
  CreateScriptableEventListener<Content::UserCollectibleSetActiveMessage>(self, [](const Content::UserCollectibleSetActiveMessage& m) {
    // Other collectible types send this message too, so anything but a logo is dropped here.
    if (!m.collectible || m.collectible->type != Content::VNTCollectibleType::Logo) return;
    ChangeLogo(m.collectible->baseId).Forget();
  });
  // Keep this listener and the closing one in step: a switch added to only one of them would stay
  // set after the ad.
  CreateScriptableEventListener<Orvex::Ads::VideoAdOpenedMessage>(self, [](const Orvex::Ads::VideoAdOpenedMessage&) {
    Get<Orvex::Core::IMessageBus>()->Publish(Startup::ApplicationTimeoutDisabledMessage{});
    Orvex::Services::AudioManager::Instance()->MuteAudio();
    Get<Orvex::UI::IUISafeAreaProvider>()->SetSafeAreaRecalculationEnabled(false);
  });
  CreateScriptableEventListener<Orvex::Ads::VideoAdClosedMessage>(self, [](const Orvex::Ads::VideoAdClosedMessage&) {
    Get<Orvex::Core::IMessageBus>()->Publish(Startup::ApplicationTimeoutEnabledMessage{});
    Orvex::Services::AudioManager::Instance()->UnmuteAudio();
    Get<Orvex::UI::IUISafeAreaProvider>()->SetSafeAreaRecalculationEnabled(true);
  });
  CreateScriptableEventListener<Startup::ApplicationMainMenuLoadedMessage>(self, [](const Startup::ApplicationMainMenuLoadedMessage&) {
    SaveLanguage(SelectedLocaleCode()).Forget();
  });
  CreateScriptableEventListener<Orvex::Localization::LanguageChangedMessage>(
      self, [](const Orvex::Localization::LanguageChangedMessage& m) {
        // The locale comes from the message itself, not from the settings; a message without one
        // gives an empty code.
        SaveLanguage(m.locale ? m.locale->Identifier().Code() : std::string()).Forget();
      });
}

}  // namespace VNT::Shell::internal
