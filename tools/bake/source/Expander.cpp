/*
 * Turns source elements into plain ones by working out their variables, conditions, repeats and
 * parts. Control enters at expand, branches by tag in dispatch and returns through expandChildren,
 * which gives each list of siblings a Scope of its own; results are appended to the caller's
 * vector. Siblings are handled in order, so a definition must come before its use. Uses of parts
 * and placeable elements end in takePlacing and place, which split placement and name off into
 * wrapping elements. Two members carry state between calls: _lastTest links an else to its if, and
 * _partDepth stops endless recursion.
 */
#include "tools/bake/source/Expander.hpp"

#include "tools/bake/jobs/Files.hpp"
#include "tools/bake/source/Words.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <utility>

namespace bake {
namespace {

constexpr std::string_view PLACING_ATTRIBUTES =
    "x y rotation scale scaleX scaleY skew alpha fades pivot on delay tint grey quality";
// Elements with other tags, such as row, keep all their attributes, so a table can have a column
// called x or name.
constexpr std::string_view PLACEABLE_TAGS =
    "group timeline text art slices tiles crop g path rect circle ellipse line polygon polyline use";
constexpr int DEEPEST_PART = 40;
constexpr double MOST_REPEATS = 100000;

// The capital is what tells the use of a part from a plain element in dispatch. The cast matters
// because isupper is undefined for a negative char.
bool isPartName(std::string_view tag) {
    return !tag.empty() && std::isupper(static_cast<unsigned char>(tag.front())) != 0;
}

// Braces are worked out first, so they can supply pieces of a formula. With n = 3, "{n * 2}"
// becomes "6", while "=n * f" becomes "= '3' * f " and still waits for f.
std::string resolve(const std::string& value, const Scope& scope) {
    const std::string text = interpolate(value, scope);
    return text.starts_with('=') ? bindFormula(text, scope) : text;
}

/// The element without its children and its condition, and with the values of its attributes worked out.
Element resolved(const Element& element, const Scope& scope) {
    Element result{.tag = element.tag, .where = element.where};
    for (const auto& [name, value] : element.attributes) {
        if (name != "if") {
            result.attributes.emplace_back(name, resolve(value, scope));
        }
    }
    return result;
}

/// A condition needs no braces, and is not troubled by them.
bool holds(const std::string& condition, const Scope& scope) {
    // Parentheses group just as well, so "{a} == 1" is evaluated as "(a) == 1".
    std::string expression = condition;
    std::ranges::replace(expression, '{', '(');
    std::ranges::replace(expression, '}', ')');
    return evaluate(expression, scope).isTrue();
}

/// The timeline that is all there is in these elements, groups around it aside.
Element* loneTimeline(std::vector<Element>& elements) {
    if (elements.size() != 1) {
        return nullptr;
    }
    Element& only = elements.front();
    return only.tag == "timeline" ? &only : only.tag == "group" ? loneTimeline(only.children) : nullptr;
}

void enclose(std::vector<Element>& content, Element parent) {
    parent.children = std::move(content);
    // A moved-from vector is only sure to be valid, so it is emptied before it takes its single
    // new element.
    content.clear();
    content.push_back(std::move(parent));
}

/// Moves the placing attributes and the name of `element` to a group of their own.
Element takePlacing(Element& element) {
    Element group{.tag = "group", .where = element.where};
    // These two keep x and y for themselves: a rect with x="5" and rotation="30" gives up only the
    // rotation.
    const bool ownsPosition = isAmong(element.tag, "rect use");
    std::erase_if(element.attributes, [&](const Element::Attribute& attribute) {
        const std::string& name = attribute.first;
        const bool moves =
            (name == "name" || isAmong(name, PLACING_ATTRIBUTES)) && !(ownsPosition && isAmong(name, "x y"));
        if (moves) {
            group.attributes.push_back(attribute);
        }
        return moves;
    });
    return group;
}

/// Appends the content, named and placed as `group` says.
void place(std::vector<Element> content, Element group, std::vector<Element>& output) {
    // The name comes off first, so that a group with nothing but a name ends up empty and is left
    // out below. An art with name="a" and x="5" comes out as a group with x="5", holding a
    // timeline named a, holding the art.
    if (const auto name = group.take("name"); name && !name->empty()) {
        if (loneTimeline(content) == nullptr) {
            enclose(content, {.tag = "timeline", .where = group.where});
        }
        loneTimeline(content)->set("name", *name);
    }
    if (!group.attributes.empty()) {
        enclose(content, std::move(group));
    }
    std::ranges::move(content, std::back_inserter(output));
}

/// A mistake in the arguments of a shared part is best shown where they were given.
void blameUse(std::vector<Element>& elements, const Where& use) {
    for (Element& element : elements) {
        // Content that came through a slot from a file outside the shared folder keeps its own
        // position.
        if (element.where.file.starts_with(SHARED_FOLDER)) {
            element.where = use;
        }
        blameUse(element.children, use);
    }
}

void definePart(const Element& element, Scope& scope) {
    const std::string& id = element.text("id");
    if (!isPartName(id)) {
        element.fail("a part's id begins with a capital letter");
    }
    // Only pointers are kept, so the element and this scope must outlive every lookup of the part.
    // A second part with the same id is refused in one scope, but an inner scope may hide an outer
    // part.
    if (!scope.parts.emplace(id, Scope::Passage{&element, &scope}).second) {
        element.fail("there is a part \"" + id + "\" already");
    }
}

/// Takes the arguments out of `use` and gives each parameter its value.
void bindParameters(const Element& part, Element& use, Scope& scope) {
    // The signature follows the order of the part's attributes and includes defaults, so neither
    // reordering the arguments nor spelling out a default changes the uid.
    std::string signature = part.text("id");
    std::string parameters;
    for (const auto& [name, fallback] : part.attributes) {
        if (name == "id") {
            continue;
        }
        // The argument leaves the use, so a parameter called x goes to the part and no longer
        // places it.
        auto argument = use.take(name);
        if (!argument && fallback == "?") {
            use.fail(fmt::format("<{}> needs the attribute \"{}\"", use.tag, name));
        }
        // Arguments were worked out in the caller's scope already. A default is worked out here
        // and can name the parameters before it: w="10" h="{w}" gives h the value 10.
        scope.values[name] = argument ? std::move(*argument) : resolve(fallback, scope);
        signature += "\n" + scope.values[name];
        parameters += name + " ";
    }
    use.allowOnly(parameters + "name " + std::string(PLACING_ATTRIBUTES));
    // The same for the same arguments, so that equal drawings stay equal.
    scope.values["uid"] = "u" + hashOf(signature);
}

/// For each round of a `<repeat>`, its variables by what follows the variable's name: "", ".index", ".COLUMN".
Table roundsOf(const Element& repeat, const Scope& scope) {
    Table rounds;
    if (const std::string* table = repeat.find("in")) {
        for (const Row& row : tableNamed(*table, scope)) {
            Row& round = rounds.emplace_back();
            for (const auto& [column, value] : row) {
                round["." + column] = value;
            }
        }
    } else if (const std::string* values = repeat.find("values")) {
        for (const std::string& word : split(*values)) {
            rounds.push_back({{"", word}});
        }
    } else {
        const double from = repeat.number("from", 1);
        const double step = repeat.number("step", 1);
        // Rounds run from 0 to last. The small addition saves an end lost to rounding: from 0 to
        // 0.3 by 0.1 the quotient is 2.9999999999999996, yet last is 3. With from 1, to 0 and step
        // 1, last is -1 and there are no rounds.
        const double last = std::floor((repeat.number("to") - from) / step + 1e-6);
        // Written as a negation so that NaN, which a step of 0 gives when both ends are equal,
        // fails as well.
        if (!(last < MOST_REPEATS)) {
            repeat.fail("this repeats too often");
        }
        for (int i = 0; i <= last; ++i) {
            rounds.push_back({{"", formatNumber(from + i * step)}});
        }
    }
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        // A table column called index keeps its own value. Rounds are counted before the filter in
        // repeat, so the indices that get through can have gaps.
        rounds[i].emplace(".index", std::to_string(i));
    }
    return rounds;
}

} // namespace

