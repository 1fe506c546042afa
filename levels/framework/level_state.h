#pragma once

#include "levels/framework/design/puzzle.h"
#include "platform/core/signal.h"
#include "platform/data/record.h"

namespace pellorin {

/// One game of a level. The flags live in the very record that the shell stores, so there is
/// nothing to keep in step and nothing to restore.
class LevelState {
public:
    const Record& record() const { return record_; }
    /// Carries on with another record: a saved game, or an empty one for a new game.
    void workOn(Record record) { record_ = std::move(record); }

    bool isSet(Flag flag) const { return record_.get(flag).toBool(); }
    bool holds(Condition condition) const;
    void set(Flag flag, Value value = true);
    Signal<> flagChanged;

    /// Whether the record counts as a saved game.
    bool isSaved() const { return record_.has("saved"); }
    void markSaved() { record_.set("saved", "saved"); }

    /// The label of the scene in which the game resumes.
    std::string resumePoint() const { return record_.get("labelname").toText(); }
    void setResumePoint(std::string_view label) { record_.set("labelname", label); }

    int secondsPlayed() const;
    void countSecond();

private:
    Record record_;
};

} // namespace pellorin
