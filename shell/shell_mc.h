/*
 * Declares the root clip, which is also the host that levels and panels call. Their requests are
 * mostly handed straight to the part that does the work; the few that need several parts are
 * defined in the source file. Members are built from top to bottom, and many take references to
 * members above them, so their order is part of the design. Destruction runs the other way, which
 * lets each part outlive those that refer to it.
 */
#pragma once

#include "contracts/panel_host.h"
#include "shell/create_shell.h"
#include "shell/levels/completion.h"
#include "shell/popups/exit_panel.h"
#include "shell/popups/language_panel.h"
#include "shell/popups/network_notice.h"
#include "shell/popups/pause.h"

namespace pellorin {

/// The root of the application. It owns the shell's parts, leads from screen to screen, and passes
/// on what levels and panels ask of it.
class ShellMc final : public Clip, public LevelHost, public PanelHost {
public:
    ShellMc(const Platform& platform, OutsideServices outside, Servers servers);

    std::string_view currentLabel() const override { return label_; }

    // For levels
    Record Game(int level) override { return stores_.stateOf(level); }
    // The level does not say which one it is, so its state goes to the number last given to
    // level_.enter().
    void storeData1(const Record& state) override { stores_.store(level_.number(), state); }
    Language languge() const override { return save_.language(); }
    int totalCoins() const override { return services_.coins.total(); }
    // True means that the effects are on, contrary to what the name suggests.
    bool effectsoundoff() const override { return save_.effectsOn(); }
    void mutefun() override { save_.setEffectsOn(!save_.effectsOn()); }
    void responseFun() override { services_.log.levelLoading(level_.number()); }
    void checkRFun() override {}
    // Completion gets playNextLevel() as a callback, so this can lead on to another level.
    void shared_object(int level) override { completion_.record(level); }
    // Leads to the grid of levels, not to the title page.
    void MainMenu() override { showGrid(); }
    void main_langfun() override;
    void walkthroughFun(int level) override;
    void rFun() override { services_.links.rate(); }
    void sFun() override { panels_.show(LevelPanels::Panel::Share); }
    void openMoreGames() override { services_.links.openMoreGames(level_.number()); }

    // For panels
    void chooseLanguage(Language language) override;
    int LastEntryLevel() const override { return progress_.lastEntered(); }
    bool wasLoaded(int level) const override { return progress_.wasLoaded(level); }
    bool isCompleted(int level) const override { return progress_.isCompleted(level); }

private:
    /// Back to front.
    struct Layers {
        // The root owns the clips and the struct only refers to them. Emptying a layer is fine,
        // but removing one from the root would leave its reference dangling.
        explicit Layers(Clip& root);

        Clip& screen;
        Clip& level;
        Clip& promotion;
        Clip& panels;
        Clip& languagePanel;
        Clip& popups;
        Clip& top;
    };

    /// Clears the screen for the one that is about to be built in the clip returned.
    Clip& newScreen(std::string_view label);
    void showLogo();
    void showPreloader();
    void showTitle();
    void showLanguagePage();
    void showGrid();
    void showLevel(int level);

    void readMainSave();
    void play();
    void playNextLevel();
    bool startLevel(std::unique_ptr<Module> module);
    void languageConfirmed();
    void backupFinished(Backup::Outcome outcome);

    Platform platform_;
    OutsideServices outside_;
    // Empty means no server, and every level above lastShippedLevel then ends in the loading
    // page's error.
    std::string levelServer_;
    // A view of the literal given to newScreen(); backupFinished() uses it to tell where a backup
    // was asked for.
    std::string_view label_;
    Layers layers_{*this};

    // Progress, backup, services and pause all refer to this save, so it has to stay above them.
    MainSave save_{platform_.files};
    Progress progress_{save_};
    GroupStores stores_{platform_.files};
    Backup backup_{platform_.files, save_};
    PlayerServices services_;

    PanelModules modules_{platform_};
    RunningLevel level_{layers_.level, platform_, stores_};
    LevelPanels panels_{layers_.panels, modules_, services_, level_};
    LanguagePanel languagePanel_{layers_.languagePanel, modules_};
    BackupNotices backups_{layers_.popups, layers_.top, backup_};
    // Ownership of the games service stays with outside_, which is declared earlier and so
    // outlives this raw pointer.
    Leaderboard leaderboard_{layers_.popups, outside_.games.get(), progress_, services_.log};
    NetworkNotice networkNotice_{layers_.popups, platform_.device};
    Pause pause_{layers_.popups, platform_, save_, level_};
    // This and completion_ need callbacks into the shell, so the constructor initialises them.
    // They come last because they use the parts above.
    ExitPanel exitPanel_;
    Completion completion_;
};

} // namespace pellorin