void Expander::expand(const Element& element, Scope& scope, std::vector<Element>& output) {
    try {
        // Tested before anything else is worked out, so a skipped element may hold expressions
        // that would fail, and a skipped definition defines nothing.
        const std::string* condition = element.find("if");
        if (condition == nullptr || holds(*condition, scope)) {
            dispatch(element, scope, output);
        }
    } catch (const std::invalid_argument& error) {
        element.fail(error.what());
    }
}

void Expander::expandChildren(const Element& parent, const Scope& outer, std::vector<Element>& output) {
    // Definitions among the children end with this scope: a let inside an if is unknown after it.
    Scope scope(&outer);
    // Set aside so that an else among the children cannot answer an if outside them, and put back
    // so that an else after the parent still can.
    const auto outerTest = std::exchange(_lastTest, std::nullopt);
    for (const Element& child : parent.children) {
        expand(child, scope, output);
    }
    _lastTest = outerTest;
}

void Expander::dispatch(const Element& element, Scope& scope, std::vector<Element>& output) {
    const std::string& tag = element.tag;
    if (tag.empty()) {
        output.push_back({.characters = interpolate(element.characters, scope), .where = element.where});
    } else if (tag == "let") {
        for (const auto& [name, value] : element.attributes) {
            if (name != "if") {
                // Stored at once, so a later attribute can use an earlier one: a="2" b="{a * 3}"
                // makes b 6.
                scope.values[name] = resolve(value, scope);
            }
        }
    } else if (tag == "part") {
        definePart(element, scope);
    } else if (tag == "table") {
        defineTable(element, scope);
    } else if (tag == "if" || tag == "else") {
        choose(element, scope, output);
    } else if (tag == "repeat") {
        repeat(element, scope, output);
    } else if (tag == "slot") {
        if (scope.slot() == nullptr) {
            element.fail("<slot/> belongs in a part");
        }
        // The content is expanded in the scope where it was written, so it sees the caller's names
        // and not the part's parameters.
        expandChildren(*scope.slot()->element, *scope.slot()->scope, output);
    } else if (tag == "call" || isPartName(tag)) {
        usePart(element, scope, output);
    } else if (tag == "style") {
        // Copied as written, so braces in it are not taken for expressions.
        output.push_back(element);
    } else {
        copyPlain(element, scope, output);
    }
}

