#pragma once

#include "platform/display/stage.h"

namespace pellorin {

inline constexpr int levelCount = 501;
inline constexpr int levelsToAPage = 18;

/// All that a panel may ask of the shell.
class PanelHost {
public:
    /// The shell is the root of the display.
    static PanelHost& of(const Stage& stage) { return dynamic_cast<PanelHost&>(stage.root()); }

    virtual Language languge() const = 0;
    /// Changes the setting; what is on the screen follows later.
    virtual void chooseLanguage(Language language) = 0;

    virtual int LastEntryLevel() const = 0;
    virtual bool wasLoaded(int level) const = 0;
    virtual bool isCompleted(int level) const = 0;

protected:
    ~PanelHost() = default;
};

} // namespace pellorin
