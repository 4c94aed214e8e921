#pragma once
// A mission of the player as the mission screens and tiles show it, in the form read so far:
// whether it can be claimed or was claimed, and its content (group mission or not, and its
// collection, whose id is the collection identifier). Compared by identity.
#include <cstdint>
#include <memory>

#include "framework/presentation/binding/IBindable.h"

namespace VNT::Missions {

struct MissionCollectionViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
};

struct MissionViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  bool isGroup = false;
  std::shared_ptr<MissionCollectionViewModel> collection;
};

struct UserMissionViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  bool isClaimable = false;
  bool isClaimed = false;
  std::shared_ptr<MissionViewModel> content;
};
using UserMissionViewModelPtr = std::shared_ptr<UserMissionViewModel>;

}  // namespace VNT::Missions
