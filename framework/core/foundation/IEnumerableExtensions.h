#pragma once
// Sequence helpers: free functions of Orvex::Core::Extensions (the platform's extension methods of
// IEnumerableExtensions) over any C++ range.
//
//   for (const auto& card : DistinctBy(cards, [](const Card& c) { return c.id; })) ...
//   auto tip = GetRandomOrDefault(tips, std::string("..."));
//   auto byRating = OrderBy(players, false, [](const Player& p) { return p.rating; }).ThenBy(...);
//   double mean = SafeAverage(scores, [](const Score& s) { return s.value; });   // 0 when empty
//   std::shared_ptr<Card> owned;
//   if (TryGetValue(inventory, [&](const auto& c) { return c->id == id; }, owned)) ...
//   TakeRanges(ids, 50, [&](int32_t index, Range range) { Fetch(ids, range); });
//
// DistinctBy and OrderBy are deferred: they read the source when their result is enumerated, and
// each enumeration starts afresh (lvalue sources are referred to and must outlive the result; rvalue
// sources are moved into it). Failures of the callbacks pass to the caller unchanged.
//
// GetRandomOrDefault draws from one process-wide generator (SharedRandom), which tests seed.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"

namespace Orvex::Core::Extensions {

// A pair of indices into a list: `start` inclusive, `end` exclusive.
struct Range {
  std::int32_t start = 0;
  std::int32_t end = 0;
  friend bool operator==(const Range&, const Range&) = default;
};

// The shared pseudo-random generator. Seeded from the device on first use; thread-safe.
namespace SharedRandom {
// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
// Restarts the generator from `seed`: the same seed gives the same draws.
void InitState(std::uint32_t seed);
}  // namespace SharedRandom

// ---- DistinctBy --------------------------------------------------------------------------------

namespace Detail {
// The source a deferred result reads: an lvalue is referred to (it must outlive the result), an
// rvalue is moved in. Not std::views::all: clang 14 cannot check libstdc++ 12's ref_view and
// owning_view against the range concepts.
template <class R>
struct Held {
  std::remove_cvref_t<R> value;
  std::remove_cvref_t<R>& Get() { return value; }
};
template <class R>
struct Held<R&> {
  R* value;
  R& Get() { return *value; }
};
template <class R>
Held<R> Hold(R&& source) {
  if constexpr (std::is_lvalue_reference_v<R>) return Held<R>{&source};
  else return Held<R>{std::move(source)};
}
}  // namespace Detail

template <class R, class KeySelector>
class DistinctByView {
  using Container = std::remove_reference_t<decltype(std::declval<Detail::Held<R>&>().Get())>;
  using Source = std::ranges::range_reference_t<Container&>;
  using Key = std::remove_cvref_t<std::invoke_result_t<KeySelector&, Source>>;
  struct State {
    Detail::Held<R> base;
    KeySelector keySelector;
  };

 public:
  DistinctByView(Detail::Held<R> base, KeySelector keySelector)
      : state_(std::make_shared<State>(State{std::move(base), std::move(keySelector)})) {}

  class iterator {
   public:
    using iterator_concept = std::input_iterator_tag;
    using value_type = std::ranges::range_value_t<Container&>;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    Source operator*() const { return *current_; }
    iterator& operator++() {
      ++current_;
      SkipSeen();
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& it, std::default_sentinel_t) {
      return it.current_ == std::ranges::end(it.state_->base.Get());
    }

   private:
    friend class DistinctByView;
    iterator(std::shared_ptr<State> state)
        : state_(std::move(state)), current_(std::ranges::begin(state_->base.Get())), seen_(std::make_shared<std::unordered_set<Key>>()) {
      SkipSeen();
    }
    // Moves to the next element whose key is new, recording it.
    void SkipSeen() {
      for (; current_ != std::ranges::end(state_->base.Get()); ++current_)
        if (seen_->insert(std::invoke(state_->keySelector, *current_)).second) return;
    }

    std::shared_ptr<State> state_;
    std::ranges::iterator_t<Container&> current_{};
    std::shared_ptr<std::unordered_set<Key>> seen_;
  };

