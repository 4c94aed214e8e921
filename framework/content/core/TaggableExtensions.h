#pragma once
// Queries over taggable content. Membership is exact, case-sensitive text equality; results keep
// the order of the input list.
//
//   ContainsTags(content, {})          true: an empty list asks for nothing
//   ContainsAnyTag(content, {})        false: no tag can be among none
//   GetByTags(rewards, {"Friend:Invite"})   the rewards that carry every given tag
//   GetByTags(rewards, &filter)             the rewards the filter matches; no filter keeps all
#include <vector>

#include "framework/content/core/ITaggable.h"
#include "framework/content/core/TagFilter.h"

namespace Orvex::Content::TaggableExtensions {

// True when every tag of `tags` is among `contentTags`.
bool ContainsTags(const TagList& contentTags, const TagList& tags);
// True when at least one tag of `tags` is among `contentTags`.
bool ContainsAnyTag(const TagList& contentTags, const TagList& tags);

template <Taggable T>
bool ContainsTags(const T& content, const TagList& tags) {
  return ContainsTags(TagsOf(content), tags);
}
template <Taggable T>
bool ContainsAnyTag(const T& content, const TagList& tags) {
  return ContainsAnyTag(TagsOf(content), tags);
}

// The items that contain all of `tags` (every item for an empty list). Null items are left out.
template <Taggable T>
std::vector<T> GetByTags(const std::vector<T>& contents, const TagList& tags) {
  std::vector<T> kept;
  for (const auto& item : contents) {
    if constexpr (requires { item == nullptr; }) {
      if (item == nullptr) continue;
    }
    if (ContainsTags(TagsOf(item), tags)) kept.push_back(item);
  }
  return kept;
}

// The items that `filter` matches; without a filter, every item. Null items are left out.
template <Taggable T>
std::vector<T> GetByTags(const std::vector<T>& contents, const TagFilter* filter) {
  std::vector<T> kept;
  for (const auto& item : contents) {
    if constexpr (requires { item == nullptr; }) {
      if (item == nullptr) continue;
    }
    if (!filter || filter->Matches(TagsOf(item))) kept.push_back(item);
  }
  return kept;
}

}  // namespace Orvex::Content::TaggableExtensions
