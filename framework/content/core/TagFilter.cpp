/*
 * Evaluates tag filters in two steps: each entry is tested against the content's tags by one of
 * two set tests, then the entry results are combined into one answer.
 */
#include "framework/content/core/TagFilter.h"

#include <algorithm>

#include "framework/content/core/TaggableExtensions.h"

namespace Orvex::Content {

bool TagFilter::Entry::Matches(const TagList& contentTags) const {
  // For content tagged only "A", an entry with "A" and "B" fails when the entire set is required
  // and matches otherwise.
  return mustMatchEntireSet ? TaggableExtensions::ContainsTags(contentTags, tags)
                            : TaggableExtensions::ContainsAnyTag(contentTags, tags);
}

bool TagFilter::Matches(const TagList& contentTags) const {
  auto matches = [&contentTags](const Entry& entry) { return entry.Matches(contentTags); };
  // One matching exclude overrules any number of matching includes.
  return std::any_of(includes.begin(), includes.end(), matches) && std::none_of(excludes.begin(), excludes.end(), matches);
}

namespace TaggableExtensions {

bool ContainsTags(const TagList& contentTags, const TagList& tags) {
  return std::all_of(tags.begin(), tags.end(), [&contentTags](const std::string& tag) {
    return std::find(contentTags.begin(), contentTags.end(), tag) != contentTags.end();
  });
}

bool ContainsAnyTag(const TagList& contentTags, const TagList& tags) {
  return std::any_of(tags.begin(), tags.end(), [&contentTags](const std::string& tag) {
    return std::find(contentTags.begin(), contentTags.end(), tag) != contentTags.end();
  });
}

}  // namespace TaggableExtensions

}  // namespace Orvex::Content
