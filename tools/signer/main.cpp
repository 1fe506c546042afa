/*
 * Makes signing keys, signs modules and seals them, one command per call. The command is chosen by
 * its first word and the exact number of words, and anything else throws the usage text. Signing
 * accepts only a module that already unseals, so sealing comes first.
 */
#include "platform/backends/posix/descriptor.h"
#include "platform/backends/posix/module_file.h"
#include "tools/common/run_tool.h"
#include "tools/common/whole_file.h"

#include <fcntl.h>
#include <fmt/format.h>

namespace pellorin {
namespace {

constexpr std::string_view usage = R"(usage:
  pellorin-sign keys SECRET_FILE                  make a secret key, and print its verifying key
  pellorin-sign sign SECRET_FILE MODULE OUTPUT    sign a module, to be served under OUTPUT's name
  pellorin-sign seal MODULE                       add the checksum; the build does this)";

void makeKeys(const std::string& secretFile) {
    const KeyPair keys = makeKeyPair();
    // `O_EXCL` makes the open fail if the file exists, and mode 0600 gives access to the owner
    // alone.
    const Descriptor file(open(secretFile.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
    if (!file || !file.writeAll(asBytes(keys.secret)))
        throw std::runtime_error("cannot create " + secretFile + "; a key is never overwritten");
    // Printed only once the secret has been written, so no verifying key appears without its
    // stored secret.
    fmt::print("{}\n", keys.verifying);
}

void sign(const std::string& secretFile, const std::string& module,
          const std::filesystem::path& output) {
    const Bytes sealed = readWholeFile(module);
    // Only a check: the bytes signed below are the sealed ones, as read.
    if (!unseal(sealed))
        throw std::runtime_error(module + " is not a module, or is damaged");
    // The signature call takes the output's stem, so `out/chess.bin` is signed as `chess`.
    writeWholeFile(output,
                   signModule(sealed, output.stem().string(), asText(readWholeFile(secretFile))));
}

void run(const std::vector<std::string>& words) {
    if (words.size() == 2 && words[0] == "keys")
        makeKeys(words[1]);
    else if (words.size() == 4 && words[0] == "sign")
        sign(words[1], words[2], words[3]);
    else if (words.size() == 2 && words[0] == "seal")
        writeWholeFile(words[1], seal(readWholeFile(words[1])));
    else
        throw std::runtime_error(std::string(usage));
}

} // namespace
} // namespace pellorin

int main(int argc, char** argv) {
    return pellorin::runTool(argc, argv, pellorin::run);
}
