/*
 * Registers the module's services in the container and connects a language change to the duration
 * texts. Running the change action publishes a message with its output locale; the listener for
 * that message clears the texts kept by the formatter settings.
 */
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/services/localization/ITimeSpanFormatterSettings.h"
#include "framework/services/localization/LanguageChangeAction.h"
#include "framework/services/localization/LanguageChangedMessage.h"
#include "framework/services/localization/OrvexLocalizationDependencyRegistrator.h"
#include "framework/services/localization/OrvexLocalizationsScriptableActionHandlerRegistrator.h"
#include "framework/services/localization/TimeSpanFormatter.h"

namespace Orvex::Localization {

void OrvexLocalizationDependencyRegistrator::Register(Core::DependencyContainer& container) {
  container.Register<ILanguageChangeAction, LanguageChangeAction>(Core::DependencyScope::Singleton);
  // Each formatter holds its own default options, so a shared one would carry one user's
  // SetDefaultFormatOptions over to another.
  container.Register<ITimeSpanFormatter, TimeSpanFormatter>(Core::DependencyScope::PerResolve);
}

void OrvexLocalizationsScriptableActionHandlerRegistrator::RegisterHandlers(Core::DependencyContainer&) {
  using Output = std::shared_ptr<Engine::Locale>;
  Actions::AddHandlers<ILanguageChangeAction, LanguageChangeAction, std::string, Output>(this)
      .AddPublishMessageHandler<LanguageChangedMessage>(
          [](LanguageChangedMessage& message, const Output& locale) { message.locale = locale; });
  // The settings are resolved when a message arrives, so they need not be registered yet when this
  // wiring runs.
  Actions::CreateScriptableEventListener<LanguageChangedMessage>(this, [](const LanguageChangedMessage&) {
    Core::DependencyContainer::Instance().Resolve<ITimeSpanFormatterSettings>()->UpdateLocalizations();
  });
}

}  // namespace Orvex::Localization
