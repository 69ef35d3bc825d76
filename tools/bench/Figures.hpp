#pragma once

#include <nlohmann/json.hpp>

#include <string>

/// The tables of docs/performance.md. A benchmark adds its rows, and `main` gathers those of all the processes.
namespace bench {

/// Rows by the title of their table; a row has its cells by the heading of their column.
using Tables = nlohmann::ordered_json;

/// Rounded to three digits.
[[nodiscard]] std::string figure(double value);
/// The same, marked when it is above the limit.
[[nodiscard]] std::string figure(double value, double limit);

void addRow(const std::string& table, nlohmann::ordered_json cells);
/// A row of the table of budgets.
void addBudget(const std::string& what, double value, double limit, const std::string& unit = "");
/// What this process has added.
[[nodiscard]] const Tables& addedTables();

[[nodiscard]] std::string toMarkdown(const Tables& tables);

} // namespace bench
