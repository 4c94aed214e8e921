#pragma once
// The player status dialog: one owned player's card with everything that can be done with it (into
// the roster in place of its substitute, swap, list on or withdraw from the market, quick sell, open
// its information screen). Opened with {"player": owned player}.
//
// Which action is offered, enabled or disabled with which reason is decided here, by the four
// action views' Configure (first rule that applies). What each action does on the server is the
// presenter's (IPlayerStatusDialogPresenter, implemented by the transfer market): it calls the
// loading operations in the order SetPlayer, roster, substitute, quick sell, min/max and market
// data last, so the actions fade in only once all four are configured. Every action shows all busy
// indicators until the presenter answers DidChangePlayerStatus or DidFailToChangePlayerStatus.
//
// A price text that does not read as a whole number (letters, a fraction, beyond 64 bits) goes to
// the presenter as 0, as the empty text does: the presenter refuses prices below 1 with its toast.
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/core/foundation/Value.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/tiles/TileUnavailableOverlayView.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/input/BaseInputView.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/newplayers/NewPlayerTracking.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Players {

// One of the franchise's listings or finished listings, as the market's status mapper makes it
// (game/market). Plain: no equality of its own, not changed after mapping.
struct MarketStatusViewModel : Orvex::Presentation::IBindable {
  enum class State : std::int32_t { Active = 0, Expired = 1, Sold = 2 };
  UserPlayerViewModelPtr userPlayer{};
  std::int64_t marketPlayerId = 0;
  State state = State::Active;
  std::int32_t price = 0;
  std::int64_t acquiredPrice = 0;
  std::int64_t netPrice = 0;
  std::int64_t expirationTimestamp = 0;

  // Seconds until the expiry on the device clock, in 32-bit arithmetic; negative once expired.
  std::int32_t GetTimeRemaining() const;
};
using MarketStatusViewModelPtr = std::shared_ptr<MarketStatusViewModel>;

class IPlayerStatusDialogView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SetPlayer(UserPlayerViewModelPtr userPlayer) = 0;
  virtual void DidLoadRosterData(UserPlayerViewModelPtr userPlayer) = 0;
  virtual void DidLoadSubstituteData(UserPlayerViewModelPtr userPlayer) = 0;
  virtual void DidLoadMarketData(UserPlayerViewModelPtr userPlayer, MarketStatusViewModelPtr marketStatus, std::int32_t price,
                                 std::int32_t playersOnMarketCount) = 0;
  virtual void DidLoadQuickSellData(UserPlayerViewModelPtr userPlayer, std::int64_t quickSellValue) = 0;
  virtual void DidLoadMinMaxValue(std::int32_t minValue, std::int32_t maxValue) = 0;
  virtual void DidChangePlayerStatus() = 0;
  virtual void DidFailToChangePlayerStatus() = 0;
};

class IPlayerStatusDialogPresenter : public virtual Orvex::Presentation::IPresenter<IPlayerStatusDialogView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(UserPlayerViewModelPtr userPlayer) = 0;
  // Withdraws the player's listing with the collection toast; no control of the dialog calls it.
  virtual Engine::Task<void> MoveToCollectionAsync(UserPlayerViewModelPtr userPlayer) = 0;
  virtual Engine::Task<void> SubstituteAsync(UserPlayerViewModelPtr userPlayer) = 0;
  virtual Engine::Task<void> SubstitutePlayerAsync(UserPlayerViewModelPtr userPlayer) = 0;
  virtual Engine::Task<void> ReListOnTransferMarketAsync(UserPlayerViewModelPtr userPlayer, std::int64_t price,
                                                         std::int64_t currencyId) = 0;
  virtual Engine::Task<void> RemoveFromTransferMarketAsync(UserPlayerViewModelPtr userPlayer) = 0;
  virtual Engine::Task<void> QuickSellPlayerAsync(UserPlayerViewModelPtr userPlayer, std::shared_ptr<Orvex::Core::Dictionary> context) = 0;
};

// Whether the player's behaviour forbids selling it.
bool IsUnsellable(const UserPlayerViewModel& userPlayer);
// The player and its substitute are editions of one person.
bool IsDuplicateOfSubstitute(const UserPlayerViewModel& userPlayer);

