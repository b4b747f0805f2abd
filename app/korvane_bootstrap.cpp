// korvane-bootstrap DIR: makes the game's content pack in DIR (a step of every build).
#include "bootstrap/content_pack.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: korvane-bootstrap DIR\nWrites the content pack (catalogue.json and its files) "
                     "into DIR.\n");
        return 2;
    }
    try {
        Korvane::Bootstrap::WriteContentPack(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane-bootstrap: %s\n", error.what());
        return 1;
    }
    return 0;
}
