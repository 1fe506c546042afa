/*
 * Checks typed codes for three stages that share one routine, armStage, and differ only in a
 * constant table of fields, button, feedback clip and clue flag. The button and Enter in any field
 * run the same check, which compares the fields first and looks at the clue flag only for a right
 * code. The returned handle joins the button's handle with one per field that clears its Enter
 * callback.
 */
#include "levels/level07/code_panel.h"

#include "levels/framework/play/scene.h"
#include "levels/framework/puzzles/triggers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace pellorin::level07 {
namespace {

struct CodeField {
    std::string_view name;
    std::string_view answer;
};

struct CodeStage {
    std::vector<CodeField> fields;
    std::string_view submit;
    std::string_view feedback; ///< Frame 1 says nothing, 2 "Correct.", 3 "Incorrect."
    Flag clue;                 ///< Until it is set, the right code is taken without a word.
};

enum Feedback { Silent = 1, Correct, Incorrect };
constexpr Duration incorrectShows = 300ms;

const CodeStage bookStage{
    {{"password_txt3", "38517"}}, "btn_submit3", "feedback_txt3", "book_Move"};
const CodeStage cardStage{{{"password_txt1", "47092835"}, {"password_txt2", "07/84"}},
                          "btn_submit2",
                          "feedback_txt1",
                          "atm_Seen"};
const CodeStage phoneStage{{{"password_txt", "PLOKE"}}, "btn_submit", "feedback_txt", "on_Move"};

Handle armStage(Scene& scene, Clip& panel, Solved solved, const CodeStage& stage) {
    Clip& feedback = panel.child(stage.feedback);
    // Holds the stage by reference and is copied into the button and each field, so a stage must
    // outlive those callbacks, as the constants above do.
    const auto check = [&scene, &panel, &feedback, &stage, solved = std::move(solved)] {
        // Without this reset, a right code entered before the clue is seen could leave an older
        // message standing.
        feedback.gotoAndStop(Silent);
        const bool right = std::ranges::all_of(stage.fields, [&panel](const CodeField& field) {
            return isAnswer(panel.child(field.name).text(), field.answer);
        });
        if (!right) {
            feedback.gotoAndStop(Incorrect);
            feedback.after(incorrectShows, [&feedback] { feedback.gotoAndStop(Silent); });
        } else if (scene.state().isSet(stage.clue)) {
            feedback.gotoAndStop(Correct);
            solved(Duration::zero());
        }
    };

    std::vector<Handle> inputs;
    inputs.push_back(whileTappable(panel.child(stage.submit), check));
    for (const CodeField& field : stage.fields) {
        Clip& text = panel.child(field.name);
        text.onEnter(check);
        // The clip may be gone by the time this runs, hence a ClipRef that is tested first.
        inputs.emplace_back([typed = ClipRef(text)] {
            if (typed)
                typed->onEnter(nullptr);
        });
    }
    return together(std::move(inputs));
}

} // namespace

// Only the typed side is raised, so an answer must be stored in capitals: "ploke" matches PLOKE,
// "plokes" fails on length.
bool isAnswer(std::string_view typed, std::string_view answer) {
    return std::ranges::equal(typed, answer, {}, [](char letter) {
        // A negative char would be undefined input for toupper.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    });
}

Handle armBookStage(Scene& scene, Clip& panel, Solved solved) {
    return armStage(scene, panel, std::move(solved), bookStage);
}

Handle armCardStage(Scene& scene, Clip& panel, Solved solved) {
    return armStage(scene, panel, std::move(solved), cardStage);
}

Handle armPhoneStage(Scene& scene, Clip& panel, Solved solved) {
    return armStage(scene, panel, std::move(solved), phoneStage);
}

} // namespace pellorin::level07
