/*
 * Holds the scene names as compile-time strings and tells whether a name is one of the battle
 * maps. BGMusic compares them with the scene being entered, so a changed value must still match
 * the scene's real name.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The names of the scenes.
namespace SceneName {

inline constexpr char SplashScene[] = "Splash";
inline constexpr char GameScene[] = "Game";
inline constexpr char ShootScene[] = "Shoot";
inline constexpr char RecScene[] = "Rec";
inline constexpr char Game_MateScene[] = "Game_Mate";

inline constexpr char Bake_Garage[] = "Bake_Garage";
inline constexpr char Bake_Harbour[] = "Bake_Harbour";
inline constexpr char Bake_Military[] = "Bake_Military";
// Constant and value differ in places: this one ends in "Daylight", the next in a small "night",
// and Bake_Pool_Scene contains a space.
inline constexpr char Bake_OutFactory_Day[] = "Bake_OutFactory_Daylight";
inline constexpr char Bake_OutFactory_Night[] = "Bake_OutFactory_night";
inline constexpr char Bake_Factory_Drop[] = "Bake_Factory_Drop";
inline constexpr char Bake_Military2[] = "Bake_Military2";
inline constexpr char Bake_Garage_Variety[] = "Bake_Garage_Variety";
inline constexpr char Bake_Cangku[] = "Bake_Cangku";
inline constexpr char Bake_Dust2[] = "Bake_Dust2";
inline constexpr char Bake_Forestmap02[] = "Bake_Forestmap02";
inline constexpr char Bake_Icemap[] = "Bake_Icemap";
inline constexpr char Bake_Canyon[] = "Bake_Canyon";
inline constexpr char Bake_Grassmap[] = "Bake_Grassmap";
inline constexpr char Bake_Pool_Scene[] = "Bake_Pool Scene";
inline constexpr char Bake_Jungle[] = "Bake_Jungle";

// The size must equal the number of entries. A larger one would pad the array with empty views,
// and isShootingScene("") would become true.
inline constexpr std::array<std::string_view, 16> ShootFields = {
    Bake_Garage,           Bake_Harbour,      Bake_Military,    Bake_OutFactory_Day,
    Bake_OutFactory_Night, Bake_Factory_Drop, Bake_Military2,   Bake_Garage_Variety,
    Bake_Cangku,           Bake_Dust2,        Bake_Forestmap02, Bake_Icemap,
    Bake_Canyon,           Bake_Grassmap,     Bake_Pool_Scene,  Bake_Jungle};

// Compares exactly, case included: "Bake_OutFactory_night" is found, "Bake_OutFactory_Night" is
// not.
constexpr bool isShootingScene(std::string_view name) {
  return std::ranges::find(ShootFields, name) != ShootFields.end();
}

}  // namespace SceneName
