/*
 * Declares a health bar that reads its player by itself, so the owner only creates it, sets the
 * player and shows it.
 */
#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Group;
class Image;
class Motorcycle;
class Text;

/// The player's health bar. It starts hidden.
class GameSceneBloodGroove final : public Component {
public:
    static GameSceneBloodGroove& Create(Node& parent);

    void Show();
    void Hide();

    // While this is empty, the bar keeps its last reading.
    Ref<Motorcycle> player;

private:
    void OnFrame() override;

    Child<Group> ccGameSceneBloodGroove_Group{this};
    Child<Node> ccrootNode{this, "rootNode"};
    Child<Image> ccHPImage_Image{this, "HPImage"};
    Child<Text> ccHP_Text{this, "HP"};

    // Matches no health from 0 up, so the first reading is drawn.
    int mLastHP = -1;
};

}  // namespace rumble
