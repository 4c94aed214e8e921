#pragma once
// Group-and-value tags read as a dictionary: "TierLevel: 3 " gives ("TierLevel", "3").
//
// Each tag is split at every ":" (empty pieces kept): the key is the first piece as it is, the
// value the second piece with white space trimmed from both ends (the platform's white space:
// Unicode White_Space), further pieces dropped ("CollectionBookType:Group:12" gives
// ("CollectionBookType", "Group")). A tag without ":" or a group name given twice fails the whole
// call with TagFormatException; callers pass the tags of one content item.
#include <string>
#include <unordered_map>

#include "framework/content/core/ITaggable.h"

namespace Orvex::Content::TagStringExtensions {

std::unordered_map<std::string, std::string> GetTags(const TagList& tags);

}  // namespace Orvex::Content::TagStringExtensions
