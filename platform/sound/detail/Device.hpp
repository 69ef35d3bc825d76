#pragma once

#include "platform/core/Result.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace platform::sound {

/// The default sound device, open for as long as the object lives.
class Device {
public:
    /// Fills a buffer of output. Called on the device's own thread.
    using Fill = std::function<void(std::span<float>)>;

    [[nodiscard]] static Result<std::unique_ptr<Device>> open(Fill fill);

    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

private:
    explicit Device(Fill fill) : _fill(std::move(fill)) {}

    Fill _fill;
    std::uint32_t _id = 0;
};

} // namespace platform::sound
