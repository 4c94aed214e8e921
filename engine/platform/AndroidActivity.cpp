#include "engine/platform/AndroidActivity.h"

#include <mutex>

namespace Engine {
namespace {
std::mutex g_mutex;
std::shared_ptr<AndroidActivity> MakeDefault() {
  return std::make_shared<AndroidActivity>("com.quorvane.vnt.MainActivity");
}
std::shared_ptr<AndroidActivity>& Storage() {
  static std::shared_ptr<AndroidActivity> current = MakeDefault();
  return current;
}
}  // namespace

std::shared_ptr<AndroidActivity> AndroidActivity::Current() {
  std::lock_guard lock(g_mutex);
  return Storage();
}

void AndroidActivity::SetCurrent(std::shared_ptr<AndroidActivity> activity) {
  std::lock_guard lock(g_mutex);
  Storage() = std::move(activity);
}

void AndroidActivity::Reset() { SetCurrent(MakeDefault()); }

}  // namespace Engine
