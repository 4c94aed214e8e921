#pragma once
// ILanguageChangeAction over the localization facility and the stored preferences (see there).
// A container singleton. Main thread.
#include <memory>
#include <string>

#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/services/localization/ILanguageChangeAction.h"

namespace Orvex::Localization {

class LanguageChangeAction : public Actions::ScriptableActionInputOutput<std::string, std::shared_ptr<Engine::Locale>>,
                             public ILanguageChangeAction {
 public:
  using Dependencies = Core::Deps<Core::IPlayerPrefWrapper>;
  explicit LanguageChangeAction(std::shared_ptr<Core::IPlayerPrefWrapper> playerPrefWrapper)
      : _playerPrefWrapper(std::move(playerPrefWrapper)) {}

 protected:
  Engine::Task<std::shared_ptr<Engine::Locale>> GenerateOutputAsync(std::string input) override;

 private:
  std::shared_ptr<Core::IPlayerPrefWrapper> _playerPrefWrapper;
};

}  // namespace Orvex::Localization
