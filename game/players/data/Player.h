#pragma once
// A content player card: the same for every user, defined by the server's content catalogue
// (content key "players"). An owned card (UserPlayer.h) points to one through its `baseId`.
//
// Equality is the card's `id` alone: two decodes of one card are equal even when other fields
// differ. Positions have a display order of their own (`defaultSorter`): QB, RB, WR, TE, C, OT, OG,
// DT, DE, LB, CB, S, K, P, which is not the enumeration's numeric order (defensive linemen come
// before linebackers); unknown positions sort first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Adapter.h"
#include "game/content/GameContent.h"

namespace VNT::Players {

struct UserPlayer;

enum class Platoon : std::int32_t { Unknown = 0, Offense = 1, Defense = 2, Special = 3 };

struct Player {
  enum class Position : std::int32_t {
    Unknown = 0, QB = 1, RB = 2, WR = 3, TE = 4, C = 5, OT = 6, OG = 7,
    LB = 8, CB = 9, S = 10, DT = 11, DE = 12, K = 13, P = 14,
  };

  static constexpr const char* contentKey = "players";
  // The display order of a position; 0 for Unknown and any number outside 1 to 14.
  static std::int32_t defaultSorter(Position position);

  std::int64_t id = 0;
  std::int64_t mainId = 0;  // shared by every edition of one person
  std::int32_t franchiseId = 0;  // the base franchise (team) of the card
  std::string firstName{};
  std::string lastName{};
  std::string fullName{};
  std::int32_t birthTimestamp = 0;
  std::int32_t height = 0;  // inches
  std::int32_t weight = 0;
  std::int32_t sellMinValue = 0;
  std::int32_t sellMaxValue = 0;
  std::int64_t sellCurrencyId = 0;
  Orvex::Content::Quality quality = Orvex::Content::Quality::Unknown;
  Orvex::Content::Rarity rarity = Orvex::Content::Rarity::Unknown;
  Position position = Position::Unknown;
  std::vector<std::int32_t> ratings{};  // the overall rating first, then three sub-ratings
  bool isActive = false;
  std::string imageUrl{};
  std::int32_t wave = 0;

  // Entry `index` of `ratings`. Mended: the server always sends four, but a shorter list would have
  // been read past its end by every view, filter and sorter; a missing entry reads 0.
  std::int32_t Rating(std::size_t index) const { return index < ratings.size() ? ratings[index] : 0; }
  std::int32_t primaryRating() const { return Rating(0); }

  // A new owned card of this content card: location Unassigned, acquired now on the device's UTC
  // clock (not the server's), focus, user, fitness and price 0, no injury. `entityType` is unused.
  std::shared_ptr<UserPlayer> ToPlayer(std::int64_t playerId, std::int64_t newFranchiseId, std::int64_t behaviourId,
                                       Orvex::Content::VNTEntityType entityType) const;

  bool operator==(const Player& other) const { return id == other.id; }
};
using PlayerPtr = std::shared_ptr<Player>;

std::string_view ToString(Player::Position position);

}  // namespace VNT::Players

template <>
struct std::hash<VNT::Players::Player> {
  std::size_t operator()(const VNT::Players::Player& player) const noexcept { return std::hash<std::int64_t>{}(player.id); }
};

template <>
struct Engine::Json::Adapter<VNT::Players::Player> {
  static void Read(ObjectReader& object, VNT::Players::Player& out) {
    object.Read("id", out.id);
    object.Read("mainId", out.mainId);
    object.Read("franchiseId", out.franchiseId);
    object.Read("firstName", out.firstName);
    object.Read("lastName", out.lastName);
    object.Read("fullName", out.fullName);
    object.Read("birthTimestamp", out.birthTimestamp);
    object.Read("height", out.height);
    object.Read("weight", out.weight);
    object.Read("sellMinValue", out.sellMinValue);
    object.Read("sellMaxValue", out.sellMaxValue);
    object.Read("sellCurrencyId", out.sellCurrencyId);
    object.Read("quality", out.quality);
    object.Read("rarity", out.rarity);
    object.Read("position", out.position);
    object.Read("ratings", out.ratings);
    object.Read("isActive", out.isActive);
    object.Read("imageUrl", out.imageUrl);
    object.Read("wave", out.wave);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Players::Player>>
    : Orvex::Content::SharedRecordAdapter<VNT::Players::Player> {};
