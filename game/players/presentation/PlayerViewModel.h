#pragma once
// A content player card as screens show it, keyed by its content id in the players' collection.
// Least form; the players' issues complete the card and fill the collection.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/players/data/Player.h"

namespace VNT::Players {

struct PlayerViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  // What challenge rules read of a card (by property number).
  std::int64_t mainId = 0;
  std::int32_t franchiseId = 0;
  std::int32_t height = 0;
  std::int32_t weight = 0;
  std::int32_t age = 0;
  Orvex::Content::Quality quality = Orvex::Content::Quality::Unknown;
  Orvex::Content::Rarity rarity = Orvex::Content::Rarity::Unknown;
  Player::Position position = Player::Position::Unknown;
  std::vector<std::int32_t> ratings{};  // the overall rating first, then the position's three
  std::string fullName{};
};
using PlayerViewModelPtr = std::shared_ptr<PlayerViewModel>;

class IPlayerViewModelCollection : public virtual Orvex::Content::IViewModelCollection<std::int64_t, PlayerViewModel> {};
class PlayerViewModelCollection final : public Orvex::Content::OrvexViewModelCollection<std::int64_t, PlayerViewModel>,
                                        public IPlayerViewModelCollection {};

}  // namespace VNT::Players
