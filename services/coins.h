#pragma once

#include "platform/display/clip.h"
#include "shell/saves/main_save.h"

#include <limits>

namespace pellorin {

/// The balance. Nothing in the game lowers it.
class Coins {
public:
    explicit Coins(MainSave& save) : save_(save) {}

    int total() const { return save_.get("tcoin").toInt(); }
    void credit(int amount) {
        set(std::min(total(), std::numeric_limits<int>::max() - amount) + amount);
    }
    /// Writes the balance, and with it the whole main save.
    void save() { set(total()); }

    /// Keeps the field showing the balance.
    void showIn(Clip& field) {
        const auto show = [this, &field] { field.setText(std::to_string(total())); };
        show();
        field.keep(changed_.connect(show));
    }

private:
    void set(int balance) {
        save_.set("tcoin", balance);
        save_.set("totalCoins", balance);
        save_.write();
        changed_.emit();
    }

    MainSave& save_;
    Signal<> changed_;
};

} // namespace pellorin
