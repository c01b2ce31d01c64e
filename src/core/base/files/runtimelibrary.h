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

// The functions of a library of another project, loaded by its soname the first time they are
// asked for and kept for the run: Functions resolves its members with resolveFunction in a
// `bool resolve(QLibrary&)`. Nothing when the library or one of the functions is missing.
template <typename Functions>
const Functions* loadedLibrary(const char* soname)
{
    static const Functions* const loaded = [soname]() -> const Functions* {
        static QLibrary library(QString::fromLatin1(soname));
        static Functions functions;
        return library.load() && functions.resolve(library) ? &functions : nullptr;
    }();
    return loaded;
}

} // namespace qhtml
