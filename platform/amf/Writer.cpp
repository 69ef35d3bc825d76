/*
 * Writes values as AMF3 bytes, in the layout that the reader expects. An `Encoder` lives for one
 * top-level value: `value` picks a `put` overload by the type held, `put` writes the marker, and
 * `content` writes the body, calling `value` again for what is nested. Three tables number the
 * strings, traits and compound values already written, and a repeat becomes a reference to its
 * number. Those numbers are never stored in the output, so the order of insertion must match the
 * reader's.
 */
#include "platform/amf/Writer.hpp"

#include "platform/amf/Format.hpp"

#include <bit>
#include <memory_resource>
#include <stdexcept>
#include <unordered_map>

namespace platform::amf {

namespace {

template <typename Number>
void putBigEndian(Bytes& out, Number number) {
    using Bits = std::conditional_t<sizeof(Number) == sizeof(std::uint64_t), std::uint64_t, std::uint32_t>;
    // Works on the bit pattern, highest byte first, whatever the host's own order: the float 1 is
    // 0x3F800000 and goes out as 3F 80 00 00.
    const auto bits = std::bit_cast<Bits>(number);
    for (std::size_t left = sizeof(Number); left > 0; --left) {
        out.push_back(static_cast<std::uint8_t>(bits >> (8 * (left - 1))));
    }
}

/// Encodes one top-level value.
class Encoder {
public:
    explicit Encoder(Bytes& out) : _out(out) {}

    void value(const Value& any) {
        std::visit([this](const auto& held) { this->put(held); }, any.storage());
    }

private:
    void put(Marker marker) { _out.push_back(static_cast<std::uint8_t>(marker)); }
    void put(std::nullptr_t) { put(Marker::Null); }
    void put(Undefined) { put(Marker::Undefined); }
    void put(bool flag) { put(flag ? Marker::True : Marker::False); }

    void put(std::int32_t integer) {
        // Only 29 bits fit, so 268435456 goes out as a double. It is read back as one too, but
        // still compares equal to the integer.
        if (integer < MIN_INTEGER || integer > MAX_INTEGER) {
            put(static_cast<double>(integer));
            return;
        }
        put(Marker::Integer);
        // Wraps negative numbers into the upper half of the range: -1 becomes 4294967295 %
        // 536870912, or 0x1FFFFFFF, which the reader turns back.
        u29(static_cast<std::uint32_t>(integer) % U29_LIMIT);
    }

    void put(double real) {
        put(Marker::Double);
        putBigEndian(_out, real);
    }

    void put(const Value::Shared<std::string>& text) {
        put(Marker::String);
        string(*text);
    }

    template <typename Content>
    void put(const Value::Shared<Content>& compound) {
        put(markerOf(*compound));
        // Compound values are told apart by address, so two equal but separate arrays are both
        // written in full. The number is taken before the content is written, as the reader
        // reserves its slot before reading; nested values get later ones. The marker goes ahead of
        // a reference too, because the reader needs it to get here.
        const auto [known, isNew] = _compounds.try_emplace(compound.get(), _compounds.size());
        if (isNew) {
            content(*compound);
        } else {
            u29(known->second << 1U);
        }
    }

    static Marker markerOf(const Bytes&) { return Marker::ByteArray; }
    static Marker markerOf(const Array&) { return Marker::Array; }
    static Marker markerOf(const Object&) { return Marker::Object; }
    static Marker markerOf(const ObjectVector&) { return Marker::VectorOfObjects; }
    static Marker markerOf(const Dictionary&) { return Marker::Dictionary; }
    static Marker markerOf(const IntVector&) { return Marker::VectorOfInts; }
    static Marker markerOf(const UintVector&) { return Marker::VectorOfUints; }
    static Marker markerOf(const DoubleVector&) { return Marker::VectorOfDoubles; }
    static Marker markerOf(const Date&) { return Marker::Date; }
    static Marker markerOf(const Xml& xml) { return xml.isDocument ? Marker::XmlDocument : Marker::Xml; }

    void content(const Bytes& bytes) {
        count(bytes.size());
        _out.insert(_out.end(), bytes.begin(), bytes.end());
    }

    void content(const Date& date) {
        // A date has no length, so the number only says that the content follows.
        u29(INLINE);
        putBigEndian(_out, date.milliseconds);
    }

    void content(const Xml& xml) {
        count(xml.text.size());
        _out.insert(_out.end(), xml.text.begin(), xml.text.end());
    }

    void content(const Array& array) {
        count(array.items.size());
        properties(array.properties);
        values(array.items);
    }

    void content(const Object& object) {
        const Traits& shape = *object.traits;
        // The reader takes the number of values from the traits and looks for properties only if
        // they are dynamic. An object that broke either rule would make it misread all that
        // follows.
        if (object.values.size() != shape.members.size() || (!shape.dynamic && !object.properties.empty())) {
            throw std::logic_error("[amf.writeValue] An object does not fit the traits of \"" + shape.alias + '"');
        }
        traits(shape);
        values(object.values);
        if (shape.dynamic) {
            properties(object.properties);
        }
    }

