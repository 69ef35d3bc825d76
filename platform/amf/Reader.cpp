/*
 * Turns AMF3 bytes into `Value` trees. `Reader` keeps one view of the unread bytes and each read
 * shortens it from the front, so calls must come in the order in which the fields were written. A
 * `Decoder` is made for each value and holds the tables of strings, traits and compound values
 * that later parts of it refer to by index. Entries must therefore join a table in the order in
 * which the writer numbers them. Bad input throws `Malformed`, which `attempt` turns into an
 * `Error`.
 */
#include "platform/amf/Reader.hpp"

#include "platform/amf/Format.hpp"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace platform::amf {

namespace {

// Counted in compound values: the outermost is at depth 1, so a 129th level fails. Plain numbers
// and strings add nothing.
constexpr int MAX_DEPTH = 128;
/// A count is only a claim until its elements have been read, so no more than this is set aside for it.
constexpr std::size_t MAX_RESERVED = 64;
/// Names of classes and members are copied wherever they are referred to, which is harmless while they are short.
constexpr std::size_t MAX_NAME_LENGTH = 255;

/// Unwinds a decoder from any depth. It never leaves this file.
class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Moves the view on only after the check, so a failed call leaves it as it was. The other reads
// all come down to this one, which holds their bounds check.
ByteView take(ByteView& rest, std::size_t count) {
    if (count > rest.size()) {
        throw Malformed("ends too early");
    }
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

template <typename Number>
Number takeBigEndian(ByteView& rest) {
    // Shifting whole bytes in gives the same number on any host: 3F 80 00 00 becomes 0x3F800000,
    // the float 1. `bit_cast` needs equal sizes, so `Number` must have four or eight bytes.
    std::conditional_t<sizeof(Number) == sizeof(std::uint64_t), std::uint64_t, std::uint32_t> bits = 0;
    for (const std::uint8_t byte : take(rest, sizeof(Number))) {
        bits = bits << 8U | byte;
    }
    return std::bit_cast<Number>(bits);
}

template <typename Read>
auto attempt(Read read) -> Result<decltype(read())> {
    // Only `Malformed` becomes an `Error`; anything else, such as a failed allocation, passes on
    // to the caller.
    try {
        return read();
    } catch (const Malformed& fault) {
        return Error{std::string("the AMF3 data ") + fault.what()};
    }
}

/// Decodes one top-level value.
class Decoder {
public:
    explicit Decoder(ByteView& rest) : _rest(rest) {}

    Value value() {
        const auto marker = static_cast<Marker>(byte());
        switch (marker) {
        case Marker::Undefined:
            return Undefined{};
        case Marker::Null:
            return {};
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer:
            return integer();
        case Marker::Double:
            return takeBigEndian<double>(_rest);
        case Marker::String:
            return Value(string());
        default:
            return compoundOrReference(marker);
        }
    }

private:
    /// A compound value that later ones may refer to.
    struct Referable {
        Value value;
        /// How many levels of compound values it holds, itself included; 0 while it is still being read.
        int height = 0;
    };

    std::uint8_t byte() { return take(_rest, 1)[0]; }

    // The first three bytes give seven bits each, and a clear top bit ends the number: 81 00 is 1
    // << 7 | 0, or 128. A fourth byte has no such flag and gives all eight bits, which makes 29.
    std::uint32_t u29() {
        std::uint32_t number = 0;
        for (int index = 0; index < 3; ++index) {
            const std::uint32_t next = byte();
            number = number << 7U | (next & SEVEN_BITS);
            if ((next & MORE_BYTES) == 0) {
                return number;
            }
        }
        return number << 8U | byte();
    }

    std::int32_t integer() {
        const auto number = static_cast<std::int32_t>(u29());
        // The upper half of the range stands for negative numbers: 0x1FFFFFFF is 536870911, and
        // less 536870912 that is -1.
        return number > MAX_INTEGER ? number - static_cast<std::int32_t>(U29_LIMIT) : number;
    }

    template <typename Entry>
    static const Entry& lookUp(const std::vector<Entry>& table, std::size_t index) {
        if (index >= table.size()) {
            throw Malformed("refers to something it does not hold");
        }
        return table[index];
    }

    Value::Shared<std::string> string() {
        const std::uint32_t header = u29();
        if ((header & INLINE) == 0) {
            return lookUp(_strings, header >> 1U);
        }
        const ByteView text = take(_rest, header >> 1U);
        auto shared = std::make_shared<const std::string>(text.begin(), text.end());
        // The writer gives an empty string no index either; counting it here would shift later
        // references.
        if (!text.empty()) {
            _strings.push_back(shared);
        }
        return shared;
    }

    std::string name() {
        const Value::Shared<std::string> text = string();
        if (text->size() > MAX_NAME_LENGTH) {
            throw Malformed("holds an overlong name");
        }
        return *text;
    }

    /// References deepen a value as nesting does, and it is written and destroyed by recursion, so both count.
    void reach(int depth) {
        if (depth > MAX_DEPTH) {
            throw Malformed("nests too deeply");
        }
        _deepest = std::max(_deepest, depth);
    }

    Value compoundOrReference(Marker marker) {
        const std::uint32_t header = u29();
        if ((header & INLINE) == 0) {
            const Referable& target = lookUp(_compounds, header >> 1U);
            // Height 0 means that the target is still open further up the call stack.
            if (target.height == 0) {
                throw Malformed("holds itself");
            }
            reach(_depth + target.height);
            return target.value;
        }
        // The slot is taken before the content is read because a compound value is numbered ahead
        // of those inside it. It is found again by index afterwards, as nested ones may have made
        // the vector move.
        const std::size_t index = _compounds.size();
        _compounds.emplace_back();
        // `_deepest` starts afresh to measure this value alone; the older maximum is merged back
        // below. With an array in an array, the inner one reaches depth 2 and closes at 1, so its
        // height is 1, and the outer closes at 0 with height 2. A later reference to a value of
        // height 2 from depth 3 counts as reaching 5.
        const int deepestBefore = std::exchange(_deepest, 0);
        reach(++_depth);
        Value result = compound(marker, header);
        --_depth;
        _compounds[index] = {result, _deepest - _depth};
        reach(deepestBefore);
        return result;
    }

    Value compound(Marker marker, std::uint32_t header) {
        const std::size_t count = header >> 1U;
        switch (marker) {
        case Marker::Array:
            return array(count);
        case Marker::Object:
            return object(header);
        case Marker::ByteArray:
            return byteArray(count);
        case Marker::VectorOfInts:
            return numberVector<std::int32_t>(count);
        case Marker::VectorOfUints:
            return numberVector<std::uint32_t>(count);
        case Marker::VectorOfDoubles:
            return numberVector<double>(count);
        case Marker::VectorOfObjects:
            return objectVector(count);
        case Marker::Dictionary:
            return dictionary(count);
        case Marker::Date:
            return Date{takeBigEndian<double>(_rest)};
        case Marker::Xml:
        case Marker::XmlDocument:
            return xml(count, marker == Marker::XmlDocument);
        default:
            throw Malformed("holds an unknown type");
        }
    }

    std::vector<Value> values(std::size_t count) {
        std::vector<Value> list;
        list.reserve(std::min(count, MAX_RESERVED));
        // Each element takes at least its marker byte, so a false count runs out of input instead
        // of filling memory.
        while (list.size() < count) {
            list.push_back(value());
        }
        return list;
    }

    std::vector<Property> properties() {
        std::vector<Property> list;
        for (auto key = string(); !key->empty(); key = string()) {
            list.push_back({std::move(key), value()});
        }
        return list;
    }

    TraitsHandle traits(std::uint32_t header) {
        if ((header & INLINE_TRAITS) == 0) {
            return lookUp(_traits, header >> TRAITS_INDEX_SHIFT);
        }
        if ((header & EXTERNALISED) != 0) {
            throw Malformed("holds an externalised object");
        }
        // A header of 0x23 announces two sealed members, as 0x23 >> 4 is 2, and no dynamic ones,
        // as the bit for 8 is clear.
        Traits stored{.alias = name(), .dynamic = (header & DYNAMIC) != 0};
        while (stored.members.size() < header >> MEMBER_COUNT_SHIFT) {
            stored.members.push_back(name());
        }
        // Classes are registered without the dynamic flag, so traits stored with it get a handle
        // of their own, as do those whose members differ in name or order.
        const TraitsHandle known = registeredTraits(stored.alias);
        return _traits.emplace_back(known && *known == stored ? known
                                                              : std::make_shared<const Traits>(std::move(stored)));
    }

    Object object(std::uint32_t header) {
        Object result{traits(header)};
        result.values = values(result.traits->members.size());
        if (result.traits->dynamic) {
            result.properties = properties();
        }
        return result;
    }

    Array array(std::size_t count) {
        // The named part lies ahead of the elements, so it has to be read first although the
        // element count is already known.
        Array result{.properties = properties()};
        result.items = values(count);
        return result;
    }

    Xml xml(std::size_t length, bool isDocument) {
        const ByteView text = take(_rest, length);
        return {{text.begin(), text.end()}, isDocument};
    }

    Bytes byteArray(std::size_t count) {
        const ByteView content = take(_rest, count);
        return {content.begin(), content.end()};
    }

    template <typename Number>
    NumberVector<Number> numberVector(std::size_t count) {
        NumberVector<Number> result{.fixed = byte() != 0};
        // Taking all the bytes at once proves the count before `reserve` relies on it: three
        // doubles need 24 bytes.
        ByteView content = take(_rest, count * sizeof(Number));
        result.items.reserve(count);
        while (!content.empty()) {
            result.items.push_back(takeBigEndian<Number>(content));
        }
        return result;
    }

    ObjectVector objectVector(std::size_t count) {
        ObjectVector result{.fixed = byte() != 0};
        result.type = name();
        result.items = values(count);
        return result;
    }

    Dictionary dictionary(std::size_t count) {
        Dictionary result{.weakKeys = byte() != 0};
        while (result.entries.size() < count) {
            Value key = value();
            result.entries.push_back({std::move(key), value()});
        }
        return result;
    }

    // Refers to the reader's own view, so what is consumed here stays consumed, even when decoding
    // fails partway.
    ByteView& _rest;
    std::vector<Value::Shared<std::string>> _strings;
    std::vector<TraitsHandle> _traits;
    std::vector<Referable> _compounds;
    int _depth = 0;
    /// The greatest depth reached inside the compound value being read.
    int _deepest = 0;
};

} // namespace

Result<Value> Reader::readValue() {
    return attempt([this] { return Decoder(_rest).value(); });
}

Result<bool> Reader::readBoolean() {
    return attempt([this] { return take(_rest, 1)[0] != 0; });
}

Result<float> Reader::readFloat() {
    return attempt([this] { return takeBigEndian<float>(_rest); });
}

Result<Value> decode(ByteView bytes) {
    // Bytes after the first value are ignored without an error.
    return Reader(bytes).readValue();
}

} // namespace platform::amf
