/*
 * Keeps the whole save as one record in memory, which loading replaces and writing sends to the
 * file. Setters change memory only, so a change lasts beyond this run only after `write`.
 */
#include "shell/saves/main_save.h"

#include "platform/data/amf3.h"
#include "shell/saves/progress.h"

namespace pellorin {

MainSave::MainSave(Files& files) : files_(files), file_(files, mainSavePath) {
    set("data", Record());
    setEffectsOn(true);
}

bool MainSave::load() {
    const std::optional<Record> loaded = file_.load();
    // A failed load keeps the record as it was, at first the defaults from the constructor.
    record_ = loaded.value_or(record_);
    return loaded.has_value();
}

void MainSave::recoverFromBackup() {
    if (record_.has("tcoin"))
        return;
    const std::optional<Record> backup = readRecord(files_.read(backupPath).value_or(Bytes()));
    // With 12 completed levels in the save, a backup with 12 is taken and one with 11 is not.
    if (backup && backup->has("tcoin") && countCompleted(*backup) >= countCompleted(record_))
        record_ = *backup;
}

Value MainSave::get(std::string_view key, const Value& fallback) const {
    return record_.has(key) ? record_.get(key) : fallback;
}

bool MainSave::markFirst(std::string_view key) {
    // Read before the marker is set, or the answer would always be false.
    const bool first = !get(key).toBool();
    set(key, true);
    return first;
}

Language MainSave::language() const {
    return languageFromKey(get("languge").toText()).value_or(Language::English);
}

void MainSave::setLanguage(Language language) {
    set("languge", keyOf(language));
    set("str3", std::to_string(indexOf(language) + 1));
}

} // namespace pellorin
