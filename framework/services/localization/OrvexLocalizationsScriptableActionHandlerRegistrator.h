#pragma once
// The localization module's start-up wiring:
//   - ILanguageChangeAction publishes LanguageChangedMessage with the locale it answered;
//   - a listener of LanguageChangedMessage resolves ITimeSpanFormatterSettings and refreshes its
//     localized texts (UpdateLocalizations), so the next duration text is in the new language.
#include "framework/actions/ScriptableAction.h"

namespace Orvex::Localization {

class OrvexLocalizationsScriptableActionHandlerRegistrator : public Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer& container) override;
};

}  // namespace Orvex::Localization
