// korvane-bootstrap DIR: makes the game's content pack in DIR (a step of every build).
// korvane-bootstrap --icons DIR: draws the desktop's menu icons into DIR/hicolor (installed under
// share/icons).
#include "bootstrap/content_pack.h"
#include "bootstrap/desktop_icon.h"

#include <cstdio>
#include <exception>
#include <string_view>

int main(int argc, char** argv) {
    const bool icons = argc == 3 && std::string_view(argv[1]) == "--icons";
    if (argc != 2 && !icons) {
        std::fprintf(stderr,
                     "usage: korvane-bootstrap DIR\nWrites the content pack (catalogue.json and its files) "
                     "into DIR.\n"
                     "usage: korvane-bootstrap --icons DIR\nWrites the menu icons (hicolor/NxN/apps/"
                     "korvane.png) into DIR.\n");
        return 2;
    }
    try {
        if (icons)
            Korvane::Bootstrap::WriteDesktopIcons(argv[2]);
        else
            Korvane::Bootstrap::WriteContentPack(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane-bootstrap: %s\n", error.what());
        return 1;
    }
    return 0;
}
