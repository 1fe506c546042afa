#include "shell/screens/loading_page.h"

#include "shell/saves/progress.h"
#include "shell_art.h"

namespace pellorin {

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
    onRemoved([this] {
        download_.reset();
        slowNotice_.reset();
    });

    Clip& animation = child("LoaderBar1");
    animation.setVisible(level <= lastShippedLevel);
    child("LoaderBar").setVisible(level > lastShippedLevel);
    if (level <= lastShippedLevel) {
        animation.onFrame(animation.frameCount(), [this, &animation] {
            animation.stop();
            load();
        });
        animation.gotoAndPlay(2);
        return;
    }

    // A download has no time limit, so a slow one also offers the way home.
    slowNotice_ = stage().scheduler().after(30s, [this] {
        child("weak").show();
        child("Homebtn").show();
    });
    load();
}

void LoadingPage::load() {
    showError(false);
    if (level_ <= lastShippedLevel)
        finish(modules_.loadShipped(levelKey(level_)));
    else if (server_.empty())
        finish(nullptr);
    else
        download();
}

void LoadingPage::download() {
    showProgress(0, 0);
    download_ = network_.download({
        .url = server_ + levelKey(level_) + std::string(moduleExtension),
        .sizeLimit = largestSignedModule,
        .progress = [this](std::size_t received,
                           std::size_t total) { showProgress(received, total); },
        .done =
            [this](const std::optional<Bytes>& file) {
                finish(file ? modules_.loadSigned(levelKey(level_), *file) : nullptr);
            },
    });
}

void LoadingPage::showProgress(std::size_t received, std::size_t total) {
    const std::size_t percent = received * 100 / std::max<std::size_t>(total, 1);
    child("LoaderBar").gotoAndStop(static_cast<int>(std::min<std::size_t>(percent, 100)));
}

void LoadingPage::finish(std::unique_ptr<Module> module) {
    slowNotice_.reset();
    if (module && arrived_(std::move(module)))
        hide(); // It lies under the level, and must not take the taps that pass through.
    else
        showError(true);
}

void LoadingPage::showError(bool failed) {
    for (const char* part : {"txtInfo1", "refresBtn", "Homebtn"})
        child(part).setVisible(failed);
    child("loadTxt").setVisible(!failed);
}

} // namespace pellorin
