#pragma once
// PromotionTilePresenter: the main menu's promotion tile, a paged strip of banners that live
// operations configure in the remote dictionary variable "Promotions". A new one for every tile;
// it keeps no state, so every LoadData reads the variable afresh.
//
//   LoadData          each entry of "Promotions", in the dictionary's order, read as a promotion
//                     (ReadPromotions), mapped with IPromotionViewModelMapper, ordered by priority
//                     (smallest first, equal ones in the dictionary's order) and handed to the
//                     view. The view itself keeps the banners visible now.
//   DidTapPromotion   a message id that reads as a 32-bit integer of at most 49 (negatives too)
//                     records the marketing event "tile_<messageId>_trigger" and nothing else;
//                     otherwise a deep link beginning "vnt://" is routed in the game through a
//                     RoutingRequestMessage and any other one goes to the external browser, which
//                     opens https addresses only and logs and drops the rest; otherwise nothing.
//
// Failures: an entry that is no dictionary (InvalidCastException), a "priority", "startTimestamp"
// or "endTimestamp" whose text is no 64-bit integer (FormatException, OverflowException), and no
// "Promotions" dictionary at all (InvalidOperationException) pass out of LoadData, and the view
// receives nothing. The view is called only while bound. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "startup/liveops/presentation/IPromotionTilePresenter.h"
#include "startup/liveops/presentation/PromotionViewModel.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/presenters/Presenter.h"

namespace VNT::LiveOps {

class PromotionTilePresenter final : public Orvex::Presentation::Presenter<IPromotionTileView>,
                                     public IPromotionTilePresenter {
 public:
  static constexpr const char* kVariableName = "Promotions";
  // Message ids up to this one are marketing-service campaigns; higher ones are ordinary banners.
  static constexpr std::int32_t kHighestMarketingMessageId = 49;

  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IPromotionViewModelMapper, Orvex::Core::IRemoteConfigCollection>;
  PromotionTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                         std::shared_ptr<IPromotionViewModelMapper> promotionViewModelMapper,
                         std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection)
      : Presenter(std::move(messageBus)),
        promotionViewModelMapper(std::move(promotionViewModelMapper)),
        remoteConfigCollection(std::move(remoteConfigCollection)) {}

  void Bind(std::shared_ptr<IPromotionTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  void LoadData() override;
  void DidTapPromotion(PromotionViewModelPtr promotion) override;

  // The entries of a "Promotions" dictionary, in its order, each read by exact key: "tag", "url",
  // "deeplink" and "messageId" as the value's text form ("" when absent); "priority",
  // "startTimestamp" and "endTimestamp" as the 64-bit integer their text form spells (the largest
  // 64-bit value when absent or ""); "isEnabled" true when its text form, lower-cased, is "true".
  static std::vector<PromotionTuple> ReadPromotions(const Orvex::Core::Dictionary& promotions);
  // Whether a tap on a banner with this message id records a marketing event.
  static bool IsMarketingMessageId(std::string_view messageId);

 private:
  std::shared_ptr<IPromotionViewModelMapper> promotionViewModelMapper;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection;
};

}  // namespace VNT::LiveOps