// The rating gain or loss of a drawn player against the owned substitute it would replace: "+{0}"
// (neutral colour when equal, else the upgrade colour; the owned card's frame at `_downgradeScale`)
// when the ratings are equal or the player is an upgrade, otherwise "-{0}" with the absolute
// difference in the downgrade colour (the drawn card's frame scaled down). The direction indicator
// takes the text's colour. Mended: without a substitute there is nothing to compare, so the drawn
// card shows alone (full size), the owned card's frame is hidden and there is no difference text.
class PlayerMainStatDifferenceIndicator : public Orvex::UI::UIComponent {
 public:
  void Bind(UserPlayerViewModelPtr userPlayer);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _substituteDifferenceValueTextView;
  Engine::ComponentRef<Orvex::UI::UIImageView> _substituteDirectionIndicator;
  Engine::ComponentRef<Engine::RectTransform> _fromSubstitutePlayerRectTransform;  // the owned card's frame
  Engine::ComponentRef<Engine::RectTransform> _toSubstitutePlayerRectTransform;    // the drawn card's frame
  Engine::ComponentRef<UserPlayerBindableView> toSubstituteUserPlayerBindableView;    // the drawn player
  Engine::ComponentRef<UserPlayerBindableView> fromSubstituteUserPlayerBindableView;  // the owned player it would replace
  Engine::Vector3 _downgradeScale{0.8f, 0.8f, 0.8f};
  Engine::Color _upgradeColor{0, 1, 0, 1};
  Engine::Color _downgradeColor{1, 0, 0, 1};
  Engine::Color _neutralColor{1, 1, 1, 1};
};

class PlayerStatusBaseView : public Orvex::UI::UIComponent {
 public:
  UI::BaseButton* button() const { return _button.get(); }
  // Shows the disabled overlay at once with the reason.
  virtual void SetDisabled(const Engine::LocalizedString& reason);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::Presentation::TileUnavailableOverlayView> _disabledOverlayView;
  Engine::ComponentRef<Orvex::UI::UITextView> _titleTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _descriptionTextView;
  Engine::ComponentRef<UI::BaseButton> _button;

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void HandleOnButtonClicked() {}
  // The button not interactive, then the overlay with the reason.
  void DisableWith(const Engine::LocalizedString& reason);
  UserPlayerViewModelPtr _userPlayer;

 private:
  Engine::Event<>::Token _clickToken = 0;
};

class PlayerStatusToRosterView : public PlayerStatusBaseView {
 public:
  void Configure(UserPlayerViewModelPtr userPlayer);
  void SetDisabled(const Engine::LocalizedString& reason) override;

  Engine::Event<UserPlayerViewModelPtr> onPlayerAddedToRoster;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerMainStatDifferenceIndicator> _mainStatDifferenceIndicator;
  Engine::ComponentRef<Engine::CanvasGroup> _mainStatDifferenceIndicatorCanvasGroup;
  Engine::LocalizedString _noSubstitutesLocalizedString;
  Engine::LocalizedString _inRosterLocalizedString;
  Engine::LocalizedString _duplciateReplaceTextTitle;
  Engine::LocalizedString _duplciateReplaceTextSubTitle;

 protected:
  void HandleOnButtonClicked() override;
};

class PlayerStatusSubstituteView : public PlayerStatusBaseView {
 public:
  void Configure(UserPlayerViewModelPtr userPlayer);

  Engine::Event<UserPlayerViewModelPtr> onPlayerSubstituted;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::LocalizedString _rosterDescriptionLocalizedString;
  Engine::LocalizedString _collectionDescriptionLocalizedString;
  Engine::LocalizedString _inMarketLocalizedString;
  Engine::LocalizedString _duplicateLocalizedString;

 protected:
  void HandleOnButtonClicked() override;
};

class PlayerStatusQuickSellView : public PlayerStatusBaseView {
 public:
  void Configure(UserPlayerViewModelPtr userPlayer, std::int64_t quickSellValue);

  Engine::Event<UserPlayerViewModelPtr> onPlayerQuickSold;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::LocalizedString _descriptionLocalizedString;
  Engine::LocalizedString _cantQuickSellLocalizedString;
  Engine::LocalizedString _nonSellableLocalizedString;
  Engine::LocalizedString _inRosterLocalizedString;

 protected:
  void HandleOnButtonClicked() override;
};

class PlayerStatusToMarketView : public PlayerStatusBaseView {
 public:
  void Configure(UserPlayerViewModelPtr userPlayer, MarketStatusViewModelPtr marketStatus, std::int32_t price,
                 std::int32_t playersOnMarketCount);
  void SetMinSellPrice(std::int32_t minPrice);
  void SetMaxSellPrice(std::int32_t maxPrice);
  void ShowIndicator();
  void HideIndicator();
  void HandleValueChanged(const std::string& text);
  void HandleOnListButtonPressed();
  void HandleDeListButtonPressed();
  // The price typed: 0 for an empty text and for one that does not read as a whole number.
  std::int64_t EnteredPrice() const;

