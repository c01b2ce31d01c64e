#pragma once

namespace qhtml::test {

// Makes the application object that timers and file watches need, once for the whole run: the
// core tests have none of their own.
void ensureApplication();

} // namespace qhtml::test
