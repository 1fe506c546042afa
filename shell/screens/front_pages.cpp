/*
 * Builds the title, language and backup screens from shell art and loaded modules, and connects
 * their buttons to links, backups and the caller's actions. Moving between screens is left to
 * those actions. The handlers hold links and backup notices by reference, so both must outlive the
 * screens.
 */
#include "shell/screens/front_pages.h"

#include "deployment.h"
#include "services/update_notice.h"
#include "shell/popups/popup.h"
#include "shell_art.h"

namespace pellorin {

void buildTitlePage(Clip& screen, const PanelModules& modules, const PlayerServices& services,
                    Action play, Action openBackupPage) {
    const Links& links = services.links;
    Clip& page = screen.add(shellArt()["title"]);
    page.child("Titlecontinue34").onPress(std::move(play));
    page.child("SaveMe").onClick(std::move(openBackupPage));
    page.child("contact").onClick([&links] { links.writeToMaker(); });
    page.child("rateUs1").onPress([&links] { links.rate(); });
    links.wire(page.child("makerLink"), std::string(deployment::makerPage));

    // This panel is optional: without its module the title page is built all the same.
    if (Clip* more = modules.addTo(screen, "morepanel_mc", {}))
        more->child("morepanel.playnow").onClick([&links] { links.openMoreGames(0); });
    checkForUpdate(screen.add(shellArt()["update_notice"], "updateNotice"), services.server, links);
}

bool buildLanguagePage(Clip& screen, const PanelModules& modules, Action confirm, Action close) {
    Clip* chooser = modules.addTo(screen, "lang_mc", "dragger14");
    // Tested before the actions are moved into the buttons, so a failed build leaves the screen as
    // it was and the caller can go on without a chooser.
    if (chooser == nullptr)
        return false;
    chooser->child("Titlecontinue").onClick(std::move(confirm));
    chooser->child("mcClose").onClick(std::move(close));
    return true;
}

void buildBackupPage(Clip& screen, BackupNotices& backups, const Links& links, Action back) {
    Clip& page = screen.add(shellArt()["backup"]);
    // Goes through the notices rather than the backup itself, so that the progress sign shows
    // while a copy runs.
    page.child("BKS").onClick([&backups] { backups.backUp(); });
    page.child("RS").onClick([&backups] { backups.restore(); });
    page.child("ret").onClick(std::move(back));
    links.wire(page.child("storeA"), storePageOf(otherGames[0]));
    links.wire(page.child("storeB"), storePageOf(otherGames[1]));
    links.wire(page.child("storeE"), storePageOf(otherGames[4]));
    // Starts hidden, and its own close button hides it again.
    closable(page.child("nofile"));
}

} // namespace pellorin
