#pragma once
// Enter as the dialogs use it: a text box's Enter (KeyPress) or a grid's or picker's Enter
// (KeyDown) runs an action and is swallowed, so nothing else sees it.
#include "platform/forms/Constants.h"

#include <functional>

inline std::function<void(int&)> OnEnterKeyAscii(std::function<void()> action)
{
    return [action = std::move(action)](int& KeyAscii) {
        if (KeyAscii == qm::forms::vbKeyReturn) {
            KeyAscii = 0;
            action();
        }
    };
}

inline std::function<void(int&, int)> OnEnterKeyCode(std::function<void()> action)
{
    return [action = std::move(action)](int& KeyCode, int) {
        if (KeyCode == qm::forms::vbKeyReturn) {
            KeyCode = 0;
            action();
        }
    };
}
