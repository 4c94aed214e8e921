#pragma once
// Maps one content kind's records into its view models. A kind's mapper builds the view model from
// the record, the view models it refers to (looked up in their collections, falling back as they
// do) and the definition its definition collection gives for the record's id (or the fallback).
#include <memory>
#include <vector>

namespace Orvex::Content {

template <class TInput, class TOutput>
class IContentViewModelMapper {
 public:
  virtual ~IContentViewModelMapper() = default;
  virtual std::shared_ptr<TOutput> MapSingle(const std::shared_ptr<TInput>& input) = 0;
  // MapSingle of each input, in order.
  virtual std::vector<std::shared_ptr<TOutput>> MapMany(const std::vector<std::shared_ptr<TInput>>& inputs) = 0;
};

}  // namespace Orvex::Content
