#pragma once
// Content that carries tags: short texts that sort items into groups ("Friend:Invite",
// "Objective:Tier"; a bare word such as "QuickMatchSeasonWins" is a tag too). Tags compare as
// exact, case-sensitive texts.
//
// Records and view models keep their tags as a public field `tags` and are taggable as they are
// (the Taggable concept); a class whose tags are computed or private implements ITaggable.
// Every tag query here (TaggableExtensions, TagFilter) takes either, and a shared pointer to either
// (a null pointer has no tags).
#include <concepts>
#include <memory>
#include <string>
#include <vector>

namespace Orvex::Content {

using TagList = std::vector<std::string>;

class ITaggable {
 public:
  virtual ~ITaggable() = default;
  virtual const TagList& Tags() const = 0;
};

namespace internal {
inline const TagList& NoTags() {
  static const TagList none;
  return none;
}
}  // namespace internal

inline const TagList& TagsOf(const ITaggable& content) { return content.Tags(); }

template <class T>
  requires(!std::derived_from<T, ITaggable>) && requires(const T& content) {
    { content.tags } -> std::convertible_to<const TagList&>;
  }
const TagList& TagsOf(const T& content) {
  return content.tags;
}

template <class T>
const TagList& TagsOf(const std::shared_ptr<T>& content) {
  return content ? TagsOf(*content) : internal::NoTags();
}

template <class T>
concept Taggable = requires(const T& content) {
  { TagsOf(content) } -> std::convertible_to<const TagList&>;
};

}  // namespace Orvex::Content
