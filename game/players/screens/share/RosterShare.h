#pragma once
// The roster share screen: the franchise's roster as one picture handed to the share sheet.
//
// RosterSharePresenter.LoadDataAsync(), not blocking the caller:
//   1. together: every owned player with its card, and the current franchise's line-up
//   2. `players`: the Roster players mapped against the whole collection by position, highest
//      primaryRating first, equal ratings by position display order; `roster`: the Roster players
//      mapped against the pairs in the server's order, by display order then depth index, grouped
//      by position; the first picture of each position is loaded and awaited; then DidLoadData
//   3. failure of the reads → DidFailToLoadData. Mended: a failure of the view's render or share
//      also ends in DidFailToLoadData, so the screen closes instead of staying open for ever.
//      Pictures that fail to load are logged and the share goes on: their cards keep their
//      placeholders, as a remote image view does (closing unshared lost the whole share)
// Close() routes the screen away (animated). The presenter follows no messages.
//
// RosterShareView.DidLoadData: binds the franchise and the user, configures the statistics with
// `players`, each position block with its `roster` entry (a position without Roster players is an
// empty block: cards hidden, rating 0), turns the picture canvas on, snapshots the captured
// rectangle, turns the canvas off again (also when taking the picture fails) and shares it as
// "{name}_Roster_{server seconds}". Share writes the picture as JPEG bytes (the engine's default
// quality) under "<temporary cache folder>/<file name>.png", replacing a file of that name, frees
// the texture, opens the share sheet (the localized text, the file, "Select App To Share With",
// "image/*") and raises OnDidPromptShare. The user's name in the file name keeps letters, digits,
// "-" and "_" only (every other byte becomes "_"), so the file stays in the cache folder.
// DidFailToLoadData raises OnFailedToPromptShare. The controller closes the screen on either.
// Main thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/content/Texture2D.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/services/memory/IRemoteTextureGetAction.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/players/screens/roster/RosterPresenters.h"
#include "game/ui/rating/RatingView.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Players {

class IRosterShareView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::shared_ptr<Account::FranchiseViewModel> franchiseViewModel,
                           std::shared_ptr<Account::UserViewModel> userViewModel, std::vector<UserPlayerViewModelPtr> players,
                           RosterByPosition roster) = 0;
};

class IRosterSharePresenter : public virtual Orvex::Presentation::IPresenter<IRosterShareView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual void Close() = 0;
};

class RosterSharePresenter final : public Orvex::Presentation::Presenter<IRosterShareView>, public IRosterSharePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPlayerGetAllWithContentAction, Playbook::ILineupGetAction,
                                         Orvex::Services::IRemoteTextureGetAllAction, IUserPlayerViewModelMapper, Account::IUser,
                                         Account::IFranchise, Orvex::Core::IMessageBus>;
  RosterSharePresenter(std::shared_ptr<IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
                       std::shared_ptr<Playbook::ILineupGetAction> lineupGetAction,
                       std::shared_ptr<Orvex::Services::IRemoteTextureGetAllAction> remoteTextureGetAllAction,
                       std::shared_ptr<IUserPlayerViewModelMapper> mapper, std::shared_ptr<Account::IUser> user,
                       std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::IMessageBus> messageBus);

  void Bind(std::shared_ptr<IRosterShareView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;
  void Close() override;

 private:
  Engine::Task<void> PresentAsync(UserPlayerWithContentList pairs, Playbook::LineupPtr lineup);
  void Fail();

  std::shared_ptr<IUserPlayerGetAllWithContentAction> _userPlayerGetAllWithContentAction;
  std::shared_ptr<Playbook::ILineupGetAction> _lineupGetAction;
  std::shared_ptr<Orvex::Services::IRemoteTextureGetAllAction> _remoteTextureGetAllAction;
  std::shared_ptr<IUserPlayerViewModelMapper> _mapper;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
};

// One position's block of the picture: title, average rating and the players in depth order.
class RosterSharePositionGroupView : public Orvex::UI::UIView {
 public:
  void Configure(const std::vector<UserPlayerViewModelPtr>& players) {
    SetPositionTitleAndValue(players);
    SetPositionPlayers(players);
  }
  void SetPositionTitleAndValue(const std::vector<UserPlayerViewModelPtr>& players);
  void SetPositionPlayers(const std::vector<UserPlayerViewModelPtr>& players);

  // ---- Editor data ----------------------------------------------------------------------------
  Player::Position position = Player::Position::Unknown;
  std::shared_ptr<PlayerLocalizedPositionCollection> _positionCollection;
  Engine::ComponentRef<Orvex::UI::UITextView> _positionTitleTextView;
  Engine::ComponentRef<UI::RatingView> _ratingView;
  std::vector<Engine::ComponentRef<UserPlayerBindableView>> _playerViews;
  std::vector<Engine::ComponentRef<Orvex::UI::UITextView>> _ordinalTextViews;
  Engine::LocalizedString _ordinalFormat;
};

namespace RosterShareFiles {
inline constexpr const char* kChooserTitle = "Select App To Share With";
inline constexpr const char* kMimeType = "image/*";
// "{name}_Roster_{timestamp}" with the name made safe for a file name.
std::string FileName(const std::string& userName, std::int64_t timestamp);
}  // namespace RosterShareFiles

class RosterShareView : public Orvex::Presentation::BaseViewControllerView,
                        public virtual IRosterShareView,
                        public Orvex::Core::IInjectable {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime);

  void DidLoadData(std::shared_ptr<Account::FranchiseViewModel> franchiseViewModel, std::shared_ptr<Account::UserViewModel> userViewModel,
                   std::vector<UserPlayerViewModelPtr> players, RosterByPosition roster) override;
  void DidFailToLoadData() override;
  // Writes, frees and shares the picture; the written file's path.
  std::filesystem::path Share(const std::shared_ptr<Engine::Texture2D>& texture, const std::string& fileName);

  Engine::Event<> OnDidPromptShare;
  Engine::Event<> OnFailedToPromptShare;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::Canvas> _canvas;
  Engine::ComponentRef<Engine::RectTransform> _captureRect;
  Engine::ComponentRef<UI::PlayerStatsGroupView> _playerStatsGroupView;
  std::vector<Engine::ComponentRef<RosterSharePositionGroupView>> _positionGroupViews;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::LocalizedString _shareText;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&RosterShareView::Constructor);
  }

 private:
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class RosterShareViewController
    : public Orvex::Presentation::ViewController<RosterShareView, IRosterShareView, IRosterSharePresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  Engine::Event<>::Token _didPromptToken = 0;
  Engine::Event<>::Token _failedToken = 0;
};

// Declares the share screen's view type for routing. Idempotent.
void RegisterRosterShareViewTypes();

}  // namespace VNT::Players
