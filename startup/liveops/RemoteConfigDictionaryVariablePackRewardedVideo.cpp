/*
 * Supplies a flat default table from pack id to video product id, built anew whenever the base
 * class asks for it.
 */
#include "startup/liveops/RemoteConfigDictionaryVariablePackRewardedVideo.h"

#include "startup/liveops/DefaultDictionaryEntries.h"

namespace VNT::LiveOps {

std::shared_ptr<Orvex::Core::Dictionary> RemoteConfigDictionaryVariablePackRewardedVideo::CreateDefaultDictionary() {
  using Orvex::Core::Value;
  // Keys must be unique, but values may repeat: "13", "116", "13711" and "13615" all lead to 483.
  return internal::MakeDictionary({{"11", Value(481)},
                                   {"12", Value(482)},
                                   {"13", Value(483)},
                                   {"65", Value(567)},
                                   {"116", Value(483)},
                                   {"13711", Value(483)},
                                   {"13613", Value(481)},
                                   {"13614", Value(482)},
                                   {"13615", Value(483)},
                                   {"13671", Value(567)}});
}

}  // namespace VNT::LiveOps
