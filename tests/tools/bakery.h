#pragma once

#include "platform/display/art_codec.h"
#include "tools/baker/oven.h"
#include "tools/common/temporary_folder.h"
#include "tools/common/whole_file.h"

#include <list>

namespace pellorin {

/// Bakes scraps of SVG as the build would, in a folder of its own.
class Bakery {
public:
    void write(const std::string& file, std::string_view text) const {
        writeWholeFile(folder_.path() / file, asBytes(text));
    }

    /// `body` starts on line 2 of "scene.svg". The result lasts as long as the bakery.
    const ClipArt& bake(const std::string& body) {
        const baker::Document scene = document(body);
        return drawings_.emplace_back(
            readDrawing(baked_.emplace_back(baker::bake(scene, plan(scene)))));
    }

    std::string fingerprint(const std::string& body) const {
        const baker::Document scene = document(body);
        return fingerprintOf(scene, plan(scene));
    }

    /// The folders of translations, the drawing's own first.
    std::vector<std::string> domains{"po"};

private:
    baker::Document document(const std::string& body) const {
        write("scene.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120" )"
                           R"(xmlns:xi="http://www.w3.org/2001/XInclude">)"
                           "\n" +
                               body + "</svg>");
        return {folder_.path() / "scene.svg", folder_.path()};
    }

    baker::CuttingPlan plan(const baker::Document& scene) const {
        std::vector<std::filesystem::path> folders;
        for (const std::string& domain : domains)
            folders.push_back(folder_.path() / domain);
        return planCuts(scene, {folders, false});
    }

    TemporaryFolder folder_;
    std::list<Bytes> baked_;
    std::list<ClipArt> drawings_;
};

} // namespace pellorin