  Engine::Event<UserPlayerViewModelPtr, std::int64_t> onPlayerAddedToMarket;
  Engine::Event<UserPlayerViewModelPtr> onPlayerRemovedFromMarket;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::BaseInputView> priceInputView;
  Engine::ComponentRef<UI::BaseButton> _listButton;
  Engine::ComponentRef<UI::BaseButton> _relistButton;
  Engine::ComponentRef<UI::BaseButton> _delistButton;
  Engine::ComponentRef<UI::BaseButton> _compareButton;
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> _compareDeeplinkButton;
  Engine::LocalizedString _descriptionLocalizedString;
  Engine::LocalizedString _minimumPriceLocalizedString;
  Engine::LocalizedString _nonSellableLocalizedString;
  Engine::LocalizedString _inRosterLocalizedString;
  Engine::LocalizedString _maxOnTransferListLocalizedString;
  Orvex::Content::SettingIdentifier _transferFee;
  Orvex::Content::SettingIdentifier _maxPlayersOnMarket;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Event<const std::string&>::Token _valueChangedToken = 0;
  Engine::Event<>::Token _listToken = 0, _relistToken = 0, _delistToken = 0;
};

class PlayerStatusDialogView : public Orvex::Presentation::BaseViewControllerView, public virtual IPlayerStatusDialogView {
 public:
  void SetPlayer(UserPlayerViewModelPtr userPlayer) override;
  void DidLoadRosterData(UserPlayerViewModelPtr userPlayer) override;
  void DidLoadSubstituteData(UserPlayerViewModelPtr userPlayer) override;
  void DidLoadMarketData(UserPlayerViewModelPtr userPlayer, MarketStatusViewModelPtr marketStatus, std::int32_t price,
                         std::int32_t playersOnMarketCount) override;
  void DidLoadQuickSellData(UserPlayerViewModelPtr userPlayer, std::int64_t quickSellValue) override;
  void DidLoadMinMaxValue(std::int32_t minValue, std::int32_t maxValue) override;
  void DidChangePlayerStatus() override { HideIndicators(); }
  void DidFailToChangePlayerStatus() override { HideIndicators(); }

  void ShowIndicators();
  void HideIndicators();
  void DidOpenPlayerDetails();
  Engine::Sequence GenerateHighlightPlayerSequence();

  Engine::Event<UserPlayerViewModelPtr> onOpenPlayerDetails;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> actionCanvasGroup;
  Engine::ComponentRef<PlayerStatusToRosterView> toRosterView;
  Engine::ComponentRef<PlayerStatusSubstituteView> substituteView;
  Engine::ComponentRef<PlayerStatusQuickSellView> quickSellView;
  Engine::ComponentRef<PlayerStatusToMarketView> toMarketView;
  Engine::ComponentRef<UI::BaseButton> openPlayerButton;
  Engine::ComponentRef<UI::BaseButton> cancelButton;
  Engine::ComponentRef<UI::BaseButton> sendToCollectionButton;
  Engine::ComponentRef<NewPlayerIndicatorView> newIndicatorView;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  std::shared_ptr<Engine::IAnimationSequenceController> _highlightAnimation;
  Engine::ComponentRef<UserPlayerBindableView> userPlayerBinding;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Event<>::Token _openToken = 0;
};

class PlayerStatusDialogViewController
    : public PlayerModalViewController<PlayerStatusDialogView, IPlayerStatusDialogView, IPlayerStatusDialogPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void SetFromLocation(UserPlayer::Location value) { _fromMarket = value; }

  void HandleOnPlayerAddedToRoster(UserPlayerViewModelPtr player);
  void HandleOnPlayerSubstituted(UserPlayerViewModelPtr player);
  void HandleOnPlayerAddedToMarket(UserPlayerViewModelPtr player, std::int64_t price);
  void HandleOnPlayerRemovedToMarket(UserPlayerViewModelPtr player);
  void HandleOnPlayerQuickSold(UserPlayerViewModelPtr player);
  void HandleOnOpenPlayerDetails(UserPlayerViewModelPtr player);

  // The information screen's link when the dialog's own is unset: that screen's module sits above
  // the modules that make the dialog, and sets it from its module entry.
  static std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>& DefaultPlayerInformationDeeplink();

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _playerInformationDeeplink;
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;
  UserPlayer::Location _fromMarket = UserPlayer::Location::Collection;

 private:
  void Close();

  std::shared_ptr<PlayerStatusDialogView> _bound;
  std::shared_ptr<PlayerStatusToRosterView> _toRoster;
  std::shared_ptr<PlayerStatusSubstituteView> _substitute;
  std::shared_ptr<PlayerStatusQuickSellView> _quickSell;
  std::shared_ptr<PlayerStatusToMarketView> _toMarket;
  std::shared_ptr<UI::BaseButton> _cancel, _sendToCollection;
  Engine::Event<UserPlayerViewModelPtr>::Token _detailsToken = 0, _quickSoldToken = 0, _substitutedToken = 0, _rosterToken = 0,
                                               _removedToken = 0;
  Engine::Event<UserPlayerViewModelPtr, std::int64_t>::Token _addedToken = 0;
  Engine::Event<>::Token _cancelToken = 0, _sendToCollectionToken = 0;
};

}  // namespace VNT::Players
