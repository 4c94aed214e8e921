#pragma once
// The inbox screen's presenter: loads the marketing messages, marks them read as they are opened,
// follows a message's call-to-action and claims the product a message grants.
//
//   LoadDataAsync()            get-all; empty or absent → DidLoadNoData, else the mapped list →
//                              DidLoadData; a failure → DidLoadNoData
//   DidTapOpenAsync(m)         a message with a product, or one already read, → DidOpen at once;
//                              otherwise mark-as-read {id}: its answer becomes `isRead`, DidOpen (a
//                              failure → DidFailToLoadData)
//   DidTapDeepLinkAsync(m)     DidTapLinkAsync(m, 0), then a routing request that removes the inbox
//                              (animated) and, once removed, runs the open action with the id and
//                              sets `isRead` (this step outside the task policy)
//   DidTapLinkAsync(m, i)      routes link i of the message's first content item through
//                              IRouter::Route, which opens only https links (system browser) and
//                              the app's own links; a message without that link fails the task
//                              before anything is routed
//   BuyProductVirtualAsync     read → ShowClaimedToast; no product, no price or no current
//                              franchise → DidFailToBuyProduct; else the virtual purchase (franchise
//                              id, product id, first price id): failure → DidFailToBuyProduct,
//                              grants → HandleReceivedEntities; a further tap while that message's
//                              claim runs does nothing (mended: a quick second tap bought twice)
//   HandleReceivedEntities     mark-as-read {id}; no grants → DidFailToBuyProduct (the message is
//                              read at the service all the same); grants → RoutingRewardRequestMessage,
//                              `isRead` = the answer, DidOpen, DidBuyProduct; a failed mark →
//                              DidFailToLoadData
//   ShowClaimedToast()         toast "AnnouncementViewModel.Claimed" (High): "Claimed_Toast" of "Generic"
//   DidTapDiscord/Instagram/Reddit   the settings asset's address in the system browser
//
// Actions run through the presenter's task policy. The presenter changes the view models in place.
// Registered per resolve: every screen gets its own. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "shell/liveops/inbox/IAnnouncementPresenter.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/liveops/logic/AnnouncementActions.h"
#include "startup/liveops/logic/AnnouncementMessages.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/presentation/presenters/Presenter.h"

namespace VNT::LiveOps {

class AnnouncementPresenter : public Orvex::Presentation::Presenter<IAnnouncementView>, public IAnnouncementPresenter {
 public:
  static constexpr const char* kClaimedToastId = "AnnouncementViewModel.Claimed";
  static constexpr const char* kStringTable = "Generic";
  static constexpr const char* kClaimedToastKey = "Claimed_Toast";

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, Orvex::Economy::IProductVirtualPurchaseAction,
                        IAnnouncementGetAllAction, IAnnouncementMarkAsReadAction, IAnnouncementOpenAction,
                        IAnnouncementViewModelMapper>;
  AnnouncementPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                        std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> productVirtualPurchaseAction,
                        std::shared_ptr<IAnnouncementGetAllAction> announcementGetAllAction,
                        std::shared_ptr<IAnnouncementMarkAsReadAction> announcementMarkAsReadAction,
                        std::shared_ptr<IAnnouncementOpenAction> announcementOpenAction,
                        std::shared_ptr<IAnnouncementViewModelMapper> mapper);

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> BuyProductVirtualAsync(AnnouncementViewModelPtr announcement,
                                            std::shared_ptr<Orvex::Core::Dictionary> context) override;
  Engine::Task<void> DidTapDeepLinkAsync(AnnouncementViewModelPtr announcement) override;
  Engine::Task<void> DidTapOpenAsync(AnnouncementViewModelPtr announcement) override;
  void DidTapInstagram() override;
  void DidTapReddit() override;
  void DidTapDiscord() override;

  Engine::Task<void> DidTapLinkAsync(AnnouncementViewModelPtr announcement, std::int32_t eventDataIndex);
  // The Android address of link `index` of the message's first content item, as the service sent
  // it; none when the message, its first item, its action or that link (or its text) is missing.
  static std::optional<std::string> GetActionLink(const AnnouncementViewModel& announcement, std::int32_t index);
  Engine::Task<void> HandleReceivedEntities(AnnouncementViewModelPtr announcement,
                                            Orvex::Content::UserEntityReferenceList entityReferences);
  void ShowClaimedToast();

 private:
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Economy::IProductVirtualPurchaseAction> _productVirtualPurchaseAction;
  std::shared_ptr<IAnnouncementGetAllAction> _announcementGetAllAction;
  std::shared_ptr<IAnnouncementMarkAsReadAction> _announcementMarkAsReadAction;
  std::shared_ptr<IAnnouncementOpenAction> _announcementOpenAction;
  std::shared_ptr<IAnnouncementViewModelMapper> _mapper;
  // The ids of the messages whose claim runs, from the purchase to its mark-as-read settling.
  std::set<std::string> _claiming;
};

}  // namespace VNT::LiveOps
