// Draws baked drawings to a PNG file. scripts/preview is the way to call it; see docs/art.md.

#include "platform/backends/sdl/canvas.h"
#include "platform/display/art_codec.h"
#include "platform/display/stage.h"
#include "tools/common/run_tool.h"
#include "tools/common/whole_file.h"

#include <set>

namespace pellorin {
namespace {

// Holds one stage that command words change step by step. Nothing is reset between pictures, so
// each picture shows the effect of the words before it: with `a.drawing one.png +lit two.png`, the
// fact `lit` can affect only `two.png`.
class Preview {
public:
    Preview() {
        // The callback captures `this` and reads `facts_` at each call, so a new fact must be
        // inserted before `factsChanged()` is called.
        stage_.root().setFacts([this](std::string_view name) { return facts_.contains(name); });
    }

    void obey(const std::string& word) {
        Clip& root = stage_.root();
        if (word.ends_with(".drawing")) {
            shown_ = &root.add(
                drawings_.emplace_back(readDrawing(files_.emplace_back(readWholeFile(word)))));
        } else if (word == "--targets") {
            outlined_ = true;
        } else if (const auto language = languageFromKey(word)) {
            root.setLanguage(*language);
        } else if (word.starts_with('+')) {
            facts_.insert(word.substr(1));
            root.factsChanged();
        } else if (word.starts_with('-')) {
            // This test precedes the one for `=` and `:`, so `-door=3` hides a child named
            // `door=3`.
            root.child(word.substr(1)).hide();
        } else if (const auto at = word.find_first_of("=:"); at != std::string::npos && shown_) {
            // The first separator decides: `door=3` sends child `door` to frame 3, while
            // `label:a=b` sets the text `a=b`. With nothing before it, as in `=2`, the latest
            // drawing is the target.
            Clip& clip = at == 0 ? *shown_ : root.child(word.substr(0, at));
            word[at] == '=' ? clip.gotoAndStop(std::stoi(word.substr(at + 1)))
                            : clip.setText(word.substr(at + 1));
        } else {
            throw std::runtime_error("cannot make sense of " + word);
        }
    }

    void save(const std::string& file) {
        // Must precede `drawList()`, or the picture would miss the new position and scale.
        centreIfSmall();
        Canvas canvas(1200, 720);
        canvas.paint(stage_.drawList());
        if (outlined_)
            outlineTargets(stage_.root(), canvas);
        canvas.savePng(file);
    }

private:
    /// An item or a tile is drawn about its own origin.
    void centreIfSmall() {
        if (const Rect box = stage_.root().bounds();
            box.x < 0 && box.width < stageBounds.width / 2) {
            stage_.root().setPosition(stageBounds.centre());
            stage_.root().setScale(bakeScale);
        }
    }

    void outlineTargets(const Clip& clip, Canvas& canvas) const {
        if (clip.isShown() && !clip.name().empty())
            canvas.outline(stage_.targetBounds(clip), clip.touch() == Touch::Through
                                                          ? Colour{0, 255, 255}
                                                          : Colour{255, 0, 255});
        // Children are visited even when this clip is hidden or unnamed and gets no outline
        // itself.
        for (const auto& child : clip.children())
            outlineTargets(*child, canvas);
    }

    // A list never moves its elements, so references to earlier files and drawings survive later
    // additions. Members are destroyed in reverse order, so the stage goes before the drawings,
    // and those before their bytes.
    std::list<Bytes> files_;
    std::list<ClipArt> drawings_;
    std::set<std::string, std::less<>> facts_;
    Scheduler scheduler_;
    Stage stage_{scheduler_};
    Clip* shown_ = nullptr;
    bool outlined_ = false;
};

void run(const std::vector<std::string>& words) {
    Preview preview;
    std::vector<std::string> pictures;
    for (const std::string& word : words) {
        // Tested first, so any word ending in `.png` is an output name, even `+x.png`.
        if (word.ends_with(".png"))
            preview.save(pictures.emplace_back(word));
        else
            preview.obey(word);
    }
    if (pictures.empty())
        throw std::runtime_error("name a .png file to write");
}

} // namespace
} // namespace pellorin

int main(int argc, char** argv) {
    return pellorin::runTool(argc, argv, pellorin::run);
}
