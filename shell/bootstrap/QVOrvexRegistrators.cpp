#include "shell/bootstrap/QVOrvexRegistrators.h"

#include "shell/loadscreen/LoadScreenPresenter.h"
#include "shell/session/SessionApprovePresenter.h"
#include "shell/session/SessionCreatePresenter.h"
#include "shell/session/SessionPresenter.h"
#include "shell/overlays/AlertTemplate.h"
#include "shell/session/SessionTemplates.h"
#include "startup/liveops/presentation/PromotionTilePresenter.h"
#include "framework/core/container/DependencyContainer.h"
#include "startup/modules/GameModules.h"

namespace VNT::Shell {

using Orvex::Core::DependencyScope;

namespace {
// The composed game modules; none when the container holds no list (a registrator run on its own).
std::vector<std::shared_ptr<Startup::GameModule>> Modules(Orvex::Core::DependencyContainer& container) {
  if (!container.IsRegistered(Engine::TypeOf<Startup::GameModules>())) return {};
  return container.Resolve<Startup::GameModules>()->All();
}
}  // namespace

void QVOrvexPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // The presenters built so far, at their places in the game's order.
  container.Register<ILoadScreenPresenter, LoadScreenPresenter>(DependencyScope::PerResolve);
  container.Register<LiveOps::IPromotionTilePresenter, LiveOps::PromotionTilePresenter>(DependencyScope::PerResolve);
  container.Register<ISessionPresenter, SessionPresenter>(DependencyScope::PerResolve);
  container.Register<ISessionApprovePresenter, SessionApprovePresenter>(DependencyScope::PerResolve);
  container.Register<ISessionCreatePresenter, SessionCreatePresenter>(DependencyScope::PerResolve);

  for (const auto& module : Modules(container)) module->RegisterPresentation(container);
  // The screens' templates: the shell's session screens and alert, then each module's.
  RegisterSessionTemplates();
  RegisterAlertTemplate();
  for (const auto& module : Modules(container)) module->RegisterTemplates();
}

void QVOrvexLogicDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  for (const auto& module : Modules(container)) module->RegisterLogic(container);
}

void QVOrvexDataDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  for (const auto& module : Modules(container)) module->RegisterData(container);
}

}  // namespace VNT::Shell
