#pragma once
// List answers whose length the server decides, read within a limit the request chose, so what a
// list costs (decoding, memory, the frame that takes it) follows the request, not the server:
//
//   return ApiListReader::PostAsync<MarketPlayerList>(*_apiClient, "api/v3/market/players/filter", &body,
//                                                     ListLimit::Cut(limit));
//   return ApiListReader::GetAsync<FriendList>(*_apiClient, path, ListLimit::Refuse(kMaximumFriends));
//
// `Cut(n)` keeps the first n elements and never decodes the rest (a request that names its length;
// a negative one asks for none); `Refuse(n)` fails a longer list before decoding any of it (a list
// that names no length, bounded by what the game allows). Otherwise exactly IApiClient's GetAsync and
// PostAsync: the same status policy, decoding on a worker thread, completion on the main thread, the
// same log line for an answer that does not decode. T is a std::vector or a std::shared_ptr to one.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/json/ListDecode.h"
#include "framework/core/api/ApiClient.h"

namespace Orvex::Core {

struct ListLimit {
  enum class Beyond { Cut, Refuse };
  std::size_t count = 0;
  Beyond beyond = Beyond::Cut;

  static ListLimit Cut(std::int64_t limit) { return {limit > 0 ? static_cast<std::size_t>(limit) : 0, Beyond::Cut}; }
  static ListLimit Refuse(std::size_t limit) { return {limit, Beyond::Refuse}; }
};

// A list answer's text within `limit`.
template <class T>
T DecodeJsonListAs(std::string_view text, ListLimit limit) {
  if constexpr (IsSharedPtr<T>::value) {
    return std::make_shared<typename T::element_type>(DecodeJsonListAs<typename T::element_type>(text, limit));
  } else {
    static_assert(Engine::Json::internal::IsVector<T>::value, "a list limit applies to list answers");
    return limit.beyond == ListLimit::Beyond::Cut ? Engine::Json::DecodeFirst<T>(text, limit.count)
                                                  : Engine::Json::DecodeAtMost<T>(text, limit.count);
  }
}

// Never made: a derived name through which the client's own answer rules are reached.
class ApiListReader : public IApiClient {
 public:
  // Not coroutines: the request starts before they return, and the client is not held after.
  template <class T>
  static Engine::Task<T> GetAsync(IApiClient& client, std::string path, ListLimit limit, bool throwOnNotFound = false) {
    return Decode<T>(client.ExecuteAsync(Engine::HTTPMethods::Get, std::move(path), std::nullopt, throwOnNotFound), limit);
  }
  // `data` is written out before returning, as PostAsync does.
  template <class T>
  static Engine::Task<T> PostAsync(IApiClient& client, std::string path, const nlohmann::ordered_json* data, ListLimit limit) {
    return Decode<T>(client.ExecuteAsync(Engine::HTTPMethods::Post, std::move(path), Serialize(data), true), limit);
  }

 private:
  // DecodeAnswer's rules with the limit.
  template <class T>
  static Engine::Task<T> Decode(Engine::Task<ApiAnswer> request, ListLimit limit) {
    ApiAnswer answer = co_await request;
    if (!answer.hasValue) co_return T{};
    if (answer.text.empty()) co_return answer.status == 200 ? NewValue<T>() : T{};
    co_await Engine::SwitchToWorker();
    std::exception_ptr failure;
    T value{};
    try {
      value = DecodeJsonListAs<T>(answer.text, limit);
    } catch (...) {
      failure = std::current_exception();
    }
    co_await Engine::SwitchToMain();
    if (failure) {
      ReportDecodeFailure(answer.text.size(), Engine::TypeName<T>(), failure);
      std::rethrow_exception(failure);
    }
    co_return value;
  }
};

}  // namespace Orvex::Core
