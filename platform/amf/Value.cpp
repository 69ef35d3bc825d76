/*
 * Builds, queries and compares values. A `Value` holds small scalars directly and anything larger
 * behind a shared pointer to constant content, which is why copies are cheap and comparison has to
 * look through the pointers. Queries test the type held and answer with an empty optional, a null
 * pointer, an empty span or the shared null value, so lookups can be chained without checks
 * between them. `Object` reads and changes its members through one common search.
 */
#include "platform/amf/Value.hpp"

#include "platform/core/Immortal.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::amf {

namespace {

// Lookups return references, so a miss needs a null that outlives the call.
const Value& nullValue() {
    return immortal<Value>();
}

template <typename Plain>
bool sameContent(const Plain& left, const Plain& right) {
    return left == right;
}

// The variant's own comparison would compare addresses. Equal addresses still serve as a shortcut
// that spares walking shared content.
template <typename Content>
bool sameContent(const Value::Shared<Content>& left, const Value::Shared<Content>& right) {
    return left == right || *left == *right;
}

/// Serves a constant and a changeable object alike.
template <typename AnyObject>
auto findMember(AnyObject& object, std::string_view member) -> decltype(object.values.data()) {
    const std::vector<std::string>& names = object.traits->members;
    // An object filled in by hand may have fewer values than its traits have members; the missing
    // ones count as not found. Sealed members are searched first, so they hide a property of the
    // same name.
    const std::size_t sealedCount = std::min(names.size(), object.values.size());
    for (std::size_t index = 0; index < sealedCount; ++index) {
        if (names[index] == member) {
            return &object.values[index];
        }
    }
    for (auto& property : object.properties) {
        if (*property.name == member) {
            return &property.value;
        }
    }
    return nullptr;
}

} // namespace

// Without this overload a string literal would become a `bool`, as a pointer converts to that more
// readily than to `std::string`.
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string text) : _storage(std::make_shared<const std::string>(std::move(text))) {}
Value::Value(Bytes bytes) : _storage(std::make_shared<const Bytes>(std::move(bytes))) {}
Value::Value(Array array) : _storage(std::make_shared<const Array>(std::move(array))) {}
Value::Value(Object object) : _storage(std::make_shared<const Object>(std::move(object))) {}
Value::Value(ObjectVector vector) : _storage(std::make_shared<const ObjectVector>(std::move(vector))) {}
Value::Value(Dictionary dictionary) : _storage(std::make_shared<const Dictionary>(std::move(dictionary))) {}
Value::Value(Date date) : _storage(std::make_shared<const Date>(date)) {}
Value::Value(Xml xml) : _storage(std::make_shared<const Xml>(std::move(xml))) {}

bool Value::isNull() const {
    return std::holds_alternative<std::nullptr_t>(_storage) || std::holds_alternative<Undefined>(_storage);
}

std::optional<bool> Value::boolean() const {
    const bool* flag = std::get_if<bool>(&_storage);
    return flag != nullptr ? std::optional(*flag) : std::nullopt;
}

std::optional<double> Value::number() const {
    if (const auto* real = std::get_if<double>(&_storage)) {
        return *real;
    }
    if (const auto* whole = std::get_if<std::int32_t>(&_storage)) {
        return *whole;
    }
    return std::nullopt;
}

std::optional<std::int32_t> Value::integer() const {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::optional<double> real = number();
    if (!real || std::isnan(*real)) {
        return std::nullopt;
    }
    // Converting a double beyond the range is undefined, so it is clamped first: 3e9 gives
    // 2147483647 and -3.7 gives -3. NaN would pass through the clamp, hence the test above.
    return static_cast<std::int32_t>(std::clamp<double>(*real, Limits::min(), Limits::max()));
}

const Object* Value::objectOf(std::string_view alias) const {
    const auto* object = as<Object>();
    return object != nullptr && object->traits->alias == alias ? object : nullptr;
}

std::span<const Value> Value::items() const {
    if (const auto* vector = as<ObjectVector>()) {
        return vector->items;
    }
    if (const auto* array = as<Array>()) {
        return array->items;
    }
    return {};
}

const Value& Value::operator[](std::string_view member) const {
    const auto* object = as<Object>();
    return object != nullptr ? (*object)[member] : nullValue();
}

bool Value::operator==(const Value& other) const {
    // Handles numbers before types, so 1 equals 1.0. Past this point both sides hold the same
    // alternative, which `std::get` below relies on.
    if (number() || _storage.index() != other._storage.index()) {
        return number() && number() == other.number();
    }
    return std::visit(
        [&other]<typename Held>(const Held& held) { return sameContent(held, std::get<Held>(other._storage)); },
        _storage);
}

const Value& Object::operator[](std::string_view member) const {
    const Value* found = findMember(*this, member);
    return found != nullptr ? *found : nullValue();
}

Object& Object::set(std::string_view member, Value value) {
    // Fills missing sealed members with null, so that the search can find them and the writer's
    // size check holds.
    values.resize(traits->members.size());
    if (Value* found = findMember(*this, member)) {
        *found = std::move(value);
    } else {
        // Under traits that are not dynamic, the writer refuses an object with such a property.
        properties.push_back({std::make_shared<const std::string>(member), std::move(value)});
    }
    return *this;
}

bool Object::operator==(const Object& other) const {
    // Traits are compared by content, so separate handles may match. Properties must also be in
    // the same order.
    return *traits == *other.traits && values == other.values && properties == other.properties;
}

const TraitsHandle& Object::anonymousTraits() {
    static const TraitsHandle anonymous = std::make_shared<const Traits>(Traits{.dynamic = true});
    return anonymous;
}

} // namespace platform::amf
