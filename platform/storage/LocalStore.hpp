#pragma once

/// What the game keeps between runs, as named records of named properties:
///
///     storage::Record& record = storage::LocalStore::open("saveData");
///     record.set("best", record.get("best").integer().value_or(0) + 1);
///     record.flush();
///
/// A record is the file `<name>.amf`, holding one AMF3 object. The file before the last write is `<name>.amf.bak`.
/// The newest good copy wins: where the file is missing, does not decode, is far larger than any record, or fails
/// its reader's check, the backup is read, and a file that was there is kept as `<name>.amf.damaged`. Only what was
/// read from the file as good, or written to it, becomes a backup: a file that another program put there in the
/// meantime is kept aside in the same way.
///
/// The end of the program keeps what it can before it lets go of the folder:
///
///     for (const storage::Unsaved& unsaved : storage::LocalStore::keepAtEnd()) { /* tell the player */ }

#include "platform/amf/Value.hpp"
#include "platform/core/Bytes.hpp"
#include "platform/storage/Disk.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::storage {

/// What makes no sense in a record's properties to the one who reads them, in a few words; nothing if all is well.
using RecordCheck = std::function<std::optional<std::string>(const amf::Object& properties)>;

class Record {
public:
    /// No record file holds more.
    static constexpr std::uintmax_t MAX_SIZE = 1U << 20U;

    /// Reads the file, or its backup if the file cannot be read or fails the check. Without either the record is
    /// empty. One line on standard error tells what was wrong with each.
    explicit Record(std::filesystem::path file, const RecordCheck& check = {});

    /// Null if the record has no such property. The reference lasts until the next `set`.
    [[nodiscard]] const amf::Value& get(std::string_view property) const { return _properties[property]; }
    void set(std::string_view property, amf::Value value) { _properties.set(property, std::move(value)); }

    /// Has the disk store the record, unless it holds it already or has it on the way, and returns at once
    /// (`Disk::replace`) with the course of the write that stores it. A write that failed is tried again.
    std::shared_ptr<const Disk::Write> flush();
    /// Waits for the last flush to reach the disk: the error if it did not.
    [[nodiscard]] Result<> finishWriting() const;
    /// Whether the last flush is over and failed, so that the disk does not hold what the record does.
    [[nodiscard]] bool hasFailed() const;

    /// Empty where there is no folder to keep it in.
    [[nodiscard]] const std::filesystem::path& file() const { return _file; }

private:
    [[nodiscard]] std::filesystem::path backupFile() const;

    std::filesystem::path _file;
    amf::Object _properties;
    /// What the file holds, or will once the last write is done.
    Bytes _handed;
    std::shared_ptr<const Disk::Write> _lastWrite;
};

/// A record whose last write failed, and why.
struct Unsaved {
    std::string name;
    WriteTrouble trouble;
};

/// How much progress a record holds, for a wipe that must not throw away more than it keeps: true if `kept` holds
/// more than `now`. Records that it does not know of are always kept anew.
using ProgressOrder = std::function<bool(const std::string& record, const amf::Object& kept, const amf::Object& now)>;

class LocalStore {
public:
    /// `$XDG_DATA_HOME/hurlafossil` (or below the home folder), unless another has been set. Empty where there is no
    /// home folder at all: then every write fails with `WriteTrouble::NoFolder`, and the game plays without saving.
    [[nodiscard]] static const std::filesystem::path& folder();
    /// The folder that the environment and the account give, as at launch.
    [[nodiscard]] static std::filesystem::path defaultFolder();
    /// Also closes every record, as the end of a run does, once their files are on the disk, and forgets their
    /// troubles.
    static void setFolder(std::filesystem::path folder);

    /// The record of that name, read on first use with that check. It lasts until the folder is set again.
    [[nodiscard]] static Record& open(const std::string& name, const RecordCheck& check = {});

    /// How the writes of that record have gone, whether or not it is open.
    [[nodiscard]] static Disk::State state(const std::string& name);

    /// For the end of the program: tries once more every record whose last write failed, and returns when every
    /// write is on the disk. The records that could still not be kept.
    [[nodiscard]] static std::vector<Unsaved> keepAtEnd();

    /// Keeps each record's file as it is now in `<name>.amf.wiped`, for a player who wipes the progress and
    /// regrets it. The last wipe is kept, unless an earlier one held more progress by that order.
    static void keepWipedCopies(const ProgressOrder& isMoreProgress = {});
};

} // namespace platform::storage
