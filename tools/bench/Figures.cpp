/*
 * Collects benchmark results as rows in one JSON object per process, and prints such an object as
 * Markdown. Rows enter through addRow, either directly or from addBudget, which first turns its
 * numbers into text. toMarkdown works on the tables it is given, which need not be the ones
 * collected here.
 */
#include "tools/bench/Figures.hpp"

#include <fmt/core.h>

namespace bench {
namespace {

Tables added = Tables::object();

} // namespace

std::string figure(double value) {
    // The first format would print 1234.6 as 1.23e+03, so larger values come out as whole numbers:
    // 1235.
    return value < 100 ? fmt::format("{:.3g}", value) : fmt::format("{:.0f}", value);
}

std::string figure(double value, double limit) {
    return value <= limit ? figure(value) : "**" + figure(value) + " (over)**";
}

void addRow(const std::string& table, nlohmann::ordered_json cells) {
    // A new title gives a null value, which push_back turns into an array.
    added[table].push_back(std::move(cells));
}

void addBudget(const std::string& what, double value, double limit, const std::string& unit) {
    addRow("Budgets", {{"what", what}, {"measured", figure(value, limit)}, {"at most", figure(limit)}, {"unit", unit}});
}

const Tables& addedTables() {
    return added;
}

std::string toMarkdown(const Tables& tables) {
    std::string text;
    for (const auto& table : tables.items()) {
        std::string headings;
        std::string rule;
        // The first row's keys head the columns, so later rows need the same keys in the same
        // order.
        for (const auto& cell : table.value().front().items()) {
            headings += "| " + cell.key() + " ";
            rule += "|---";
        }
        text += fmt::format("\n### {}\n\n{}|\n{}|\n", table.key(), headings, rule);
        for (const auto& row : table.value()) {
            for (const auto& cell : row) {
                text += "| " + cell.get<std::string>() + " ";
            }
            text += "|\n";
        }
    }
    return text;
}

} // namespace bench
