#pragma once
// The odds panel of a pack: rating lines (the chance of a player of at least a band's rating) and
// rarity lines. It fills itself whenever any information button asks for a pack's odds tooltip
// (RequestProbabilityToolTipMessage), wherever the panel sits.
//
//   rating lines   one per band of ComputeRatingBands over the property-4 odds, the rest hidden;
//                  the title is `_ratingLocalizedString` with the band's text ("68", "69-74")
//   rarity lines   all hidden, then one per property-3 entry in key order, skipping rarity 1, a
//                  chance of exactly 0 and rarities without a definition, until the lines run out
//
// A pack or odds that are none change nothing. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "engine/text/LocalizedString.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"

namespace VNT::Shop {

// One line of the panel: a title and a percentage ("< 1%" below 1, else the nearest whole "{0}%").
class ShopProbabilityPercentageView : public Orvex::UI::UIView {
 public:
  void Configure(const std::string& title, double percentage);

  // ---- Editor data ----
  Engine::ComponentRef<Orvex::UI::UITextView> _titleTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _percentageTextView;
};

class ShopProbabilityView : public Orvex::UI::UIView,
                            public Orvex::Core::IInjectable,
                            public Orvex::Core::ISubscriber<Orvex::Content::RequestProbabilityToolTipMessage> {
 public:
  void Constructor(std::shared_ptr<VNT::UI::IPlayerRarityDefinitionCollection> playerRarityDefinitionCollection,
                   std::shared_ptr<Orvex::Core::IMessageBus> messageBus);
  void OnMessage(const Orvex::Content::RequestProbabilityToolTipMessage& message) override;
  void Configure(const Orvex::Content::PackViewModelPtr& pack);

  // ---- Editor data ----
  std::vector<Engine::ComponentRef<ShopProbabilityPercentageView>> _probabilityViews;
  std::vector<Engine::ComponentRef<ShopProbabilityPercentageView>> _rarityProbabilityViews;
  Engine::ComponentRef<Orvex::UI::UITextView> _titleTextView;
  Engine::LocalizedString _ratingLocalizedString;  // {0}: the band's rating text

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&ShopProbabilityView::Constructor);
  }

 private:
  void ConfigureRatings(const Orvex::Content::PackViewModel& pack);
  void ConfigureRarities(const Orvex::Content::PackViewModel& pack);

  std::shared_ptr<VNT::UI::IPlayerRarityDefinitionCollection> _playerRarityDefinitionCollection;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

}  // namespace VNT::Shop
