#pragma once
// A coin stack: server content standing for `stackSize` of one currency. Grants and rewards point
// at it with the entity type CoinStack (2). Equal when the ids are equal; carries tags.
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/content/core/ContentList.h"
#include "framework/content/core/ITaggable.h"

namespace Orvex::Content {

struct CoinStack {
  // The name under which the segmentation lists coin stacks.
  static constexpr const char* contentKey = "coinstacks";

  std::int64_t id = 0;
  std::int64_t currencyId = 0;
  std::int64_t stackSize = 0;
  TagList tags;

  bool operator==(const CoinStack& other) const { return id == other.id; }
};
using CoinStackPtr = std::shared_ptr<CoinStack>;
using CoinStackList = ContentList<CoinStack>;

}  // namespace Orvex::Content

template <>
struct std::hash<Orvex::Content::CoinStack> {
  std::size_t operator()(const Orvex::Content::CoinStack& stack) const noexcept { return std::hash<std::int64_t>{}(stack.id); }
};

template <>
struct Engine::Json::Adapter<Orvex::Content::CoinStack> {
  static void Read(ObjectReader& object, Orvex::Content::CoinStack& out) {
    object.Read("id", out.id);
    object.Read("currencyId", out.currencyId);
    object.Read("stackSize", out.stackSize);
    object.Read("tags", out.tags);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::CoinStack>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::CoinStack> {};