  // Every enumeration starts with an empty set of seen keys.
  iterator begin() const { return iterator(state_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::shared_ptr<State> state_;
};

// The elements of `source` in order, each only when no earlier element had its key (std::hash and
// == of the key).
template <std::ranges::input_range R, class KeySelector>
auto DistinctBy(R&& source, KeySelector keySelector) {
  return DistinctByView<R, KeySelector>(Detail::Hold<R>(std::forward<R>(source)), std::move(keySelector));
}

// ---- GetRandomOrDefault ------------------------------------------------------------------------

// `defaultValue` for an empty sequence, otherwise the element at a uniformly drawn index.
template <std::ranges::forward_range R>
std::ranges::range_value_t<R> GetRandomOrDefault(const R& source,
                                                 std::ranges::range_value_t<R> defaultValue = {}) {
  if (std::ranges::empty(source)) return defaultValue;
  const auto count = static_cast<std::int32_t>(std::ranges::distance(source));
  const std::int32_t index = SharedRandom::Range(0, count);
  return *std::ranges::next(std::ranges::begin(source), index);
}

// ---- OrderBy -----------------------------------------------------------------------------------

// The result of OrderBy: a stable ordering by one or more keys, made when enumerated. Keys are
// computed once per element and compared with <.
template <class T>
class OrderedSequence {
 public:
  // Made by OrderBy: `read` enumerates the source afresh.
  template <class KeySelector>
  OrderedSequence(std::function<std::vector<T>()> read, KeySelector keySelector, bool ascending) : read_(std::move(read)) {
    levels_.push_back(MakeLevel(std::move(keySelector), ascending));
  }

  // Orders elements that are equal so far by one more key.
  template <class KeySelector>
  OrderedSequence ThenBy(KeySelector keySelector) const {
    return With(std::move(keySelector), true);
  }
  template <class KeySelector>
  OrderedSequence ThenByDescending(KeySelector keySelector) const {
    return With(std::move(keySelector), false);
  }

  // The ordered elements, as a new list.
  std::vector<T> ToVector() const {
    std::vector<T> elements = read_();
    std::vector<std::function<int(std::size_t, std::size_t)>> compare;
    compare.reserve(levels_.size());
    for (const auto& level : levels_) compare.push_back(level(elements));
    std::vector<std::size_t> order(elements.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      for (const auto& c : compare)
        if (int result = c(a, b)) return result < 0;
      return false;
    });
    std::vector<T> sorted;
    sorted.reserve(elements.size());
    for (std::size_t i : order) sorted.push_back(std::move(elements[i]));
    return sorted;
  }

  class iterator {
   public:
    using iterator_concept = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    const T& operator*() const { return (*elements_)[index_]; }
    iterator& operator++() {
      ++index_;
      return *this;
    }
    void operator++(int) { ++index_; }
    friend bool operator==(const iterator& it, std::default_sentinel_t) { return it.index_ >= it.elements_->size(); }

   private:
    friend class OrderedSequence;
    explicit iterator(std::shared_ptr<const std::vector<T>> elements) : elements_(std::move(elements)) {}
    std::shared_ptr<const std::vector<T>> elements_;
    std::size_t index_ = 0;
  };
  // Each enumeration orders the source as it is then.
  iterator begin() const { return iterator(std::make_shared<const std::vector<T>>(ToVector())); }
  std::default_sentinel_t end() const { return {}; }

 private:
  // A level computes the keys of the elements and answers how two elements compare by them.
  using Level = std::function<std::function<int(std::size_t, std::size_t)>(const std::vector<T>&)>;

  template <class KeySelector>
  static Level MakeLevel(KeySelector keySelector, bool ascending) {
    return [keySelector = std::move(keySelector), ascending](const std::vector<T>& elements) {
      using Key = std::remove_cvref_t<std::invoke_result_t<const KeySelector&, const T&>>;
      auto keys = std::make_shared<std::vector<Key>>();
      keys->reserve(elements.size());
      for (const T& element : elements) keys->push_back(std::invoke(keySelector, element));
      return std::function<int(std::size_t, std::size_t)>([keys, ascending](std::size_t a, std::size_t b) {
        const Key& ka = (*keys)[a];
        const Key& kb = (*keys)[b];
        const int result = ka < kb ? -1 : (kb < ka ? 1 : 0);
        return ascending ? result : -result;
      });
    };
  }

  template <class KeySelector>
  OrderedSequence With(KeySelector keySelector, bool ascending) const {
    OrderedSequence next = *this;
    next.levels_.push_back(MakeLevel(std::move(keySelector), ascending));
    return next;
  }

  std::function<std::vector<T>()> read_;
  std::vector<Level> levels_;
};

// The platform's stable ordering of `source` by key: ascending, or descending when `ascending` is
// false (elements with equal keys keep their order in the source either way).
template <std::ranges::input_range R, class KeySelector>
auto OrderBy(R&& source, bool ascending, KeySelector keySelector) {
  using T = std::ranges::range_value_t<R>;
  auto held = std::make_shared<Detail::Held<R>>(Detail::Hold<R>(std::forward<R>(source)));
  auto read = [held] {
    std::vector<T> elements;
    for (auto&& element : held->Get()) elements.push_back(element);
    return elements;
  };
  return OrderedSequence<T>(std::move(read), std::move(keySelector), ascending);
}

// ---- SafeAverage -------------------------------------------------------------------------------

// The mean of the selected values; 0 for an empty sequence. A selector giving float makes a float
// result (summed in double, as the platform averages floats); any other gives double.
template <std::ranges::input_range R, class Selector>
auto SafeAverage(R&& source, Selector selector) {
  using Selected = std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<R>>>;
  using Result = std::conditional_t<std::is_same_v<Selected, float>, float, double>;
  double sum = 0;
  std::int64_t count = 0;
  for (auto&& element : source) {
    sum += static_cast<double>(std::invoke(selector, element));
    ++count;
  }
  if (count == 0) return Result{0};
  return static_cast<Result>(sum / static_cast<double>(count));
}

// ---- TryGetValue -------------------------------------------------------------------------------

namespace internal {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
inline constexpr bool IsNullable = std::is_pointer_v<T> || IsSharedPtr<T>::value;
}  // namespace internal

// `value` = the first element satisfying `predicate`, or the type's default when none does. True
// when an element was found and, for pointers, it is not null.
template <std::ranges::input_range R, class Predicate>
bool TryGetValue(R&& source, Predicate predicate, std::ranges::range_value_t<R>& value) {
  using T = std::ranges::range_value_t<R>;
  for (auto&& element : source) {
    if (std::invoke(predicate, element)) {
      value = element;
      if constexpr (internal::IsNullable<T>) return value != nullptr;
      else return true;
    }
  }
  value = T{};
  return false;
}

// ---- TakeRanges --------------------------------------------------------------------------------

// Calls `segmentCallback(index, range)` for each consecutive range of at most `segmentSize`
// elements of `source`, from index 0; the count is read again before every range, and an empty
// list makes no call. ArgumentNullException ("segmentCallback") without a callback and
// ArgumentOutOfRangeException ("segmentSize") for a size below 1, before anything else.
template <std::ranges::sized_range R>
void TakeRanges(const R& source, std::int32_t segmentSize,
                const std::function<void(std::int32_t, Range)>& segmentCallback) {
  if (!segmentCallback) throw Engine::ArgumentNullException("segmentCallback");
  if (segmentSize < 1) throw Engine::ArgumentOutOfRangeException("segmentSize", std::to_string(segmentSize));
  // In 64 bits: start + segmentSize must not overflow near the 32-bit limit.
  std::int64_t start = 0;
  std::int32_t index = 0;
  for (;;) {
    const auto count = static_cast<std::int64_t>(std::ranges::size(source));
    if (start >= count) break;
    const std::int64_t end = std::min(start + segmentSize, count);
    segmentCallback(index, Range{static_cast<std::int32_t>(start), static_cast<std::int32_t>(end)});
    ++index;
    start = end;
  }
}

// The same over a list held by pointer: ArgumentNullException ("source") when there is none, checked
// first.
template <std::ranges::sized_range R>
void TakeRanges(const R* source, std::int32_t segmentSize,
                const std::function<void(std::int32_t, Range)>& segmentCallback) {
  if (!source) throw Engine::ArgumentNullException("source");
  TakeRanges(*source, segmentSize, segmentCallback);
}
template <std::ranges::sized_range R>
void TakeRanges(const std::shared_ptr<R>& source, std::int32_t segmentSize,
                const std::function<void(std::int32_t, Range)>& segmentCallback) {
  TakeRanges(source.get(), segmentSize, segmentCallback);
}

}  // namespace Orvex::Core::Extensions
