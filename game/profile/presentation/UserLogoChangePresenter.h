#pragma once
// UserLogoChangePresenter: picks, among the franchise logos the player owns, the one the franchise
// shows. Logos are collectibles of type 4.
//
//   LoadDataAsync            the owned logos (IUserCollectibleGetAllByTypeAction 4) through the task
//                            policy; every content logo of type 4 in the collection's order, paired
//                            with the first owned entry of its id; the owned ones grouped by section
//                            (LogoGroups); DidLoadData(user, franchise, groups). Failure:
//                            DidFailToLoadData.
//   ActivateConsumableAsync  IUserActiveCollectibleSetByIdAction (franchise id, owned id) through the
//                            task policy; then a routing request that removes the screen (animated).
//                            Failure: DidFailToLoadData, the active logo unchanged.
//
// After Unbind, late answers reach no view and route nothing. Main thread.
#include <memory>

#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/IUser.h"
#include "game/profile/presentation/IUserLogoChangePresenter.h"
#include "framework/content/collectibles/CollectibleActions.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"

namespace VNT::Profile {

using Account::IFranchise;
using Startup::IUser;

class UserLogoChangePresenter final : public Orvex::Presentation::Presenter<IUserLogoChangeView>,
                                      public IUserLogoChangePresenter {
 public:
  static constexpr const char* kGroupTag = "CollectibleGroup";
  static constexpr const char* kFreeSection = "Free";

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IUser, IFranchise, Orvex::Content::ICollectibleViewModelCollection,
                        Orvex::Content::IUserCollectibleGetAllByTypeAction, Orvex::Content::IUserActiveCollectibleSetByIdAction>;
  UserLogoChangePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IUser> user,
                          std::shared_ptr<IFranchise> franchise,
                          std::shared_ptr<Orvex::Content::ICollectibleViewModelCollection> collectibleViewModelCollection,
                          std::shared_ptr<Orvex::Content::IUserCollectibleGetAllByTypeAction> userCollectibleGetAllAllAction,
                          std::shared_ptr<Orvex::Content::IUserActiveCollectibleSetByIdAction> activeCollectibleSetByIdAction)
      : Presenter(std::move(messageBus)),
        user(std::move(user)),
        franchise(std::move(franchise)),
        collectibleViewModelCollection(std::move(collectibleViewModelCollection)),
        userCollectibleGetAllAllAction(std::move(userCollectibleGetAllAllAction)),
        activeCollectibleSetByIdAction(std::move(activeCollectibleSetByIdAction)) {}

  void Bind(std::shared_ptr<IUserLogoChangeView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> ActivateConsumableAsync(std::int64_t styleId) override;

  // The owned logos of the content's type-4 logos, grouped by section (see LogoGroups).
  static LogoGroups GroupOwnedLogos(const std::vector<Orvex::Content::CollectibleViewModelPtr>& logos,
                                    const Orvex::Content::UserCollectibleList& owned);

 private:
  std::shared_ptr<IUser> user;
  std::shared_ptr<IFranchise> franchise;
  std::shared_ptr<Orvex::Content::ICollectibleViewModelCollection> collectibleViewModelCollection;
  std::shared_ptr<Orvex::Content::IUserCollectibleGetAllByTypeAction> userCollectibleGetAllAllAction;
  std::shared_ptr<Orvex::Content::IUserActiveCollectibleSetByIdAction> activeCollectibleSetByIdAction;
};

}  // namespace VNT::Profile
