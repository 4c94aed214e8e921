/*
 * Forwards a tile's view models and selection to whichever parts are set, keeping no record of
 * either here.
 */
#include "shell/session/FranchisePreview.h"

#include "framework/ui/styling/StyleBootstrap.h"

namespace VNT::Shell {

void FranchisePreview::Bind(std::shared_ptr<Account::FranchiseViewModel> franchiseViewModel,
                            std::shared_ptr<Account::UserViewModel> userViewModel) {
  if (userBindableView) userBindableView->Bind(std::move(userViewModel));
  if (franchiseBindableView) franchiseBindableView->Bind(std::move(franchiseViewModel));
}

void FranchisePreview::SetSelected(bool selected) {
  // The style is applied on each call, even when the selection has not changed.
  if (styleBootstrap)
    styleBootstrap->ApplyStyles(selected ? Orvex::UI::StyleBootstrap::State::Selected : Orvex::UI::StyleBootstrap::State::Default);
}

}  // namespace VNT::Shell
