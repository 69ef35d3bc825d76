/*
 * Holds the AMF encoder and decoder to exact bytes. One table of hand-written examples is checked
 * in both directions, and further tests feed in truncated, oversized, self-referring and deeply
 * nested data, which has to come back as a failed Result instead of a value.
 */
#include "platform/amf/Reader.hpp"
#include "platform/amf/Writer.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::amf {
namespace {

struct Example {
    const char* name;
    Value value;
    Bytes bytes;
};

std::vector<Example> examples() {
    // Registering the alias lets decoding return these same traits. In the bytes, 0x13 is one
    // member shifted left by four with the low bits 3, and the second object's 0x01 refers back to
    // traits 0.
    const TraitsHandle spot = registerClassAlias("S", {"x"});
    // Built once and used twice, since references go by identity. The array itself takes index 0,
    // so the shared value has index 1 and its reference is 1 << 1 = 0x02.
    const Value shared = Bytes{7};
    const Value moment = Date{1.5};
    // Integers are cut into groups of 7 bits, where a high bit says that another byte follows:
    // 0x80 becomes 0x81 0x00. A length is doubled plus one, so "a" has 0x03, while an even number
    // is a reference. 0x10000000 is one past the largest integer that fits and becomes a double.
    return {
        {"null", {}, {0x01}},
        {"undefined", Undefined{}, {0x00}},
        {"true", true, {0x03}},
        {"one byte", 0x7F, {0x04, 0x7F}},
        {"two bytes", 0x80, {0x04, 0x81, 0x00}},
        {"three bytes", 0x1FFFFF, {0x04, 0xFF, 0xFF, 0x7F}},
        {"four bytes", 0x200000, {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {"minus one", -1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"lowest integer", -0x10000000, {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {"too big for an integer", 0x10000000, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {"string references skip the empty string",
         Array{{"", "a", "a"}},
         {0x09, 0x07, 0x01, 0x06, 0x01, 0x06, 0x03, 'a', 0x06, 0x00}},
        {"traits reference",
         Array{{Object{spot, {1}}, Object{spot, {2}}}},
         {0x09, 0x05, 0x01, 0x0A, 0x13, 0x03, 'S', 0x03, 'x', 0x04, 1, 0x0A, 0x01, 0x04, 2}},
        {"object reference", Array{{shared, shared}}, {0x09, 0x05, 0x01, 0x0C, 0x03, 7, 0x0C, 0x02}},
        {"dynamic object", Object().set("k", false), {0x0A, 0x0B, 0x01, 0x03, 'k', 0x02, 0x01}},
        {"int vector", IntVector{{-2}, true}, {0x0D, 0x03, 0x01, 0xFF, 0xFF, 0xFF, 0xFE}},
        {"uint vector", UintVector{{258}}, {0x0E, 0x03, 0x00, 0, 0, 1, 2}},
        {"double vector", DoubleVector{{1.5}}, {0x0F, 0x03, 0x00, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {"object vector", ObjectVector{"S", {Value()}, true}, {0x10, 0x03, 0x01, 0x03, 'S', 0x01}},
        {"dictionary", Dictionary{{{"k", 3}}}, {0x11, 0x03, 0x00, 0x06, 0x03, 'k', 0x04, 3}},
        {"sealed object", Object{spot, {true}}, {0x0A, 0x13, 0x03, 'S', 0x03, 'x', 0x03}},
        {"date and its reference",
         Array{{moment, moment}},
         {0x09, 0x05, 0x01, 0x08, 0x01, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0, 0x08, 0x02}},
        {"xml", Xml{"<a/>"}, {0x0B, 0x09, '<', 'a', '/', '>'}},
        {"xml document", Xml{"<a/>", true}, {0x07, 0x09, '<', 'a', '/', '>'}},
    };
}

TEST(Amf, MatchesBytesWrittenByHandAndRefusesEveryCut) {
    for (const Example& example : examples()) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(encode(example.value), example.bytes);
        const Result<Value> decoded = decode(example.bytes);
        EXPECT_TRUE(decoded && *decoded == example.value);
        // No shorter prefix may decode, the empty one included.
        for (std::size_t size = 0; size < example.bytes.size(); ++size) {
            EXPECT_FALSE(decode(ByteView(example.bytes).first(size)));
        }
    }
}

TEST(Amf, GivesRegisteredTraitsOnlyToObjectsWithTheSameMembers) {
    const TraitsHandle spot = registerClassAlias("Spot", {"x", "y"});
    // Same class name but another member order. With the registered traits x would read 4, where
    // 3.9 cut to 3 is right.
    const auto swapped = std::make_shared<const Traits>(Traits{"Spot", {"y", "x"}});
    const Value list = *decode(encode(Array{{Object{spot, {1, 2}}, Object{swapped, {4, 3.9}}}}));
    EXPECT_EQ(list.items()[0].objectOf("Spot")->traits, spot);
    EXPECT_NE(list.items()[1].objectOf("Spot")->traits, spot);
    EXPECT_EQ(list.items()[1]["x"].integer(), 3);
    EXPECT_TRUE(list.items()[1]["z"].isNull());
}

TEST(Amf, HoldsRealsToTheIntegerRange) {
    EXPECT_EQ(Value(1e300).integer(), 2147483647);
    EXPECT_EQ(Value(-HUGE_VAL).integer(), -2147483648);
    // NaN gives 0, and so does a string: the text "1" is not parsed.
    EXPECT_FALSE(Value(std::nan("")).integer() || Value("1").integer());
}

TEST(Amf, MixesValuesAndRawFieldsWithFreshTablesForEachValue) {
    Writer writer;
    writer.writeValue("a");
    writer.writeBoolean(true);
    // Written in full again, because the string table lasts for one writeValue(); a shared table
    // would give the reference 0x06 0x00. The raw fields in between carry no type marker.
    writer.writeValue("a");
    writer.writeFloat(3);
    ASSERT_EQ(writer.bytes(), (Bytes{0x06, 0x03, 'a', 1, 0x06, 0x03, 'a', 0x40, 0x40, 0, 0}));

    Reader reader(writer.bytes());
    EXPECT_TRUE(*reader.readValue() == "a" && *reader.readBoolean() && *reader.readValue() == "a");
    EXPECT_EQ(*reader.readFloat(), 3);
    EXPECT_FALSE(reader.readBoolean());
}

TEST(Amf, RefusesHostileData) {
    // The vast cases announce far more items or members than bytes follow. In "holds itself" the
    // item refers to index 0, the array still being read. The references 0x02 and 0x05 ask for
    // entry 1 of empty tables.
    const std::pair<const char*, Bytes> cases[]{
        {"vast array", {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"vast vector", {0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"vast class", {0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}},
        {"holds itself", {0x09, 0x03, 0x01, 0x09, 0x00}},
        {"unknown string", {0x06, 0x02}},
        {"unknown traits", {0x0A, 0x05}},
        {"externalised", {0x0A, 0x07, 0x01}},
        {"unknown type", {0x12, 0x01}},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(decode(bytes)) << name;
    }
}

TEST(Amf, BoundsDepthWhetherItComesFromNestingOrFromReferences) {
    Array chain{{Array{}}};
    // Item n wraps item n - 1 and so is n levels deep, though the bytes stay nearly flat because a
    // wrapper refers back to an item already written. With 127 items the chain is 128 deep, which
    // is the limit.
    while (chain.items.size() < 127) {
        chain.items.push_back(Array{{chain.items.back()}});
    }
    EXPECT_TRUE(decode(encode(chain)));
    chain.items.push_back(Array{{chain.items.back()}});
    EXPECT_FALSE(decode(encode(chain)));
    // Alone, the last item is 128 deep and passes; one more wrapper makes 129.
    EXPECT_TRUE(decode(encode(chain.items.back())));
    EXPECT_FALSE(decode(encode(Array{{chain.items.back()}})));
}

} // namespace
} // namespace platform::amf
