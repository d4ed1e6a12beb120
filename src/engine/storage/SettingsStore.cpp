/*
 * Keeps the settings in a map guarded by one mutex, filled by open and written back by flush,
 * which writes nothing until something has changed. Keys and text are made well-formed UTF-8 and
 * floats finite on the way in, so lookups repair their key in the same way. When the file cannot
 * be read or parsed, its lines are salvaged one by one, the file is renamed and the store counts
 * as changed, so the next flush writes a fresh one.
 */
#include "engine/storage/SettingsStore.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/core/Unicode.hpp"
#include "engine/storage/FileService.hpp"

namespace zv {
namespace {

using Json = nlohmann::json;

using FloatLimits = std::numeric_limits<float>;

/// The value as the file can hold it: JSON has no infinities and no NaN, and its text is well-formed UTF-8.
SettingsStore::Value writable(SettingsStore::Value value) {
    if (auto* number = std::get_if<float>(&value)) {
        *number = std::isnan(*number) ? 0.f : std::clamp(*number, FloatLimits::lowest(), FloatLimits::max());
    } else if (auto* text = std::get_if<std::string>(&value)) {
        *text = wellFormedUtf8(*text);
    }
    return value;
}

SettingsStore::Value toValue(const Json& json) {
    using IntLimits = std::numeric_limits<int>;
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_float()) {
        return static_cast<float>(std::clamp<double>(json, FloatLimits::lowest(), FloatLimits::max()));
    }
    // The way a number is written decides its type: 3.0 comes back as a float and 3 as an int. A
    // whole number out of range is clamped, so 3000000000 becomes 2147483647.
    if (json.is_number()) return static_cast<int>(std::clamp<double>(json, IntLimits::min(), IntLimits::max()));
    // An array, an object or null throws here, which makes open treat the file as damaged and
    // makes the salvage drop that line.
    return json.get<std::string>();
}

using Values = std::map<std::string, SettingsStore::Value>;

void readInto(Values& values, const std::string& text) {
    const auto stored = Json::parse(text).get<Json::object_t>();
    for (const auto& [key, json] : stored) values[key] = toValue(json);
}

/// The file holds one entry a line, so the entries that damage has spared can be read one by one. A line
/// that the file goes on after is whole. The last one may have been cut short: it counts if its value
/// shows its own end, which a number does not ("12" may have been "125").
void salvageInto(Values& values, std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        const bool mayBeCut = end == text.size() && !line.ends_with(',');
        // Without a newline, end is already the size, and removing end + 1 characters would go
        // past the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        try {
            // The braces make the line an object of its own: "a": 5, loses its comma and is parsed
            // as {"a": 5}. The lines that hold only the file's own brace fail to parse and are
            // skipped.
            const auto entries = Json::parse(fmt::format("{{{}}}", line.substr(0, line.find_last_not_of(',') + 1)));
            for (const auto& [key, json] : entries.get<Json::object_t>()) {
                if (!(mayBeCut && json.is_number())) values[key] = toValue(json);
            }
        } catch (const Json::exception&) {
            logDebug("a line of the settings is lost");
        }
    }
}

void setAside(const std::string& path, const std::string& reason) {
    std::error_code error;
    std::string aside = path + ".damaged";
    // Tries names until one is free, so an earlier damaged file is not overwritten: after .damaged
    // comes .damaged2.
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged{}", path, number);
    }
    std::filesystem::rename(path, aside, error);
    logError("{}: {}; {}", path, reason, error ? "it cannot be set aside" : "set aside as " + aside);
}

}  // namespace

void SettingsStore::open(const std::string& path) {
    const std::lock_guard lock(mutex);
    file = path;
    values.clear();
    changed = false;
    if (std::error_code error; !std::filesystem::exists(path, error)) return;
    // Declared outside the try, so that the salvage sees what was read; it is still empty if the
    // reading itself failed.
    std::string text;
    try {
        text = FileService::read(path);
        readInto(values, text);
    } catch (const std::exception& error) {
        salvageInto(values, text);
        setAside(path, error.what());
        changed = true;
    }
}

template <class T>
T SettingsStore::get(const std::string& key) const {
    const std::lock_guard lock(mutex);
    const auto found = values.find(wellFormedUtf8(key));
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

bool SettingsStore::getBool(const std::string& key) const {
    return get<bool>(key);
}
int SettingsStore::getInt(const std::string& key) const {
    return get<int>(key);
}
float SettingsStore::getFloat(const std::string& key) const {
    return get<float>(key);
}
std::string SettingsStore::getString(const std::string& key) const {
    return get<std::string>(key);
}

void SettingsStore::set(const std::string& key, Value value) {
    const std::string name = wellFormedUtf8(key);
    Value stored = writable(value);
    // This looks at the value as given, because the stored one has already been made finite.
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
        logError("the setting {} cannot hold {}, and holds {} instead", name, *number, std::get<float>(stored));
    }
    const std::lock_guard lock(mutex);
    // Equality includes the type: int 1 over float 1 is a change and will be written.
    if (const auto found = values.find(name); found != values.end() && found->second == stored) return;
    values[name] = std::move(stored);
    changed = true;
}

bool SettingsStore::flush() {
    const std::lock_guard lock(mutex);
    // With no file opened, the result is true only if nothing is waiting to be written.
    if (!changed || file.empty()) return !changed;
    Json json = Json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // A failed write leaves the flag set, so the next flush tries again.
    changed = !FileService::writeAtomically(file, json.dump(2, ' ', false, Json::error_handler_t::replace));
    return !changed;
}

bool SettingsStore::store(const std::string& key, Value value) {
    set(key, std::move(value));
    // The lock is released between the two calls, so a value set by another thread in between is
    // written too.
    return flush();
}

SettingsStore& settings() {
    static SettingsStore store;
    return store;
}

}  // namespace zv
