/*
 * Moves whole save files between the application and shared storage, once the permission allows
 * it. A held `copying_` handle marks a copy in progress and makes further requests return false.
 * Manual and automatic backups share one path, and the automatic one first compares the completed
 * levels. Results reach listeners through `finished`, except for the copy at launch, which reports
 * through `done`.
 */
#include "shell/saves/backup.h"

#include "platform/data/amf3.h"
#include "shell/saves/progress.h"

namespace pellorin {

void Backup::bringInOutsideSave(const Action& done) {
    asking_ = files_.requestPermission([this, done](bool granted) {
        permitted_ = granted;
        const auto whateverCame = [this, done](bool) {
            copying_.reset();
            done();
        };
        // An existing save is never replaced here. The legacy file goes before the backup, and
        // `done` runs on every branch, so the launch goes on even without a permission or a file.
        const bool wanted = granted && isMissing(mainSavePath);
        if (wanted && files_.exists(legacySavePath))
            copying_ = files_.move(legacySavePath, mainSavePath, whateverCame);
        else if (wanted && files_.exists(backupPath))
            copying_ = files_.copy(backupPath, mainSavePath, whateverCame);
        else
            done();
    });
}

bool Backup::backUp() {
    if (!mayCopy() || !files_.exists(mainSavePath))
        return false;
    copy(mainSavePath, backupPath, Outcome::BackedUp);
    return true;
}

void Backup::backUpAutomatically() {
    if (permitted_ && !isMissing(backupPath)) {
        // The file is what would be copied, and it may be behind the record.
        const std::optional<Bytes> backup = files_.read(backupPath);
        const std::optional<Record> save = readRecord(files_.read(mainSavePath).value_or(Bytes()));
        // With 120 completed levels in the backup and 100 in the save, nothing is copied; with 100
        // in both, the copy runs. A backup that is read but holds no record counts as 0 and gives
        // way, while one that cannot be read at all is left alone.
        if (!backup || !save ||
            countCompleted(readRecord(*backup).value_or(Record())) > countCompleted(*save))
            return;
    }
    backUp();
}

bool Backup::restore() {
    if (!mayCopy())
        return false;
    // Checked before the copy, so that a missing or damaged backup cannot replace a good save.
    if (!readRecord(files_.read(backupPath).value_or(Bytes()))) {
        finished.emit(Outcome::NoBackup);
        return false;
    }
    copy(backupPath, mainSavePath, Outcome::Restored);
    return true;
}

/// Asks in two ways: a file that is wrongly taken for missing would be written over.
bool Backup::isMissing(const std::string& path) const {
    return !files_.exists(path) && !files_.read(path);
}

bool Backup::mayCopy() {
    if (!permitted_)
        asking_ = files_.requestPermission([this](bool granted) { permitted_ = granted; });
    return permitted_ && !copying_;
}

void Backup::copy(const std::string& from, const std::string& to, Outcome success) {
    copying_ = files_.copy(from, to, [this, success](bool copied) {
        // Released before the signal, so that a listener can start the next copy.
        copying_.reset();
        // The restored file counts only once it is loaded into memory; if that fails, the outcome
        // is `Failed`.
        if (copied && success == Outcome::Restored)
            copied = save_.load();
        finished.emit(copied ? success : Outcome::Failed);
    });
}

} // namespace pellorin
