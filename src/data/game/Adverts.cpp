/*
 * Stores each placement's daily allowance under its name plus the day number, so a new day finds
 * no entry and reads maxTimes.
 */
#include "data/game/Adverts.h"

#include "data/GameManager.h"
#include "engine/io/Store.h"

namespace rumble {

std::string AdsControlInformation::days() const { return name + std::to_string(GameManager::nowDay()); }
int AdsControlInformation::dayRemainTimes() const { return Store::GetInt(days(), maxTimes); }
void AdsControlInformation::setDayRemainTimes(int times) const { Store::SetInt(days(), times); }

}  // namespace rumble
