#pragma once
// The logo-change screen's view as its presenter drives it (UserLogoChangePresenter.h). Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "startup/account/presentation/AccountViewModels.h"
#include "startup/UserViewModel.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Profile {

using Account::FranchiseViewModel;
using Startup::UserViewModel;

// One logo of the picker: the content logo, whether the player owns it, and the owned
// collectible's id (the logo's content id when not owned; only owned entries reach the view).
struct LogoEntry {
  Orvex::Content::CollectibleViewModelPtr logo;
  bool owned = false;
  std::int64_t id = 0;
  bool operator==(const LogoEntry&) const = default;
};

// The picker's sections, from a section name ("Free", or a logo's "CollectibleGroup" tag value) to
// its entries: sections in order of first appearance, entries in the content's order.
using LogoGroups = std::vector<std::pair<std::string, std::vector<LogoEntry>>>;

class IUserLogoChangeView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::shared_ptr<UserViewModel> user, std::shared_ptr<FranchiseViewModel> franchise,
                           LogoGroups franchiseStyleDefinitions) = 0;
};

}  // namespace VNT::Profile
