/*
 * Reads the command line of a tool with two commands: one bakes an SVG file into a drawing, the
 * other gathers files into a pack. Drawing plans the cuts and writes a dependency file, then bakes
 * unless the checksum stored beside the output still matches. Errors leave as exceptions through
 * run, which main hands to runTool.
 */
#include "platform/core/owned.h"
#include "platform/display/art_codec.h"
#include "tools/baker/oven.h"
#include "tools/common/run_tool.h"
#include "tools/common/whole_file.h"

#include <fmt/format.h>
#include <glib.h>

#include <list>

namespace pellorin::baker {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage =
    "usage: pellorin-bake draw [--root DIR] [--texts DIR]... [--draft] FILE.svg -o FILE.drawing\n"
    "       pellorin-bake pack FILE... -o FILE.pack";

struct Options {
    std::vector<fs::path> inputs;
    fs::path output;
    fs::path root = ".";
    std::vector<fs::path> texts;
    bool draft = false;
};

Options parse(const std::vector<std::string>& words) {
    Options options;
    // Starts behind the command word. An option that lacks its value falls through to the inputs:
    // "draw a.svg -o" leaves the output empty, so run answers with the usage.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--draft")
            options.draft = true;
        else if (words[i] == "-o" && hasValue)
            options.output = words[++i];
        else if (words[i] == "--root" && hasValue)
            options.root = words[++i];
        else if (words[i] == "--texts" && hasValue)
            options.texts.emplace_back(words[++i]);
        else
            options.inputs.emplace_back(words[i]);
    }
    return options;
}

std::string checksumOf(std::string_view text) {
    // The string is built from GLib's buffer before the temporary owner frees it at the end of the
    // statement.
    return Owned<gchar, g_free>(
               g_compute_checksum_for_data(G_CHECKSUM_SHA256, asBytes(text).data(), text.size()))
        .get();
}

/// As a makefile names it.
std::string escaped(const fs::path& file) {
    std::string name;
    for (const char c : absolute(file).string())
        name += c == ' ' ? "\\ " : std::string(1, c);
    return name;
}

void writeDependencies(const fs::path& output, const Document& document,
                       const Translations& translations) {
    std::vector<fs::path> files = translations.files();
    files.insert(files.end(), document.files().begin(), document.files().end());
    std::string rule = escaped(output) + ':';
    for (const fs::path& file : files)
        rule += ' ' + escaped(file);
    writeWholeFile(output.string() + ".d", asBytes(rule + '\n'));
}

/// A shared file changes often, and most drawings that include it stay as they are: the checksum of
/// what a drawing really uses lies beside it, and saves baking it again.
void draw(const Options& options) {
    const Document document(options.inputs.front(), options.root);
    const Translations translations(options.texts, options.draft);
    const CuttingPlan plan = planCuts(document, translations);
    // Written before the early return below, so the dependencies are up to date even when nothing
    // is baked.
    writeDependencies(options.output, document, translations);

    const fs::path checksumFile = options.output.string() + ".sum";
    // The running program's own bytes take part, so a changed baker bakes its drawings again.
    const std::string checksum = checksumOf(fingerprintOf(document, plan) +
                                            checksumOf(asText(readWholeFile("/proc/self/exe"))));
    if (exists(options.output) && exists(checksumFile) &&
        asText(readWholeFile(checksumFile)) == checksum)
        return;
    // The old checksum goes first and the new one comes last. If baking or writing fails in
    // between, no checksum vouches for the drawing, and the next run bakes again.
    fs::remove(checksumFile);
    writeWholeFile(options.output, bake(document, plan));
    writeWholeFile(checksumFile, asBytes(checksum));
}

void pack(const Options& options) {
    // A list does not move its elements as it grows, so references to earlier contents stay valid.
    std::list<Bytes> contents;
    Pack files;
    for (const fs::path& file : options.inputs)
        files[file.filename()] = contents.emplace_back(readWholeFile(file));
    writeWholeFile(options.output, writePack(files));
}

void run(const std::vector<std::string>& words) {
    const Options options = parse(words);
    // A missing output empties the command as well, which then matches neither branch.
    const std::string command = words.empty() || options.output.empty() ? "" : words.front();
    if (command == "draw" && options.inputs.size() == 1)
        draw(options);
    else if (command == "pack")
        pack(options);
    else
        throw std::runtime_error(std::string(usage));
}

} // namespace
} // namespace pellorin::baker

int main(int argc, char** argv) {
    return pellorin::runTool(argc, argv, pellorin::baker::run);
}
