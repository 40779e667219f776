/*
 * Opens a portrait window and launches the game inside it.
 */
#include "app/Launch.h"

int main() {
    return rumble::PlayInWindow("Rumbleway", {540, 960}, [] { rumble::LaunchGame(); });
}
