#pragma once

#include "services/maker_server.h"
#include "shell/saves/main_save.h"

namespace pellorin {

/// The promotion of another game: a signed module, downloaded once and shown at a limited number of
/// starts. Every failure ends it silently for this run.
class Promotion {
public:
    Promotion(const Platform& platform, MainSave& save, const MakerServer& server)
        : platform_(platform), save_(save), server_(server) {}

    /// Returns at once; the promotion may appear in `holder` later.
    void start(Clip& holder);

private:
    void follow(const XmlRecord& alert);
    void obtainModule();
    void show(ByteView signedModule);

    int count() const { return save_.get("PromoCount", 1).toInt(); }

    Platform platform_;
    MainSave& save_;
    const MakerServer& server_;
    Clip* holder_ = nullptr;
    XmlRecord alert_;
    std::unique_ptr<Module> module_;
    Handle step_;
};

} // namespace pellorin
