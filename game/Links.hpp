#pragma once

#include "game/Prelude.hpp"

namespace com::marrowjet::haf {

enum class Link { Maker, Credits, Licences };

/// Opens the link in the browser: the address that the build has set for it, or else its section of the credits page
/// among the assets.
void openLink(Link link);

} // namespace com::marrowjet::haf
