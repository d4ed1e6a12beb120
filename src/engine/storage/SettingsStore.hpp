#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace zv {

/// Persistent values by key. Reads come from memory, and every operation is safe from any thread.
/// A key that is absent or holds another type reads as false, 0 or "".
class SettingsStore {
public:
    using Value = std::variant<bool, int, float, std::string>;

    /// Takes the values in the file at `path`. A damaged file is set aside, and every entry that it holds
    /// whole is kept.
    void open(const std::string& path);

    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    /// Holds the value as the file can: text as well-formed UTF-8, and a float that is not finite as the
    /// nearest finite one (NaN as 0), which is logged. So the store never writes a file it would refuse.
    void set(const std::string& key, Value value);
    /// Writes the file if anything has changed. A failure is logged and gives false.
    bool flush();
    /// `set`, then `flush`.
    bool store(const std::string& key, Value value);

private:
    template <class T>
    T get(const std::string& key) const;

    mutable std::mutex mutex;
    std::string file;
    std::map<std::string, Value> values;
    bool changed = false;
};

/// It outlives the engine, because the host may reach it at any time.
SettingsStore& settings();

}  // namespace zv
