/*
 * Holds the current link and the event announcing later ones. SetLaunchUrl stores without raising.
 */
#include "engine/platform/DeepLinks.h"

namespace Engine::DeepLinks {

namespace {
std::string& Url() {
  static std::string url;
  return url;
}
}  // namespace

const std::string& absoluteURL() { return Url(); }
void SetLaunchUrl(std::string url) { Url() = std::move(url); }
Event<const std::string&>& deepLinkActivated() {
  static Event<const std::string&> event;
  return event;
}
void Activate(const std::string& url) {
  // Stored before raising, so listeners reading absoluteURL already see the new link.
  Url() = url;
  deepLinkActivated().Raise(url);
}

}  // namespace Engine::DeepLinks
