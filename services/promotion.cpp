/*
 * Fetches a record about a promotion, decides from it and the save whether to go on, then takes
 * the module from the cache or the server and shows its clip. The steps are chained by callbacks,
 * with the pending one held in step_. The record stays in alert_ because later steps still read
 * it.
 */
#include "services/promotion.h"

#include "services/addresses.h"

#include <charconv>
#include <cmath>

namespace pellorin {
namespace {

const std::string moduleName = "landscape";
const std::string moduleFile = moduleName + std::string(moduleExtension);

/// The empty text is 0. Any other that is no number compares false with everything.
double numberIn(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    return text.empty() || std::from_chars(text.data(), end, number).ptr == end ? number : NAN;
}

} // namespace

void Promotion::start(Clip& holder) {
    holder_ = &holder;
    step_ = server_.fetchRecord("promotionAlert.xml",
                                [this](const XmlRecord& alert) { follow(alert); });
}

void Promotion::follow(const XmlRecord& alert) {
    alert_ = alert;
    // The first record ever received only leaves this mark; the promotion can appear from the next
    // start on.
    if (save_.markFirst("Entry1")) {
        save_.write();
        return;
    }
    // The maker blocks the promotion in the game that it would promote.
    const bool blocked = alert.attribute("PromoID", "id") == ownStoreId();
    save_.set("BlockPromotion", blocked);
    if (blocked) {
        save_.write();
        return;
    }

    const bool isNew =
        numberIn(save_.get("CurChange", "1").toText()) < numberIn(alert.attribute("Changed", "id"));
    // The cached file is preferred later, so a new promotion needs the old file gone: CurChange 2
    // and Changed 3 remove it and reset the count.
    if (!isNew || !platform_.files.exists(moduleFile)) {
        obtainModule();
        return;
    }
    step_ = platform_.files.remove(moduleFile, [this](bool removed) {
        // CurChange still holds the old value, so a later start can try again.
        if (!removed)
            return;
        save_.set("PromoCount", 1);
        obtainModule();
    });
}

void Promotion::obtainModule() {
    save_.set("CurChange", alert_.attribute("Changed", "id"));
    save_.write();
    if (const std::optional<Bytes> cached = platform_.files.read(moduleFile)) {
        show(*cached);
        return;
    }
    step_ = server_.fetch(moduleFile, largestSignedModule, [this](ByteView downloaded) {
        platform_.files.write(moduleFile, downloaded);
        show(downloaded);
    });
}

void Promotion::show(ByteView signedModule) {
    module_ = platform_.modules.loadSigned(moduleName, signedModule);
    if (!module_) {
        // A module that does not load must not stay cached, or the next start would read it again.
        step_ = platform_.files.remove(moduleFile, [](bool) {});
        return;
    }
    std::unique_ptr<Clip> root = module_->create("PromotionRoot", platform_.moduleContext());
    const bool usable =
        root && root->find("panel.tryPromotion") && root->find("panel.clsPromotion");
    // Written as a negated comparison so that a DispNum that is no number also ends here. With 3,
    // the counts 1, 2 and 3 are shown.
    if (!usable || !(count() <= numberIn(alert_.attribute("DispNum", "id"))))
        return;
    save_.set("PromoCount", count() + 1.0);
    save_.write();

    Clip& shown = holder_->add(std::move(root));
    shown.child("panel.clsPromotion").onClick([&shown] { shown.remove(); });
    shown.child("panel.tryPromotion").onClick([this, &shown] {
        shown.remove();
        const std::string link = alert_.attribute("NewLink", "id");
        if (link.starts_with("https://") || link.starts_with("http://"))
            platform_.application.openUrl(link);
    });
}

} // namespace pellorin
