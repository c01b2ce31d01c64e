#pragma once

#include <any>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace qhtml {

// The program's modal dialogs as commands open them. Each dialog is named by a type of its own that
// says how it is shown, beside the logic that uses it:
//
//     namespace Dialog { struct TableWizard { using Show = std::function<DialogResult(Editor&)>; }; }
//
// The windows register how each dialog is shown; tests register stand-ins. A dialog that nobody
// registered gives an empty result (as if cancelled), or nothing for a dialog that gives nothing,
// so every command runs without windows.
class DialogTable
{
public:
    template <class Dialog>
    void set(typename Dialog::Show show)
    {
        m_shows[std::type_index(typeid(Dialog))] = std::move(show);
    }

    template <class Dialog>
    bool has() const
    {
        return m_shows.contains(std::type_index(typeid(Dialog)));
    }

    template <class Dialog, class... Arguments>
    auto run(Arguments&&... arguments) const
    {
        using Show = typename Dialog::Show;
        using Result = std::invoke_result_t<Show, Arguments...>;
        const auto found = m_shows.find(std::type_index(typeid(Dialog)));
        if (found == m_shows.end()) {
            if constexpr (std::is_void_v<Result>)
                return;
            else
                return Result{};
        }
        return std::any_cast<const Show&>(found->second)(std::forward<Arguments>(arguments)...);
    }

private:
    std::unordered_map<std::type_index, std::any> m_shows;
};

} // namespace qhtml
