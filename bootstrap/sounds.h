#pragma once
// The pack's sounds, synthesised at 22.05 kHz: three cannon voices, the hit, the splash, the skill,
// the dash, the combo chime and the sea-and-wind ambience that loops without a seam.
#include "bootstrap/sound_kit.h"

namespace Korvane::Bootstrap {

Samples CannonSound();
Samples CannonAltSound();
Samples EnemyCannonSound();
Samples ImpactSound();
Samples SplashSound();
Samples SkillSound();
Samples RamSound();
Samples ComboSound();

// Exactly kAmbienceSeconds long; every slow modulation completes whole cycles within it and the
// filters run as if already looping, so its last sample leads straight into its first.
constexpr float kAmbienceSeconds = 12.0f;
Samples BattleAmbience();

}  // namespace Korvane::Bootstrap
