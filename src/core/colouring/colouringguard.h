#pragma once

#include "core/base/program/programstate.h"

namespace qhtml {

// Sets ColouringBusy for as long as it lives, so that painting does not count as editing.
class ColouringGuard
{
public:
    explicit ColouringGuard(ProgramState& state) : m_state(state) { m_state.colouring.ColouringBusy = true; }
    ~ColouringGuard() { m_state.colouring.ColouringBusy = false; }
    ColouringGuard(const ColouringGuard&) = delete;
    ColouringGuard& operator=(const ColouringGuard&) = delete;

private:
    ProgramState& m_state;
};

} // namespace qhtml
