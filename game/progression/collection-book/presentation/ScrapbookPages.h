#pragma once
// The collection book's page views and their cells. The book engine configures both pages of a
// spread view with the same spread model; a left page starts at entry 0, a right page at the spread
// view's left range.
//
// ScrapbookCollectionPoolAblePageView: one group's cards. Configure sets the page number, then (for
// a spread with a group) the group's reward, its bindings, the footer (the first card's styling
// when its rarity is special, else the default page-number colour), the claim button (shown and
// usable only with a granted user reward) and the cells: cell k shows card startIndex + the
// page's start + k as "#" collection number, or is emptied past the group's end. A spread without a
// group leaves the cells as they were.
//
// ScrapbookRewardPoolAblePageView: the points track; cell k gets reward start + k of the spread, or
// none past its end.
//
// Claim buttons become inert when tapped and stay so until the next configuration (the book is
// configured again when the data reloads after a claim). Taps raise the page's events, which the
// book forwards. Pooled: every configuration sets all that a view shows. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/progression/collection-book/presentation/ScrapbookPoolAbleView.h"

namespace VNT::Progression {

using PlayerFilterAction = std::function<void(Players::PlayerFilterViewModelPtr)>;
using ClaimAction = std::function<void(std::int64_t, ClaimContext)>;

// The {"origin": the object's rect transform} context of a claim.
ClaimContext MakeOriginContext(const Engine::Component& origin);

class ScrapbookCollectionCell : public Orvex::UI::UIView {
 public:
  // Without a player: both cards hidden. With one: the placeholder when not collected, the card
  // when collected; "#{0}" with collectionIndex and "<sprite name=CP> {0}" with the points.
  void Configure(Players::UserPlayerViewModelPtr player, bool collected, std::int64_t collectiblePoints,
                 std::int32_t collectionIndex);
  // Either card's tap: a filter for the shown player with its price available.
  void OnCardPressed();

  // ---- Editor data and state (declaration order) ----------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> _placeholderCardButton;
  Engine::ComponentRef<Orvex::UI::UIButton> _playerCardButton;
  Engine::ComponentRef<Engine::CanvasGroup> _placeholderCardCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _collectionIndexTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _collectiblePointsValueTextView;
  Engine::ComponentRef<Engine::CanvasGroup> _playerCardCanvasGroup;
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<Players::UserPlayerBindableView> placeholderUserPlayerBindableView;
  Players::UserPlayerViewModelPtr _userPlayer;
  PlayerFilterAction onSelectUncollected;

 protected:
  void Awake() override;
};

class ScrapbookCollectionPoolAblePageView : public BaseScrapbookPoolAblePageView {
 public:
  void Configure(const PagePtr& page, std::int32_t startIndex, const JumpAction& onClick) override;
  void OnClaimButtonPressed();

  // ---- Editor data and state (declaration order) ----------------------------------------------
  std::vector<std::shared_ptr<ScrapbookCollectionCell>> _scrapbookCollectionCells;
  Engine::ComponentRef<Orvex::Content::UserRewardBindableView> _userRewardBindableView;
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _rewardBindableView;
  Engine::ComponentRef<ScrapbookBindableView> _scrapbookBindableView;
  Engine::ComponentRef<Orvex::UI::UIButton> _claimRewardButton;
  Engine::ComponentRef<Players::UserPlayerBindableView> footerUserPlayerBindableView;
  Engine::Color _pageNumberDefaultColor = Engine::Color(1, 1, 1, 1);
  ScrapbookViewModelPtr _scrapbookViewModel;

 private:
  Engine::Event<>::Token _claimToken = 0;
  bool _claimAttached = false;
};

class ScrapbookRewardCellView : public Orvex::UI::UIView {
 public:
  // Without a reward both bindings get none; otherwise style and claim button follow the reward:
  // no user reward and claimable Inactive, a user reward and claimable Highlighted (the only
  // usable state), else Default.
  void Configure(ScrapbookRewardViewModelPtr reward, ClaimAction onClaim);
  void OnClaimButtonPressed();

  // ---- Editor data and state (declaration order) ----------------------------------------------
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _rewardBindableView;
  Engine::ComponentRef<ScrapbookRewardBindableView> _scrapbookRewardBindableView;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;
  Engine::ComponentRef<Orvex::UI::UIButton> _claimButton;
  ScrapbookRewardViewModelPtr _scrapbookRewardViewModel;
  ClaimAction _onClaimAction;

 protected:
  void Awake() override;
};

class ScrapbookRewardPoolAblePageView : public BaseScrapbookPoolAblePageView {
 public:
  void Configure(const PagePtr& page, std::int32_t startIndex, const JumpAction& onClick) override;

  std::vector<std::shared_ptr<ScrapbookRewardCellView>> _scrapbookRewardCellViews;
};

}  // namespace VNT::Progression
