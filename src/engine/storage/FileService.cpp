/*
 * Resolves names against the asset directory, reads whole files, and replaces files by way of a
 * draft and a rename. Reading throws, and the load template turns that into an empty value and one
 * log line for each name. Delayed writes go to the writer, whose outcomes wait until reportWrites
 * collects them on the thread that calls it.
 */
#include "engine/storage/FileService.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.hpp"

namespace zv {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::string directoryPath(const std::string& directory) {
    // The empty last part adds the separator that pathOf relies on when it joins strings. An
    // absolute directory replaces the current path.
    return fs::current_path() / directory / "";
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    // The order matters: fflush hands the bytes to the system and fdatasync sends them to the
    // disk, so the rename that follows cannot put a file in place before its content.
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
}

/// The system would read such a name only up to the NUL, and so open another file.
bool holdsNul(const std::string& name) {
    return name.find('\0') != std::string::npos;
}

}  // namespace

FileService::FileService(const std::string& assetDirectory, const std::string& writableDirectory)
    : assets(directoryPath(assetDirectory)), writable(directoryPath(writableDirectory)) {
    std::error_code error;
    fs::create_directories(writable, error);
    // A directory that exists already is no error. After a real one the service goes on, and later
    // writes fail by themselves.
    if (error) logError("{}: {}", writable, error.message());
}

FileService::~FileService() {
    // Callbacks of finished writes may run here, so whatever they use must outlive the service.
    finishWrites();
}

std::string FileService::pathOf(const std::string& name) const {
    return name.starts_with('/') ? name : assets + name;
}

bool FileService::exists(const std::string& name) const {
    std::error_code error;
    return !holdsNul(name) && fs::is_regular_file(pathOf(name), error);
}

FileService::Stamp FileService::stamp(const std::string& name) const {
    std::error_code error;
    const std::string path = pathOf(name);
    const auto size = fs::file_size(path, error);
    const auto written = fs::last_write_time(path, error);
    if (error) return {};
    return {size, written.time_since_epoch().count()};
}

std::string FileService::read(const std::string& path) {
    if (holdsNul(path)) throw std::runtime_error("a name with a NUL in it names no file");
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) throw std::runtime_error(error.message());
    if (size == 0) throw std::runtime_error("the file is empty");

    std::string bytes(size, '\0');
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file || std::fread(bytes.data(), 1, size, file.get()) != size) throw std::runtime_error(std::strerror(errno));
    return bytes;
}

bool FileService::writeAtomically(const std::string& path, std::string_view bytes) {
    const std::string reason = replace(path, bytes);
    if (!reason.empty()) logError("{}: cannot be saved: {}", path, reason);
    return reason.empty();
}

std::string FileService::replace(const std::string& path, std::string_view bytes) {
    // The draft lies beside its target, so the rename stays within one directory and swaps the
    // content in a single step.
    const std::string draft = path + ".new";
    if (writeToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return {};
    // The reason is taken before unlink, which may set errno itself.
    std::string reason = std::error_code(errno, std::generic_category()).message();
    unlink(draft.c_str());
    return reason;
}

void FileService::writeLater(const std::string& path, FileWriter::Content content, std::function<void()> onWritten) {
    writer.write(path, std::move(content), std::move(onWritten));
}

void FileService::finishWrites() {
    // Waiting comes first, so that the report covers the writes just waited for.
    writer.waitForAll();
    reportWrites();
}

void FileService::reportWrites() {
    for (const FileWriter::Outcome& outcome : writer.takeOutcomes()) {
        if (!outcome.failure.empty()) {
            logError("{}: cannot be saved: {}", outcome.path, outcome.failure);
        } else if (outcome.onWritten) {
            outcome.onWritten();
        }
    }
}

void FileService::reportOnce(const std::string& name, const std::string& reason) {
    // Names are remembered for the service's whole life, so a second reason for the same name is
    // not logged, even if it differs.
    if (reported.insert(name).second) logError("{}: {}", name, reason);
}

}  // namespace zv
