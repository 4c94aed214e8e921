#pragma once
// Draft picks: one round per pending draft pack, one option picked per round, the picks then handed
// to the plain assign step.
//
// DraftPresenter
//   LoadDataAsync(packs, onComplete)   the owned players with their cards (policy): `_allPlayers` by
//       position; the roster pairs by the position's sort key, then overall rating descending, mapped
//       against themselves and grouped by position → DidLoadRoster (failure: DidFailToLoadData).
//       Then, either way, round 1.
//   a round   opens the pending pack (IUserPackOpenAction; a Pick pack assigns nothing) with all
//       content cards, together under the policy; the options mapped → DidLoadRound(index, number
//       of packs, models). Mended: a round that fails (the open, or an option no card has) leaves
//       DidFailToLoadData, then removes the draft (animated) and runs the opener's "onComplete", so
//       the opener does not wait for ever; packs not yet opened stay owned.
//   DraftPlayerAsync(optionId)   the pick action for the current pack; DidDraftPick, or
//       DidFailToDraftPick.
//   NextRoundAsync()   the next round, or after the last the three reads together and a route to
//       IPackAssignView {"entities": the picks in order, "onComplete": remove IDraftView (animated),
//       then the opener's}. Mended: when the reads fail the draft is removed and the opener's
//       "onComplete" still runs.
// DraftPickOptionViewModelMapper: the first content card of each option's entity id (none: an
//   InvalidOperationException); a player option as a fresh unowned card (behaviour the option's own,
//   0 without) mapped against the owned players; other options carry no player.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/GameContentActions.h"
#include "game/packs/DraftPickOptionPickAction.h"
#include "game/players/data/PlayerCollection.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Packs {

// One option of a draft round: the option reference's id, and the player it offers (none when the
// option is not a player).
struct DraftPickOptionViewModel {
  std::int64_t optionId = 0;
  Players::UserPlayerViewModelPtr userPlayer;
};
using DraftPickOptionViewModelPtr = std::shared_ptr<DraftPickOptionViewModel>;
using DraftPickOptionViewModelList = std::vector<DraftPickOptionViewModelPtr>;

// An option as the module stores it; equal (and hashed) by id.
struct DraftPickOption {
  std::int64_t id = 0;
  std::int64_t itemId = 0;
  Orvex::Content::VNTEntityType entityType = Orvex::Content::VNTEntityType::Unknown;
  std::int64_t entityId = 0;
  bool operator==(const DraftPickOption& other) const { return id == other.id; }
};

using DraftRoster = Players::PositionDictionary<Players::UserPlayerViewModelPtr>;

// The draft screen (route context {"UserPackViewModel", "onComplete"}).
class IDraftView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadRound(std::int32_t currentRound, std::int32_t totalRounds, DraftPickOptionViewModelList models) = 0;
  virtual void DidLoadRoster(DraftRoster roster) = 0;
  virtual void DidDraftPick() = 0;
  virtual void DidFailToDraftPick() = 0;
};

class IDraftPickOptionViewModelMapper {
 public:
  virtual ~IDraftPickOptionViewModelMapper() = default;
  virtual DraftPickOptionViewModelPtr MapSingle(const Orvex::Content::UserEntityReferencePtr& model, const Players::PlayerPtr& player,
                                                const Players::UserPlayersByPosition& allPlayers) = 0;
  virtual DraftPickOptionViewModelList MapMany(const std::vector<Orvex::Content::UserEntityReferencePtr>& models,
                                               const Players::PlayerList& players, const Players::UserPlayersByPosition& allPlayers) = 0;
};

class DraftPickOptionViewModelMapper final : public IDraftPickOptionViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Players::IUserPlayerViewModelMapper>;
  explicit DraftPickOptionViewModelMapper(std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper)
      : _userPlayerViewModelMapper(std::move(userPlayerViewModelMapper)) {}

  DraftPickOptionViewModelPtr MapSingle(const Orvex::Content::UserEntityReferencePtr& model, const Players::PlayerPtr& player,
                                        const Players::UserPlayersByPosition& allPlayers) override;
  DraftPickOptionViewModelList MapMany(const std::vector<Orvex::Content::UserEntityReferencePtr>& models, const Players::PlayerList& players,
                                       const Players::UserPlayersByPosition& allPlayers) override;

 private:
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
};

