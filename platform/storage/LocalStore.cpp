#include "platform/storage/LocalStore.hpp"

#include "platform/amf/Reader.hpp"
#include "platform/amf/Writer.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/Environment.hpp"
#include "platform/storage/Disk.hpp"
#include "platform/storage/Files.hpp"

#include <map>

namespace platform::storage {

namespace {

constexpr std::string_view FOLDER_NAME = "hurlafossil";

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

} // namespace

Record::Record(Path file) : _file(std::move(file)) {
    if (!storage::exists(_file)) {
        return;
    }
    _stored = read(_file);
    if (_stored.empty()) {
        keepDamagedCopy();
        const bool restored = !read(backupFile()).empty();
        warn("[LocalStore.open]", _file.string(), "is damaged;", restored ? "using its backup" : "it has no backup");
    }
}

Bytes Record::read(const Path& file) {
    const Result<Bytes> bytes = readFile(file);
    const Result<amf::Value> value = bytes ? amf::decode(*bytes) : bytes.error();
    const amf::Object* object = value ? value->as<amf::Object>() : nullptr;
    if (object == nullptr || !object->traits->dynamic) {
        return {};
    }
    _properties = *object;
    return *bytes;
}

bool Record::flush() {
    Bytes bytes = amf::encode(_properties);
    if (bytes == _stored && !_lastFlushFailed) {
        return true;
    }
    const Result<> replaced = Disk::replace(_file, bytes, _stored.empty() ? Path() : backupFile());
    _lastFlushFailed = !replaced;
    if (!replaced) {
        warn("[LocalStore.flush] Not saved:", replaced.error().message);
        return false;
    }
    _stored = std::move(bytes);
    return true;
}

void Record::keepDamagedCopy() const {
    if (const Result<> kept = Disk::duplicate(_file, _file.string() + ".damaged"); !kept) {
        warn("[LocalStore.keepDamagedCopy]", kept.error().message);
    }
}

Path Record::backupFile() const {
    return _file.string() + ".bak";
}

const Path& LocalStore::folder() {
    return store().folder;
}

void LocalStore::setFolder(Path folder) {
    Disk::finishSyncs();
    store() = Store{std::move(folder)};
}

Record& LocalStore::open(const std::string& name) {
    return store().records.try_emplace(name, folder() / (name + ".amf")).first->second;
}

} // namespace platform::storage
