/*
 * Blends clips onto the objects under a root. Bind resolves each track to a channel, which stands
 * for one thing to write and remembers the value it had at that time as its rest. Add and Override
 * then collect values in the channels, and Apply writes them and empties the channels for the next
 * round. Override replaces what was collected, so it has to come after the Adds that it covers.
 * Events take a separate way, up from the root to the first object with the method.
 */
#include "engine/anim/puppet.h"

#include "engine/core/log.h"

namespace engine {
namespace {

Vec3 Xyz(Vec4 value) { return {value.x, value.y, value.z}; }

Vec4 Widened(Vec3 value) { return {value.x, value.y, value.z, 0}; }

Vec3 OffsetOf(const SceneObject& object) {
  return Vec3(object.anchoredPosition(), object.localPosition().z);
}

void SetOffset(SceneObject& object, Vec3 offset) {
  // The z goes through the local position because the anchored one has just x and y.
  object.SetLocalPosition(object.localPosition() - OffsetOf(object) + offset);
  object.SetAnchoredPosition(offset.xy());
}

}  // namespace

void Puppet::Bind(const Asset<Clip>& clip) {
  // Binding happens once per clip object, so a faulty track is logged once and not in each frame.
  const auto [entry, isNew] = clips_.try_emplace(clip.get(), BoundClip{clip});
  if (!isNew) return;
  for (const Clip::Track& track : clip->tracks) {
    int channel = -1;
    try {
      channel = BindTrack(track);
    } catch (const ContentError& error) {
      if (!clip->optional)
        Log::Error("{0} (played by {1})", std::string(error.what()), root_->path());
    }
    // A failed track still gets its entry, -1, because Add and Override pair channels with tracks
    // by index.
    entry->second.channels.push_back(channel);
  }
}

void Puppet::Check(const Asset<Clip>& clip) {
  Bind(clip);
  for (const Clip::TimedCall& event : clip->events) {
    // With no receiver, Raise sends nothing and merely logs, so checking a clip never fires its
    // events.
    if (!Receiver(event.method)) Raise(*clip, event);
  }
}

int Puppet::BindTrack(const Clip::Track& track) {
  Channel channel{Kind::At, root_->Find(track.path)};
  if (!channel.object) channel.object = root_->FindDescendant(track.path);
  if (!channel.object)
    throw ContentError(track.where, Format("there is no object '{0}'", track.path));

  if (!track.component.empty()) {
    FindField(track, channel);
  } else if (const auto kind = ParseEnum<Kind>(track.property);
             kind && (*kind <= Kind::Size || *kind == Kind::Active)) {
    // The other kinds belong to component fields, so their names are refused as object properties.
    channel.kind = *kind;
  } else {
    throw ContentError(track.where, Format("an object has no property '{0}'", track.property));
  }

  // Clips that drive the same thing must share a channel, or they would overwrite each other
  // instead of blending.
  const auto same = std::ranges::find_if(channels_, [&](const Channel& each) {
    return each.kind == channel.kind && each.object == channel.object &&
           each.component == channel.component && each.field == channel.field;
  });
  if (same != channels_.end()) return static_cast<int>(same - channels_.begin());
  TakeRestPose(channels_.emplace_back(std::move(channel)));
  return static_cast<int>(channels_.size()) - 1;
}

void Puppet::FindField(const Clip::Track& track, Channel& channel) {
  const TypeInfo* type = TypeInfo::Find(track.component);
  for (const Ref<Component>& component : channel.object->componentList()) {
    // An unknown component name gives a null type, which matches nothing, so the error below comes
    // before the type is used. The match is exact: a derived type does not count.
    if (!channel.component && &component->type() == type) channel.component = component;
  }
  if (!channel.component) {
    throw ContentError(track.where, Format("'{0}' has no {1}", track.path, track.component));
  }
  channel.kind = Kind::Enabled;
  if (track.property == "enabled") return;

  channel.field = type->FindField(track.property);
  if (!channel.field) {
    throw ContentError(track.where, Format("{0} has no field '{1}'", type->name, track.property));
  }
  const std::type_info& held = channel.field->operations->type;
  // The listed types can be averaged as numbers. Any other field takes whole keys through its own
  // codec.
  channel.kind = held == typeid(float)   ? Kind::Number
                 : held == typeid(Vec2)  ? Kind::Pair
                 : held == typeid(Vec3)  ? Kind::Triple
                 : held == typeid(Color) ? Kind::Colour
                                         : Kind::OtherField;
}

void Puppet::TakeRestPose(Channel& channel) {
  const SceneObject& object = *channel.object;
  const Vec3 offset = OffsetOf(object);
  // An angle of 350 rests as -10. Halfway to a clip's 10 that gives 0, where 350 would give 180.
  const auto signedAngle = [](float degrees) { return math::DeltaAngle(0, degrees); };
  const Vec3 euler = object.localEuler();
  channel.restRotation = object.localRotation();
  channel.restVector = channel.kind == Kind::Grow ? object.localScale() : offset;
  channel.rest = Widened([&]() -> Vec3 {
    switch (channel.kind) {
      case Kind::At:
      case Kind::X:
      case Kind::Y:
      case Kind::Z:
        return offset;
      case Kind::Rotation:
        return {signedAngle(euler.x), signedAngle(euler.y), signedAngle(euler.z)};
      case Kind::Scale:
        return object.localScale();
      case Kind::Grow:
        // Grow is a factor on the scale kept in restVector, so doing nothing means 1. Move and
        // Turn are also relative and rest at the 0 of the default case.
        return Vec3::One();
      case Kind::Size:
        return Vec3(object.sizeDelta(), 0);
      case Kind::Number:
        return {*channel.field->In<float>(*channel.component), 0, 0};
      case Kind::Pair:
        return Vec3(*channel.field->In<Vec2>(*channel.component), 0);
      case Kind::Triple:
        return *channel.field->In<Vec3>(*channel.component);
      default:
        return {};
    }
  }());
  // Set separately because Widened carries three numbers and would lose the alpha.
  if (channel.kind == Kind::Colour)
    channel.rest = channel.field->In<Color>(*channel.component)->rgba();
}

void Puppet::Add(const Asset<Clip>& clip, float time, float weight) {
  if (weight <= 0) return;
  Bind(clip);
  const std::vector<int>& bound = clips_.at(clip.get()).channels;
  for (size_t i = 0; i < bound.size(); ++i) {
    if (bound[i] < 0) continue;
    Channel& channel = channels_[bound[i]];
    if (channel.kind < Kind::Active) {
      channel.sum += clip->tracks[i].ValueAt(time) * weight;
      // Kinds before Active add up. For the rest the heaviest clip wins and a tie goes to the
      // later call: with 0.4 and then 0.6, the second one's key is used.
      channel.weight += weight;
    } else if (weight >= channel.weight) {
      channel.key = &clip->tracks[i].KeyAt(time);
      channel.weight = weight;
    }
  }
}

void Puppet::Override(const Asset<Clip>& clip, float time) {
  Bind(clip);
  const std::vector<int>& bound = clips_.at(clip.get()).channels;
  for (size_t i = 0; i < bound.size(); ++i) {
    if (bound[i] < 0) continue;
    Channel& channel = channels_[bound[i]];
    if (channel.kind < Kind::Active) {
      channel.sum = clip->tracks[i].ValueAt(time);
    } else {
      channel.key = &clip->tracks[i].KeyAt(time);
    }
    // Full weight leaves no share for the rest value in Apply.
    channel.weight = 1;
  }
}

// With `relax`, missing weight is filled from the rest value: 10 at weight 0.25 over a rest of 2
// gives 2.5 + 1.5 = 4. Without it the sum is divided by its weight and gives 10.
void Puppet::Apply(bool relax) {
  // By index, and on a copy where hooks can run: showing an object may bind further clips.
  for (size_t i = 0; i < channels_.size(); ++i) {
    Channel& channel = channels_[i];
    const float weight = std::exchange(channel.weight, 0);
    const Vec4 sum = std::exchange(channel.sum, {});
    // Under `relax`, a channel that has just lost its last clip is written once more, at rest, and
    // then left to other code.
    const bool wasPosed = std::exchange(channel.posed, weight > 0);
    // Skips a channel whose component is gone, but not one that never had a component.
    if (!channel.object || (channel.component.identity() && !channel.component)) continue;
    if (channel.kind >= Kind::Active) {
      // Keys do not relax: without weight, the last value written stays.
      if (weight > 0) WriteKey(Channel(channel), channel.key->written);
    } else if (relax && weight < 1) {
      if (weight > 0 || wasPosed) Write(channel, sum + channel.rest * (1 - weight));
    } else if (weight > 0) {
      Write(channel, sum / weight);
    }
  }
}

void Puppet::Write(const Channel& channel, Vec4 value) {
  SceneObject& object = *channel.object;
  switch (channel.kind) {
    case Kind::At:
      return SetOffset(object, Xyz(value));
    case Kind::X:
      return object.SetAnchoredPosition({value.x, object.anchoredPosition().y});
    case Kind::Y:
      return object.SetAnchoredPosition({object.anchoredPosition().x, value.y});
    case Kind::Z:
      return SetOffset(object, Vec3(object.anchoredPosition(), value.z));
    case Kind::Move:
      // Adds to the offset kept at binding, not the present one, so repeated writes do not pile
      // up. Turn and Grow work likewise.
      return SetOffset(object, channel.restVector + Xyz(value));
    case Kind::Rotation:
      return object.SetLocalEuler(Xyz(value));
    case Kind::Turn:
      return object.SetLocalRotation(channel.restRotation * Quat::Euler(Xyz(value)));
    case Kind::Scale:
      return object.SetLocalScale(Xyz(value));
    case Kind::Grow:
      return object.SetLocalScale(channel.restVector * Xyz(value));
    case Kind::Size:
      return object.SetSizeDelta({value.x, value.y});
    case Kind::Number:
      *channel.field->In<float>(*channel.component) = value.x;
      break;
    case Kind::Pair:
      *channel.field->In<Vec2>(*channel.component) = {value.x, value.y};
      break;
    case Kind::Triple:
      *channel.field->In<Vec3>(*channel.component) = Xyz(value);
      break;
    default:
      *channel.field->In<Color>(*channel.component) = Color(value);
  }
  // Reached by the field kinds alone; the object kinds have returned above.
  channel.component->OnFieldChanged();
}

void Puppet::WriteKey(const Channel& channel, const DataNode& value) {
  if (channel.kind == Kind::Active) return channel.object->SetActive(value.As<bool>());
  if (channel.kind == Kind::Enabled) return channel.component->SetEnabled(value.As<bool>());
  channel.field->operations->read(value, channel.field->AddressIn(channel.component.get()),
                                  FieldContext());
  channel.component->OnFieldChanged();
}

// Starts at the root itself and climbs, so the nearest object with the method wins. Empty if there
// is none or the root is gone.
Ref<SceneObject> Puppet::Receiver(std::string_view method) const {
  Ref<SceneObject> receiver = root_;
  while (receiver && !receiver->HasMethod(method)) receiver = Ref(receiver->parent());
  return receiver;
}

void Puppet::Raise(const Clip& clip, const Clip::TimedCall& event) const {
  if (const Ref<SceneObject> receiver = Receiver(event.method)) {
    receiver->Send(event.method, event.argument);
  } else if (root_ && !clip.optional) {
    Log::Error("{0}: nothing at or above {1} has the method '{2}'", event.where.text(),
               root_->path(), event.method);
  }
}

}  // namespace engine
