#pragma once
// The list of a reward's contents on reward screens. Least form: it keeps the rewards it was
// given, in order; the cells by entity type come with the reward screens that lay them out.
#include <memory>
#include <utility>
#include <vector>

#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/ui/components/UIComponent.h"

namespace VNT::Progression {

class RewardCollectionView : public Orvex::UI::UIComponent {
 public:
  void SetRewards(std::vector<Orvex::Content::RewardViewModelPtr> rewards) { _rewards = std::move(rewards); }
  const std::vector<Orvex::Content::RewardViewModelPtr>& rewards() const noexcept { return _rewards; }

 private:
  std::vector<Orvex::Content::RewardViewModelPtr> _rewards;
};

}  // namespace VNT::Progression
