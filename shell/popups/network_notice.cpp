/*
 * Sets the popup from the present state and then from each change, so a notice that was hidden
 * comes back when the network is next reported lost.
 */
#include "shell/popups/network_notice.h"

#include "shell/popups/popup.h"
#include "shell_art.h"

namespace pellorin {

NetworkNotice::NetworkNotice(Clip& layer, Device& device)
    : popup_(closable(layer.add(shellArt()["network_notice"], "internetPopup"))), device_(device) {}

void NetworkNotice::check() {
    popup_.setVisible(!device_.isNetworkReachable());
    following_ = device_.reachabilityChanged.connect(
        [this](bool reachable) { popup_.setVisible(!reachable); });
}

} // namespace pellorin
