#pragma once
// How the read-outs write their texts without touching the heap. A text is formatted into a buffer on
// the stack and handed to its label as a view; the label copies it only when it differs from what it
// shows, so a refresh tick that changes nothing costs no allocation and no layout. Texts the controller
// can only give as strings are kept in a KeptText and asked for again only when what they are made of
// has changed.
#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/text_label.h"

namespace Korvane {

// One label's text, made of pieces added in order.
class HudText {
public:
    template <class... Args>
    HudText& Add(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(buffer), format, std::forward<Args>(args)...);
        return *this;
    }
    // A piece written by write(out), given the buffer's output iterator.
    template <class Write>
    HudText& With(Write&& write) {
        std::forward<Write>(write)(std::back_inserter(buffer));
        return *this;
    }
    void ShowIn(engine::TextLabel& label) const {
        label.SetText(std::string_view(buffer.data(), buffer.size()));
    }

private:
    fmt::memory_buffer buffer;  // its first 500 bytes are inside it, on the stack
};

template <class... Args>
void ShowText(engine::TextLabel& label, fmt::format_string<Args...> format, Args&&... args) {
    HudText().Add(format, std::forward<Args>(args)...).ShowIn(label);
}

// A string the controller makes, remade only when the key it is made from changes.
template <class Key>
class KeptText {
public:
    template <class Make>
    const std::string& For(const Key& now, Make&& make) {
        if (!made || !(now == key)) {
            key = now;
            text = std::forward<Make>(make)();
            made = true;
        }
        return text;
    }

private:
    Key key{};
    bool made = false;
    std::string text;
};

}  // namespace Korvane
