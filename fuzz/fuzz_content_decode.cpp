// The content catalogue's readers of server answers: the content version, the segmentation, the
// tag and setting lists, granted references, behaviours, packs (odds keyed by decimal text), the
// owned consumables, collectibles, packs and rewards, the reward catalogue and the apply answer,
// decoded from any answer text; then the tag readers over hostile tags (the decoded tag names and
// the input's lines), and the segmented filter over the decoded settings.
//
// Decoding fails only with the JSON facade's JsonException; GetTags only with TagFormatException;
// tag filters, the case-insensitive settings lookup and the segmented filter never fail.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonException.h"
#include "framework/content/core/TagFormatException.h"
#include "framework/content/core/TagStringExtensions.h"
#include "framework/content/core/TaggableExtensions.h"
#include "framework/content/core/Tag.h"
#include "framework/content/core/Version.h"
#include "framework/content/collectibles/Collectible.h"
#include "framework/content/consumables/Consumable.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/packs/Pack.h"
#include "framework/content/rewards/Reward.h"
#include "framework/content/segmentation/BaseSegmentedGetAllAction.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/content/settings/BaseSettingCollection.h"
#include "framework/core/api/ApiDecode.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Orvex::Content;
using Engine::Json::JsonException;

template <class T>
T Decode(std::string_view text) {
  T value{};
  Fuzz::Run<JsonException>("DecodeJsonAs", [&] { value = Orvex::Core::DecodeJsonAs<T>(text); });
  return value;
}

// The segmentation get action and the settings source, answering what the input decoded to.
class FixedSegmentation : public Orvex::Actions::ScriptableActionOutput<SegmentationResultPtr>,
                          public ISegmentationResultGetAction {
 public:
  explicit FixedSegmentation(SegmentationResultPtr result) : result_(std::move(result)) {}

 protected:
  Engine::Task<SegmentationResultPtr> GenerateOutputAsync() override { return Engine::Task<SegmentationResultPtr>::FromResult(result_); }

 private:
  SegmentationResultPtr result_;
};
class FixedSettings : public IBaseSettingDataSource {
 public:
  explicit FixedSettings(BaseSettingList list) : list_(std::move(list)) {}
  Engine::Task<BaseSettingList> GetAllAsync() override { return Engine::Task<BaseSettingList>::FromResult(list_); }

 private:
  BaseSettingList list_;
};

void ReadTags(const TagList& tags) {
  Fuzz::Run<TagFormatException>("GetTags", [&] {
    auto pairs = TagStringExtensions::GetTags(tags);
    FUZZ_CHECK(pairs.size() == tags.size());
  });
  Fuzz::Run<>("TagFilter", [&] {
    const TagFilter filter{{{tags, true}, {{"Friend:Invite"}, false}}, {{{tags.empty() ? "" : tags.back()}, false}}};
    struct Content {
      TagList tags;
    };
    const bool matches = filter.Matches(Content{tags});
    // Content that holds every tag of an exclude entry it also holds is excluded.
    if (!tags.empty()) FUZZ_CHECK(!matches);
    FUZZ_CHECK(TaggableExtensions::ContainsTags(tags, tags));
    FUZZ_CHECK(TaggableExtensions::ContainsAnyTag(tags, tags) == !tags.empty());
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);

  (void)Decode<VersionPtr>(text);
  const auto segmentation = Decode<SegmentationResultPtr>(text);
  const auto tags = Decode<ContentList<Tag>>(text);
  const auto settings = Decode<BaseSettingList>(text);

  const auto references = Decode<UserEntityReferenceList>(text);
  const auto behaviours = Decode<ContentList<Behaviour>>(text);
  const auto packs = Decode<PackList>(text);
  (void)Decode<UserPackList>(text);
  (void)Decode<ConsumableList>(text);
  (void)Decode<UserConsumableList>(text);
  (void)Decode<CollectibleList>(text);
  (void)Decode<UserCollectibleList>(text);
  (void)Decode<UserActiveCollectibleList>(text);
  (void)Decode<UserActiveCollectiblePtr>(text);
  (void)Decode<UserEntityReferencePtr>(text);
  (void)Decode<RewardList>(text);
  (void)Decode<UserRewardList>(text);
  (void)Decode<std::int64_t>(text);

  Fuzz::Run<>("records", [&] {
    // Every record equals its own shallow copy; equality never reads past a missing member.
    if (references)
      for (const auto& reference : *references)
        if (reference) FUZZ_CHECK(UserEntityReference(*reference) == *reference);
    if (behaviours)
      for (const auto& behaviour : *behaviours)
        if (behaviour) FUZZ_CHECK(Behaviour(*behaviour) == *behaviour);
    if (packs)
      for (const auto& pack : *packs)
        if (pack)
          for (const auto& odds : pack->odds) FUZZ_CHECK(Pack::Odds(odds) == odds);
  });

  TagList names;
  if (tags)
    for (const auto& tag : *tags)
      if (tag) names.push_back(tag->name);
  ReadTags(names);
  TagList lines;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  ReadTags(lines);

  Fuzz::Run<>("settings", [&] {
    if (settings) {
      for (const auto& line : lines) (void)BaseSettingCollection::GetByKey(*settings, line);
    }
    auto action = std::make_shared<BaseSettingGetAllAction>(std::make_shared<FixedSegmentation>(segmentation),
                                                            std::make_shared<FixedSettings>(settings));
    auto run = action->ProcessAsync();
    FUZZ_CHECK(run.IsCompletedSuccessfully());
    const BaseSettingList kept = run.Result();
    FUZZ_CHECK((kept == nullptr) == (settings == nullptr));
    if (kept) FUZZ_CHECK(kept->size() <= settings->size());
  });
  return 0;
}
