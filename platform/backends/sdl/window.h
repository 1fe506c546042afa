#pragma once

#include "platform/backends/idle_watch.h"
#include "platform/backends/sdl/painter.h"
#include "platform/display/stage.h"
#include "platform/system/application.h"

namespace pellorin {

/// The application as a window: feeds the stage its events and the real time, and shows it.
class Window final : public Application {
public:
    /// Throws `std::runtime_error` if there is no display.
    explicit Window(Stage& stage);

    /// Until the game quits or the window is closed. Sleeps whenever nothing is due.
    void run();

    void setIdleThreshold(Duration threshold) override { idleWatch_.setThreshold(threshold); }
    void quit() override { running_ = false; }
    double wallClock() const override;
    void openUrl(const std::string& url) override;
    void copyToClipboard(const std::string& text) override;

private:
    struct Video {
        Video();
        ~Video();
    };

    Duration now() const;
    int millisecondsToSleep() const;
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void deactivate();
    void show();
    Point toStage(int x, int y) const;

    Stage& stage_;
    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    Painter painter_;
    IdleWatch idleWatch_;
    Handle preparing_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool running_ = true;
    bool exposed_ = true;
};

} // namespace pellorin
