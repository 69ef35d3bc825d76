#pragma once

#include <string_view>
#include <variant>

namespace platform::classic {
class DisplayObject;
}
namespace platform::gpu {
class DisplayObject;
}

namespace com::pellbrook::control {

class ControllerFeature;

/// Keeps prompts on screen showing the key or button of their feature (`ControlManager::getFeatureFrame`).
class IControlDisplay {
public:
    /// The object that holds a prompt, on either layer.
    using Target = std::variant<platform::gpu::DisplayObject*, platform::classic::DisplayObject*>;

    virtual ~IControlDisplay() = default;

    virtual void update(bool force = false) = 0;
    virtual void add(Target target, std::string_view path, const ControllerFeature& feature) = 0;
    virtual void change(Target target, std::string_view path, const ControllerFeature& feature) = 0;
    virtual void remove(Target target, std::string_view path, const ControllerFeature& feature) = 0;
    virtual void clear() = 0;
};

} // namespace com::pellbrook::control
