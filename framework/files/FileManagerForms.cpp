// The `Path` and `Folder` forms, which only work out a file and hand it to the `File` form.

#include "framework/files/FileManager.hpp"
#include "platform/storage/Address.hpp"

namespace com::pellbrook::files {

namespace {

// The dot and the extension are added whatever `name` holds, so `name` must come bare: "map" with
// "xml" gives "map.xml", but "map.xml" with "xml" gives "map.xml.xml". An empty extension still
// leaves the dot, as in "map.".
File fileIn(const File& folder, std::string_view name, std::string_view extension) {
    return folder / (std::string(name) + '.' + std::string(extension));
}

} // namespace

// Resolves the string with the same call as the loading and saving `Path` forms, so one string
// means one file to all of them.
bool FileManager::existsPath(std::string_view path) {
    return existsFile(storage::resolveAddress(path));
}

// Unlike the other `Folder` forms this one adds no extension, so `name` must be the whole file
// name. What `saveCSVFolder` stores under "scores" is found here only as "scores.csv".
bool FileManager::existsFolder(const File& folder, std::string_view name) {
    return existsFile(folder / name);
}

codec::XmlElement FileManager::loadXMLPath(std::string_view path) {
    return loadXMLFile(storage::resolveAddress(path));
}

// The extension is fixed here but free in `saveXMLFolder`. A file saved there under another
// extension has to be read back through `loadXMLFile` or `loadXMLPath`.
codec::XmlElement FileManager::loadXMLFolder(const File& folder, std::string_view name) {
    return loadXMLFile(fileIn(folder, name, "xml"));
}

Result<File> FileManager::saveXMLPath(std::string_view path, const codec::XmlElement& xml) {
    return saveXMLFile(storage::resolveAddress(path), xml);
}

// `extension` goes in without a dot, since `fileIn` writes one. Only "xml" gives a file that
// `loadXMLFolder` will look for.
Result<File> FileManager::saveXMLFolder(const File& folder, std::string_view name, const codec::XmlElement& xml,
                                        std::string_view extension) {
    return saveXMLFile(fileIn(folder, name, extension), xml);
}

CsvRows FileManager::loadCSVPath(std::string_view path, unsigned stripHeader) {
    return loadCSVFile(storage::resolveAddress(path), stripHeader);
}

// Shares its fixed extension with `saveCSVFolder`, so the same folder and name lead back to the
// same file. `stripHeader` is passed on unchanged.
CsvRows FileManager::loadCSVFolder(const File& folder, std::string_view name, unsigned stripHeader) {
    return loadCSVFile(fileIn(folder, name, "csv"), stripHeader);
}

Result<File> FileManager::saveCSVPath(std::string_view path, const CsvRows& rows) {
    return saveCSVFile(storage::resolveAddress(path), rows);
}

Result<File> FileManager::saveCSVFolder(const File& folder, std::string_view name, const CsvRows& rows) {
    return saveCSVFile(fileIn(folder, name, "csv"), rows);
}

std::string FileManager::loadTextPath(std::string_view path) {
    return loadTextFile(storage::resolveAddress(path));
}

// Text has no fixed extension, so a caller must repeat the one that it gave to `saveTextFolder`.
std::string FileManager::loadTextFolder(const File& folder, std::string_view name, std::string_view extension) {
    return loadTextFile(fileIn(folder, name, extension));
}

Result<File> FileManager::saveTextPath(std::string_view path, std::string_view text) {
    return saveTextFile(storage::resolveAddress(path), text);
}

Result<File> FileManager::saveTextFolder(const File& folder, std::string_view name, std::string_view text,
                                         std::string_view extension) {
    return saveTextFile(fileIn(folder, name, extension), text);
}

std::optional<Bytes> FileManager::loadBytesPath(std::string_view path) {
    return loadBytesFile(storage::resolveAddress(path));
}

// The optional is handed on as it comes, which keeps "no bytes" apart from a file of length zero.
std::optional<Bytes> FileManager::loadBytesFolder(const File& folder, std::string_view name,
                                                  std::string_view extension) {
    return loadBytesFile(fileIn(folder, name, extension));
}

Result<File> FileManager::saveBytesPath(std::string_view path, ByteView bytes) {
    return saveBytesFile(storage::resolveAddress(path), bytes);
}

// `bytes` is a view and is not copied here, so its owner must keep the data alive during the call.
Result<File> FileManager::saveBytesFolder(const File& folder, std::string_view name, ByteView bytes,
                                          std::string_view extension) {
    return saveBytesFile(fileIn(folder, name, extension), bytes);
}

amf::Value FileManager::loadAMFPath(std::string_view path) {
    return loadAMFFile(storage::resolveAddress(path));
}

amf::Value FileManager::loadAMFFolder(const File& folder, std::string_view name, std::string_view extension) {
    return loadAMFFile(fileIn(folder, name, extension));
}

Result<File> FileManager::saveAMFPath(std::string_view path, const amf::Value& value) {
    return saveAMFFile(storage::resolveAddress(path), value);
}

// The value and the extension are independent: nothing here derives one from the other, and
// `loadAMFFolder` needs the same extension again.
Result<File> FileManager::saveAMFFolder(const File& folder, std::string_view name, const amf::Value& value,
                                        std::string_view extension) {
    return saveAMFFile(fileIn(folder, name, extension), value);
}

Result<File> FileManager::savePNGPath(std::string_view path, const Bitmap& bitmap) {
    return savePNGFile(storage::resolveAddress(path), bitmap);
}

// The extension is fixed, so `name` must not bring its own: "icon.png" would become
// "icon.png.png".
Result<File> FileManager::savePNGFolder(const File& folder, std::string_view name, const Bitmap& bitmap) {
    return savePNGFile(fileIn(folder, name, "png"), bitmap);
}

} // namespace com::pellbrook::files
