#include "platform/storage/LocalStore.hpp"

#include "platform/amf/Reader.hpp"
#include "platform/amf/Writer.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/Environment.hpp"
#include "platform/storage/Files.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory_resource>
#include <string_view>
#include <unordered_map>

namespace platform::storage {

namespace {

constexpr std::string_view FOLDER_NAME = "hurlafossil";
constexpr std::string_view RECORD_EXTENSION = ".amf";

/// The home folder that the system's account list gives, where the environment gives none.
Path accountHome() {
    constexpr std::size_t ENTRY_SPACE = 4096;
    std::array<char, ENTRY_SPACE> space{};
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, space.data(), space.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr) {
        return {};
    }
    return found->pw_dir;
}

} // namespace

/// Never a folder relative to wherever the game happens to be started.
Path LocalStore::defaultFolder() {
    const Path dataHome = environmentValue("XDG_DATA_HOME");
    if (dataHome.is_absolute()) {
        return dataHome / FOLDER_NAME;
    }
    Path home = environmentValue("HOME");
    if (!home.is_absolute()) {
        home = accountHome();
    }
    return home.is_absolute() ? home / ".local/share" / FOLDER_NAME : Path();
}

namespace {

struct Store {
    Path folder = LocalStore::defaultFolder();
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
    /// What the file holds, if it is good.
    Bytes bytes;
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
    // A sealed member may have no name, but a record's property must have one to be written again.
    const auto isNameless = [](const amf::Property& property) { return property.name->empty(); };
    if (std::ranges::any_of(properties.properties, isNameless)) {
        return {.fault = "it holds a property with no name"};
    }
    if (check) {
        if (std::optional<std::string> fault = check(properties)) {
            return {.fault = std::move(*fault)};
        }
    }
    return {.properties = std::move(properties), .bytes = *bytes};
}

Path recordFile(const std::string& name) {
    return store().folder.empty() ? Path() : store().folder / (name + std::string(RECORD_EXTENSION));
}

/// Sets aside a copy that makes no sense now, for a person to look into.
void keepDamagedCopy(const Path& file) {
    if (const Result<> kept = Disk::duplicate(file, file.string() + ".damaged"); !kept) {
        warn("[LocalStore.open]", kept.error().message);
    }
}

} // namespace

Record::Record(Path file, const RecordCheck& check) : _file(std::move(file)) {
    if (_file.empty()) {
        return; // nowhere to keep it: it starts empty, and its writes fail
    }
    Disk::finishWrites(_file); // so that what this process wrote last is what is read
    Reading newest = read(_file, check);
    if (newest.properties) {
        _properties = std::move(*newest.properties);
        _handed = amf::encode(_properties);
        Disk::trust(_file, std::move(newest.bytes));
        return;
    }
    Reading backup = read(backupFile(), check);
    if (!newest.isThere && !backup.isThere) {
        return; // a first run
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
    const bool lastFailed = hasFailed();
    Bytes bytes = amf::encode(_properties);
    if (bytes == _handed && !lastFailed) {
        if (!_lastWrite) {
            auto alreadyThere = std::make_shared<Disk::Write>();
            alreadyThere->finish({});
            _lastWrite = std::move(alreadyThere);
        }
        return _lastWrite;
    }
    _lastWrite = Disk::replace(_file, bytes, backupFile());
    _handed = std::move(bytes);
    return _lastWrite;
}

Result<> Record::finishWriting() const {
    return _lastWrite ? _lastWrite->outcome() : Result<>{};
}

bool Record::hasFailed() const {
    return _lastWrite && _lastWrite->isDone() && !_lastWrite->outcome();
}

Path Record::backupFile() const {
    return _file.empty() ? Path() : Path(_file.string() + ".bak");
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
    return store().records.try_emplace(name, recordFile(name), check).first->second;
}

Disk::State LocalStore::state(const std::string& name) {
    return Disk::state(recordFile(name));
}

std::vector<Unsaved> LocalStore::keepAtEnd() {
    Disk::finishSyncs();
    for (auto& [name, record] : store().records) {
        record.flush(); // a write that failed is tried again
    }
    Disk::finishSyncs();
    std::vector<Unsaved> unsaved;
    for (const auto& [name, record] : store().records) {
        if (record.hasFailed()) {
            unsaved.push_back({name, Disk::state(record.file()).trouble.value_or(WriteTrouble::DiskFailed)});
        }
    }
    return unsaved;
}

void LocalStore::keepWipedCopies(const ProgressOrder& isMoreProgress) {
    Disk::finishSyncs();
    for (const std::string& name : listFiles(folder())) {
        const Path file = folder() / name;
        if (file.parent_path() != folder() || file.extension() != RECORD_EXTENSION) {
            continue;
        }
        const Path copy = file.string() + ".wiped";
        if (const Reading kept = read(copy, {}); kept.properties) {
            const Reading now = read(file, {});
            if (!now.properties ||
                (isMoreProgress && isMoreProgress(file.stem().string(), *kept.properties, *now.properties))) {
                trace("[LocalStore.keepWipedCopies] An earlier wipe held more:", copy.string());
                continue;
            }
        }
        if (const Result<> kept = Disk::duplicate(file, copy); !kept) {
            warn("[LocalStore.keepWipedCopies]", kept.error().message);
        }
    }
}

} // namespace platform::storage
