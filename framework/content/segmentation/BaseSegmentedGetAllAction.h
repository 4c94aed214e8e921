#pragma once
// BaseSegmentedGetAllAction<TOutput, TElement>: the base of the get-all actions of segmented kinds
// (settings, rewards, currency settings, player trainings). A derived action awaits its cached list
// and returns GetSegmentedAsync(list, its content key, the record's id):
//
//   1. the segmentation from its get action (the cached result, fetched when there is none);
//   2. no result, or no active ids at all: every element;
//   3. no list (or an empty one) for the content key: every element;
//   4. otherwise the elements whose id is listed, in the order of `data` (listed ids that match no
//      element are ignored; duplicates in `data` stay; null elements are left out).
// The answer is a new list (the cached one is never handed out to be changed); no data gives none.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/segmentation/SegmentationResultActions.h"

namespace Orvex::Content {

// The ids listed for `segmentationKey`, or null when the result leaves the kind whole.
const std::vector<std::int64_t>* ActiveIdsFor(const SegmentationResult* result, const std::string& segmentationKey);

template <class TOutput, class TElement>
  requires std::is_same_v<TOutput, std::shared_ptr<std::vector<TElement>>>
class BaseSegmentedGetAllAction : public Actions::ScriptableActionOutput<TOutput> {
 public:
  using GetIdFunc = std::function<std::int64_t(const TElement&)>;

 protected:
  explicit BaseSegmentedGetAllAction(std::shared_ptr<ISegmentationResultGetAction> segmentationResultGetAction)
      : _segmentationResultGetAction(std::move(segmentationResultGetAction)) {}

  Engine::Task<TOutput> GetSegmentedAsync(TOutput data, std::string segmentationKey, GetIdFunc getIdFunc) {
    return Segment(_segmentationResultGetAction, std::move(data), std::move(segmentationKey), std::move(getIdFunc));
  }

  std::shared_ptr<ISegmentationResultGetAction> _segmentationResultGetAction;

  // GetSegmentedAsync for a derived action's own coroutine, which holds the get action itself so
  // that nothing reaches the action after a wait.
  static Engine::Task<TOutput> Segment(std::shared_ptr<ISegmentationResultGetAction> getAction, TOutput data,
                                       std::string segmentationKey, GetIdFunc getIdFunc) {
    SegmentationResultPtr result = co_await getAction->ProcessAsync();
    if (!data) co_return nullptr;
    const std::vector<std::int64_t>* ids = ActiveIdsFor(result.get(), segmentationKey);
    if (!ids) co_return std::make_shared<std::vector<TElement>>(*data);
    const std::unordered_set<std::int64_t> active(ids->begin(), ids->end());
    auto kept = std::make_shared<std::vector<TElement>>();
    for (const auto& element : *data) {
      if constexpr (requires { element == nullptr; }) {
        if (element == nullptr) continue;
      }
      if (active.count(getIdFunc(element)) != 0) kept->push_back(element);
    }
    co_return kept;
  }
};

}  // namespace Orvex::Content
