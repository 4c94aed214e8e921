#pragma once
// The base of reward list cells: on top of the styled cell it writes a reward's amount into
// `_valueTextView`, by the entity type of the reward's first entity reference (sums run over all of
// the reward's references):
//
//   Pack 1             the first entity's amount in plain digits          "3"
//   TierPointStack 5   the sum in the format of `_currencyIdentifier`'s   "<color=white>1,200 TP</color>"
//                      currency, red when the sum is negative             "<color=red>-40 TP</color>"
//   Item 7             the first entity's amount and "x"                  "2x"
//   Currency 8         "+" and the sum                                    "+150"
//   any other type, no reference, no reward: empty text
//
// A currency that is not there (or has no definition) writes the sum in plain digits. The text
// itself is one non-template function; the typed cells only pick the reward out of their model.
// Main thread.
#include <memory>
#include <string>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::CollectionView {
extern template class UICollectionViewCell<Orvex::Content::RewardViewModelPtr>;
extern template class UICollectionViewCell<Orvex::Content::UserRewardViewModelPtr>;
extern template class BaseCollectionViewCell<Orvex::Content::RewardViewModelPtr>;
extern template class BaseCollectionViewCell<Orvex::Content::UserRewardViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Progression {

// The amount text of a reward; `tierPointFormat` is the currency format of tier points (argument 0:
// the 64-bit sum), none for plain digits.
std::string RewardValueText(const Orvex::Content::RewardViewModel* reward, const std::string* tierPointFormat);

namespace internal {
void WriteRewardValueText(Orvex::UI::UITextView* text, const Orvex::Content::RewardViewModel* reward,
                          const Orvex::Economy::CurrencyIdentifier& currency);
}  // namespace internal

template <class TModel>
class BaseRewardCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<TModel> {
 public:
  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _valueTextView;
  // The currency whose number format tier points are written in.
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;

 protected:
  void SetReward(const Orvex::Content::RewardViewModel* reward) {
    internal::WriteRewardValueText(_valueTextView.get(), reward, _currencyIdentifier);
  }
  // The user reward's content, otherwise the same.
  void SetReward(const Orvex::Content::UserRewardViewModel* reward) {
    SetReward(reward ? reward->content.get() : nullptr);
  }
};

extern template class BaseRewardCollectionViewCell<Orvex::Content::RewardViewModelPtr>;
extern template class BaseRewardCollectionViewCell<Orvex::Content::UserRewardViewModelPtr>;

}  // namespace VNT::Progression
