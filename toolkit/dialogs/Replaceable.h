// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <utility>

namespace toolkit {

// A function of the toolkit that a test can put its own in place of, such as the beep or the way
// to the clipboard: a call runs the replacement while there is one, else the standard function.
template <typename Result> class Replaceable {
public:
    using Function = std::function<Result()>;

    explicit Replaceable(Result (*standard)())
        : standard_(standard) {}

    Result operator()() const { return replacement_ ? replacement_() : standard_(); }

    // Puts `replacement` in place and returns what it replaced; an empty function brings the
    // standard one back.
    Function replace(Function replacement) {
        return std::exchange(replacement_, std::move(replacement));
    }

private:
    Result (*standard_)();
    Function replacement_;
};

} // namespace toolkit
