#pragma once
// Changes the game's language: input a locale code, output the locale in force afterwards. A code
// no available locale has changes nothing (the output is the locale selected now); a known one is
// stored under "com.orvex.selectedlocale", selected, and its culture made current. The handler
// attached at start-up then publishes LanguageChangedMessage. The settings screen reloads the
// session scene after it.
#include <memory>
#include <string>

#include "engine/text/Locale.h"
#include "framework/actions/ScriptableAction.h"

namespace Orvex::Localization {

class ILanguageChangeAction
    : public virtual Actions::IScriptableActionInputOutput<std::string, std::shared_ptr<Engine::Locale>> {};

}  // namespace Orvex::Localization
