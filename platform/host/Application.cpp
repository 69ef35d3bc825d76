#include "platform/host/Application.hpp"

namespace platform::host {

std::string_view Application::version() {
    return HAF_VERSION;
}

} // namespace platform::host
