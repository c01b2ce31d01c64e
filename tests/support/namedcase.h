#pragma once

#include <concepts>
#include <ostream>

namespace qhtml::test {

// Parameterised test cases carry a name: test listings show it instead of the case's bytes. A test
// file brings it into the namespace of its cases with `using qhtml::test::PrintTo;`.
template <class Case>
    requires requires(const Case& c) {
        { c.name } -> std::convertible_to<const char*>;
    }
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace qhtml::test