    template <typename Number>
    void content(const NumberVector<Number>& vector) {
        count(vector.items.size());
        flag(vector.fixed);
        for (const Number number : vector.items) {
            putBigEndian(_out, number);
        }
    }

    void content(const ObjectVector& vector) {
        count(vector.items.size());
        flag(vector.fixed);
        string(vector.type);
        values(vector.items);
    }

    void content(const Dictionary& dictionary) {
        count(dictionary.entries.size());
        flag(dictionary.weakKeys);
        for (const DictionaryEntry& entry : dictionary.entries) {
            value(entry.key);
            value(entry.value);
        }
    }

    void traits(const Traits& shape) {
        // Keyed by the address of the traits, so objects share an entry only if they share a
        // handle.
        const auto [known, isNew] = _traits.try_emplace(&shape, _traits.size());
        if (!isNew) {
            u29(known->second << TRAITS_INDEX_SHIFT | INLINE);
            return;
        }
        // Two sealed members without the dynamic flag give 2 << 4 | 2 | 1, or 0x23. The reference
        // above leaves `INLINE_TRAITS` clear: traits 1 give 1 << 2 | 1, or 5.
        u29(shape.members.size() << MEMBER_COUNT_SHIFT | (shape.dynamic ? DYNAMIC : 0) | INLINE_TRAITS | INLINE);
        string(shape.alias);
        for (const std::string& member : shape.members) {
            string(member);
        }
    }

    void values(const std::vector<Value>& list) {
        for (const Value& item : list) {
            value(item);
        }
    }

    void properties(const std::vector<Property>& list) {
        for (const Property& property : list) {
            // An empty name ends the list, so writing one here would cut it short for the reader.
            if (property.name->empty()) {
                throw std::logic_error("[amf.writeValue] A property has no name");
            }
            string(*property.name);
            value(property.value);
        }
        string({});
    }

    void string(std::string_view text) {
        // Strings are matched by content, whether they are values, member names or aliases. An
        // empty one stays out of the table, as in the reader, and is always written as the single
        // byte 01.
        if (!text.empty()) {
            const auto [known, isNew] = _strings.try_emplace(text, _strings.size());
            if (!isNew) {
                u29(known->second << 1U);
                return;
            }
        }
        count(text.size());
        _out.insert(_out.end(), text.begin(), text.end());
    }

    void flag(bool set) { _out.push_back(set ? 1 : 0); }
    // The flag takes one of the 29 bits, so `u29` refuses a size of 1 << 28 or more.
    void count(std::size_t size) { u29(size << 1U | INLINE); }

    void u29(std::size_t number) {
        if (number >= U29_LIMIT) {
            throw std::logic_error("[amf.writeValue] A value is too long for AMF3");
        }
        // The leading bytes hold seven bits each. So does the last, unless it is the fourth, which holds eight.
        const unsigned lastBits = number >> 21U == 0 ? 7 : 8;
        const std::size_t leading = number >> lastBits;
        // Zero bytes at the front are left out: 128 has `leading` 1 and becomes 81 00. A number of
        // four bytes must keep them, since the reader takes eight bits only from the fourth: 1 <<
        // 21 has `leading` 8192 and becomes 80 C0 80 00.
        for (const unsigned shift : {14U, 7U, 0U}) {
            if (leading >> shift != 0 || lastBits == 8) {
                _out.push_back(static_cast<std::uint8_t>((leading >> shift & SEVEN_BITS) | MORE_BYTES));
            }
        }
        _out.push_back(static_cast<std::uint8_t>(number - (leading << lastBits)));
    }

    Bytes& _out;
    /// The tables' nodes, given back all at once: a record of many names has hundreds of thousands, which freed one by
    /// one would slow the allocations that follow them.
    std::pmr::monotonic_buffer_resource _arena;
    // The keys are views into the value being written, which must stay alive and unmoved until the
    // encoder is done. The maps come after the arena so that they are destroyed before it.
    std::pmr::unordered_map<std::string_view, std::size_t> _strings{&_arena};
    std::pmr::unordered_map<const Traits*, std::size_t> _traits{&_arena};
    std::pmr::unordered_map<const void*, std::size_t> _compounds{&_arena};
};

} // namespace

void Writer::writeValue(const Value& value) {
    // A new encoder for each call starts with empty tables, just as `readValue` does. If it
    // throws, the bytes already added stay in the buffer.
    Encoder(_bytes).value(value);
}

void Writer::writeBoolean(bool flag) {
    _bytes.push_back(flag ? 1 : 0);
}

void Writer::writeFloat(float number) {
    // No marker is written, so the reader must know to call `readFloat` at this point.
    putBigEndian(_bytes, number);
}

Bytes encode(const Value& value) {
    Bytes bytes;
    Encoder(bytes).value(value);
    return bytes;
}

} // namespace platform::amf
