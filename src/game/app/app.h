#pragma once

#include "engine/messaging/event_bus.h"

// What nearly every screen needs of the application frame, and short forms of the commonest calls.

#include "engine/prelude.h"
#include "game/app/global.h"
#include "game/app/global_constans.h"
#include "game/app/scene_name.h"
#include "game/app/singleton.h"
#include "game/app/tasks/game.h"
#include "game/app/util/prvent_multiple_call.h"

// A sound effect by name, on a free channel, unless effects are muted.
void PlaySound(std::string_view name, float volume = 1);
void LoopSound(std::string_view name, float volume = 1);
void StopSound(std::string_view name);
// Fades the music out over a second, as every screen does before it loads a battle.
void FadeOutMusic();

// A copy of the template at `path`. A missing template is logged and gives an empty Ref.
Ref<SceneObject> CreateObject(std::string_view path, const Ref<SceneObject>& parent = {});

// The same, answering a component of the copy: `CreateObject<TaskPanel>("UnPack/TaskPanel")`.
template <class T>
Ref<T> CreateObject(std::string_view path, const Ref<SceneObject>& parent = {}) {
  const Ref<SceneObject> made = CreateObject(path, parent);
  return made ? made->GetComponent<T>() : nullptr;
}

// Loads the template over the next frames, then hands a copy of it to `created`.
TaskHandle CreateObjectAsync(std::string_view path, Action<Ref<SceneObject>> created = {});

// Replaces the current scene, tells the game-state machine, then calls `done`.
void LoadScene(std::string_view name, Action<> done = {});

// Sends a named notification (see OrvCore::EventsEnum) through the application's facade.
void Notify(std::string_view name);

// A panel or a flight has stopped the battle's action, or lets it go on.
inline constexpr EventName<> kPause{"Pause"};
inline constexpr EventName<> kPlay{"Play"};

// Asks the lobby to enter a level by its id, as a campaign level or as a room battle.
inline constexpr EventName<int> kEnterLevel{"ENTER_LEVEL"};
inline constexpr EventName<int> kEnterLevelCS{"ENTER_LEVEL_CS"};
