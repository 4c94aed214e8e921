#pragma once
// How the game-server client turns an answer's JSON text into the type a caller asked for:
// records through their JSON adapters, std::shared_ptr<R> as a new R (also for a JSON null),
// RecordOrNone<R> as a new R or none for a JSON null, containers and numbers directly,
// nlohmann::ordered_json as a dynamic map. Decoding failures raise Engine::Json errors.
#include <memory>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/json/Adapter.h"
#include "framework/core/api/TokenSuspension.h"

namespace Orvex::Core {

// The answer as a dynamic map of names to values (members in document order).
nlohmann::ordered_json DecodeDynamic(std::string_view text);

template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

// Asked for in place of std::shared_ptr<R> by a caller that must tell an answer without its record
// from a record: a body of JSON null and an empty body give no record (nullptr), where
// std::shared_ptr<R> gives a new empty R for both, and any other body the decoded R.
template <class R>
struct RecordOrNone {
  std::shared_ptr<R> record;
};
template <class T>
struct IsRecordOrNone : std::false_type {};
template <class R>
struct IsRecordOrNone<RecordOrNone<R>> : std::true_type {};

// A newly made value: an empty object for shared records, T{} otherwise.
template <class T>
T NewValue() {
  if constexpr (IsSharedPtr<T>::value) return std::make_shared<typename T::element_type>();
  else return T{};
}

template <class T>
T DecodeJsonAs(std::string_view text) {
  if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
    // Called through a pointer of the dependent type: ordered_json is incomplete here (json_fwd),
    // and clang checks a non-dependent call where the template is defined.
    T (*decode)(std::string_view) = &DecodeDynamic;
    return decode(text);
  } else if constexpr (IsRecordOrNone<T>::value) {
    using R = typename decltype(T::record)::element_type;
    const Engine::Json::Document document = Engine::Json::Parse(text);
    if (document.Root().IsNull()) return T{};
    return T{std::make_shared<R>(Engine::Json::Decode<R>(document.Root()))};
  } else if constexpr (IsSharedPtr<T>::value) return std::make_shared<typename T::element_type>(
      Engine::Json::Decode<typename T::element_type>(text));
  else return Engine::Json::Decode<T>(text);
}

}  // namespace Orvex::Core

template <>
struct Engine::Json::Adapter<Orvex::Core::Claim> {
  static void Read(ObjectReader& object, Orvex::Core::Claim& out) {
    object.Read("id", out.id);
    object.Read("userId", out.userId);
    object.Read("type", out.type);
    object.Read("value", out.value);
    object.Read("createdTimestamp", out.createdTimestamp);
  }
};

template <>
struct Engine::Json::Adapter<Orvex::Core::TokenSuspension> {
  static void Read(ObjectReader& object, Orvex::Core::TokenSuspension& out) {
    object.Read("code", out.code);
    object.Read("startTimestamp", out.startTimestamp);
    object.Read("endTimestamp", out.endTimestamp);
    object.Read("suspensionTypeKey", out.suspensionTypeKey);
    object.Read("claims", out.claims);
  }
};
