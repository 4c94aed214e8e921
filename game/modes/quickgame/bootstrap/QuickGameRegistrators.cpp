#include "game/modes/quickgame/bootstrap/QuickGameRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/modes/quickgame/QuickGamePresenter.h"
#include "game/modes/quickgame/QuickGameScreen.h"

namespace VNT::Modes {

void VNTModesQuickGamePresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IQuickGamePresenter, QuickGamePresenter>(Orvex::Core::DependencyScope::PerResolve);
  RegisterQuickGameViewTypes();
}

}  // namespace VNT::Modes
