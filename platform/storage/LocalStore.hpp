#pragma once

/// What the game keeps between runs, as named records of named properties:
///
///     storage::Record& record = storage::LocalStore::open("saveData");
///     record.set("best", record.get("best").integer().value_or(0) + 1);
///     record.flush();
///
/// A record is the file `<name>.amf`, holding one AMF3 object. The file before the last flush is `<name>.amf.bak`,
/// or before the first of several flushes that came faster than the disk took them. It is read if the record does not
/// decode; the record's file is then kept as `<name>.amf.damaged`.

#include "platform/amf/Value.hpp"
#include "platform/core/Bytes.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::storage {

class Record {
public:
    /// Reads the file; without one the record is empty.
    explicit Record(std::filesystem::path file);

    /// Null if the record has no such property. The reference lasts until the next `set`.
    [[nodiscard]] const amf::Value& get(std::string_view property) const { return _properties[property]; }
    void set(std::string_view property, amf::Value value) { _properties.set(property, std::move(value)); }

    /// Stores the record, unless its file holds it already. A failure is reported on standard error, leaves the old
    /// file whole and gives false; the next flush tries again. The file is synced to the disk afterwards, on a thread
    /// of its own (`Disk::replace`).
    bool flush();

    /// Copies the stored file to `<name>.amf.damaged`: for a caller about to discard content that makes no sense.
    void keepDamagedCopy() const;

private:
    /// Takes the properties from that file and gives its bytes; gives none if it does not decode.
    Bytes read(const std::filesystem::path& file);
    [[nodiscard]] std::filesystem::path backupFile() const;

    std::filesystem::path _file;
    amf::Object _properties;
    /// What the file is known to hold. Empty while it is absent or damaged, and so not worth a backup.
    Bytes _stored;
    bool _lastFlushFailed = false;
};

class LocalStore {
public:
    /// `$XDG_DATA_HOME/hurlafossil`, unless another has been set.
    [[nodiscard]] static const std::filesystem::path& folder();
    /// Also closes every record, as the end of a run does, once their files are on the disk.
    static void setFolder(std::filesystem::path folder);

    /// The record of that name, read on first use. It lasts until the folder is set again.
    [[nodiscard]] static Record& open(const std::string& name);
};

} // namespace platform::storage
