#pragma once
// Lists of a length the reader chose, for answers whose length the sender decides: a std::vector
// decoded from an array by the rules of Adapter.h, from its first `limit` elements only.
//
//   DecodeFirst   the elements after the first `limit` are skipped unread: neither decoded nor
//                 checked against the element type, so decoding costs what was asked for, whatever
//                 was sent. Room is made for `limit` elements at most.
//   DecodeAtMost  an array of more than `limit` elements fails with JsonException ("expected at
//                 most N elements, found M") before any element is decoded.
//
// As with Decode, null gives an empty list; anything else but an array is a JsonException, and the
// text itself is always parsed whole (Parse validates it up front).
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json/Adapter.h"

namespace Engine::Json {

template <class T>
T DecodeFirst(const Value& value, std::size_t limit) {
  static_assert(internal::IsVector<T>::value, "DecodeFirst reads arrays into std::vector");
  T result;
  if (value.IsNull()) return result;
  const std::size_t size = value.Size();  // throws unless an array
  result.reserve(size < limit ? size : limit);
  std::size_t index = 0;
  for (Value element : value.Elements()) {
    if (index == limit) break;
    try {
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool item = false;
        ReadValue(element, item);
        result.push_back(item);
      } else {
        ReadValue(element, result.emplace_back());
      }
    } catch (const JsonException& failure) {
      throw failure.InElement(index);
    }
    ++index;
  }
  return result;
}

template <class T>
T DecodeAtMost(const Value& value, std::size_t limit) {
  static_assert(internal::IsVector<T>::value, "DecodeAtMost reads arrays into std::vector");
  if (value.IsArray() && value.Size() > limit)
    throw JsonException("expected at most " + std::to_string(limit) + " elements, found " + std::to_string(value.Size()));
  return Decode<T>(value);
}

template <class T>
T DecodeFirst(std::string_view text, std::size_t limit) {
  static_assert(!internal::HoldsViews<T>::value, "DecodeFirst(text) would return views into a Document it destroys");
  const Document document = Parse(text);
  return DecodeFirst<T>(document.Root(), limit);
}

template <class T>
T DecodeAtMost(std::string_view text, std::size_t limit) {
  static_assert(!internal::HoldsViews<T>::value, "DecodeAtMost(text) would return views into a Document it destroys");
  const Document document = Parse(text);
  return DecodeAtMost<T>(document.Root(), limit);
}

}  // namespace Engine::Json
