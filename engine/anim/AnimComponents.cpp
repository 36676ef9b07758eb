// Registers the animation components by name for templates. The build keeps this file linked into every
// program that uses the module (see its CMakeLists), since nothing calls into it.
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/ComponentRegistry.h"

extern "C" {
extern const int vandra_anim_components_linked;
const int vandra_anim_components_linked = 1;
}

using namespace engine;

VANDRA_REGISTER_COMPONENT(ClipAnimation, "ClipAnimation")
VANDRA_REGISTER_COMPONENT(Animator, "Animator")
VANDRA_REGISTER_COMPONENT(SkeletonAnimation, "SkeletonAnimation")
VANDRA_REGISTER_COMPONENT(SkeletonPose, "SkeletonPose")
