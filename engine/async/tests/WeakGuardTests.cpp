/*
 * Checks that a member coroutine holding a WeakGuard stops after its wait when its object has been
 * freed or marked destroyed, and that a guard is empty when no shared_ptr owns the object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WeakGuard.h"

using namespace Engine;

namespace {

// An object whose member coroutine waits; `destroyed` stands for an engine object's own flag.
class Loader : public std::enable_shared_from_this<Loader> {
 public:
  // WeakGuard detects this member at compile time and asks it through a const object, so it must
  // stay const to be found.
  bool IsDestroyed() const noexcept { return destroyed; }

  Task<void> LoadAsync(Task<std::string> answer, int* stoppedEarly) {
    // Taken before the wait, while this is still valid; the guard lives in the coroutine frame.
    WeakGuard guard(this);
    std::string text = co_await answer;
    auto self = guard.Lock();
    if (!self) {
      // Writes through a pointer to the test's local, not to a member, so it is valid even when
      // the Loader is gone.
      ++*stoppedEarly;
      co_return;
    }
    self->loaded = text;
  }

  std::string loaded;
  bool destroyed = false;
};

TEST(WeakGuardTest, AMemberCoroutineStopsWhenItsObjectIsGoneAfterAWait) {
  struct Case {
    const char* name;
    bool release;  // the last owner lets go
    bool destroy;  // the object marks itself destroyed but stays held
    bool loaded;
  };
  const Case cases[] = {
      {.name = "alive", .release = false, .destroy = false, .loaded = true},
      {.name = "freed", .release = true, .destroy = false, .loaded = false},
      {.name = "destroyed but held", .release = false, .destroy = true, .loaded = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto loader = std::make_shared<Loader>();
    std::weak_ptr<Loader> weak = loader;
    TaskCompletionSource<std::string> answer;
    int stoppedEarly = 0;
    auto task = loader->LoadAsync(answer.Task(), &stoppedEarly);
    if (c.destroy) loader->destroyed = true;
    if (c.release) loader.reset();
    EXPECT_EQ(weak.expired(), c.release);  // the waiting frame does not keep it alive
    // Resumes the coroutine inside this call, so the task is finished on the next line.
    answer.TrySetResult("texture");
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(stoppedEarly, c.loaded ? 0 : 1);
    if (loader) { EXPECT_EQ(loader->loaded, c.loaded ? "texture" : ""); }
  }
}

TEST(WeakGuardTest, AGuardOfAnObjectNotOwnedBySharedPtrIsEmpty) {
  // Without an owning shared_ptr, weak_from_this gives an empty pointer, so Lock answers null
  // although the object is alive.
  Loader onTheStack;
  EXPECT_TRUE(WeakGuard(&onTheStack).IsGone());
  EXPECT_TRUE(WeakGuard<Loader>().IsGone());
}

}  // namespace
