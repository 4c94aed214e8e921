// The content-delivery system's operations: loads, instantiations, downloads and their counting.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/async/MainThread.h"
#include "engine/base/AtomicFile.h"
#include "engine/base/DamagedFile.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/content/InvalidKeyException.h"

namespace Engine {

namespace internal {

// Ends the operation with a value. A second outcome is ignored, and result, status and download
// counts are set before completion fires, so whoever it wakes finds them ready.
void AsyncOperation::Succeed(std::shared_ptr<void> value) {
  if (IsDone()) return;
  result = std::move(value);
  status = AsyncOperationStatus::Succeeded;
  download.IsDone = true;
  download.DownloadedBytes = download.TotalBytes;
  completion.TrySetResult();
}

// Completion gets a plain result even here: waiters wake normally and have to look at status and
// failure for the error.
void AsyncOperation::Fail(std::exception_ptr error) {
  if (IsDone()) return;
  failure = std::move(error);
  status = AsyncOperationStatus::Failed;
  completion.TrySetResult();
}

void ThrowInvalidHandle() { throw InvalidOperationException("Attempting to use an invalid operation handle"); }

}  // namespace internal

namespace {

using Op = internal::AsyncOperation;

// What a key resolves to. entryKey is the registry entry's own key, so a sub-object shares its
// entry's download and marker.
struct Location {
  std::string entryKey;
  TypeId type = nullptr;
  std::function<std::shared_ptr<void>()> load;
  int64_t downloadSize = 0;
};

// Shared state behind the operations. live owns each started operation until it is released; loads
// lets requests for the same key and type share one operation; instances finds the operation to
// release from an object's address.
struct System {
  std::set<std::shared_ptr<Op>> live;
  std::map<std::pair<std::string, TypeId>, std::shared_ptr<Op>> loads;
  std::map<const void*, std::shared_ptr<Op>> instances;
  std::shared_ptr<Op> initialization;
  int64_t bytesPerFrame = 1 << 20;
};

System& Sys() {
  static System system;
  return system;
}

std::optional<Location> Locate(const std::string& key) {
  const AssetEntry* entry = AssetRegistry::Find(key);
  if (!entry) return std::nullopt;
  Location location{entry->key, entry->type, entry->load, entry->downloadSize};
  // A key such as atlas[icon] names a sub-object: open is 5 and the length 11, so four characters
  // from 6 on give icon. Type and loader come from the sub-object, while key and download size
  // stay the entry's.
  if (!key.empty() && key.back() == ']') {
    const std::size_t open = key.find('[');
    const std::string name = key.substr(open + 1, key.size() - open - 2);
    auto sub = entry->subObjects.find(name);
    if (sub == entry->subObjects.end()) return std::nullopt;
    location.type = sub->second.first;
    location.load = sub->second.second;
  }
  return location;
}

// The bundle cache's marker of downloaded content, one file per entry key.
std::filesystem::path MarkerOf(const std::string& entryKey) {
  std::string name;
  // Letters, digits, - and _ stay, any other byte becomes % and two hex digits, so ui/a gives
  // ui%2Fa.bundle. As % itself is escaped, different keys get different names. The unsigned char
  // keeps bytes above 127 valid for isalnum and for the table index.
  for (unsigned char c : entryKey) {
    if (std::isalnum(c) || c == '-' || c == '_') {
      name += static_cast<char>(c);
    } else {
      static const char* hex = "0123456789ABCDEF";
      name += '%';
      name += hex[c >> 4];
      name += hex[c & 15];
    }
  }
  return std::filesystem::path(ContentDelivery::BundleCachePath()) / (name + ".bundle");
}

// It is all or nothing: the marker's presence means 0 left, else the full size. An error from
// exists reads as not downloaded.
int64_t Remaining(const Location& location) {
  if (location.downloadSize <= 0) return 0;
  std::error_code error;
  return std::filesystem::exists(MarkerOf(location.entryKey), error) ? 0 : location.downloadSize;
}

// A marker holds "VNTBUNDLE1 <download size>\n": one that was cut short or overwritten does not
// read back as one.
constexpr std::string_view kMarkerMagic = "VNTBUNDLE1 ";

bool IsMarker(const std::string& text) {
  // Between 1 and 19 digits fit, 19 being the length of the largest int64_t: the shortest marker
  // is 11 + 1 + 1 = 13 bytes, the longest 31.
  if (text.size() < kMarkerMagic.size() + 2 || text.size() > kMarkerMagic.size() + 20 ||
      text.compare(0, kMarkerMagic.size(), kMarkerMagic) != 0 || text.back() != '\n')
    return false;
  const std::string_view digits(text.data() + kMarkerMagic.size(), text.size() - kMarkerMagic.size() - 1);
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whole or not at all: a marker that could not be written must not make the content count as
// downloaded (a truncating stream left an empty one behind, and its late write error unseen).
void StoreDownloaded(const Location& location) {
  std::error_code error;
  std::filesystem::create_directories(ContentDelivery::BundleCachePath(), error);
  try {
    WriteFileAtomically(MarkerOf(location.entryKey),
                        std::string(kMarkerMagic) + std::to_string(location.downloadSize) + "\n");
  } catch (const std::filesystem::filesystem_error& failure) {
    throw InvalidOperationException("The downloaded content of '" + location.entryKey +
                                    "' could not be stored: " + failure.code().message() + ".");
  }
}

// Runs one Step per post and posts again until the operation is done or released. The lambda's
// shared_ptr keeps the operation alive through Step, even when Step releases it.
void Schedule(const std::shared_ptr<Op>& op) {
  MainThread::Post([op] {
    if (!op->IsAlive() || op->IsDone()) return;
    op->Step();
    if (op->IsAlive() && !op->IsDone()) Schedule(op);
  });
}

std::shared_ptr<Op> Start(std::shared_ptr<Op> op) {
  Sys().live.insert(op);
  Schedule(op);
  return op;
}

// Downloads a location's remaining bytes over frames; shared by loads and dependency downloads.
class Downloading : public Op {
 protected:
  void BeginDownload() {
    if (location_) download.TotalBytes = Remaining(*location_);
  }
  // True once nothing is left to download.
  bool AdvanceDownload(bool all) {
    if (download.DownloadedBytes >= download.TotalBytes) return true;
    const int64_t left = download.TotalBytes - download.DownloadedBytes;
    // With 1048576 bytes per frame, 2621440 bytes take three calls: two full shares, then 524288.
    // With all set, the rest goes in one call.
    download.DownloadedBytes += all ? left : std::min(left, std::max<int64_t>(Sys().bytesPerFrame, 1));
    if (download.DownloadedBytes < download.TotalBytes) return false;
    // Comes before true is returned: if storing throws, the caller fails the operation and nothing
    // loads as if downloaded.
    StoreDownloaded(*location_);
    return true;
  }
  float DownloadFraction() const {
    return download.TotalBytes > 0 ? static_cast<float>(static_cast<double>(download.DownloadedBytes) / download.TotalBytes) : 0.0f;
  }
  bool RequireLocation(const char* typeName) {
    if (location_) return true;
    Fail(std::make_exception_ptr(InvalidKeyException(key, typeName)));
    return false;
  }
  std::optional<Location> location_;
};

class LoadOperation : public Downloading {
 public:
  LoadOperation(const std::string& requestKey, TypeId type) : type_(type) {
    key = requestKey;
    location_ = Locate(requestKey);
    // A key of another type is treated like an unknown key. The error is not thrown here but
    // reported by the first Run, through RequireLocation.
    if (location_ && location_->type != type) location_.reset();
    BeginDownload();
    downloaded_ = download.TotalBytes == 0;
  }
  void Step() override { Run(false); }
  // Completes within the caller's own call: Run(true) takes the whole download and then loads the
  // asset without waiting for a frame.
  void Finish() override {
    while (!IsDone()) Run(true);
  }
  // The last 0.05 is kept for the loading: half a download shows 0.475.
  float Percent() const override { return 0.95f * DownloadFraction(); }
  void OnReleased() override {
    auto& loads = Sys().loads;
    auto it = loads.find({key, type_});
    // LoadShared may already have put a newer operation under this key, which must stay.
    if (it != loads.end() && it->second.get() == this) loads.erase(it);
  }

 private:
  void Run(bool all) {
    if (!RequireLocation(type_->FullName().c_str())) return;
    try {
      if (!downloaded_) {
        downloaded_ = AdvanceDownload(all);
        if (!all) return;  // the asset loads in the frame after its download
        if (!downloaded_) return;
      }
      auto asset = location_->load();
      if (!asset) throw InvalidOperationException("The asset '" + key + "' could not be made.");
      Succeed(std::move(asset));
    } catch (...) {
      Fail(std::current_exception());
    }
  }
  TypeId type_;
  bool downloaded_ = false;
};

std::shared_ptr<Op> LoadShared(const std::string& key, TypeId type) {
  auto& loads = Sys().loads;
  // Shares any operation still alive, finished or failed ones too, so a failed load is given out
  // again until its holders release it. A hit adds a reference; a new operation is returned
  // without one added.
  if (auto it = loads.find({key, type}); it != loads.end() && it->second->IsAlive()) {
    internal::Retain(it->second);
    return it->second;
  }
  auto op = Start(std::make_shared<LoadOperation>(key, type));
  loads[{key, type}] = op;
  return op;
}

class InstantiateOperation : public Op, public std::enable_shared_from_this<InstantiateOperation> {
 public:
  InstantiateOperation(const std::string& requestKey, TypeId type) {
    key = requestKey;
    const AssetEntry* entry = AssetRegistry::Find(requestKey);
    // For a sub-object key, type is the sub-object's and may differ from the entry's; then both
    // functions stay empty and Complete fails though the load succeeded.
    if (entry && entry->type == type) {
      instantiate_ = entry->instantiate;
      destroy_ = entry->destroyInstance;
    }
    // This reference is held until OnReleased, so the asset stays loaded as long as its instance.
    dependency_ = LoadShared(requestKey, type);
  }
  void Step() override {
    if (dependency_->IsDone()) Complete();
  }
  void Finish() override {
    internal::WaitForCompletion(dependency_);
    Complete();
  }
  float Percent() const override { return dependency_->IsDone() ? 0.99f : 0.99f * dependency_->Percent(); }
  void OnReleased() override {
    // Empty if instantiation failed or was cancelled. The instance is destroyed before the
    // dependency is let go, so its asset is still held meanwhile.
    if (result) {
      Sys().instances.erase(result.get());
      if (destroy_) destroy_(result);
    }
    if (dependency_->IsAlive()) internal::Release(dependency_);
  }

 private:
  void Complete() {
    download = dependency_->download;
    if (dependency_->failure) {
      Fail(dependency_->failure);
      return;
    }
    if (!instantiate_) {
      Fail(std::make_exception_ptr(InvalidOperationException("The asset '" + key + "' cannot be instantiated.")));
      return;
    }
    try {
      auto instance = instantiate_(dependency_->result);
      if (!instance) throw InvalidOperationException("Instantiating '" + key + "' gave no object.");
      // Registered before Succeed, so code woken by completion can already release the object by
      // address.
      Sys().instances[instance.get()] = shared_from_this();
      Succeed(std::move(instance));
    } catch (...) {
      Fail(std::current_exception());
    }
  }
  std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> instantiate_;
  std::function<void(const std::shared_ptr<void>&)> destroy_;
  std::shared_ptr<Op> dependency_;
};

class DownloadOperation : public Downloading {
 public:
  DownloadOperation(const std::string& requestKey, bool autoRelease) : autoRelease_(autoRelease) {
    key = requestKey;
    location_ = Locate(requestKey);
    BeginDownload();
  }
  void Step() override { Run(false); }
  void Finish() override {
    while (!IsDone()) Run(true);
  }
  float Percent() const override { return DownloadFraction(); }

 private:
  void Run(bool all) {
    if (!RequireLocation("")) return;
    try {
      if (AdvanceDownload(all)) Succeed(nullptr);
    } catch (...) {
      Fail(std::current_exception());
    }
    // Done before released, or Release would cancel it. The locked pointer keeps the operation
    // alive during the call.
    if (IsDone() && autoRelease_ && IsAlive()) internal::Release(self_.lock());
  }
  bool autoRelease_;

 public:
  // Weak, since a strong pointer to itself would keep the operation from ever being freed. Whoever
  // asks for autoRelease must set it before the operation runs.
  std::weak_ptr<Op> self_;
};

// An operation whose whole work is one step.
class OneStepOperation : public Op {
 public:
  OneStepOperation(std::string requestKey, std::function<std::shared_ptr<void>(OneStepOperation&)> work, bool autoRelease)
      : work_(std::move(work)), autoRelease_(autoRelease) {
    key = std::move(requestKey);
  }
  void Step() override {
    try {
      Succeed(work_(*this));
    } catch (...) {
      Fail(std::current_exception());
    }
    if (autoRelease_ && IsAlive()) internal::Release(self_.lock());
  }
  void Finish() override { Step(); }
  float Percent() const override { return 0.0f; }
  std::weak_ptr<Op> self_;

 private:
  std::function<std::shared_ptr<void>(OneStepOperation&)> work_;
  bool autoRelease_;
};

Location Require(const std::string& key) {
  auto location = Locate(key);
  if (!location) throw InvalidKeyException(key, "");
  return *location;
}

}  // namespace

namespace internal {

void Retain(const std::shared_ptr<AsyncOperation>& op) {
  if (!op || !op->IsAlive()) ThrowInvalidHandle();
  ++op->refCount;
}

// Gives up one reference; the last one ends the operation. Unfinished work is failed as cancelled,
// and OnReleased runs before result is reset because an instantiation needs its result to
// unregister and destroy the object.
void Release(const std::shared_ptr<AsyncOperation>& op) {
  if (!op || !op->IsAlive()) ThrowInvalidHandle();
  if (--op->refCount > 0) return;
  if (!op->IsDone()) op->Fail(std::make_exception_ptr(OperationCanceledException("The operation was released before it completed.")));
  op->OnReleased();
  op->result.reset();
  Sys().live.erase(op);
}

void WaitForCompletion(const std::shared_ptr<AsyncOperation>& op) {
  if (!op->IsDone()) op->Finish();
}

}  // namespace internal

namespace ContentDelivery {

namespace internal {

std::shared_ptr<Engine::internal::AsyncOperation> LoadAsset(const std::string& key, TypeId type) {
  return LoadShared(key, type);
}

std::shared_ptr<Engine::internal::AsyncOperation> Instantiate(const std::string& key, TypeId type) {
  return Start(std::make_shared<InstantiateOperation>(key, type));
}

bool ReleaseInstance(const void* instance) {
  auto& instances = Sys().instances;
  auto it = instances.find(instance);
  if (it == instances.end()) return false;
  // A copy, because OnReleased erases this map entry while Release is still using the operation.
  auto op = it->second;
  if (op->IsAlive()) Engine::internal::Release(op);
  return true;
}

}  // namespace internal

void OpenBundleCache() {
  namespace fs = std::filesystem;
  const std::string folder = BundleCachePath();
  SetAsideDamagedFolder(folder, "downloaded content " + folder);
  std::error_code error;
  std::optional<std::string> first;
  std::string firstCause, firstAside;
  std::size_t kept = 0;
  // Collected first, since moving files aside while the folder is being listed could disturb the
  // listing.
  std::vector<fs::path> markers;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".bundle") markers.push_back(it->path());
  for (const auto& marker : markers) {
    std::optional<std::string> cause = UnreadableOwnFile(marker.string());
    if (!cause) {
      std::error_code ignored;
      if (fs::is_symlink(marker, ignored) || !fs::is_regular_file(marker, ignored)) continue;  // not ours to judge
      std::ifstream in(marker, std::ios::binary);
      // 64 bytes are more than the longest marker of 31, so an overlong file is still seen as too
      // long.
      std::string text(64, '\0');
      in.read(text.data(), static_cast<std::streamsize>(text.size()));
      text.resize(static_cast<std::size_t>(in.gcount()));
      if (IsMarker(text)) continue;
      cause = "it does not read back";
    }
    const auto aside = SetAsideDamagedFile(marker.string());
    if (!aside) continue;
    if (!first) {
      first = marker.string();
      firstCause = *cause;
      firstAside = *aside;
    }
    ++kept;
  }
  if (!first) return;
  std::string what = "downloaded content marker " + *first;
  // One warning covers them all: with kept at 3 it names the first and adds 2 more.
  if (kept > 1) what += " (and " + std::to_string(kept - 1) + " more, each kept beside its name likewise)";
  WarnSetAside(what, firstCause, firstAside);
}

AsyncOperationHandle<> InitializeAsync() {
  auto& system = Sys();
  // While an earlier initialization is alive it is shared with one more reference; after its
  // release a new one starts.
  if (system.initialization && system.initialization->IsAlive()) {
    Engine::internal::Retain(system.initialization);
    return AsyncOperationHandle<>(system.initialization);
  }
  auto op = std::make_shared<OneStepOperation>("Initialize", [](OneStepOperation&) { return nullptr; }, false);
  system.initialization = Start(op);
  return AsyncOperationHandle<>(op);
}

AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const std::string& key) {
  // Require runs inside the step, so an unknown key fails the operation and is not thrown at the
  // caller.
  auto op = std::make_shared<OneStepOperation>(
      key, [key](OneStepOperation&) -> std::shared_ptr<void> { return std::make_shared<int64_t>(Remaining(Require(key))); },
      false);
  return AsyncOperationHandle<int64_t>(Start(op));
}

AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(const std::string& label) {
  auto op = std::make_shared<OneStepOperation>(
      label,
      [label](OneStepOperation&) -> std::shared_ptr<void> {
        // A label that matches nothing succeeds with an empty list.
        auto locations = std::make_shared<std::vector<ResourceLocation>>();
        for (const auto* entry : AssetRegistry::WithLabel(label)) locations->push_back({entry->key, entry->type});
        return locations;
      },
      false);
  return AsyncOperationHandle<std::vector<ResourceLocation>>(Start(op));
}

AsyncOperationHandle<> DownloadDependenciesAsync(const std::string& key, bool autoReleaseHandle) {
  auto op = std::make_shared<DownloadOperation>(key, autoReleaseHandle);
  op->self_ = op;
  return AsyncOperationHandle<>(Start(op));
}

AsyncOperationHandle<bool> ClearDependencyCacheAsync(const std::string& key, bool autoReleaseHandle) {
  auto op = std::make_shared<OneStepOperation>(
      key,
      [key](OneStepOperation&) -> std::shared_ptr<void> {
        const Location location = Require(key);
        std::error_code error;
        // False both when there was no marker and when removing it failed.
        const bool removed = std::filesystem::remove(MarkerOf(location.entryKey), error);
        return std::make_shared<bool>(removed);
      },
      autoReleaseHandle);
  op->self_ = op;
  return AsyncOperationHandle<bool>(Start(op));
}

void SetDownloadBytesPerFrame(int64_t bytes) { Sys().bytesPerFrame = std::max<int64_t>(bytes, 1); }

// Finished operations count until they are released, and an instantiation counts besides the load
// it depends on.
std::size_t LiveOperationCount() { return Sys().live.size(); }

void ResetAssets() {
  auto& system = Sys();
  // A copy, since failing an operation could wake code that releases others and so changes live.
  const auto live = system.live;
  for (const auto& op : live) {
    if (!op->IsDone()) op->Fail(std::make_exception_ptr(OperationCanceledException()));
    // Ends the operation without Release, so OnReleased is not run and the maps are cleared as a
    // whole below.
    op->refCount = 0;
    op->result.reset();
  }
  system.live.clear();
  system.loads.clear();
  system.instances.clear();
  system.initialization.reset();
  system.bytesPerFrame = 1 << 20;
  AssetRegistry::Clear();
  ClearResourceLocators();
}

}  // namespace ContentDelivery

}  // namespace Engine
