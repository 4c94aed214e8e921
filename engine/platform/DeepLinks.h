#pragma once
// The operating system's deep links: the address the application was launched with (empty when
// it was not launched by a link) and an event for each later link. The host (or a test) plays
// the system's part with SetLaunchUrl and Activate. Main thread.
#include <string>

#include "engine/base/Event.h"

namespace Engine::DeepLinks {

const std::string& absoluteURL();
void SetLaunchUrl(std::string url);
// Raised for a link that reaches the running application.
Event<const std::string&>& deepLinkActivated();
// The system hands the running application a link: it becomes absoluteURL and is raised.
void Activate(const std::string& url);

}  // namespace Engine::DeepLinks
