#pragma once
// The marketing inbox's actions: read every current announcement, and mark messages read.
//
// Get all (AnnouncementGetAllAction), a fresh read of the service's device inbox every time:
//   1. the service's parsed messages; no list at all (or no service) fails the read, and not even
//      the built-in message is made;
//   2. each message in list order: its custom pairs become `data` (keys lower-cased); a message
//      without content items, or whose first item is absent, is passed over; one whose
//      "expirationtimestamp" is no decimal 64-bit integer is passed over silently, and one whose
//      expiry is at or before the device's UTC now in whole seconds has expired; the others become
//      announcements;
//   3. with none left, the built-in message (id "default", texts "default_announcement_title" and
//      "default_announcement_subtitle" of table "Generic" looked up now, delivered at the server
//      clock's UTC now, read when "com.quorvane.announcement.default.isread" holds 1);
//   4. newest delivery first, undated after every dated one, equal dates by id (ordinal), full ties
//      in list order.
// A malformed message (no message body or content list, a pair without key or value, a first item
// without a media object) is left out with one error line and the others still read; of two custom
// keys equal after lower-casing the first is kept, with a warning line.
//
// Mark as read: exactly the one id "default" writes only the preference; any other input goes to
// the service in one call. Open: the one id to the service, "default" included. Both answer true;
// the game's handler publishes AnnouncementReadMessage after each mark.
//
// Everything runs on the main thread and completes within the call.
#include <memory>
#include <string>
#include <vector>

#include "startup/liveops/data/Announcement.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/PlayerPrefWrapper.h"

namespace VNT::LiveOps {

class IAnnouncementGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<AnnouncementList> {};
class IAnnouncementMarkAsReadAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::vector<std::string>, bool> {};
class IAnnouncementOpenAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::string, bool> {};

// The default message's picture.
inline constexpr const char* kDefaultAnnouncementImageUrl = "https://cdn.quorvane.com/vnt/liveops/announcement-default.png";

class AnnouncementGetAllAction final : public Orvex::Actions::ScriptableActionOutput<AnnouncementList>,
                                       public IAnnouncementGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IPlayerPrefWrapper>;
  explicit AnnouncementGetAllAction(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefs)
      : _playerPrefWrapper(std::move(playerPrefs)) {}

  // The announcements of `messages` (steps 2 to 4 above), for callers that hold a list already.
  AnnouncementList Read(const Engine::CleverTapInboxMessageList& messages) const;

 protected:
  Engine::Task<AnnouncementList> GenerateOutputAsync() override;

 private:
  AnnouncementPtr CreateDefaultAnnouncement() const;

  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
};

class AnnouncementMarkAsReadAction final
    : public Orvex::Actions::ScriptableActionInputOutput<std::vector<std::string>, bool>,
      public IAnnouncementMarkAsReadAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IPlayerPrefWrapper>;
  explicit AnnouncementMarkAsReadAction(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefs)
      : _playerPrefWrapper(std::move(playerPrefs)) {}

 protected:
  Engine::Task<bool> GenerateOutputAsync(std::vector<std::string> ids) override;

 private:
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
};

class AnnouncementOpenAction final : public Orvex::Actions::ScriptableActionInputOutput<std::string, bool>,
                                     public IAnnouncementOpenAction {
 public:
  using Dependencies = Orvex::Core::Deps<>;
  AnnouncementOpenAction() = default;

 protected:
  Engine::Task<bool> GenerateOutputAsync(std::string id) override;
};

}  // namespace VNT::LiveOps
