/*
 * Runs a stage in an SDL window. Each turn of the loop paints if needed, sleeps until an event or
 * the next due time, and then hands the waiting events to the stage or sends them out as signals.
 * The stage's clock is brought up to date before each event and again at the end of the turn.
 */
#include "platform/backends/sdl/window.h"

#include "platform/backends/posix/desktop.h"

#include <SDL.h>

namespace pellorin {
namespace {

/// The display's own rate holds a tween back where there is one; this does where there is not.
constexpr Duration shortestFrame = 8ms;

template <typename T>
T* orFail(T* made) {
    if (made == nullptr)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return made;
}

SDL_Window* openWindow() {
    // These values stand if the display's bounds cannot be had. A height of 768 is below 800, so
    // the window then opens at scale 1.
    SDL_Rect screen{0, 0, 1280, 768};
    SDL_GetDisplayUsableBounds(0, &screen);
    const float scale = screen.w >= 1280 && screen.h >= 800 ? 1.6F : 1;
    return SDL_CreateWindow("Pellorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(stageBounds.width * scale),
                            static_cast<int>(stageBounds.height * scale),
                            SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back on drivers that show nothing, and probes others noisily.
    const bool named = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!named)
        SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("there is no display to open a window on");
    // SDL holds the screen saver back by default once video is running.
    SDL_EnableScreenSaver();
}

Window::Video::~Video() {
    SDL_Quit();
}

// Pictures that the stage expects go straight to the painter's decoders, ahead of the frame that
// shows them.
Window::Window(Stage& stage)
    : stage_(stage),
      window_(orFail(openWindow())),
      renderer_(orFail(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC))),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      painter_(*renderer_),
      idleWatch_(stage.scheduler(), idle),
      preparing_(stage.picturesExpected.connect(
          [this](const auto& pictures) { painter_.prepare(pictures); })) {
    SDL_SetWindowMinimumSize(window_.get(), 400, 240);
    SDL_ShowWindow(window_.get()); // Only now: making the renderer may make the window anew.
}

void Window::run() {
    while (running_) {
        show();
        SDL_Event event;
        // Only the first call sleeps. Polling then empties the queue, so one repaint answers a
        // whole burst of mouse moves.
        for (int got = SDL_WaitEventTimeout(&event, millisecondsToSleep()); got != 0 && running_;
             got = SDL_PollEvent(&event)) {
            stage_.advanceTo(now());
            handle(event);
        }
        // Needed on a timeout too, when no event has moved the clock on.
        if (running_)
            stage_.advanceTo(now());
    }
}

Duration Window::now() const {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
}

int Window::millisecondsToSleep() const {
    const Scheduler& scheduler = stage_.scheduler();
    const Duration latest = scheduler.now() + (stage_.isTweening() ? shortestFrame : 1h);
    // With the scheduler at 100 ms and a tween running, `latest` is 108 ms. If something is due at
    // 105 ms and the clock already says 102 ms, the sleep is 3 ms.
    const Duration wait = std::min(scheduler.nextDue().value_or(latest), latest) - now();
    // Rounded up, since a fraction cut to 0 would have the loop spin until the time came. A due
    // time already past gives 0.
    return static_cast<int>(
        std::chrono::ceil<std::chrono::milliseconds>(std::max(wait, Duration())).count());
}

void Window::show() {
    if (exposed_)
        painter_.forgetOutput();
    // The exchange comes first so that the flag is always cleared. Behind a true `needsRedraw` it
    // would be skipped, and the next turn would paint everything again.
    if (std::exchange(exposed_, false) || stage_.needsRedraw()) {
        painter_.paint(stage_.drawList());
        SDL_RenderPresent(renderer_.get());
    }

    SDL_Cursor* cursor = stage_.wantsHandCursor() ? hand_.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor())
        SDL_SetCursor(cursor);

    const bool typing = stage_.focusedField() != nullptr;
    // Switched only on a change, as starting text input can bring up an on-screen keyboard.
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE))
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

// SDL reports the first finger on a touch screen as the mouse.
void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        idleWatch_.noteInput();
        stage_.pointerMoved(toStage(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        idleWatch_.noteInput();
        handleButton(event.button);
        break;
    case SDL_KEYDOWN:
        idleWatch_.noteInput();
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        stage_.typeText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_RENDER_DEVICE_RESET:
        // The textures are gone, but the bitmaps are not, so the full repaint can resample those
        // still cached.
        painter_.dropTextures();
        exposed_ = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        deactivate();
        break;
    case SDL_QUIT:
        // Listeners hear of the deactivation before the window is told to quit.
        deactivate();
        quit();
        break;
    default:
        break;
    }
}

void Window::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    if (event.state == SDL_PRESSED) {
        stage_.pointerDown(toStage(event.x, event.y));
        return;
    }
    stage_.pointerUp(toStage(event.x, event.y));
    if (event.which == SDL_TOUCH_MOUSEID)
        stage_.pointerLost(); // A lifted finger hovers over nothing.
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Holding the key down counts as one press, while a held backspace goes on deleting.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && event.repeat == 0)
        backPressed.emit();
    else if (key == SDLK_BACKSPACE)
        stage_.typeBackspace();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        stage_.typeEnter();
}

void Window::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        exposed_ = true;
        break;
    case SDL_WINDOWEVENT_LEAVE:
        stage_.pointerLost();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        deactivate();
        break;
    default:
        break;
    }
}

// Once the window is left, the release of a held button may never arrive, so the stage loses the
// pointer before the listeners are told.
void Window::deactivate() {
    stage_.pointerLost();
    deactivated.emit();
}

Point Window::toStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // Mouse events come in window units, which on a dense display are not output pixels, so the
    // window's size is what counts. The half aims at the middle of a unit: on a window twice as
    // wide as the stage, x = 10 gives 5.25.
    return {(x + 0.5F) * stageBounds.width / width, (y + 0.5F) * stageBounds.height / height};
}

double Window::wallClock() const {
    // Whole milliseconds since the Unix epoch, which a double holds exactly.
    return static_cast<double>(std::chrono::system_clock::now().time_since_epoch() / 1ms);
}

void Window::openUrl(const std::string& url) {
    openOnDesktop(url);
}

void Window::copyToClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace pellorin
