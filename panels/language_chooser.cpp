/*
 * Marks the current language in the panel and hands a tapped one to the host. After a tap the
 * choice is read back from the host, so the mark shows what the host holds, not what was tapped.
 */
#include "contracts/panel_host.h"
#include "panel_art.h"
#include "platform/system/module.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

/// Twenty languages to choose from. It speaks the one that is marked.
class LanguageChooser final : public Clip {
public:
    // The items may sit in a `languagePanel` clip or directly in this one.
    explicit LanguageChooser(const ModuleContext& context)
        : Clip(context.stage, panelArt()[PANEL_CLASS]),
          host_(PanelHost::of(context.stage)),
          chooser_(find("languagePanel") != nullptr ? child("languagePanel") : *this) {
        for (std::size_t i = 0; i < languages.size(); ++i)
            item(i).onClick([this, i] {
                host_.chooseLanguage(static_cast<Language>(i));
                showChoice();
            });
        showChoice();
    }

private:
    enum ItemFrame { Normal = 1, Marked };

    // Clip names count from 1 and languages from 0: l1 is the Language of value 0.
    Clip& item(std::size_t index) const { return chooser_.child(fmt::format("l{}", index + 1)); }

    void showChoice() {
        setLanguage(host_.languge());
        for (std::size_t i = 0; i < languages.size(); ++i)
            item(i).gotoAndStop(i == indexOf(host_.languge()) ? Marked : Normal);
    }

    PanelHost& host_;
    Clip& chooser_;
};

} // namespace

} // namespace pellorin

PELLORIN_MODULE({PANEL_CLASS, &pellorin::create<pellorin::LanguageChooser>})
