#pragma once
#include <memory>

namespace engine {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

// What a new loop does: Restart plays from the start values again; Incremental continues from where the
// last loop ended (each loop adds the tween's change once more).
enum class LoopType { Restart, Incremental };

// How a rotation tween reaches its Euler angles.
//   Fast: each axis takes the shorter way round; a difference of exactly 180 degrees is a full half turn.
//   FastBeyond360: the angles are interpolated as given, so 0 -> 450 turns one and a quarter times.
//   LocalAxisAdd: the angles are added to the current rotation about the object's own axes
//                 (with Incremental loops this spins endlessly).
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

}  // namespace engine
