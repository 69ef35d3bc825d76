#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

/// Column name to value.
using Row = std::map<std::string, std::string, std::less<>>;

/// Rows that a timeline can repeat over or look values up in.
using Table = std::vector<Row>;

} // namespace bake
