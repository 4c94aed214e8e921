#pragma once
// Account creation's presenter.
//   LoadData            the names of the user and the franchise that already exist, on the view
//   DidTapCreateAsync   the creation below
//   DidDisappear        the route to the roster reveal
//
// Creation, each step awaited before the next; "through the policy" = Presenter::ExecuteAsync (a
// validation error becomes its error toast):
//   1. the user name's check; a failure highlights the user input
//   2. the franchise name's check, also after a refused user name; a failure highlights its input
//   3. unless both passed: DidFailToCreateAsync; ends
//   4. no user yet: the user is made (through the policy), mapped into IUser with the chosen logo
//      and its name fixed on the view; none or an error fails the attempt (a refused name also
//      highlights the user input)
//   5. no franchise yet, not failed and a user held: the franchise is made for the user (through the
//      policy, with the fixed style), mapped into IFranchise and its name fixed; as step 4
//   6. failed: DidFailToCreateAsync; ends
//   7. in order: content version, segmentation, the content preload group, the user preload group,
//      the franchise preload group (franchise id) and the chosen logo made active by its content id
//      for the user (user id, styleId); then DidCreateAsync.
// A user or franchise made by an earlier attempt is kept, so a second tap makes neither again.
//
// Mended: step 7 runs through the policy too. A failure there (a preload, the logo) used to end the
// routine with the screen busy for good; now it gets the policy's handling and DidFailToCreateAsync,
// so a second tap runs step 7's work again over the kept user and franchise. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "shell/session/BaseSessionPresenter.h"
#include "startup/account/logic/AccountGroups.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"
#include "framework/content/collectibles/CollectibleActions.h"
#include "framework/content/core/ContentPreloadGroupAction.h"
#include "framework/content/core/VersionGetAction.h"
#include "framework/content/segmentation/SegmentationResultActions.h"
#include "framework/core/container/ServiceInstance.h"

namespace VNT::Shell {

class ISessionCreatePresenter : public virtual Orvex::Presentation::IPresenter<ISessionCreateView> {
 public:
  virtual void LoadData() = 0;
  virtual Engine::Task<void> DidTapCreateAsync(std::string userName, std::string franchiseName, std::int32_t styleId) = 0;
  virtual void DidDisappear() = 0;
};

class SessionCreatePresenter final : public BaseSessionPresenter<ISessionCreateView>, public ISessionCreatePresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IUser, Account::IUserViewModelMapper, Account::IFranchise,
                        Account::IFranchiseViewModelMapper, Account::IUserCreateAction, Account::IFranchiseCreateAction,
                        Orvex::Content::IVersionGetAction, Orvex::Content::ISegmentationResultGetAction,
                        Orvex::Content::IUserActiveCollectibleSetByBaseIdAction, Orvex::Content::IContentPreloadGroup,
                        Account::IUserPreloadGroup, Account::IFranchisePreloadGroup>;
  SessionCreatePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IUser> user,
                         std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper,
                         std::shared_ptr<Account::IFranchise> franchise,
                         std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseViewModelMapper,
                         std::shared_ptr<Account::IUserCreateAction> userCreateAction,
                         std::shared_ptr<Account::IFranchiseCreateAction> franchiseCreateAction,
                         std::shared_ptr<Orvex::Content::IVersionGetAction> versionGetAction,
                         std::shared_ptr<Orvex::Content::ISegmentationResultGetAction> segmentationResultGetAction,
                         std::shared_ptr<Orvex::Content::IUserActiveCollectibleSetByBaseIdAction> userActiveCollectibleSetByBaseIdAction,
                         std::shared_ptr<Orvex::Content::IContentPreloadGroup> contentPreloadGroup,
                         std::shared_ptr<Account::IUserPreloadGroup> userPreloadGroup,
                         std::shared_ptr<Account::IFranchisePreloadGroup> franchisePreloadGroup);

  void Bind(std::shared_ptr<ISessionCreateView> view) override { BaseSessionPresenter::Bind(std::move(view)); }
  void Unbind() override { BaseSessionPresenter::Unbind(); }

  void LoadData() override;
  Engine::Task<void> DidTapCreateAsync(std::string userName, std::string franchiseName, std::int32_t styleId) override;
  void DidDisappear() override { GoToRosterReveal(); }

 private:
  Engine::Task<bool> PreloadAndSetLogo(std::int64_t userId, std::int64_t franchiseId, std::int32_t styleId);

  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IUserViewModelMapper> _userViewModelMapper;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchiseViewModelMapper;
  std::shared_ptr<Account::IUserCreateAction> _userCreateAction;
  std::shared_ptr<Account::IFranchiseCreateAction> _franchiseCreateAction;
  std::shared_ptr<Orvex::Content::IVersionGetAction> _versionGetAction;
  std::shared_ptr<Orvex::Content::ISegmentationResultGetAction> _segmentationResultGetAction;
  std::shared_ptr<Orvex::Content::IUserActiveCollectibleSetByBaseIdAction> _userActiveCollectibleSetByBaseIdAction;
  std::shared_ptr<Orvex::Content::IContentPreloadGroup> _contentPreloadGroup;
  std::shared_ptr<Account::IUserPreloadGroup> _userPreloadGroup;
  std::shared_ptr<Account::IFranchisePreloadGroup> _franchisePreloadGroup;
};

}  // namespace VNT::Shell
