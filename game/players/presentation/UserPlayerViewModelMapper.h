#pragma once
// Owned cards (and content cards shown as fresh owned cards) to UserPlayerViewModels.
//
//   MapSingle(owned, allPlayers)   the owned card's fields, its content card from the content
//                                  collection (none when the collection lacks it), its injury (0 and
//                                  0 without), its behaviour from the behaviour collection, `isOwn`
//                                  (the current franchise owns it), then the flags below
//   MapMany(owned, allPlayers)     each, in order (null entries left out)
//   MapSingle(card, allPlayers)    the card as a new owned card (Player::ToPlayer: id = card id,
//                                  franchise 0, Unassigned) mapped as above; `isOwn` false
//   MapMany(cards, allPlayers)     each, in order (null entries left out)
//
// `allPlayers` is the user's whole collection grouped by position, each list lowest overall rating
// first (PlayerCollection::ToPositionDictionary); none (or no list for the card's position) gives
// no flags and no substitute. The flags compare unreduced overall ratings:
//   isOwned     another owned card has the same content card
//   same person another edition of the card's person (unless both are off the roster with the other
//               in the collection) decides at once: canUpgrade = it waits in the collection and is
//               stronger, isUpgrade = it is on the roster and weaker, and it is the substitute
//   a roster card also walks the collection cards of its position whose person is not on the
//               roster: canUpgrade when one is stronger; the substitute moves along them until one
//               is weaker (isUpgrade)
//   otherwise   the substitute is the weakest roster edition of the same person (owned twice), else
//               the weakest roster card of another person; isUpgrade = stronger than it
// A substitute is mapped without flags of its own. A card without content gets no flags.
// A MapMany's models are made in one allocation (a list of thousands makes no allocation per
// card): each of them keeps the whole list's models alive while it is held.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/players/data/Player.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/players/data/PlayerCollection.h"
#include "game/players/data/UserPlayer.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace Orvex::Content {
class IBehaviourViewModelCollection;
}
namespace VNT::Account {
class IFranchise;
}

namespace VNT::Players {

class IPlayerViewModelCollection;

// The user's owned players (each with its card) grouped by their card's position.
using UserPlayersByPosition = UserPlayerPositionDictionary;

class IUserPlayerViewModelMapper {
 public:
  virtual ~IUserPlayerViewModelMapper() = default;
  virtual UserPlayerViewModelPtr MapSingle(const UserPlayerPtr& player, const UserPlayersByPosition* allPlayers) = 0;
  virtual std::vector<UserPlayerViewModelPtr> MapMany(const UserPlayerList& players,
                                                      const UserPlayersByPosition* allPlayers) = 0;
  virtual UserPlayerViewModelPtr MapSingle(const PlayerPtr& player, const UserPlayersByPosition* allPlayers) = 0;
  virtual std::vector<UserPlayerViewModelPtr> MapMany(const PlayerList& players, const UserPlayersByPosition* allPlayers) = 0;
};

class UserPlayerViewModelMapper final : public IUserPlayerViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IFranchise, IPlayerViewModelCollection,
                                         Orvex::Content::IBehaviourViewModelCollection>;
  UserPlayerViewModelMapper(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<IPlayerViewModelCollection> players,
                            std::shared_ptr<Orvex::Content::IBehaviourViewModelCollection> behaviours);

  UserPlayerViewModelPtr MapSingle(const UserPlayerPtr& player, const UserPlayersByPosition* allPlayers) override;
  std::vector<UserPlayerViewModelPtr> MapMany(const UserPlayerList& players, const UserPlayersByPosition* allPlayers) override;
  UserPlayerViewModelPtr MapSingle(const PlayerPtr& player, const UserPlayersByPosition* allPlayers) override;
  std::vector<UserPlayerViewModelPtr> MapMany(const PlayerList& players, const UserPlayersByPosition* allPlayers) override;

 private:
  // What one call looks up of the collection (UserPlayerViewModelMapper.cpp): flat per-position
  // tables built on first use, the current franchise, and the substitutes mapped so far.
  class CallState;

  UserPlayerViewModelPtr Map(const UserPlayerPtr& player, const UserPlayersByPosition* allPlayers, CallState& state);
  // The owned card's own fields, its content, injury, behaviour and `isOwn`; no flags.
  UserPlayerViewModelPtr MapFields(const UserPlayer& player, const CallState& state);
  void FillFields(UserPlayerViewModel& model, const UserPlayer& player, const CallState& state);
  // Each of `players` as MapSingle maps it, the models in one block.
  template <class TList, class TOwned>
  std::vector<UserPlayerViewModelPtr> MapInOneBlock(const TList& players, const UserPlayersByPosition* allPlayers, TOwned owned);
  void ApplyStateRules(UserPlayerViewModel& model, const UserPlayersByPosition& allPlayers, CallState& state);

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IPlayerViewModelCollection> _players;
  std::shared_ptr<Orvex::Content::IBehaviourViewModelCollection> _behaviours;
};

}  // namespace VNT::Players
