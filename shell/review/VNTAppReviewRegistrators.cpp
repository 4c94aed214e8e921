/*
 * Binds the review pop-up's presenter interface to its implementation; each resolve builds its
 * own, so pop-ups share no bound view.
 */
#include "shell/review/VNTAppReviewRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "shell/review/AppReview.h"

namespace VNT::Shell {

void VNTAppReviewPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IAppReviewPresenter, AppReviewPresenter>(Orvex::Core::DependencyScope::PerResolve);
}

}  // namespace VNT::Shell
