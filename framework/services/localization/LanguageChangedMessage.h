#pragma once
// Published after the player changed the language (ILanguageChangeAction's handler), with the
// locale now selected. The formatter settings rebuild their unit texts on it.
#include <memory>

#include "engine/text/Locale.h"
#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Localization {

struct LanguageChangedMessage : Core::IMessage {
  std::shared_ptr<Engine::Locale> locale;
};

}  // namespace Orvex::Localization
