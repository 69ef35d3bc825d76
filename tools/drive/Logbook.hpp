#pragma once

#include "tools/drive/Driver.hpp"

#include <iosfwd>
#include <map>
#include <set>

namespace drive {

/// Counts what happens for as long as it lives: each visit to a screen or an overlay, by its class, each bone
/// screwed on, throw and piece found, and the ticks.
class Logbook {
public:
    explicit Logbook(Driver& driver);

    void note(const std::string& event, int times = 1);
    /// A line "seen EVENT COUNT" for each.
    void print(std::ostream& output) const;

private:
    struct Snapshot {
        std::set<std::string> sights;
        int bonesOnSkull = 0;
        int piecesOwned = 0;
    };

    [[nodiscard]] static Snapshot look();
    void afterTick();

    std::map<std::string, int> _counts;
    Snapshot _last = look();
    platform::Lifetime _lifetime;
};

} // namespace drive
