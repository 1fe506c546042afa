#pragma once

#include "platform/platform.h"
#include "services/addresses.h"
#include "services/usage_log.h"
#include "shell/saves/main_save.h"

namespace pellorin {

/// Everything that leads out of the game: to the store, the browser or the mail client.
class Links {
public:
    Links(const Platform& platform, MainSave& save, RatingPrompt* rating, const UsageLog& log)
        : application_(platform.application),
          device_(platform.device),
          save_(save),
          rating_(rating),
          log_(log) {}

    void rate() const;
    void writeToMaker() const;
    /// Says whether the page of that level had not been opened before.
    bool openWalkthrough(int level) const;

    /// These two are reported, with the level that is being played.
    void openMoreGames(int level) const;
    void openGame(const OtherGame& game, int level) const;

    /// Makes the clip a link that is not reported.
    void wire(Clip& clip, std::string url) const;

private:
    Application& application_;
    const Device& device_;
    MainSave& save_;
    RatingPrompt* rating_;
    const UsageLog& log_;
};

} // namespace pellorin
