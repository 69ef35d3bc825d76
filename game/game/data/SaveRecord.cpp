/*
 * Writes, checks, applies and measures the saved progress, which is a plain sequence of values
 * without names. visitFields walks the fields in their one fixed order, and the visitor passed in
 * decides what happens at each: FieldWriter appends it, FieldReader checks or assigns it,
 * ProgressReader only tallies it. Since position alone identifies a value, a change to that order
 * changes the format for reading and writing alike. The catalogue must be filled beforehand,
 * because its sets determine how many unlock masks the record starts with.
 */
#include "game/game/data/SaveRecord.hpp"

#include "framework/audio/Audio.hpp"
#include "game/game/data/GameData.hpp"
#include "platform/amf/Reader.hpp"
#include "platform/amf/Writer.hpp"

#include <bit>

namespace com::marrowjet::haf {

namespace {

/// A track at least this loud is saved as switched on.
constexpr double AUDIBLE_VOLUME = 0.5;

/// The record's layout, once for both directions.
template <typename Fields>
void visitFields(Fields& fields) {
    for (int dinoID = 0; dinoID < GameData::numHeadsTotalIncludingHidden(); ++dinoID) {
        fields.unlockMask(*GameData::getDino(dinoID));
    }
    fields.integer(GameData::bestScore);
    fields.integer(GameData::overallCoins);
    for (int& head : GameData::heads) {
        fields.integer(head);
    }
    for (int& bone : GameData::bones) {
        fields.integer(bone);
    }
    fields.integer(GameData::gamesFinished);
    fields.flag(GameData::showScoreBar);
    fields.flag(GameData::showBonuses);
    fields.trackSwitch(audio::Audio::sfx.get());
    fields.trackSwitch(audio::Audio::music.get());
    // These four may be absent at the end of a record. One that stops early is still intact, and
    // the counters it lacks keep their present values. The writer's atEnd is always false, so it
    // writes all four.
    for (Counter* optional :
         {&GameData::megaDigsBought, &GameData::megaDigsUsed, &GameData::adsWatched, &GameData::freeCoinCount}) {
        if (!fields.atEnd()) {
            fields.integer(*optional);
        }
    }
}

class FieldWriter {
public:
    void integer(int value) { _writer.writeValue(value); }
    void flag(bool value) { _writer.writeBoolean(value); }
    void unlockMask(const DinoData& set) { integer(set.getUnlocked()); }
    // Only on or off survives: a volume of 0.7 is saved as on and comes back as 1, and 0.3 comes
    // back as 0. A missing track is saved as on.
    void trackSwitch(const audio::AudioTrack* track) { flag(track == nullptr || track->volume() >= AUDIBLE_VOLUME); }

    [[nodiscard]] static bool atEnd() { return false; }
    [[nodiscard]] const Bytes& bytes() const { return _writer.bytes(); }

private:
    amf::Writer _writer;
};

/// Reads every field, and gives them their values only when told to. After its first failure it leaves every field
/// as it is.
class FieldReader {
public:
    enum class Mode { Check, Apply };

    FieldReader(ByteView record, Mode mode) : _reader(record), _applies(mode == Mode::Apply) {}

    // A template because the fields are both plain ints and Counters.
    template <typename Integer>
    void integer(Integer& field) {
        const Result<amf::Value> value = _reader.readValue();
        _intact = _intact && value && value->integer();
        if (_intact && _applies) {
            field = *value->integer();
        }
    }

    void flag(bool& field) {
        const Result<bool> value = _reader.readBoolean();
        // This tests whether the read succeeded, not the flag that was read; a stored false is
        // intact.
        _intact = _intact && value;
        if (_intact && _applies) {
            field = *value;
        }
    }

    void unlockMask(DinoData& set) {
        // Starts from the present mask, so that after a failed read the set is given back what it
        // already had.
        int mask = set.getUnlocked();
        integer(mask);
        if (_applies) {
            set.setUnlocked(mask);
        }
    }

    void trackSwitch(audio::AudioTrack* track) {
        bool on = true;
        flag(on);
        if (_intact && _applies && track != nullptr) {
            track->setVolume(on ? 1 : 0);
        }
    }

    [[nodiscard]] bool atEnd() const { return _reader.bytesAvailable() == 0; }
    [[nodiscard]] bool intact() const { return _intact; }

private:
    amf::Reader _reader;
    bool _applies;
    bool _intact = true;
};

/// Reads every field and keeps only those that tell the progress, which it tells apart by the field of `GameData`
/// that each stands for.
class ProgressReader {
public:
    explicit ProgressReader(ByteView record) : _reader(record) {}

    template <typename Integer>
    void integer(Integer& field) {
        const std::optional<int> value = readInteger();
        // The same call also receives the best score, the loadout and the other counters, so the
        // field's address tells which one this is. The field itself is not changed; the number
        // comes from the record.
        if (value && static_cast<const void*>(&field) == &GameData::gamesFinished) {
            _size.gamesFinished = *value;
        } else if (value && static_cast<const void*>(&field) == &GameData::overallCoins) {
            _size.coins = *value;
        }
    }

    void flag(bool& /*field*/) { _intact = _intact && _reader.readBoolean(); }
    void trackSwitch(const audio::AudioTrack* /*track*/) { _intact = _intact && _reader.readBoolean(); }

    void unlockMask(const DinoData& /*set*/) {
        if (const std::optional<int> mask = readInteger()) {
            // Counts owned parts and ignores higher bits: a mask of 55, binary 110111, is cut to
            // 10111 and adds 4.
            _size.pieces += std::popcount(static_cast<unsigned>(*mask) & ALL_PARTS);
        }
    }

    [[nodiscard]] bool atEnd() const { return _reader.bytesAvailable() == 0; }
    // A single unreadable field voids the whole measurement, so a partial tally is never returned.
    [[nodiscard]] std::optional<ProgressSize> size() const { return _intact ? std::optional(_size) : std::nullopt; }

private:
    /// A head and four bones.
    static constexpr unsigned ALL_PARTS = 0b11111;

    std::optional<int> readInteger() {
        const Result<amf::Value> value = _reader.readValue();
        _intact = _intact && value && value->integer();
        return _intact ? value->integer() : std::nullopt;
    }

    amf::Reader _reader;
    ProgressSize _size;
    bool _intact = true;
};

bool readFields(ByteView record, FieldReader::Mode mode) {
    FieldReader reader(record, mode);
    visitFields(reader);
    return reader.intact();
}

} // namespace

Bytes writeSaveRecord() {
    FieldWriter writer;
    visitFields(writer);
    return writer.bytes();
}

bool isSaveRecord(ByteView record) {
    return readFields(record, FieldReader::Mode::Check);
}

bool readSaveRecord(ByteView record) {
    // Two passes, each with a reader of its own. The first changes nothing, so a record damaged
    // halfway is refused before a field is assigned; applying at once would leave old and new
    // progress mixed.
    return isSaveRecord(record) && readFields(record, FieldReader::Mode::Apply);
}

std::optional<ProgressSize> measureSaveRecord(ByteView record) {
    ProgressReader reader(record);
    visitFields(reader);
    return reader.size();
}

} // namespace com::marrowjet::haf
