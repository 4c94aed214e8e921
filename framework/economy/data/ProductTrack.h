#pragma once
// A product track: server content listing products a player takes one after another, unlocked
// cycle by cycle or by buying the earlier entries (the rules are the user track mapper's,
// presentation/UserProductTracks.h). Fetched with the content version and cached as
// "ProductTrack" (no version in the key) for 365 days.
//
//   GET "api/v2/content/producttracks?version=…"  → [ProductTrack]
//
// The enumerations travel as their numbers; a number outside the named values is kept as it is
// (the mapper gives such a track entries without cycle states).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/content/core/ContentList.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/economy/data/EconomyModels.h"

namespace Orvex::Economy {

struct ProductTrack {
  enum class TimeMode : std::int32_t { Unknown = 0, Slot = 1, Signup = 2 };
  enum class UnlockMode : std::int32_t { Unknown = 0, Cycle = 1, Purchase = 2 };
  enum class MissedBehaviour : std::int32_t { None = 0, BuyBack = 1, BuyForward = 2 };

  struct Entry {
    std::int64_t id = 0;
    std::int64_t productId = 0;
    bool operator==(const Entry&) const = default;
  };
  struct Settings {
    std::int64_t id = 0;
    std::int64_t currencyId = 0;
    TimeMode timeMode = TimeMode::Unknown;
    UnlockMode unlockMode = UnlockMode::Unknown;
    MissedBehaviour missedBehaviour = MissedBehaviour::None;
    bool operator==(const Settings&) const = default;
  };

  std::int64_t id = 0;
  bool isEnabled = false;
  std::string name;
  TagList tags;
  std::int64_t trackTypeId = 0;
  std::int64_t startTimestamp = 0;
  // For a `Signup` track a length in seconds from the player's sign-up.
  std::int64_t endTimestamp = 0;
  std::vector<Entry> entries;  // the position is the entry's index
  Settings settings;

  bool operator==(const ProductTrack& other) const { return id == other.id; }
};
using ProductTrackPtr = std::shared_ptr<ProductTrack>;
using ProductTrackList = Content::ContentList<ProductTrack>;

class IProductTrackDataSource {
 public:
  virtual ~IProductTrackDataSource() = default;
  virtual Engine::Task<ProductTrackList> GetAllAsync() = 0;
};

class ProductTrackDataSource : public Content::BaseVersionApiDataSource, public IProductTrackDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<ProductTrackList> GetAllAsync() override;
};

class ProductTrackCachedDataSource : public Core::BaseCachedDataSource<IProductTrackDataSource>,
                                     public IProductTrackDataSource {
 public:
  using Core::BaseCachedDataSource<IProductTrackDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "ProductTrack"; }
  Engine::Task<ProductTrackList> GetAllAsync() override;
};

}  // namespace Orvex::Economy

template <>
struct Engine::Json::Adapter<Orvex::Economy::ProductTrack::Entry> {
  static void Read(ObjectReader& object, Orvex::Economy::ProductTrack::Entry& out) {
    object.Read("id", out.id);
    object.Read("productId", out.productId);
  }
};
template <>
struct Engine::Json::Adapter<Orvex::Economy::ProductTrack::Settings> {
  static void Read(ObjectReader& object, Orvex::Economy::ProductTrack::Settings& out) {
    using Track = Orvex::Economy::ProductTrack;
    std::int32_t timeMode = 0;
    std::int32_t unlockMode = 0;
    std::int32_t missedBehaviour = 0;
    object.Read("id", out.id);
    object.Read("currencyId", out.currencyId);
    object.Read("timeMode", timeMode);
    object.Read("unlockMode", unlockMode);
    object.Read("missedBehaviour", missedBehaviour);
    out.timeMode = static_cast<Track::TimeMode>(timeMode);
    out.unlockMode = static_cast<Track::UnlockMode>(unlockMode);
    out.missedBehaviour = static_cast<Track::MissedBehaviour>(missedBehaviour);
  }
};
template <>
struct Engine::Json::Adapter<Orvex::Economy::ProductTrack> {
  static void Read(ObjectReader& object, Orvex::Economy::ProductTrack& out) {
    object.Read("id", out.id);
    object.Read("isEnabled", out.isEnabled);
    object.Read("name", out.name);
    object.Read("tags", out.tags);
    object.Read("trackTypeId", out.trackTypeId);
    object.Read("startTimestamp", out.startTimestamp);
    object.Read("endTimestamp", out.endTimestamp);
    object.Read("entries", out.entries);
    object.Read("settings", out.settings);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Economy::ProductTrack>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Economy::ProductTrack> {};