void Expander::defineTable(const Element& element, Scope& scope) {
    Element defaults = resolved(element, scope);
    const std::string id = defaults.text("id");
    defaults.take("id");
    std::vector<Element> rows;
    // Rows go through the usual expansion, so they can come from repeats, conditions and parts.
    expandChildren(element, scope, rows);
    Table table;
    for (const Element& row : rows) {
        if (row.tag != "row") {
            row.fail("a table holds only <row>s");
        }
        table.emplace_back(row.attributes.begin(), row.attributes.end());
        // Attributes of the table itself are defaults. insert leaves existing keys alone, so a
        // row's own value wins.
        table.back().insert(defaults.attributes.begin(), defaults.attributes.end());
    }
    scope.tables[id] = std::move(table);
}

void Expander::choose(const Element& element, const Scope& scope, std::vector<Element>& output) {
    element.allowOnly(element.tag == "if" ? "test" : "if");
    if (element.tag == "else" && !_lastTest) {
        element.fail("<else> must follow an <if>");
    }
    const bool taken = element.tag == "if" ? holds(element.text("test"), scope) : !*_lastTest;
    if (taken) {
        expandChildren(element, scope, output);
    }
    // An else that gets here settles the chain. One whose own condition failed is stopped in
    // expand and leaves the question open: after an if with test 0, an else with if="1" is
    // expanded and a plain else after it is not.
    _lastTest = taken || element.tag == "else";
}

void Expander::repeat(const Element& element, const Scope& scope, std::vector<Element>& output) {
    element.allowOnly("var from to step values in where if");
    Element range{.tag = element.tag, .attributes = element.attributes, .where = element.where};
    // Held back from resolved, because it names variables that exist only within a round.
    const auto filter = range.take("where");
    range = resolved(range, scope);
    const std::string variable = range.text("var", "i");
    for (const Row& round : roundsOf(range, scope)) {
        Scope inner(&scope);
        for (const auto& [suffix, value] : round) {
            // With var="p", the column kind of a table is read as p.kind, and a counted value as
            // p.
            inner.values[variable + suffix] = value;
        }
        if (!filter || holds(*filter, inner)) {
            expandChildren(element, inner, output);
        }
    }
}

void Expander::usePart(const Element& element, const Scope& scope, std::vector<Element>& output) {
    Element use = resolved(element, scope);
    if (use.tag == "call") {
        use.tag = use.text("part");
        use.take("part");
    }
    const Scope::Passage* part = scope.part(use.tag);
    if (part == nullptr) {
        element.fail("there is no part \"" + use.tag + "\"");
    }
    if (_partDepth == DEEPEST_PART) {
        element.fail("the part \"" + use.tag + "\" uses itself without end");
    }
    // The parent is the scope of the definition, not of the use: the body sees the names around
    // the part, and gets the caller's values only as arguments.
    Scope inner(part->scope);
    inner.use = {&element, &scope};
    bindParameters(*part->element, use, inner);

    std::vector<Element> content;
    try {
        ++_partDepth;
        expandChildren(*part->element, inner, content);
        --_partDepth;
    } catch (const ArtError& error) {
        throw ArtError(error, fmt::format("in <{}> at {}", use.tag, element.where.text()));
    }
    // A use inside the shared folder leaves positions alone, so that the use outside it can put
    // its own there.
    if (!element.where.file.starts_with(SHARED_FOLDER)) {
        blameUse(content, element.where);
    }
    place(std::move(content), takePlacing(use), output);
}

void Expander::copyPlain(const Element& element, const Scope& scope, std::vector<Element>& output) {
    Element copy = resolved(element, scope);
    expandChildren(element, scope, copy.children);
    if (!isAmong(copy.tag, PLACEABLE_TAGS)) {
        output.push_back(std::move(copy));
        return;
    }
    Element group = takePlacing(copy);
    if (copy.tag == "group") {
        copy.allowOnly("name " + std::string(PLACING_ATTRIBUTES));
        if (group.find("name") != nullptr) {
            copy.tag = "timeline";
        } else {
            // Without a name, the group made by takePlacing stands in for the element, even when
            // it has no attributes.
            group.children = std::move(copy.children);
            output.push_back(std::move(group));
            return;
        }
    }
    std::vector<Element> content;
    content.push_back(std::move(copy));
    place(std::move(content), std::move(group), output);
}

} // namespace bake
