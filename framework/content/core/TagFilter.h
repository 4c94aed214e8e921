#pragma once
// A designer's choice of content by tags, set in the editor on assets and screens: content matches
// when at least one entry of `includes` matches it and no entry of `excludes` does. An entry
// matches when its content holds all of its tags (`mustMatchEntireSet`) or at least one of them.
//
// So an empty `includes` matches nothing; an empty `excludes` excludes nothing; an entry without
// tags matches everything with `mustMatchEntireSet` and nothing without it (as an exclude entry
// too: with the flag it excludes everything).
#include <vector>

#include "framework/content/core/ITaggable.h"

namespace Orvex::Content {

class TagFilter {
 public:
  struct Entry {
    TagList tags;
    bool mustMatchEntireSet = false;

    bool Matches(const TagList& contentTags) const;
  };

  std::vector<Entry> includes;
  std::vector<Entry> excludes;

  bool Matches(const TagList& contentTags) const;
  template <Taggable T>
  bool Matches(const T& taggable) const {
    return Matches(TagsOf(taggable));
  }
};

}  // namespace Orvex::Content
