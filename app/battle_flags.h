#pragma once
// What the korvane command and the web main share: the battle's own flags and the settings they give,
// so a page address and a command line start the same battle.
#include <array>
#include <cstddef>
#include <filesystem>

#include "combat/battle_scene.h"
#include "engine/core/command_line.h"

namespace Korvane {

inline constexpr std::array<engine::FlagSpec, 3> BattleFlags = {{
    {"validation", engine::FlagKind::Switch, "", "validation run: reads no saved progress, writes nothing"},
    {"stage", engine::FlagKind::Count, "N", "with --validation: the stage to play (1..30)"},
    {"skip-opening", engine::FlagKind::Switch, "", "with --validation: begin the battle at once"},
}};

// The battle flags followed by a program's own.
template <std::size_t N>
constexpr std::array<engine::FlagSpec, BattleFlags.size() + N> WithBattleFlags(
    const std::array<engine::FlagSpec, N>& own) {
    std::array<engine::FlagSpec, BattleFlags.size() + N> all{};
    for (std::size_t i = 0; i < BattleFlags.size(); ++i) all[i] = BattleFlags[i];
    for (std::size_t i = 0; i < N; ++i) all[BattleFlags.size() + i] = own[i];
    return all;
}

inline BattleSettings ReadBattleSettings(const engine::ParsedFlags& flags,
                                         const std::filesystem::path& content) {
    BattleSettings settings;
    settings.content = LoadNavalContent(content);
    settings.validationRun = flags.Has("validation");
    settings.stagePreview = flags.Count("stage", 0);
    settings.skipOpening = flags.Has("skip-opening");
    return settings;
}

}  // namespace Korvane
