#pragma once

#include <QLibrary>

namespace qhtml {

// Looks up a function of a library loaded at run time (QLibrary), typed as the library's header
// declares it; false when the library has no such function.
template <typename Function>
bool resolveFunction(QLibrary& library, Function*& function, const char* name)
{
    function = reinterpret_cast<Function*>(library.resolve(name));
    return function != nullptr;
}

} // namespace qhtml
