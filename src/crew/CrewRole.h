#pragma once

// The roles a member of the landing party can hold on a mission.
enum class CrewRole { Leader, Medic, Engineer };
