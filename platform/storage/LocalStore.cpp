#include "platform/storage/LocalStore.hpp"

#include "platform/amf/Reader.hpp"
#include "platform/amf/Writer.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/Environment.hpp"
#include "platform/storage/Files.hpp"

#include <map>
#include <memory_resource>
#include <string_view>
#include <unordered_map>

namespace platform::storage {

namespace {

constexpr std::string_view FOLDER_NAME = "hurlafossil";
constexpr std::string_view RECORD_EXTENSION = ".amf";

Path defaultFolder() {
    const Path dataHome = environmentValue("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : Path(environmentValue("HOME")) / ".local/share") / FOLDER_NAME;
}

struct Store {
    Path folder = defaultFolder();
    std::map<std::string, Record> records;
};

Store& store() {
    static Store instance;
    return instance;
}

/// One copy of a record, as read from its file.
struct Reading {
    /// None if the file does not hold a good record.
    std::optional<amf::Object> properties;
    /// What is wrong with it, if anything.
    std::string fault;
    bool isThere = true;
};

/// The members of an object of any kind, as the properties of an object that can take more. A name that comes again
/// keeps its first place and takes the value that comes last. A dynamic object without sealed members is taken as it
/// is, repeated names and all. Names are found by hash, as a record may hold a few hundred thousand of them.
amf::Object asProperties(const amf::Object& stored) {
    if (stored.traits->dynamic && stored.traits->members.empty()) {
        return stored;
    }
    const std::vector<std::string>& sealedNames = stored.traits->members;
    amf::Object properties;
    // The table's nodes come from one arena and go back at once: freed one by one, the small blocks of so many names
    // would slow the allocations that follow.
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_map<std::string_view, std::size_t> places(&arena); // views the names that `stored` holds
    places.reserve(stored.values.size() + stored.properties.size());
    // The value that a name took so far; none for a new name, which takes the next place.
    const auto earlier = [&properties, &places](std::string_view name) -> amf::Value* {
        const auto [place, isNew] = places.try_emplace(name, properties.properties.size());
        return isNew ? nullptr : &properties.properties[place->second].value;
    };
    for (std::size_t index = 0; index < stored.values.size(); ++index) {
        if (amf::Value* value = earlier(sealedNames.at(index))) {
            *value = stored.values[index];
        } else {
            properties.properties.push_back(
                {std::make_shared<const std::string>(sealedNames[index]), stored.values[index]});
        }
    }
    for (const amf::Property& property : stored.properties) {
        if (amf::Value* value = earlier(*property.name)) {
            *value = property.value;
        } else {
            properties.properties.push_back(property);
        }
    }
    return properties;
}

Reading read(const Path& file, const RecordCheck& check) {
    if (!storage::exists(file)) {
        return {.fault = "it is missing", .isThere = false};
    }
    const Result<Bytes> bytes = readFile(file, Record::MAX_SIZE);
    if (!bytes) {
        return {.fault = bytes.error().message};
    }
    const Result<amf::Value> value = amf::decode(*bytes);
    if (!value) {
        return {.fault = value.error().message};
    }
    const amf::Object* object = value->as<amf::Object>();
    if (object == nullptr) {
        return {.fault = "it holds no object"};
    }
    amf::Object properties = asProperties(*object);
    if (check) {
        if (std::optional<std::string> fault = check(properties)) {
            return {.fault = std::move(*fault)};
        }
    }
    return {.properties = std::move(properties)};
}

/// Sets aside a copy that makes no sense now, for a person to look into.
void keepDamagedCopy(const Path& file) {
    if (const Result<> kept = Disk::duplicate(file, file.string() + ".damaged"); !kept) {
        warn("[LocalStore.open]", kept.error().message);
    }
}

} // namespace

Record::Record(Path file, const RecordCheck& check) : _file(std::move(file)) {
    Disk::finishSyncs(); // so that what this process wrote last is what is read
    Reading newest = read(_file, check);
    if (newest.properties) {
        _properties = std::move(*newest.properties);
        _handed = amf::encode(_properties);
        _holdsGoodContent = true;
        return;
    }
    Reading backup = read(backupFile(), check);
    if (!newest.isThere && !backup.isThere) {
        _holdsGoodContent = true; // a first run: there is nothing to keep
        return;
    }
    if (newest.isThere) {
        keepDamagedCopy(_file);
    }
    const std::string about =
        _file.string() + (newest.isThere ? " is damaged (" : " is missing (") + newest.fault + ")";
    if (backup.properties) {
        _properties = std::move(*backup.properties);
        warn("[LocalStore.open]", about + "; using its backup");
        return;
    }
    if (!backup.isThere) {
        warn("[LocalStore.open]", about + ", and there is no backup; starting empty");
        return;
    }
    keepDamagedCopy(backupFile());
    warn("[LocalStore.open]", about + ", and so is its backup (" + backup.fault + "); starting empty");
}

std::shared_ptr<const Disk::Write> Record::flush() {
    const bool lastFailed = _lastWrite && _lastWrite->isDone() && !_lastWrite->outcome();
    if (_lastWrite && _lastWrite->isDone() && !lastFailed) {
        _holdsGoodContent = true;
    }
    Bytes bytes = amf::encode(_properties);
    if (bytes == _handed && !lastFailed) {
        if (!_lastWrite) {
            auto alreadyThere = std::make_shared<Disk::Write>();
            alreadyThere->finish({});
            _lastWrite = std::move(alreadyThere);
        }
        return _lastWrite;
    }
    _lastWrite = Disk::replace(_file, bytes, _holdsGoodContent ? backupFile() : Path());
    _handed = std::move(bytes);
    return _lastWrite;
}

Result<> Record::finishWriting() const {
    return _lastWrite ? _lastWrite->outcome() : Result<>{};
}

Path Record::backupFile() const {
    return _file.string() + ".bak";
}

const Path& LocalStore::folder() {
    return store().folder;
}

void LocalStore::setFolder(Path folder) {
    Disk::finishSyncs();
    Disk::forgetTrouble();
    store() = Store{std::move(folder)};
}

Record& LocalStore::open(const std::string& name, const RecordCheck& check) {
    const auto found = store().records.find(name);
    if (found != store().records.end()) {
        return found->second;
    }
    return store().records.try_emplace(name, folder() / (name + std::string(RECORD_EXTENSION)), check).first->second;
}

void LocalStore::keepWipedCopies() {
    Disk::finishSyncs();
    for (const std::string& name : listFiles(folder())) {
        const Path file = folder() / name;
        if (file.parent_path() == folder() && file.extension() == RECORD_EXTENSION) {
            if (const Result<> kept = Disk::duplicate(file, file.string() + ".wiped"); !kept) {
                warn("[LocalStore.keepWipedCopies]", kept.error().message);
            }
        }
    }
}

} // namespace platform::storage
