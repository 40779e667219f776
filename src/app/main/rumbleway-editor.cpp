/*
 * Opens the level editor in a window, with at most one file from the command line.
 */
#include "app/Launch.h"
#include "editor/EditorScene.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        fmt::print(stderr, "usage: rumbleway-editor [FILE]\n");
        return EXIT_FAILURE;
    }
    return rumble::PlayInWindow("Rumbleway level editor", {1280, 720}, [&] {
        // Comes before the launch, so that the file is handed over first.
        if (argc == 2) rumble::EditorScene::HandOver(argv[1]);
        rumble::LaunchGame("EditorScene");
    });
}
