/*
 * Converts XML, CSV, AMF, text and pictures to and from whole files. In the `File` forms shown
 * here the formats are layers: XML and CSV are saved as text, text as bytes, and `saveBytesFile`
 * does the writing and turns its outcome into the file or the error. Most loaders hide a failed
 * read behind an empty value, while `loadBytesFile` reports it. The library savers number a series
 * of pictures and save each as a PNG in one folder.
 */
#include "framework/files/FileManager.hpp"

#include "framework/flan/data/FlAnImage.hpp"
#include "platform/amf/Reader.hpp"
#include "platform/amf/Writer.hpp"
#include "platform/codec/Png.hpp"
#include "platform/storage/Files.hpp"

#include <algorithm>

namespace com::pellbrook::files {

namespace {

constexpr std::string_view XML_DECLARATION = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view ROW_END = "\r\n";
constexpr std::string_view CELL_END = ",";

// Gives one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty text
// gives a single empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator, which is empty if the text ends with one. A CSV file that
    // ends in "\r\n" thus has a last row of one empty cell.
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, to leave out the separator before the first piece; a
        // later piece with equal text still gets one.
        text += &piece == pieces.data() ? std::string_view() : separator;
        text += piece;
    }
    return text;
}

// Spaces at either end of a cell are reported but not removed. A cell of one space is reported
// twice.
std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells = split(row, CELL_END);
    for (const std::string& cell : cells) {
        if (cell.starts_with(' ')) {
            trace("[FileManager.loadCSVFile] Blank", cell, "---", row);
        }
        if (cell.ends_with(' ')) {
            trace("[FileManager.loadCSVFile]", cell, "---", row);
        }
    }
    return cells;
}

// Goes on only while `result` is good: a failure to make or clear the folder saves nothing, and a
// picture that fails ends the series with the earlier ones left on disk.
template <typename Item, typename BitmapOf>
Result<> saveLibrary(const File& folder, std::span<const Item> items, BitmapOf bitmapOf, const std::string& name,
                     bool clearFirst) {
    Result<> result = storage::createFolder(folder);
    // Clearing matters when the series gets shorter: after five pictures, saving three would leave
    // numbers 3 and 4 of the old series. It deletes files of every type.
    if (result && clearFirst) {
        result = FileManager::clearFolder(folder);
    }
    for (std::size_t index = 0; result && index < items.size(); ++index) {
        const auto saved = FileManager::savePNGFolder(folder, name + std::to_string(index), bitmapOf(items[index]));
        if (!saved) {
            result = saved.error();
        }
    }
    return result;
}

} // namespace

bool FileManager::existsFile(const File& file) {
    return storage::exists(file);
}

codec::XmlElement FileManager::loadXMLFile(const File& file) {
    Result<codec::XmlElement> xml = codec::parseXml(loadTextFile(file));
    return xml ? std::move(*xml) : codec::XmlElement{};
}

Result<File> FileManager::saveXMLFile(const File& file, const codec::XmlElement& xml) {
    return saveTextFile(file, std::string(XML_DECLARATION) + xml.indentedXml());
}

CsvRows FileManager::loadCSVFile(const File& file, unsigned stripHeader) {
    CsvRows rows;
    // Without this test a missing file would give the empty text, which splits into one row with
    // one empty cell, and not into no rows.
    if (storage::isFile(file)) {
        std::ranges::transform(split(loadTextFile(file), ROW_END), std::back_inserter(rows), cellsOf);
    }
    // Limited to the rows there are: with `stripHeader` 5 and 3 rows, 3 are erased and the result
    // is empty.
    rows.erase(rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(stripHeader, std::ssize(rows)));
    return rows;
}

Result<File> FileManager::saveCSVFile(const File& file, const CsvRows& rows) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& cells : rows) {
        lines.push_back(join(cells, CELL_END));
    }
    // Puts "\r\n" between rows but not after the last. Nothing is escaped, so a cell that contains
    // a comma is loaded again as two.
    return saveTextFile(file, join(lines, ROW_END));
}

std::string FileManager::loadTextFile(const File& file) {
    const Result<Bytes> bytes = storage::readFile(file);
    // A failed read and an empty file give the same result; use `loadBytesFile` to tell them
    // apart.
    return bytes ? std::string(platform::asText(*bytes)) : std::string();
}

Result<File> FileManager::saveTextFile(const File& file, std::string_view text) {
    return saveBytesFile(file, platform::asBytes(text));
}

std::optional<Bytes> FileManager::loadBytesFile(const File& file) {
    Result<Bytes> bytes = storage::readFile(file);
    if (!bytes) {
        trace("[FileManager.loadBytesFile] Failed to load file:", file.string());
        return std::nullopt;
    }
    return std::move(*bytes);
}

Result<File> FileManager::saveBytesFile(const File& file, ByteView bytes) {
    const Result<> written = storage::writeFile(file, bytes);
    return written ? Result<File>(file) : written.error();
}

amf::Value FileManager::loadAMFFile(const File& file) {
    // The string serves only to carry the bytes. It is a temporary that lives to the end of this
    // statement, so decoding has to happen within it.
    const Result<amf::Value> value = amf::decode(platform::asBytes(loadTextFile(file)));
    return value ? *value : amf::Value();
}

Result<File> FileManager::saveAMFFile(const File& file, const amf::Value& value) {
    return saveBytesFile(file, amf::encode(value));
}

Result<File> FileManager::savePNGFile(const File& file, const Bitmap& bitmap) {
    return saveBytesFile(file, codec::encodePng(bitmap));
}

Result<> FileManager::saveFlAnLibrary(const File& folder, std::span<const flan::FlAnImage> images,
                                      const std::string& name, bool clearFirst) {
    // `mem_fn` makes the member callable, so that the shared template can take the picture out of
    // each item.
    return saveLibrary(folder, images, std::mem_fn(&flan::FlAnImage::image), name, clearFirst);
}

Result<> FileManager::saveBmdLibrary(const File& folder, std::span<const Bitmap> bitmaps, const std::string& name,
                                     bool clearFirst) {
    return saveLibrary(folder, bitmaps, std::identity(), name, clearFirst);
}

// Stops at the first file that cannot be removed and returns that error; files before it are
// already gone.
Result<> FileManager::clearFolder(const File& folder, const std::vector<std::string>& leaveTypes) {
    for (const std::string& name : storage::listFiles(folder)) {
        // The dot is part of the match: "png" keeps "a.png" but not "apng". Case counts, so
        // "A.PNG" is deleted.
        const auto hasType = [&name](const std::string& type) { return name.ends_with('.' + type); };
        // A name with a folder part, such as "sub/a.png", lies deeper down and is left alone.
        if (File(name).has_parent_path() || std::ranges::any_of(leaveTypes, hasType)) {
            continue;
        }
        if (Result<> removed = storage::removeFile(folder / name); !removed) {
            return removed;
        }
    }
    return {};
}

} // namespace com::pellbrook::files
