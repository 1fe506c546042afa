/*
 * Leads the player from logo to preloader, title, language choice, grid and level, and connects
 * the shell's parts. A screen is built in the clip that newScreen() has just emptied, and gets
 * callbacks such as showTitle() or showGrid() to lead on from there. The running level has a layer
 * of its own, above the loading page that fetched it. The saves are read in showPreloader(),
 * before the services start and before the title can appear.
 */
#include "shell/shell_mc.h"

#include "shell/popups/popup.h"
#include "shell/screens/front_pages.h"
#include "shell/screens/grid_page.h"
#include "shell/screens/loading_page.h"
#include "shell_art.h"

namespace pellorin {
namespace {

Clip& addLayer(Clip& root, std::string name = {}) {
    return root.add(std::make_unique<Clip>(root.stage(), std::move(name)));
}

} // namespace

// Members are initialised in the order the struct declares them, and each one adds its clip on top
// of those before. To change what covers what, change the declaration, not this list.
ShellMc::Layers::Layers(Clip& root)
    : screen(addLayer(root)),
      level(addLayer(root, "MC1")),
      promotion(addLayer(root, "PromotionMc")),
      panels(addLayer(root)),
      languagePanel(addLayer(root)),
      popups(addLayer(root)),
      top(addLayer(root)) {}

ShellMc::ShellMc(const Platform& platform, OutsideServices outside, Servers servers)
    : Clip(platform.stage),
      platform_(platform),
      outside_(std::move(outside)),
      levelServer_(std::move(servers.levels)),
      services_(platform, save_, outside_, std::move(servers.maker)),
      exitPanel_(layers_.popups, platform, services_.links, level_,
                 {.quit = [this] { pause_.quit(); }, .backUp = [this] { backups_.backUp(); }}),
      completion_(save_, progress_, level_, panels_, backups_, leaderboard_, services_.log,
                  [this] { playNextLevel(); }) {
    keep(backup_.finished.connect([this](Backup::Outcome outcome) { backupFinished(outcome); }));
    layers_.top.add(shellArt()["busy"], "LoaderAnim").hide();
    showLogo();
}

Clip& ShellMc::newScreen(std::string_view label) {
    // Only a view is stored, so the label must outlive the screen; the callers pass string
    // literals.
    label_ = label;
    // chooseLanguage() changes just the save and the popups, so the rest of the shell catches up
    // here, before the new screen is built.
    setLanguage(save_.language());
    layers_.promotion.setVisible(label == "gameselection");
    layers_.screen.removeChildren();
    return layers_.screen;
}

void ShellMc::showLogo() {
    Clip& logo = newScreen("Kordellogo").add(shellArt()["logo"]).child("Kordel");
    logo.onFrame(logo.frameCount(), [this] { showPreloader(); });
    // The logo starts playing from this callback, and its last frame opens the preloader. The main
    // save is therefore not read before the outside one has been dealt with.
    backup_.bringInOutsideSave([&logo] { logo.gotoAndPlay(2); });
}

void ShellMc::showPreloader() {
    // This must come before newScreen(), which takes the language from the save.
    readMainSave();
    Clip& bar = newScreen("preloader").add(shellArt()["preloader"]).child("LoaderBar");
    bar.onFrame(bar.frameCount(), [&bar] { bar.stop(); });
    bar.gotoAndPlay(2);

    // The title follows when the modules are loaded, not when the bar is full, so the bar may wait
    // on its last frame.
    modules_.load([this] { showTitle(); });
    leaderboard_.signIn();
    pause_.install();
    exitPanel_.install();
    services_.start(
        layers_.promotion, [this] { pause_.pause(); }, [this] { pause_.resume(); });
    networkNotice_.check();
}

void ShellMc::readMainSave() {
    if (save_.load()) {
        if (backup_.isPermitted())
            save_.recoverFromBackup();
        // The count and the coins come after the recovery, so that they work with whatever it
        // brought back.
        progress_.restoreCount();
        services_.coins.save();
    }
    // The mark reaches the disk after the stores have been written. If the application ends in
    // between, the next start does the step again.
    if (save_.markFirst("firstTime")) {
        stores_.adoptAndWriteAll(save_.record());
        save_.write();
    }
    // One unreadable file, be it the main save or one of the stores, is enough for the notice.
    if (save_.isUnreadable() || stores_.anyUnreadable())
        closable(layers_.popups.add(shellArt()["saving_off"], "savingOff")).show();
}

void ShellMc::showTitle() {
    const auto openBackupPage = [this] {
        buildBackupPage(newScreen("Backup"), backups_, services_.links, [this] { showTitle(); });
    };
    buildTitlePage(
        newScreen("titlePage"), modules_, services_, [this] { play(); }, openBackupPage);
}

void ShellMc::play() {
    // The first press of play is written down before the automatic backup begins.
    if (save_.markFirst("playclicked")) {
        save_.write();
        backups_.backUpAutomatically();
    }
    if (save_.get("LangEnter").toBool())
        showGrid();
    else
        showLanguagePage();
}

void ShellMc::showLanguagePage() {
    const auto confirm = [this] {
        save_.set("LangEnter", true);
        save_.write();
        showGrid();
    };
    // If the page cannot be built, the grid opens directly. LangEnter stays unset then, so the
    // next play() tries the language page again.
    if (!buildLanguagePage(newScreen("lang"), modules_, confirm, [this] { showTitle(); }))
        showGrid();
}

void ShellMc::showGrid() {
    platform_.audio.stopAll();
    // MainMenu() comes here from a running level, so the level is left, and the progress counted
    // again, before the grid that shows it is built.
    level_.leave();
    progress_.recount();

    const auto enterLevel = [this](int level) {
        save_.set("ssst", level);
        showLevel(level);
    };
    const auto chooseLanguage = [this] {
        // Closing the panel without continuing leaves the grid as it is. Otherwise the grid is
        // built anew in the chosen language.
        languagePanel_.open([this](bool continued) {
            if (!continued)
                return;
            languageConfirmed();
            showGrid();
        });
    };
    newScreen("gameselection")
        .add(std::make_unique<GridPage>(platform_, modules_, save_, services_,
                                        GridPage::Ways{enterLevel, [this] { showTitle(); },
                                                       chooseLanguage,
                                                       [this] { leaderboard_.show(); }}));
    panels_.rebuild();
    networkNotice_.check();
}

void ShellMc::showLevel(int level) {
    // From here on level_.number() is the new level, which startLevel() and storeData1() rely on.
    level_.enter(level);
    progress_.setLastEntered(level);
    // Level 10 is marked as loaded here already, level 11 only in startLevel(), once its download
    // has proved to be a level.
    if (level <= lastShippedLevel)
        progress_.markLoaded(level);
    newScreen("game page")
        .add(std::make_unique<LoadingPage>(
            platform_, levelServer_, level,
            [this](std::unique_ptr<Module> module) { return startLevel(std::move(module)); },
            [this] { showGrid(); }));
}

bool ShellMc::startLevel(std::unique_ptr<Module> module) {
    // The false goes back to the loading page, which then shows its error and offers another try.
    if (!level_.adopt(std::move(module)))
        return false;
    if (level_.number() > lastShippedLevel) {
        progress_.markLoaded(level_.number());
        save_.write();
    }
    level_.getAccess(*this);
    return true;
}

void ShellMc::playNextLevel() {
    showGrid();
    // showGrid() has left the old level but kept its number as the last entered, so after level 12
    // this opens 13.
    showLevel(progress_.lastEntered() + 1);
    save_.write();
}

void ShellMc::walkthroughFun(int level) {
    // Past the first levels, the first opening of a walkthrough shows the balance in the level.
    constexpr int lastFreeLevel = 5;
    // This call opens the walkthrough and must run for every level; only its answer is limited to
    // levels from 6 on.
    const bool first = services_.links.openWalkthrough(level);
    if (Clip* gameMc = level_.gameMc(); gameMc != nullptr && level > lastFreeLevel && first)
        if (Clip* coins = gameMc->find("txtCoins"))
            coins->setText(std::to_string(services_.coins.total()));
}

void ShellMc::main_langfun() {
    platform_.audio.stopAll();
    // The callback shows the level again whichever way the panel closes, but hands it access anew
    // only after a confirmed choice, so that it takes up the language.
    const bool opened = languagePanel_.open([this](bool continued) {
        level_.setVisible(true);
        if (!continued)
            return;
        languageConfirmed();
        level_.getAccess(*this);
    });
    // If the panel did not open, no callback will bring the level back, so it must stay visible.
    level_.setVisible(!opened);
}

void ShellMc::chooseLanguage(Language language) {
    save_.setLanguage(language);
    layers_.popups.setLanguage(language);
}

void ShellMc::languageConfirmed() {
    setLanguage(save_.language());
    services_.log.languageSelected(save_.language());
    networkNotice_.hide();
    leaderboard_.hidePrompt();
}

void ShellMc::backupFinished(Backup::Outcome outcome) {
    using enum Backup::Outcome;
    // The same outcome has two meanings: on the backup page it leads back to the title, elsewhere
    // the exit panel is told.
    if (outcome == BackedUp && label_ == "Backup") {
        showTitle();
    } else if (outcome == BackedUp) {
        exitPanel_.noteBackupDone();
    } else if (outcome == NoBackup) {
        layers_.screen.child("nofile").show();
    } else if (outcome == Restored) {
        // The title comes first because newScreen() empties the layer and would take the notice
        // with it. Closing the notice quits, and the next start reads the save afresh.
        showTitle();
        Clip& notice = layers_.screen.add(shellArt()["restore_done"], "RS_POP");
        notice.child("RS_CLOSE").onClick([this] { platform_.application.quit(); });
    }
}

} // namespace pellorin
