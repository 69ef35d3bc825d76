/*
 * Converts the museum's catalogue between AMF bytes and DinoData. decode() reads the list of sets
 * and then the bone quality, builds each set through setFromValue() and partFromValue(), and gives
 * up at the first record that breaks a rule. encode() writes the same two values in the same order
 * through setToValue() and partToValue(), without checking them. Both directions share the class
 * aliases and member names of partTraits() and setTraits().
 */
#include "game/game/data/CatalogueFile.hpp"

#include "game/game/data/SetTable.hpp"
#include "platform/amf/Reader.hpp"
#include "platform/amf/Writer.hpp"

#include <cmath>
#include <set>

namespace com::marrowjet::haf {

namespace {

// The alias is registered on the first call, and later calls return the same handle. The names
// stand in the order in which partToValue() lists its values, so a new member must go into both at
// the same place.
const amf::TraitsHandle& partTraits() {
    static const amf::TraitsHandle traits = amf::registerClassAlias(
        "com.marrowjet.haf.game.data.BoneData", {"dinoID", "boneID", "isHead", "physics", "pivotX", "pivotY", "museumX",
                                                 "museumY", "museumDepth", "isUnlocked", "isNew"});
    return traits;
}

// The alias says SetData although the struct is DinoData. It belongs to the file format, and
// setFromValue() looks records up by it. The names follow the order of the values in setToValue().
const amf::TraitsHandle& setTraits() {
    static const amf::TraitsHandle traits = amf::registerClassAlias(
        "com.marrowjet.haf.game.data.SetData",
        {"name", "dinoID", "head", "bones", "width", "rarity", "bonusType", "bonusHeadStrength", "bonusBoneStrength"});
    return traits;
}

// isNew is written as false whatever the part holds, since it is never saved. partFromValue() does
// not read it and leaves it at its default.
amf::Value partToValue(const BoneData& part) {
    return amf::Object{partTraits(),
                       {part.dinoID, part.boneID, part.isHead, outlineToValue(part.physics), part.pivotX, part.pivotY,
                        part.museumX, part.museumY, part.museumDepth, part.isUnlocked, false}};
}

amf::Value setToValue(const DinoData& set) {
    amf::Array bones;
    for (const BoneData& bone : set.bones) {
        bones.items.push_back(partToValue(bone));
    }
    return amf::Object{setTraits(),
                       {set.name, set.dinoID, partToValue(set.head), std::move(bones), set.width, set.rarity,
                        set.bonusType, set.bonusHeadStrength, set.bonusBoneStrength}};
}

// A value that is no integer counts as 0 and is not an error. Ids are checked by the callers.
int integerOf(const amf::Value& value) {
    return value.integer().value_or(0);
}

// A missing number, a NaN and an infinity all become 0, so that none of them gets into positions
// and widths.
double realOf(const amf::Value& value) {
    const double real = value.number().value_or(0);
    return std::isfinite(real) ? real : 0;
}

// Only the record's class and its outline are required here. Other members fall back to 0 or
// false, and setFromValue() then checks dinoID and isHead against the part's place.
Result<BoneData> partFromValue(const amf::Value& value) {
    Result<Outline> outline = outlineFromValue(value["physics"]);
    if (!outline) {
        return outline.error();
    }
    if (value.objectOf(partTraits()->alias) == nullptr || outline->empty()) {
        return Error{"a part is missing or has no outline"};
    }
    return BoneData{.dinoID = integerOf(value["dinoID"]),
                    .boneID = integerOf(value["boneID"]),
                    .isHead = value["isHead"].boolean().value_or(false),
                    .physics = std::move(*outline),
                    .pivotX = realOf(value["pivotX"]),
                    .pivotY = realOf(value["pivotY"]),
                    .museumX = realOf(value["museumX"]),
                    .museumY = realOf(value["museumY"]),
                    .museumDepth = integerOf(value["museumDepth"]),
                    .isUnlocked = value["isUnlocked"].boolean().value_or(false)};
}

Result<DinoData> setFromValue(const amf::Value& value, int dinoID) {
    const auto* name = value["name"].as<std::string>();
    const std::span<const amf::Value> bones = value["bones"].items();
    // integer() is empty for a missing id, and an empty optional differs from every number, so
    // that case is refused too. The check of the number of bones keeps the indexing in the loop
    // below in range.
    if (value.objectOf(setTraits()->alias) == nullptr || name == nullptr || value["dinoID"].integer() != dinoID ||
        bones.size() != DinoData::NUM_BONES) {
        return Error{"it is missing or incomplete"};
    }
    DinoData set{.name = *name,
                 .dinoID = dinoID,
                 .width = realOf(value["width"]),
                 .rarity = integerOf(value["rarity"]),
                 .bonusType = integerOf(value["bonusType"]),
                 .bonusHeadStrength = integerOf(value["bonusHeadStrength"]),
                 .bonusBoneStrength = integerOf(value["bonusBoneStrength"])};
    // Place 0 is the head and places 1 to 4 are bones[0] to bones[3], the order of
    // DinoData::parts(). The pointers from parts() lead into `set` itself, so each part read is
    // stored straight in its field.
    for (std::size_t place = 0; place < DinoData::NUM_PARTS; ++place) {
        const bool isHead = place == 0;
        Result<BoneData> part = partFromValue(isHead ? value["head"] : bones[place - 1]);
        if (!part) {
            return part.error();
        }
        if (part->dinoID != dinoID || part->isHead != isHead) {
            return Error{"a part is out of its place"};
        }
        *set.parts().at(place) = std::move(*part);
    }
    return set;
}

// A set swallows repeated ids, so two sets of five parts give 10 ids if all differ and 9 if one is
// shared. Catalogue keeps its parts by this id, and a repeated one would replace the earlier
// entry.
bool hasUniqueBoneIDs(const std::vector<DinoData>& sets) {
    std::set<int> ids;
    for (const DinoData& set : sets) {
        for (const BoneData* part : set.parts()) {
            ids.insert(part->boneID);
        }
    }
    return ids.size() == sets.size() * DinoData::NUM_PARTS;
}

} // namespace

void CatalogueFile::registerClasses() {
    partTraits();
    setTraits();
    registerOutlineClasses();
}

Result<CatalogueFile> CatalogueFile::decode(ByteView bytes) {
    amf::Reader reader(bytes);
    const Result<amf::Value> list = reader.readValue();
    // An error in the list is passed on as the error of the quality, so the one check below covers
    // both reads.
    const Result<float> quality = list ? reader.readFloat() : list.error();
    if (!quality) {
        return quality.error();
    }
    if (list->items().size() != NUM_SETS || !std::isfinite(*quality) || *quality <= 0) {
        return Error{platform::joinWords("it does not hold", NUM_SETS, "sets and a bone quality")};
    }
    CatalogueFile file{.boneQuality = *quality};
    // The place in the list must equal the set's id, which lets Catalogue::set() use the id as an
    // index.
    for (int dinoID = 0; dinoID < NUM_SETS; ++dinoID) {
        Result<DinoData> set = setFromValue(list->items()[dinoID], dinoID);
        if (!set) {
            return Error{"set " + std::to_string(dinoID) + ": " + set.error().message};
        }
        file.sets.push_back(std::move(*set));
    }
    if (!hasUniqueBoneIDs(file.sets)) {
        return Error{"two parts share an id"};
    }
    return file;
}

Bytes CatalogueFile::encode() const {
    amf::Array list;
    for (const DinoData& set : sets) {
        list.items.push_back(setToValue(set));
    }
    amf::Writer writer;
    writer.writeValue(std::move(list));
    // The file has room for 32 bits only. A quality that came from decode() survives this
    // unchanged, while another double may be rounded.
    writer.writeFloat(static_cast<float>(boneQuality));
    return writer.bytes();
}

} // namespace com::marrowjet::haf
