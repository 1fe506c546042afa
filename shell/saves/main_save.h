#pragma once

#include "platform/core/language.h"
#include "shell/saves/record_file.h"

namespace pellorin {

inline const std::string mainSavePath = "Dunmere_08.conf";
/// On shared storage: where an earlier version kept the save, and the backup.
inline const std::string legacySavePath = "/mnt/sdcard/Kordel/SavedGame/Dunmere_08.conf";
inline const std::string backupPath =
    "/mnt/sdcard/Android/data/com.Kordel.Pellorin/Dunmere_08.conf";

/// The player's progress and settings. Everything is read from the record and written into it, and
/// the record is written whole, so keys that the game does not know pass through.
class MainSave {
public:
    explicit MainSave(Files& files);

    /// Takes over the file's record; false if it holds none.
    bool load();
    /// For a save without a balance: takes the backup's record instead, if that has one and holds
    /// at least the save's completed levels.
    void recoverFromBackup();
    void write() { file_.write(record_); }
    /// The file is there but could not be read, so nothing is written to it in this run.
    bool isUnreadable() const { return file_.isUnreadable(); }

    const Record& record() const { return record_; }
    /// `fallback` if there is no such key.
    Value get(std::string_view key, const Value& fallback = {}) const;
    void set(std::string_view key, Value value) { record_.set(key, std::move(value)); }
    /// Sets a marker of something that happens once, and says whether this is that once.
    bool markFirst(std::string_view key);

    Language language() const;
    void setLanguage(Language language);
    bool effectsOn() const { return get("effectsoundoff").toBool(); }
    void setEffectsOn(bool on) { set("effectsoundoff", on); }

private:
    Files& files_;
    RecordFile file_;
    Record record_;
};

} // namespace pellorin
