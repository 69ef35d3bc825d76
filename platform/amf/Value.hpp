#pragma once

/// The values of the AMF3 format:
///
///     const auto traits = amf::registerClassAlias("Spot", {"x", "name"});
///     const Bytes bytes = amf::encode(amf::Object{traits, {12.5, "dig"}});
///
///     const Result<amf::Value> spot = amf::decode(bytes);
///     const double x = (*spot)["x"].number().value_or(0);
///
/// A value never changes once it is made, and a copy shares its content, so values are cheap to pass around. Asking
/// a value for something that it is not gives an empty answer, never an error.

#include "platform/amf/Traits.hpp"
#include "platform/core/Bytes.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::amf {

struct Array;
struct Dictionary;
struct Object;
struct ObjectVector;

/// A vector of `std::int32_t`, `std::uint32_t` or `double`.
template <typename Number>
struct NumberVector {
    std::vector<Number> items;
    bool fixed = false;

    bool operator==(const NumberVector&) const = default;
};

using IntVector = NumberVector<std::int32_t>;
using UintVector = NumberVector<std::uint32_t>;
using DoubleVector = NumberVector<double>;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};

/// A moment, as milliseconds since the start of 1970 in UTC.
struct Date {
    double milliseconds = 0;

    bool operator==(const Date&) const = default;
};

/// XML text as it was stored, of either of the format's two kinds.
struct Xml {
    std::string text;
    /// The older kind, of a whole document.
    bool isDocument = false;

    bool operator==(const Xml&) const = default;
};

class Value {
public:
    template <typename Content>
    using Shared = std::shared_ptr<const Content>;
    using Storage =
        std::variant<std::nullptr_t, Undefined, bool, std::int32_t, double, Shared<std::string>, Shared<Bytes>,
                     Shared<Array>, Shared<Object>, Shared<ObjectVector>, Shared<Dictionary>, Shared<IntVector>,
                     Shared<UintVector>, Shared<DoubleVector>, Shared<Date>, Shared<Xml>>;

    /// Null.
    Value() = default;
    Value(Undefined undefined) : _storage(undefined) {}
    Value(bool flag) : _storage(flag) {}
    Value(std::int32_t integer) : _storage(integer) {}
    Value(double real) : _storage(real) {}
    Value(const char* text);
    Value(std::string text);
    Value(Bytes bytes);
    Value(Array array);
    Value(Object object);
    Value(ObjectVector vector);
    Value(Dictionary dictionary);
    Value(Date date);
    Value(Xml xml);
    template <typename Number>
    Value(NumberVector<Number> vector) : _storage(std::make_shared<const NumberVector<Number>>(std::move(vector))) {}
    explicit Value(Shared<std::string> text) : _storage(std::move(text)) {}

    /// True for null and for undefined.
    [[nodiscard]] bool isNull() const;
    [[nodiscard]] std::optional<bool> boolean() const;
    /// An integer or a double, as a double.
    [[nodiscard]] std::optional<double> number() const;
    /// An integer, or a double with its fraction cut and held to the range. Nothing for NaN.
    [[nodiscard]] std::optional<std::int32_t> integer() const;

    /// The content if it is a `std::string`, `Bytes`, `Array`, `Object`, `Dictionary`, `Date`, `Xml` or vector as
    /// asked; else null.
    template <typename Content>
    [[nodiscard]] const Content* as() const {
        const auto* shared = std::get_if<Shared<Content>>(&_storage);
        return shared != nullptr ? shared->get() : nullptr;
    }

    /// The object, if this is one stored under that class alias.
    [[nodiscard]] const Object* objectOf(std::string_view alias) const;
    /// The elements of an array or of a vector of objects; none for anything else.
    [[nodiscard]] std::span<const Value> items() const;
    /// The object's member of that name; null if there is none.
    [[nodiscard]] const Value& operator[](std::string_view member) const;

    [[nodiscard]] const Storage& storage() const { return _storage; }

    /// Compares content. An integer equals a double of the same worth.
    bool operator==(const Value& other) const;

private:
    Storage _storage;
};

/// A named member beyond an object's sealed ones, or beside an array's elements. The name is never empty.
struct Property {
    /// Shared, as a stream can repeat a long name for a byte or two.
    Value::Shared<std::string> name;
    Value value;

    bool operator==(const Property& other) const { return *name == *other.name && value == other.value; }
};

struct Array {
    std::vector<Value> items;
    std::vector<Property> properties;

    bool operator==(const Array&) const = default;
};

struct Object {
    TraitsHandle traits = anonymousTraits();
    /// One for each sealed member, in the order of the traits.
    std::vector<Value> values;
    /// Only with dynamic traits.
    std::vector<Property> properties;

    /// The member of that name; null if there is none.
    [[nodiscard]] const Value& operator[](std::string_view member) const;
    /// Replaces the member of that name, or adds it as a property.
    Object& set(std::string_view member, Value value);

    bool operator==(const Object& other) const;

    /// No alias, no sealed members, dynamic.
    [[nodiscard]] static const TraitsHandle& anonymousTraits();
};

/// A vector of anything but plain numbers.
struct ObjectVector {
    /// The alias of the elements' class.
    std::string type;
    std::vector<Value> items;
    bool fixed = false;

    bool operator==(const ObjectVector&) const = default;
};

struct DictionaryEntry {
    Value key;
    Value value;

    bool operator==(const DictionaryEntry&) const = default;
};

struct Dictionary {
    std::vector<DictionaryEntry> entries;
    bool weakKeys = false;

    bool operator==(const Dictionary&) const = default;
};

} // namespace platform::amf