class IDraftPresenter : public virtual Orvex::Presentation::IPresenter<IDraftView> {
 public:
  using Completion = std::shared_ptr<std::function<void()>>;
  virtual Engine::Task<void> LoadDataAsync(std::vector<Orvex::Content::UserPackViewModelPtr> packViewModels, Completion onComplete) = 0;
  virtual Engine::Task<void> DraftPlayerAsync(std::int64_t optionId) = 0;
  virtual Engine::Task<void> NextRoundAsync() = 0;
};

class DraftPresenter final : public Orvex::Presentation::Presenter<IDraftView>, public IDraftPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Content::IUserPackOpenAction, IDraftPickOptionPickAction, Orvex::Core::IMessageBus, IDraftPickOptionViewModelMapper,
                        Orvex::Content::IUserEntityReferenceViewModelMapper, Players::IUserPlayerViewModelMapper,
                        Players::IUserPlayerGetAllWithContentAction, Orvex::Content::IBaseQuickSellPriceGetAllAction,
                        Players::IPlayerGetAllAction, Account::IFranchise>;
  DraftPresenter(std::shared_ptr<Orvex::Content::IUserPackOpenAction> userPackOpenAction,
                 std::shared_ptr<IDraftPickOptionPickAction> pickAction, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                 std::shared_ptr<IDraftPickOptionViewModelMapper> optionMapper,
                 std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> entityReferenceViewModelMapper,
                 std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                 std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
                 std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> baseQuickSellPriceGetAllAction,
                 std::shared_ptr<Players::IPlayerGetAllAction> playerGetAllAction, std::shared_ptr<Account::IFranchise> franchise);

  void Bind(std::shared_ptr<IDraftView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync(std::vector<Orvex::Content::UserPackViewModelPtr> packViewModels, Completion onComplete) override;
  Engine::Task<void> DraftPlayerAsync(std::int64_t optionId) override;
  Engine::Task<void> NextRoundAsync() override;

  std::int32_t currentItemIndex() const noexcept { return _currentItemIndex; }
  const std::vector<Orvex::Content::UserEntityReferencePtr>& pickedPlayers() const noexcept { return _pickedPlayers; }

 private:
  Engine::Task<void> LoadDraftPickOptionsAsync(std::int64_t packId, std::int64_t franchiseId);
  std::int64_t FranchiseId() const;
  std::int64_t PendingPackId(std::int32_t index) const;
  // Removes the draft (animated), then runs the opener's completion once.
  void CloseAndComplete();

  std::shared_ptr<Orvex::Content::IUserPackOpenAction> _userPackOpenAction;
  std::shared_ptr<IDraftPickOptionPickAction> _pickAction;
  std::shared_ptr<IDraftPickOptionViewModelMapper> _optionMapper;
  std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> _entityReferenceViewModelMapper;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllWithContentAction;
  std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> _baseQuickSellPriceGetAllAction;
  std::shared_ptr<Players::IPlayerGetAllAction> _playerGetAllAction;
  std::shared_ptr<Account::IFranchise> _franchise;

  std::vector<Orvex::Content::UserPackViewModelPtr> _pendingItems;
  std::int32_t _currentItemIndex = 0;
  Players::UserPlayersByPosition _allPlayers;
  std::vector<Orvex::Content::UserEntityReferencePtr> _pickedPlayers;
  Completion _onComplete;
};

}  // namespace VNT::Packs

template <>
struct std::hash<VNT::Packs::DraftPickOption> {
  std::size_t operator()(const VNT::Packs::DraftPickOption& option) const noexcept { return std::hash<std::int64_t>{}(option.id); }
};
