/*
 * Leads the player through title, instructions, play and ending, one screen at a time: each step
 * leaves the old screen before it adds the next. `call` must come first, as it fills `level_`,
 * through which the screens reach the host, the sounds and the shared state. Progress lives in the
 * record inside `state_`, taken from the host on entry and emptied on both sides when a new game
 * begins or one ends.
 */
#include "levels/framework/game_mc.h"

#include "framework_art.h"
#include "levels/framework/play/play_screen.h"
#include "levels/framework/score.h"
#include "platform/display/stage.h"

#include <fmt/format.h>

namespace pellorin {

GameMc::GameMc(const ModuleContext& context, const LevelDesign& design)
    : LevelClip(context.stage, "gameMc"), design_(design), audio_(context.audio) {}

void GameMc::call(LevelHost& host, int number) {
    level_.emplace(LevelContext{design_, host, number, state_, inputLock_,
                                SoundEffects(audio_, host, design_.settings.classSuffix)});
    state_.workOn(host.Game(number));
    // A record without the saved mark is swapped for an empty one, so that stray keys, such as a
    // time count, do not leak into a new game.
    if (!state_.isSaved())
        state_.workOn({});
    showTitle();
}

std::string_view GameMc::currentLabel() const {
    return playScreen_ != nullptr ? playScreen_->currentLabel() : label_;
}

void GameMc::setPausevar(bool paused) {
    if (playScreen_ != nullptr)
        playScreen_->setPausedByShell(paused);
}

void GameMc::showTitle() {
    Clip& title = showScreen("start", "title_controls");
    stage().expect(design_.art["inst"]); // What Play leads to.
    title.child("levelNumber").setText(std::to_string(level_->number));
    title.child("lan_btn").onClick([this] { level_->host.main_langfun(); });
    title.child("MainMeneumc").onClick([this] { level_->host.MainMenu(); });
    title.child("continuebtn").setVisible(state_.isSaved());
    title.child("continuebtn").onClick([this] { play(); });

    Clip& popup = title.child("sharedPopup");
    popup.hide();
    popup.child("btnContinue").onClick([this] { play(); });
    popup.child("btnPlay").onClick([this] { startNewGame(); });
    Clip& playButton = title.child("playbtn");
    // The button is looked up before this, since it may no longer answer to `playbtn` once it
    // takes the design's name.
    playButton.setName(std::string(design_.settings.playButton));
    playButton.onClick([this, &popup] {
        if (state_.isSaved())
            popup.show();
        else
            startNewGame();
    });

    if (design_.titleScript != nullptr)
        design_.titleScript(title, level_->host);
}

void GameMc::startNewGame() {
    clean();
    Clip& instructions = showScreen("inst", "instruction_controls");
    stage().expect(design_.art[firstRoom]); // Where a new game begins.
    // Despite its name, this button leads on into the game.
    instructions.child("backbtn").onClick([this] { play(); });
    // Where the words read from the right, so do the steps: each takes the card mirrored from its
    // own. The cards stand one pitch apart.
    if (readsFromTheRight(language())) {
        constexpr int steps = 4;
        constexpr float cardPitch = 192;
        // The positions are shifts from each card's own place. Cards at -1.5, -0.5, 0.5 and 1.5
        // pitches from the middle swap sides, so step 1 moves by 3 pitches (576), step 2 by 192,
        // step 3 by -192 and step 4 by -576.
        for (int step = 1; step <= steps; ++step)
            instructions.child(fmt::format("step{}", step))
                .setPosition({static_cast<float>(steps + 1 - 2 * step) * cardPitch, 0});
    }
}

void GameMc::play() {
    leaveScreen();
    setLanguage(level_->host.languge());
    // Assigned only after `leaveScreen`, which clears the pointer, and before `start`, so that a
    // label query or a pause during the start already reaches the play screen.
    playScreen_ = &add(std::make_unique<PlayScreen>(stage(), *level_, [this] { showEnding(); }));
    screen_ = *playScreen_;
    playScreen_->start();
}

void GameMc::showEnding() {
    Clip& ending = showScreen("cong", "ending_controls");
    // The time has to be read here, because `clean` below empties the record that holds it.
    ending.child("score").setText(
        std::to_string(scoreFor(state_.secondsPlayed(), design_.settings.scoreConstant)));
    ending.child("MainMeneumc").onClick([this] { level_->host.MainMenu(); });
    ending.child("playagnbtn").onClick([this] {
        clean();
        showTitle();
    });

    level_->sounds.stopAll();
    clean();
    level_->host.checkRFun();
    level_->host.shared_object(level_->number);
}

Clip& GameMc::showScreen(std::string_view label, std::string_view controls) {
    leaveScreen();
    // Only a view is kept, so the text must outlive the screen, as the literals passed in this
    // file do.
    label_ = label;
    screen_ = add(design_.art[label]);
    screen_->add(frameworkArt()[controls]);
    return *screen_;
}

void GameMc::leaveScreen() {
    playScreen_ = nullptr;
    if (screen_)
        screen_->remove();
}

void GameMc::clean() {
    // The state is emptied first, since its record is what the host is then given to store.
    state_.workOn({});
    level_->host.storeData1(state_.record());
}

} // namespace pellorin
