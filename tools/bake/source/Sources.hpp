#pragma once

#include "tools/bake/source/Element.hpp"
#include "tools/bake/source/Table.hpp"

#include <functional>

namespace bake {

/// Gives a table that no source defines, or none.
using TableSource = std::function<std::optional<Table>(JobContext&, std::string_view name)>;

/// Reads the shared parts, the files of a folder below art/ and whatever they include, and gives their top-level
/// elements, expanded.
///
/// A name is sought in the file that uses it, then in the folder's other files and includes, then in the shared parts.
[[nodiscard]] std::vector<Element> loadSources(JobContext& context, const std::string& folder,
                                               const TableSource& tables);

} // namespace bake
