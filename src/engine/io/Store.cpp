#include "engine/io/Store.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/time/Clock.h"
#include "engine/io/SettingsFile.h"

#include <future>

namespace rumble::Store {
namespace {

constexpr double kRetrySeconds = 2;

std::function<void()> sDiskDelay;

/// How a commit on the writing thread went, told to the main thread, which alone logs and keeps the books.
struct Outcome {
    /// Why the file was set aside, and as what. The commit then wrote every value into a new file.
    std::optional<std::pair<std::string, FilePath>> setAside;
    std::exception_ptr failure;
};

/// The values, and which of them the file does not have yet.
///
/// A frame's writes are committed on a thread of their own while the frame is drawn and the next is worked out, since
/// the disk's wait would otherwise hold up the picture: the frame is shown only after the next step, which waits for
/// them. A commit of quiet writes alone holds up no step, unless the next commit needs the file. Only one commit runs
/// at a time, and while it runs the file is its alone.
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
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    ~Settings() { AwaitCommit(); }

    const Values& values() const { return mValues; }

    void Set(std::string_view key, Value value, bool seen) {
        const auto [entry, added] = mValues.try_emplace(std::string(key), value);
        if (!added && entry->second == value) return;
        entry->second = std::move(value);
        mUnsaved.emplace(key);
        mSeenUnsaved |= seen;
    }

    void Remove(const std::string& key) {
        if (!mValues.erase(key)) return;
        mUnsaved.insert(key);
        mSeenUnsaved = true;
    }

    /// A frame that shows nothing of the commit under way need not wait for it, until the next commit needs the file.
    void EndFrame() {
        if (mCommit.valid() && !mCommitSeen && !mSeenUnsaved &&
            mCommit.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        AwaitCommit();
        if (!resting()) BeginCommit();
    }

    bool resting() const { return mRetryTime && Clock::realTime() < *mRetryTime; }

    void BeginCommit() {
        if (mCommit.valid() || mUnsaved.empty() || !mMaySave) return;
        mCommitting = std::exchange(mUnsaved, {});
        mCommitSeen = std::exchange(mSeenUnsaved, false);
        mCommit =
            std::async(std::launch::async, [this, keys = mCommitting, values = mValues] { return Save(keys, values); });
    }

    void AwaitCommit() {
        if (!mCommit.valid()) return;
        const Outcome outcome = mCommit.get();
        if (outcome.setAside) ReportSetAside(outcome.setAside->first, outcome.setAside->second);
        if (outcome.failure) {
            if (!mRetryTime) Log::Error("cannot save {} ({}); will keep trying", mPath.string(), What(outcome.failure));
            mRetryTime = Clock::realTime() + kRetrySeconds;
            mFile.reset();
            mUnsaved.merge(mCommitting);
            mSeenUnsaved |= mCommitSeen;
            // A file set aside left a new one without any of the values, so all of them wait for the next try.
            if (outcome.setAside) MarkAllUnsaved();
        } else if (std::exchange(mRetryTime, std::nullopt)) {
            Log::Info("{} is being saved again", mPath.string());
        }
        mCommitting.clear();
    }

private:
    static std::string What(const std::exception_ptr& failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            return error.what();
        } catch (...) {
            return "unknown failure";
        }
    }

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
            ReportSetAside(damage.what(), SetAside());
            MarkAllUnsaved();
        } catch (const Error&) {
            if (SettingsFile::HasJournal(mPath)) throw;
            SettingsFile(mPath, SettingsFile::Access::frozen).ReadInto(mValues);
        }
    }

    /// On the writing thread.
    Outcome Save(const SettingsFile::Keys& keys, const Values& values) {
        Outcome outcome;
        if (sDiskDelay) sDiskDelay();
        try {
            try {
                OpenFile().Write(keys, values);
            } catch (const SettingsFile::Damaged& damage) {
                outcome.setAside.emplace(damage.what(), SetAside());
                SettingsFile::Keys all = keys;
                for (const auto& [key, value] : values) all.insert(key);
                OpenFile().Write(all, values);
            }
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        return outcome;
    }

    void ReportSetAside(std::string_view damage, const FilePath& aside) const {
        Log::Error("{} is damaged ({}) and was set aside as {}", mPath.string(), damage, aside.string());
    }

    void MarkAllUnsaved() {
        for (const auto& [key, value] : mValues) mUnsaved.insert(key);
        mSeenUnsaved = true;
    }

    FilePath SetAside() {
        mFile.reset();
        return SettingsFile::SetAside(mPath);
    }

    FilePath mPath = Files::persistentFolder() / "settings.db";
    std::optional<SettingsFile> mFile;
    Values mValues;
    SettingsFile::Keys mUnsaved;
    /// Whether a frame shows any of the unsaved values.
    bool mSeenUnsaved = false;
    /// The keys of the commit under way, and whether a frame shows any of them.
    SettingsFile::Keys mCommitting;
    bool mCommitSeen = false;
    std::future<Outcome> mCommit;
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
void Set(std::string_view key, Value value) { settings().Set(key, std::move(value), true); }
void SetQuietly(std::string_view key, Value value) { settings().Set(key, std::move(value), false); }
void Remove(std::string_view key) { settings().Remove(std::string(key)); }

void RemoveAll() {
    while (!all().empty()) Remove(all().begin()->first);
}

void EndFrame() {
    if (sSettings.made()) settings().EndFrame();
}

void AwaitSaves() {
    if (sSettings.made()) settings().AwaitCommit();
}

void Commit() {
    if (!sSettings.made()) return;
    settings().AwaitCommit();
    settings().BeginCommit();
    settings().AwaitCommit();
}

void setDiskDelay(std::function<void()> delay) { sDiskDelay = std::move(delay); }

}  // namespace rumble::Store
