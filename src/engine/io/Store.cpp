#include "engine/io/Store.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/io/SettingsFile.h"

namespace rumble::Store {
namespace {

constexpr double kRetrySeconds = 2;

/// The values, and which of them the file does not have yet.
class Settings {
public:
    Settings() {
        try {
            if (std::filesystem::exists(mPath)) Load();
        } catch (const std::exception& failure) {
            // What the game makes of its defaults must not replace progress that is merely out of reach.
            mMaySave = false;
            Log::Error("cannot read {} ({}); nothing will be saved in this run", mPath.string(), failure.what());
        }
    }

    const Values& values() const { return mValues; }

    void Set(std::string_view key, Value value) {
        const auto [entry, added] = mValues.try_emplace(std::string(key), value);
        if (!added && entry->second == value) return;
        entry->second = std::move(value);
        mUnsaved.emplace(key);
    }

    void Remove(const std::string& key) {
        if (mValues.erase(key)) mUnsaved.insert(key);
    }

    bool resting() const { return mRetryTime && Clock::realTime() < *mRetryTime; }

    void Commit() {
        if (mUnsaved.empty() || !mMaySave) return;
        try {
            Save();
            if (std::exchange(mRetryTime, std::nullopt)) Log::Info("{} is being saved again", mPath.string());
        } catch (const std::exception& failure) {
            if (!mRetryTime) Log::Error("cannot save {} ({}); will keep trying", mPath.string(), failure.what());
            mRetryTime = Clock::realTime() + kRetrySeconds;
            mFile.reset();
        }
    }

private:
    SettingsFile& OpenFile() {
        if (!mFile) {
            std::filesystem::create_directories(mPath.parent_path());
            mFile.emplace(mPath, SettingsFile::Access::readWrite);
        }
        return *mFile;
    }

    void Load() {
        try {
            OpenFile().ReadInto(mValues);
        } catch (const SettingsFile::Damaged& damage) {
            StartNewFile(damage);
        } catch (const Error&) {
            if (SettingsFile::HasJournal(mPath)) throw;
            SettingsFile(mPath, SettingsFile::Access::frozen).ReadInto(mValues);
        }
    }

    void Save() {
        try {
            OpenFile().Write(mUnsaved, mValues);
        } catch (const SettingsFile::Damaged& damage) {
            StartNewFile(damage);
            OpenFile().Write(mUnsaved, mValues);
        }
        mUnsaved.clear();
    }

    void StartNewFile(const SettingsFile::Damaged& damage) {
        mFile.reset();
        const FilePath aside = SettingsFile::SetAside(mPath);
        Log::Error("{} is damaged ({}) and was set aside as {}", mPath.string(), damage.what(), aside.string());
        for (const auto& [key, value] : mValues) mUnsaved.insert(key);
    }

    FilePath mPath = Files::persistentFolder() / "settings.db";
    std::optional<SettingsFile> mFile;
    Values mValues;
    SettingsFile::Keys mUnsaved;
    /// Set while commits fail.
    std::optional<double> mRetryTime;
    bool mMaySave = true;
};

PerRun<std::unique_ptr<Settings>> sSettings{[] { return std::make_unique<Settings>(); }};

Settings& settings() { return **sSettings; }

template <class T>
T Get(std::string_view key, const T& fallback) {
    const auto entry = all().find(key);
    const T* value = entry == all().end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }
bool Has(std::string_view key) { return all().contains(key); }
const Values& all() { return settings().values(); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Set(std::string_view key, Value value) { settings().Set(key, std::move(value)); }
void Remove(std::string_view key) { settings().Remove(std::string(key)); }

void RemoveAll() {
    while (!all().empty()) Remove(all().begin()->first);
}

void EndFrame() {
    if (sSettings.made() && !settings().resting()) Commit();
}

void Commit() {
    if (sSettings.made()) settings().Commit();
}

}  // namespace rumble::Store
