#pragma once
// An owned player as screens hand it around: the owned card with its content card, injury,
// location and the ownership and upgrade flags the mapper works out against the rest of the
// user's cards (UserPlayerViewModelMapper.h). Built field by field by the mapper.
//
// Equal field by field; `content`, `substituteUserPlayer` and `behaviour` by their own value
// equality (both none, or both held and equal). Ratings are the content card's, unreduced;
// GetReducedRating gives what an injured card shows where cards are compared side by side.
#include <cstdint>
#include <memory>

#include "framework/content/presentation/entities/EntityViewModels.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/players/data/UserPlayer.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Players {

struct UserPlayerViewModel : Orvex::Presentation::IBindable {
  UserPlayerViewModel() = default;
  UserPlayerViewModel(UserPlayer::Location location, bool isOwn) : isOwn(isOwn), location(location) {}
  virtual ~UserPlayerViewModel();

  // Fields a binding may name as the only ones it reads (Orvex::Presentation::BoundFields).
  static constexpr Orvex::Presentation::BoundFields kFocusField = 1u << 0;
  static constexpr Orvex::Presentation::BoundFields kFitnessReplenishedTimestampField = 1u << 1;

  std::int64_t id = 0;
  std::int64_t franchiseId = 0;
  std::int64_t baseId = 0;  // the content card
  std::int64_t fitnessReplenishedTimestamp = 0;
  std::int64_t acquiredTimestamp = 0;
  std::int64_t acquiredPrice = 0;
  std::int32_t focus = 0;
  std::int32_t ratingLossPercentage = 0;  // 0 without injury
  std::int32_t injuryType = 0;            // 0 without injury
  bool isUpgrade = false;   // better than its substitute
  bool canUpgrade = false;  // a roster card with a better card of its position in the collection
  bool isOwn = false;       // belongs to the current franchise
  bool isOwned = false;     // the user holds another copy of the same content card
  UserPlayer::Location location = UserPlayer::Location::Unknown;
  PlayerViewModelPtr content{};  // none when the content collection lacks the card
  std::shared_ptr<UserPlayerViewModel> substituteUserPlayer{};
  Orvex::Content::BehaviourViewModelPtr behaviour{};

  // The content card's ratings (0 without content).
  std::int32_t primaryRating() const { return content ? content->primaryRating() : 0; }
  std::int32_t rating1() const { return content ? content->rating1() : 0; }
  std::int32_t rating2() const { return content ? content->rating2() : 0; }
  std::int32_t rating3() const { return content ? content->rating3() : 0; }

  // The rating as the injured card shows it: factor (1 - loss / 100) in single precision, the
  // product rounded half to even; a loss below 1 leaves it unchanged.
  std::int32_t GetReducedRating(std::int32_t rating) const;
  // Whether a quick sell asks again: a rarity other than Normal, or a quality above Gold.
  bool ProcessMoveWithConfirmation() const;
  // The display order of the card's position (Player::defaultSorter); 0 without content.
  std::int32_t GetSortedPosition() const;

  bool operator==(const UserPlayerViewModel& other) const;
};
using UserPlayerViewModelPtr = std::shared_ptr<UserPlayerViewModel>;

}  // namespace VNT::Players
