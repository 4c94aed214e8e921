#pragma once
// One marketing inbox message as the client keeps it, made from the service's parsed message
// (AnnouncementGetAllAction) or built in when the inbox has nothing else (id "default").
//
// `data` holds the message's custom pairs, keys lower-cased; read it with the dictionary readers
// (framework/core/foundation/IDictionaryExtensions.h), which try a key as written and then
// lower-cased, so "productId" finds "productid". The keys the client reads are below.
//
// Two announcements are equal when they are the same object or their ids are equal (ordinal);
// an absent other never is. The hash is the id's.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/CleverTapInbox.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/foundation/Value.h"

namespace VNT::LiveOps {

namespace AnnouncementKeys {
inline constexpr const char* kExpirationTimestamp = "expirationtimestamp";  // Unix seconds it expires at
inline constexpr const char* kTag = "tag";                                  // label; "News" when absent
inline constexpr const char* kCta = "cta";                                  // call-to-action button text
inline constexpr const char* kProductId = "productId";                      // product the message grants
}  // namespace AnnouncementKeys

// The id of the built-in message and the preference holding its read flag (integer 1 when read).
inline constexpr const char* kDefaultAnnouncementId = "default";
inline constexpr const char* kDefaultAnnouncementIsReadPreference = "com.quorvane.announcement.default.isread";

struct Announcement {
  std::string id;
  std::string title{};
  std::string subTitle{};
  bool isRead = false;
  std::string imageUrl{};
  std::optional<Engine::DateTime> deliveryDate{};  // UTC; absent when the service gave no date
  std::shared_ptr<Orvex::Core::Dictionary> data{};
  // The message it was made from (an empty one for the built-in message); the inbox screen reads
  // the message's action links from it.
  std::shared_ptr<Engine::CleverTapInboxMessage> cleverTapInboxMessage{};

  bool Equals(const Announcement* other) const { return other && (other == this || other->id == id); }
  bool operator==(const Announcement& other) const { return Equals(&other); }
  std::size_t GetHashCode() const { return std::hash<std::string>{}(id); }
};

// The value under `key` in `data`, tried as written and then lower-cased; nullptr without data or
// key.
const Orvex::Core::Value* FindAnnouncementData(const Orvex::Core::Dictionary* data, std::string_view key);

using AnnouncementPtr = std::shared_ptr<Announcement>;
using AnnouncementList = std::vector<AnnouncementPtr>;

}  // namespace VNT::LiveOps
