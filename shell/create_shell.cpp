/*
 * Creates the game's root clip. One function supplies the desktop services and the deployment's
 * server addresses, then hands over to the other, which accepts them from its caller.
 */
#include "shell/create_shell.h"

#include "deployment.h"
#include "services/desktop/stand_ins.h"
#include "shell/shell_mc.h"

namespace pellorin {

std::unique_ptr<Clip> createShell(const Platform& platform) {
    return createShellWith(
        platform, desktopStandIns(platform),
        {std::string(deployment::levelServer), std::string(deployment::makerServer)});
}

std::unique_ptr<Clip> createShellWith(const Platform& platform, OutsideServices outside,
                                      Servers servers) {
    return std::make_unique<ShellMc>(platform, std::move(outside), std::move(servers));
}

} // namespace pellorin
