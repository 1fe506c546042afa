/*
 * Obtains one level's module and hands it to the arrived_ callback. load() picks the way by level
 * number: modules that ship with the application are loaded directly, others go through
 * download(). Both ways end in finish(), which hides the page on success and otherwise shows the
 * error with its retry button.
 */
#include "shell/screens/loading_page.h"

#include "shell/saves/progress.h"
#include "shell_art.h"

namespace pellorin {
namespace {

constexpr Duration slowAfter = 30s;

} // namespace

LoadingPage::LoadingPage(const Platform& platform, std::string levelServer, int level,
                         Arrived arrived, Action home)
    : Clip(platform.stage, shellArt()["loading"]),
      modules_(platform.modules),
      network_(platform.network),
      server_(std::move(levelServer)),
      level_(level),
      arrived_(std::move(arrived)) {
    child("levelTxt").setText(std::to_string(level));
    child("Homebtn").onClick(std::move(home));
    child("refresBtn").onClick([this] { load(); });
    child("weak").hide();
    showError(false);
    // The download and both timers call back into this page, so their handles are dropped as soon
    // as it is removed.
    onRemoved([this] {
        download_.reset();
        slowNotice_.reset();
        wayHome_.reset();
    });

    if (level <= lastShippedLevel) {
        Clip& animation = child("LoaderBar1");
        // A shipped level is loaded when the animation reaches its last frame. Stopping there
        // keeps it from running round and loading a second time.
        animation.onFrame(animation.frameCount(), [this, &animation] {
            animation.stop();
            load();
        });
        animation.gotoAndPlay(2);
        return;
    }

    slowNotice_ = stage().scheduler().after(slowAfter, [this] { child("weak").show(); });
    load();
}

void LoadingPage::load() {
    showError(false);
    // The retry button comes here too. A level that needs a download fails at once if there is no
    // server address.
    if (level_ <= lastShippedLevel)
        finish(modules_.loadShipped(levelKey(level_)));
    else if (server_.empty())
        finish(nullptr);
    else
        download();
}

void LoadingPage::download() {
    showProgress(0, 0);
    // A download has no time limit, so a slow one offers the way home.
    wayHome_ = stage().scheduler().after(slowAfter, [this] { child("Homebtn").show(); });
    download_ = network_.download({
        .url = server_ + levelKey(level_) + std::string(moduleExtension),
        .sizeLimit = largestSignedModule,
        .progress = [this](std::size_t received,
                           std::size_t total) { showProgress(received, total); },
        .done =
            [this](const std::optional<Bytes>& file) {
                // A failed download is passed on as a null module, so it takes the same path as a
                // file that loadSigned() turns down.
                finish(file ? modules_.loadSigned(levelKey(level_), *file) : nullptr);
            },
    });
}

void LoadingPage::showProgress(std::size_t received, std::size_t total) {
    // Raising the total to at least 1 avoids dividing by zero while the size is unknown: 512 of
    // 2048 gives 25, while 300 of 0 gives 30000 and is cut to 100 below.
    const std::size_t percent = received * 100 / std::max<std::size_t>(total, 1);
    child("LoaderBar").gotoAndStop(static_cast<int>(std::min<std::size_t>(percent, 100)));
}

void LoadingPage::finish(std::unique_ptr<Module> module) {
    slowNotice_.reset();
    wayHome_.reset();
    // A module that arrived_ refuses counts as a failed load, just like a null one.
    if (module && arrived_(std::move(module)))
        hide(); // It lies under the level, and must not take the taps that pass through.
    else
        showError(true);
}

void LoadingPage::showError(bool failed) {
    for (const char* part : {"txtInfo1", "refresBtn", "Homebtn"})
        child(part).setVisible(failed);
    child("loadTxt").setVisible(!failed);
    // The two bars exclude each other: shipped levels use LoaderBar1, downloaded ones LoaderBar,
    // and an error hides both.
    child("LoaderBar1").setVisible(!failed && level_ <= lastShippedLevel);
    child("LoaderBar").setVisible(!failed && level_ > lastShippedLevel);
}

} // namespace pellorin
