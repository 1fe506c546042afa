/*
 * Registers one module class: a clip set up with the context's stage and the art stored under
 * PANEL_CLASS.
 */
#include "panel_art.h"
#include "platform/display/clip.h"
#include "platform/system/module.h"

namespace pellorin {
namespace {

struct PlainPanel final : Clip {
    explicit PlainPanel(const ModuleContext& context)
        : Clip(context.stage, panelArt()[PANEL_CLASS]) {}
};

} // namespace

} // namespace pellorin

PELLORIN_MODULE({PANEL_CLASS, &pellorin::create<pellorin::PlainPanel>})
