#include "platform/amf/Writer.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace platform::storage {
namespace {

using amf::Object;
using amf::Property;
using amf::Traits;
using amf::Value;

Property property(const std::string& name, Value value) {
    return {std::make_shared<const std::string>(name), std::move(value)};
}

/// Dynamic, if it has properties beside its sealed members.
Object sealed(std::vector<std::string> members, std::vector<Value> values, std::vector<Property> properties = {}) {
    const bool dynamic = !properties.empty();
    return {std::make_shared<const Traits>(Traits{.members = std::move(members), .dynamic = dynamic}),
            std::move(values), std::move(properties)};
}

Object dynamic(std::vector<Property> properties) {
    Object object;
    object.properties = std::move(properties);
    return object;
}

/// A record file that holds the object, and what its reader is shown of it.
class Members : public testing::Test {
protected:
    Object read(const Object& stored) {
        EXPECT_TRUE(writeFile(file, amf::encode(stored)));
        Object shown;
        const Record record(file, [&shown](const Object& properties) {
            shown = properties;
            return std::optional<std::string>();
        });
        return shown;
    }

    test::TempFolder folder;
    Path file = folder.path() / "game.amf";
};

// A repeated name keeps its first place and its last value, however the object was stored; a dynamic object without
// sealed members is kept as it is, since its reader looks up the first and writes back both.
TEST_F(Members, TakeTheFirstPlaceAndTheLastValueOfARepeatedName) {
    struct Case {
        const char* name;
        Object stored;
        Object shown;
    };
    const Case cases[]{
        {"a sealed member twice", sealed({"a", "b", "a"}, {1, 2, 3}), dynamic({property("a", 3), property("b", 2)})},
        {"a property over a sealed member, and one twice",
         sealed({"a", "b"}, {1, 2}, {property("c", 3), property("a", 4), property("c", 5)}),
         dynamic({property("a", 4), property("b", 2), property("c", 5)})},
        {"a dynamic property twice", dynamic({property("a", 1), property("b", 2), property("a", 3)}),
         dynamic({property("a", 1), property("b", 2), property("a", 3)})},
        {"sealed, without members", sealed({}, {}), Object()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(read(test.stored), test.shown);
    }
}

TEST_F(Members, ReadsEveryOneOfManyNamesInItsPlace) {
    constexpr int SEALED = 20'000;
    constexpr int REPEATED_EVERY = 7;
    constexpr int ADDED = 100;
    std::vector<std::string> names;
    std::vector<Value> values;
    Object expected;
    for (int index = 0; index < SEALED; ++index) {
        names.push_back("m" + std::to_string(index));
        values.emplace_back(index);
        expected.properties.push_back(property(names.back(), index % REPEATED_EVERY == 0 ? -index : index));
    }
    std::vector<Property> properties;
    for (int index = 0; index < SEALED; index += REPEATED_EVERY) {
        properties.push_back(property(names[index], -index));
    }
    for (int index = 0; index < ADDED; ++index) {
        properties.push_back(property("added" + std::to_string(index), index));
        expected.properties.push_back(properties.back());
    }
    const Object stored = sealed(names, values, properties);

    EXPECT_EQ(read(stored), expected);
    Record record(file);
    EXPECT_EQ(record.get("m7").integer(), -7);
    EXPECT_EQ(record.get("m19998").integer(), 19998);
    EXPECT_EQ(record.get("added99").integer(), 99);
    EXPECT_TRUE(record.get("m20000").isNull());

    record.set("m1", "changed");
    ASSERT_TRUE(record.flush()->outcome());
    expected.properties[1].value = "changed";
    EXPECT_EQ(*readFile(file), amf::encode(expected)) << "the record is written as its properties, in their order";
}

// Another program may give a sealed member no name, which no record can be written with again.
TEST_F(Members, ANamelessMemberMakesTheFileDamaged) {
    const Bytes nameless{0x0A, 0x23, 0x01, 0x13, 's', 'a', 'v', 'e', 'S', 'l', 'o', 't', 's', 0x01, 0x01, 0x04, 0x01};
    ASSERT_TRUE(writeFile(file, nameless));
    Record record(file);
    EXPECT_TRUE(record.get("saveSlots").isNull());
    record.set("n", 1);
    EXPECT_TRUE(record.flush()->outcome());
    EXPECT_EQ(*readFile(file.string() + ".damaged"), nameless);
}

} // namespace
} // namespace platform::storage
