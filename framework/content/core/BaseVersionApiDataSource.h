#pragma once
// The base of every content data source: a GET of a content path under the current content
// version.
//
//   class CoinStackDataSource : public BaseVersionApiDataSource, public ICoinStackDataSource {
//     Task<ContentList<CoinStack>> GetAllAsync() override {
//       return ExecuteAsync<ContentList<CoinStack>>("api/v1/content/coinstacks");
//     }
//   };
//
// ExecuteAsync awaits the version (from the shared cache after the first call of a session), then
// sends GET path + "?version=" + the version's id, the id escaped as a query value ("2025.3 r&d"
// goes as "2025.3%20r%26d"; plain ids are unchanged). A 404 of the content gives none. A version
// that is none fails with ContentVersionMissingException and sends nothing; every other failure
// passes unchanged. Nothing is caught, retried or logged here.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/async/Task.h"
#include "framework/content/core/ContentVersionMissingException.h"
#include "framework/content/core/IVersionDataSource.h"
#include "framework/core/api/BaseApiDataSource.h"

namespace Orvex::Content {

// `path` + "?version=" + `versionId` escaped as a query value (RFC 3986 unreserved characters stay,
// every other byte is %XX in upper case).
std::string VersionedPath(std::string_view path, std::string_view versionId);

class BaseVersionApiDataSource : public Core::BaseApiDataSource {
 public:
  BaseVersionApiDataSource(std::shared_ptr<Core::IApiClient> apiClient, std::shared_ptr<IVersionDataSource> versionDataSource)
      : Core::BaseApiDataSource(std::move(apiClient)), _versionDataSource(std::move(versionDataSource)) {}

 protected:
  template <class T>
  Engine::Task<T> ExecuteAsync(std::string path) {
    return Execute<T>(_apiClient, _versionDataSource, std::move(path));
  }

  std::shared_ptr<IVersionDataSource> _versionDataSource;

 private:
  // Holds the client and the version source itself, so the request does not depend on the data
  // source outliving its wait.
  template <class T>
  static Engine::Task<T> Execute(std::shared_ptr<Core::IApiClient> apiClient,
                                 std::shared_ptr<IVersionDataSource> versionDataSource, std::string path) {
    VersionPtr version = co_await versionDataSource->GetAsync();
    if (!version) throw ContentVersionMissingException();
    T result = co_await apiClient->GetAsync<T>(VersionedPath(path, version->id), false);
    co_return result;
  }
};

}  // namespace Orvex::Content
