#pragma once

#include "data/tables/Table.h"

namespace rumble {

/// A motorcycle at one upgrade level.
struct MotorcycleAttributeTemplate : Table<MotorcycleAttributeTemplate> {
    std::string key;
    /// What the attribute bar shows.
    int refValue;
    /// The price of the next level.
    int upgradeCoinCost;
    float feverDuration;
    int maxHP;
    float mcf_max_motorTorque;
    float mcf_max_rpm;
    float mcf_accelerate_max_motorTorque;
    float mcf_accelerate_max_rpm;
    float mcf_accelerate_duration;
    float mcf_accelerate_sprintForce;
    float mcf_jump_sprintForce;
    float mcf_bullet_time_velocity;
    float mcf_idle_drive_rpm;
    float mcf_max_brakeTorque;
    float mcf_max_yaw_angle;
    float mcf_yaw_sensitivity;
    float mcf_horizontal_sensitivity;
};

}  // namespace rumble
