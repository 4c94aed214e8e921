#pragma once
// The handle of one operation of the content-delivery system: an asset load, an instantiation, a
// dependency download, a download-size query.
//
//   auto handle = ContentDelivery::LoadAssetAsync<Texture2D>("HeroBackground");
//   auto texture = co_await handle.Task();       // completes on the main thread, in a later frame
//   handle.PercentComplete();                    // 0 .. 1; 1 exactly when done
//   ContentDelivery::Release(handle);            // once per load; the handle is then invalid
//
// Operations are counted: every load of a key shares one operation and adds one reference; each
// Release removes one, and the last makes every handle of it invalid. Using an invalid handle for
// anything but IsValid, IsDone (true), PercentComplete and GetDownloadStatus (their last values) is an
// InvalidOperationException "Attempting to use an invalid operation handle". Releasing an operation
// before it is done ends it: its task is cancelled. A failed operation (a missing key, a loader's
// error) is done with status Failed; its task and WaitForCompletion throw the failure.
// Operations advance once per frame through the main queue; main thread only.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/TypeName.h"

namespace Engine {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

struct DownloadStatus {
  int64_t TotalBytes = 0;
  int64_t DownloadedBytes = 0;
  bool IsDone = false;
  // DownloadedBytes / TotalBytes; 1 when done, 0 before a download of nothing is done.
  float Percent() const noexcept {
    if (IsDone) return 1.0f;
    if (TotalBytes <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(DownloadedBytes) / static_cast<double>(TotalBytes));
  }
};

namespace internal {

// The shared state of one operation (defined by the content-delivery system).
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool IsAlive() const noexcept { return refCount > 0; }
  bool IsDone() const noexcept { return status != AsyncOperationStatus::None; }
  // Advances one frame; false once done.
  virtual void Step() = 0;
  // Runs to its end now (blocking wait).
  virtual void Finish() = 0;
  virtual float Percent() const = 0;
  // Called when the last reference goes.
  virtual void OnReleased() {}

  void Succeed(std::shared_ptr<void> value);
  void Fail(std::exception_ptr error);

  AsyncOperationStatus status = AsyncOperationStatus::None;
  std::shared_ptr<void> result;
  std::exception_ptr failure;
  int refCount = 1;
  DownloadStatus download;
  std::string key;
  TaskCompletionSource<void> completion;
};

[[noreturn]] void ThrowInvalidHandle();
void Retain(const std::shared_ptr<AsyncOperation>& op);
void Release(const std::shared_ptr<AsyncOperation>& op);
void WaitForCompletion(const std::shared_ptr<AsyncOperation>& op);

template <class T>
using HandleResult = std::conditional_t<std::is_void_v<T> || std::is_arithmetic_v<T>, T, std::shared_ptr<T>>;

}  // namespace internal

template <class T = void>
class AsyncOperationHandle {
 public:
  using ResultType = internal::HandleResult<T>;

  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<internal::AsyncOperation> op) : op_(std::move(op)) {}
  // A typed handle as the untyped one of the same operation.
  template <class U>
    requires std::is_void_v<T> && (!std::is_void_v<U>)
  AsyncOperationHandle(const AsyncOperationHandle<U>& other) : op_(other.Operation()) {}

  bool IsValid() const noexcept { return op_ && op_->IsAlive(); }
  bool IsDone() const noexcept { return !IsValid() || op_->IsDone(); }
  AsyncOperationStatus Status() const { return Checked().status; }
  float PercentComplete() const {
    if (!op_) return 0.0f;
    return op_->IsDone() ? 1.0f : op_->Percent();
  }
  DownloadStatus GetDownloadStatus() const { return op_ ? op_->download : DownloadStatus{}; }
  std::exception_ptr OperationException() const { return Checked().failure; }
  const std::string& DebugKey() const { return Checked().key; }

  ResultType Result() const
    requires(!std::is_void_v<T>)
  {
    const auto& op = Checked();
    if (!op.result) return ResultType{};
    if constexpr (std::is_arithmetic_v<T>) return *std::static_pointer_cast<T>(op.result);
    else return std::static_pointer_cast<T>(op.result);
  }

  // Completes when the operation does, with its result or its failure (cancelled when it is
  // released first).
  Engine::Task<ResultType> Task() const {
    Checked();
    return Await(*this);
  }

  // Runs the operation to its end now and returns its result; throws its failure.
  ResultType WaitForCompletion() const {
    internal::WaitForCompletion(CheckedPtr());
    if (op_->failure) std::rethrow_exception(op_->failure);
    if constexpr (!std::is_void_v<T>) return Result();
  }

  // The same as ContentDelivery::Release(handle).
  void Release() const { internal::Release(CheckedPtr()); }

  const std::shared_ptr<internal::AsyncOperation>& Operation() const noexcept { return op_; }
  bool operator==(const AsyncOperationHandle& other) const noexcept { return op_ == other.op_; }

 private:
  const internal::AsyncOperation& Checked() const {
    if (!IsValid()) internal::ThrowInvalidHandle();
    return *op_;
  }
  const std::shared_ptr<internal::AsyncOperation>& CheckedPtr() const {
    Checked();
    return op_;
  }

  static Engine::Task<ResultType> Await(AsyncOperationHandle handle) {
    auto op = handle.op_;
    auto done = op->completion.Task();
    co_await done;
    if (op->failure) std::rethrow_exception(op->failure);
    if constexpr (!std::is_void_v<T>) {
      if (!op->result) co_return ResultType{};
      if constexpr (std::is_arithmetic_v<T>) co_return *std::static_pointer_cast<T>(op->result);
      else co_return std::static_pointer_cast<T>(op->result);
    }
  }

  std::shared_ptr<internal::AsyncOperation> op_;
};

}  // namespace Engine
