#pragma once

#include "framework/Prelude.hpp"
#include "platform/amf/Value.hpp"
#include "platform/codec/Xml.hpp"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace com::pellbrook::flan {
struct FlAnImage;
}

namespace com::pellbrook::files {

/// A file or a folder, which need not exist.
using File = std::filesystem::path;
using CsvRows = std::vector<std::vector<std::string>>;

/// Reads and writes whole files. Each operation has three forms: `Path` takes a native path or an address such as
/// "app:/dev.txt", `Folder` takes a folder and a name to which it adds an extension, and `File` takes the file.
///
/// Saving makes the folders on the way, overwrites what is there, and gives the file or the reason for a failure.
class FileManager {
public:
    FileManager() = delete;

    static inline bool useAssetManager = true;

    [[nodiscard]] static bool existsPath(std::string_view path);
    /// Adds no extension.
    [[nodiscard]] static bool existsFolder(const File& folder, std::string_view name);
    [[nodiscard]] static bool existsFile(const File& file);

    // A missing or malformed file gives the empty XML value. Saving writes a declaration line first.
    [[nodiscard]] static codec::XmlElement loadXMLPath(std::string_view path);
    [[nodiscard]] static codec::XmlElement loadXMLFolder(const File& folder, std::string_view name);
    [[nodiscard]] static codec::XmlElement loadXMLFile(const File& file);
    static Result<File> saveXMLPath(std::string_view path, const codec::XmlElement& xml);
    static Result<File> saveXMLFolder(const File& folder, std::string_view name, const codec::XmlElement& xml,
                                      std::string_view extension = "xml");
    static Result<File> saveXMLFile(const File& file, const codec::XmlElement& xml);

    // Rows end at "\r\n" and cells at every comma, with no quoting. Loading drops the first `stripHeader` rows.
    [[nodiscard]] static CsvRows loadCSVPath(std::string_view path, unsigned stripHeader = 1);
    [[nodiscard]] static CsvRows loadCSVFolder(const File& folder, std::string_view name, unsigned stripHeader = 1);
    [[nodiscard]] static CsvRows loadCSVFile(const File& file, unsigned stripHeader = 1);
    static Result<File> saveCSVPath(std::string_view path, const CsvRows& rows);
    static Result<File> saveCSVFolder(const File& folder, std::string_view name, const CsvRows& rows);
    static Result<File> saveCSVFile(const File& file, const CsvRows& rows);

    // UTF-8. A missing file gives the empty text.
    [[nodiscard]] static std::string loadTextPath(std::string_view path);
    [[nodiscard]] static std::string loadTextFolder(const File& folder, std::string_view name,
                                                    std::string_view extension = "txt");
    [[nodiscard]] static std::string loadTextFile(const File& file);
    static Result<File> saveTextPath(std::string_view path, std::string_view text);
    static Result<File> saveTextFolder(const File& folder, std::string_view name, std::string_view text,
                                       std::string_view extension = "txt");
    static Result<File> saveTextFile(const File& file, std::string_view text);

    // A missing file gives nothing.
    [[nodiscard]] static std::optional<Bytes> loadBytesPath(std::string_view path);
    [[nodiscard]] static std::optional<Bytes> loadBytesFolder(const File& folder, std::string_view name,
                                                              std::string_view extension);
    [[nodiscard]] static std::optional<Bytes> loadBytesFile(const File& file);
    static Result<File> saveBytesPath(std::string_view path, ByteView bytes);
    static Result<File> saveBytesFolder(const File& folder, std::string_view name, ByteView bytes,
                                        std::string_view extension);
    static Result<File> saveBytesFile(const File& file, ByteView bytes);

    // One AMF3 value. A missing or damaged file gives null.
    [[nodiscard]] static amf::Value loadAMFPath(std::string_view path);
    [[nodiscard]] static amf::Value loadAMFFolder(const File& folder, std::string_view name,
                                                  std::string_view extension = "amf");
    [[nodiscard]] static amf::Value loadAMFFile(const File& file);
    static Result<File> saveAMFPath(std::string_view path, const amf::Value& value);
    static Result<File> saveAMFFolder(const File& folder, std::string_view name, const amf::Value& value,
                                      std::string_view extension = "amf");
    static Result<File> saveAMFFile(const File& file, const amf::Value& value);

    // Pictures are only saved.
    static Result<File> savePNGPath(std::string_view path, const Bitmap& bitmap);
    static Result<File> savePNGFolder(const File& folder, std::string_view name, const Bitmap& bitmap);
    static Result<File> savePNGFile(const File& file, const Bitmap& bitmap);

    /// Saves the pictures as i0.png, i1.png and so on.
    static Result<> saveFlAnLibrary(const File& folder, std::span<const flan::FlAnImage> images,
                                    const std::string& name = "i", bool clearFirst = false);
    static Result<> saveBmdLibrary(const File& folder, std::span<const Bitmap> bitmaps, const std::string& name = "i",
                                   bool clearFirst = false);

    /// Deletes the files directly in the folder, but for those with one of these extensions ("png").
    static Result<> clearFolder(const File& folder, const std::vector<std::string>& leaveTypes = {});
};

} // namespace com::pellbrook::files
