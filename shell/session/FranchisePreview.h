#pragma once
// A tile showing a franchise with its user: binding passes the user to its user view first, then
// the franchise to its franchise view; selection is the style state Selected, else Default. Parts
// that are not set are left out. Main thread.
#include <memory>

#include "engine/core/Component.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace Orvex::UI {
class StyleBootstrap;
}

namespace VNT::Shell {

class FranchisePreview : public Engine::Component {
 public:
  void Bind(std::shared_ptr<Account::FranchiseViewModel> franchiseViewModel,
            std::shared_ptr<Account::UserViewModel> userViewModel);
  void SetSelected(bool selected);

  // ---- Editor data ----------------------------------------------------------------------------
  Orvex::UI::StyleBootstrap* styleBootstrap = nullptr;
  Account::FranchiseBindableView* franchiseBindableView = nullptr;
  Account::UserBindableView* userBindableView = nullptr;
};

}  // namespace VNT::Shell
