#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace platform {

/// Why something failed, in words fit for a line on standard error.
struct Error {
    std::string message;
};

/// A value, or the reason why there is none. Bad input is answered with one of these, never with an exception.
///
///     const auto bitmap = decodePng(bytes);
///     if (!bitmap) { warn(name, bitmap.error().message); }
template <typename T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}
    Result(Error error) : _error(std::move(error)) {}

    explicit operator bool() const { return _value.has_value(); }

    T& operator*() & { return _value.value(); }
    const T& operator*() const& { return _value.value(); }
    T&& operator*() && { return std::move(_value.value()); }
    T* operator->() { return &_value.value(); }
    const T* operator->() const { return &_value.value(); }

    [[nodiscard]] const Error& error() const {
        assert(!_value);
        return _error;
    }

private:
    std::optional<T> _value;
    Error _error;
};

/// Success (`return {};`) or the reason for a failure.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : _error(std::move(error)) {}

    explicit operator bool() const { return !_error; }

    [[nodiscard]] const Error& error() const { return _error.value(); }

private:
    std::optional<Error> _error;
};

} // namespace platform
