#pragma once

#include "game/Prelude.hpp"
#include "platform/core/Tween.hpp"

#include <array>
#include <optional>
#include <string>

namespace com::pellbrook::flan {
class FlAnPlayer;
}

namespace com::marrowjet::haf {

/// The bench's icons, one for each part of the dinosaur. The icon of the part in hand is shown large; when the part
/// is screwed on, its icon joins the foot of a column at the right. Icons count from 1, the head's.
class BonusIcons {
public:
    /// A head and eight bones.
    static constexpr int COUNT = 9;

    /// How far the column moves to the right on a screen that is so much wider than designed.
    [[nodiscard]] static double columnOffset(double amountWider);

    /// `player` shows the bench and outlives this.
    explicit BonusIcons(flan::FlAnPlayer& player);

    /// Hands the icons' places to the player.
    void update();

    void reset();
    void show(int bonusType);
    void setValid(bool valid);
    void hide();
    void add();
    void slide(Point by);
    void slideOut();

    /// The icon at a point of the bench.
    [[nodiscard]] std::optional<int> iconAt(Point point) const;

private:
    struct Icon {
        std::string path;
        int pathID = -1;
        /// In the icon's own space, whose units are half the bench's.
        Point position;
        Point goal; ///< Where `move` takes it.
        double scale = 1;
        Tween move;
    };

    /// The icon of the part in hand; null once all are in the column.
    [[nodiscard]] Icon* current();
    void showValidity(const Icon& icon, bool withName);
    void tweenScale(Icon& icon, double from, double to);
    void moveTo(Icon& icon, Point goal, Seconds time);

    flan::FlAnPlayer& _player;
    std::array<Icon, COUNT> _icons;
    int _inColumn = 0;
    int _type = 0;
    bool _valid = true;
    Tween _scaling;
    Lifetime _lifetime;
};

} // namespace com::marrowjet::haf
